// The whole program as started from the command line: the configuration
// check, a project named at start, a damaged one, the end.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>

#include "apoio.h"
#include "project/configuracao.h"
#include "project/disco.h"
#include "testes.h"
#include "ui/caixa_aviso.h"
#include "ui/janela_calcular.h"
#include "ui/programa.h"

namespace fs = std::filesystem;

namespace galeria::ui::teste {

namespace {

// Each step waits, polling the event loop, for its window to appear and then
// acts on it; the steps run in order. A step not reached within ten seconds
// ends every event loop with status 99, which the test then sees.
class TRoteiro : public QObject {
 public:
  using TPasso = std::function<bool()>;  // true when it found its window and acted
  explicit TRoteiro(std::vector<TPasso> passos) : passos_(std::move(passos)) {
    connect(&relogio_, &QTimer::timeout, this, [this] {
      if (proximo_ < passos_.size() && passos_[proximo_]()) ++proximo_;
      if (proximo_ == passos_.size()) {
        relogio_.stop();
      } else if (++tentativas_ > 500) {
        relogio_.stop();
        QCoreApplication::exit(99);
      }
    });
    relogio_.start(20);
  }
  std::size_t cumpridos() const { return proximo_; }

 private:
  std::vector<TPasso> passos_;
  QTimer relogio_;
  std::size_t proximo_ = 0;
  int tentativas_ = 0;
};

TCaixaAviso* avisoAberto() { return qobject_cast<TCaixaAviso*>(QApplication::activeModalWidget()); }

TJanelaPrincipal* janelaPrincipal() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* j = qobject_cast<TJanelaPrincipal*>(w); j && j->isVisible()) return j;
  return nullptr;
}

std::string conteudo(const fs::path& p) { return lerArquivoInteiro(p).conteudo; }

QStringList comPasta(const TInstalacaoTemporaria& i, QStringList resto = {}) {
  return QStringList{QStringLiteral("--pasta"), QString::fromStdString(i.pasta().string())} + resto;
}

class TestePrograma : public QObject {
  Q_OBJECT
 private slots:
  // A configuration file missing: the one-line warning, the end of the
  // program, and nothing written.
  void configuracaoFaltandoEncerra() {
    TInstalacaoTemporaria inst;
    QVERIFY(fs::remove(caminhoInstalacao(inst.pasta(), arquivoTerreno)));
    const std::string cores = conteudo(caminhoInstalacao(inst.pasta(), arquivoCores));
    const std::string fabricante = conteudo(caminhoInstalacao(inst.pasta(), arquivoFabricante));
    QString linha;
    bool janelaVista = false;
    TRoteiro roteiro({[&] {
      TCaixaAviso* c = avisoAberto();
      if (!c) return false;
      linha = c->linha(1);
      janelaVista = janelaPrincipal() != nullptr;
      c->findChild<QPushButton*>(QStringLiteral("Voltar"))->click();
      return true;
    }});
    QCOMPARE(executarPrograma(comPasta(inst)), 1);
    QCOMPARE(linha, QStringLiteral("Algum arquivo de inicialização foi apagado!"));
    QVERIFY(!janelaVista);
    QVERIFY(!fs::exists(caminhoInstalacao(inst.pasta(), arquivoTerreno)));
    QCOMPARE(conteudo(caminhoInstalacao(inst.pasta(), arquivoCores)), cores);
    QCOMPARE(conteudo(caminhoInstalacao(inst.pasta(), arquivoFabricante)), fabricante);
  }

  // "galeria galeria1.gal": opened and calculated at start; after "Voltar"
  // and a close, exit status 0 and the configuration written again.
  void projetoDaLinhaDeComandoAbreECalcula() {
    TInstalacaoTemporaria inst;
    TEstadoPrincipal estado = TEstadoPrincipal::SemGeometria;
    TRoteiro roteiro(
        {[&] {
           TJanelaPrincipal* j = janelaPrincipal();
           if (!j || !j->janelaCalcular()->botaoVoltar()->isEnabled()) return false;
           j->janelaCalcular()->botaoVoltar()->click();
           return true;
         },
         [&] {
           TJanelaPrincipal* j = janelaPrincipal();
           if (!j || !j->isEnabled()) return false;
           estado = j->estado().estado();
           for (const fs::path& rel : {arquivoCores, arquivoFabricante, arquivoTerreno})
             fs::remove(caminhoInstalacao(inst.pasta(), rel));
           j->close();
           return true;
         }});
    QCOMPARE(executarPrograma(
                 comPasta(inst, {QString::fromStdString(inst.exemplo("galeria1.gal").string())})),
             0);
    QCOMPARE(roteiro.cumpridos(), std::size_t{2});
    QCOMPARE(estado, TEstadoPrincipal::Calculado);
    QVERIFY(!verificarArquivos(inst.pasta()).encerrar);
  }

  // A damaged soil file: the program starts, one warning box names the file
  // and what is used instead, and the built-in catalogue is in use.
  void configuracaoDanificadaAvisaUmaVez() {
    TInstalacaoTemporaria inst;
    std::ofstream(caminhoInstalacao(inst.pasta(), arquivoTerreno), std::ios::binary) << "x\r\n";
    std::vector<std::string> caixas;
    TRoteiro roteiro({[&] {
                        TCaixaAviso* c = avisoAberto();
                        if (!c) return false;
                        std::string junto;
                        for (int i = 0; i < 3; ++i) junto += c->linha(i).toStdString() + " ";
                        caixas.push_back(junto);
                        c->findChild<QPushButton*>(QStringLiteral("Voltar"))->click();
                        return true;
                      },
                      [&] {
                        TJanelaPrincipal* j = janelaPrincipal();
                        if (!j || avisoAberto()) return false;
                        j->close();
                        return true;
                      }});
    QCOMPARE(executarPrograma(comPasta(inst)), 0);
    QCOMPARE(roteiro.cumpridos(), std::size_t{2});
    QCOMPARE(caixas.size(), std::size_t{1});
    QVERIFY2(caixas[0].find("Terreno.ini") != std::string::npos, caixas[0].c_str());
    QVERIFY2(caixas[0].find("padrão") != std::string::npos, caixas[0].c_str());
  }

  // A damaged project named at start: its message, then the empty project.
  void projetoDanificadoDaLinhaDeComando() {
    TInstalacaoTemporaria inst;
    const fs::path danificado = inst.pasta() / "danificado.gal";
    std::ofstream(danificado, std::ios::binary) << "OBRA\r\nx\r\n";
    std::vector<std::string> mensagem;
    TEstadoPrincipal estado = TEstadoPrincipal::Calculado;
    TRoteiro roteiro({[&] {
                        TCaixaAviso* c = avisoAberto();
                        if (!c) return false;
                        for (int i = 0; i < 3; ++i) mensagem.push_back(c->linha(i).toStdString());
                        c->findChild<QPushButton*>(QStringLiteral("Voltar"))->click();
                        return true;
                      },
                      [&] {
                        TJanelaPrincipal* j = janelaPrincipal();
                        if (!j || avisoAberto()) return false;
                        estado = j->estado().estado();
                        j->close();
                        return true;
                      }});
    QCOMPARE(executarPrograma(comPasta(inst, {QString::fromStdString(danificado.string())})), 0);
    QCOMPARE(roteiro.cumpridos(), std::size_t{2});
    QCOMPARE(estado, TEstadoPrincipal::SemGeometria);
    QVERIFY(!mensagem.empty());
    std::string junto;
    for (const std::string& l : mensagem) junto += l;
    QVERIFY2(junto.find("danificado.gal") != std::string::npos, junto.c_str());
  }
};

}  // namespace

std::unique_ptr<QObject> criarTestePrograma() { return std::make_unique<TestePrograma>(); }

}  // namespace galeria::ui::teste

#include "teste_programa.moc"
