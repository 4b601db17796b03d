// The pictures written to files: by the figure writer, by "Salvar figura..."
// of the panes' context menus, and by the batch command's --figura, read
// back with Qt's own PNG and SVG readers.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <fstream>

#include "apoio.h"
#include "app/execucao_galeria_calc.h"
#include "project/configuracao.h"
#include "project/disco.h"
#include "testes.h"
#include "ui/area_desenho.h"
#include "ui/janela_calcular.h"
#include "ui/painel.h"
#include "ui/saida/figura.h"
#include "ui/saida/texto_qt.h"

namespace fs = std::filesystem;

namespace galeria::ui::teste {

namespace {

using galeria::teste::executarCalc;
using galeria::teste::lerBytes;
using galeria::teste::TExecucaoCalc;

constexpr std::array<TPainelFigura, 3> paineis = {TPainelFigura::secao, TPainelFigura::malha,
                                                  TPainelFigura::grafico};

int pixelsDaCor(const QImage& imagem, const QColor& cor) {
  int n = 0;
  for (int y = 0; y < imagem.height(); ++y)
    for (int x = 0; x < imagem.width(); ++x)
      if (imagem.pixelColor(x, y).rgb() == cor.rgb()) ++n;
  return n;
}

int pixelsForaDoFundo(const QImage& imagem, const QColor& fundo) {
  return imagem.width() * imagem.height() - pixelsDaCor(imagem, fundo);
}

// The colours a picture must show, beside the background.
std::vector<TCor> coresDaFigura(TFigura f, const TCores& c) {
  switch (f) {
    case TFigura::secao:
      return {c.corSecao, c.corCotas, c.corTexto};
    case TFigura::malha:
      return {c.corElementos, c.corSombra, c.corApoio, c.corCarga, c.corSolo, c.corAgua};
    case TFigura::envoltoria:
      return {c.corElementos, c.corEnvoltoria};
    default:
      return {c.corElementos, c.corVmaxHmin, c.corVminHmax, c.corVmaxHmax};
  }
}

QImage renderizarSvg(const QByteArray& bytes, QSize tamanho, const QColor& fundo) {
  QSvgRenderer svg(bytes);
  QImage imagem(tamanho, QImage::Format_RGB32);
  imagem.fill(Qt::white);
  if (!svg.isValid()) return imagem;
  QPainter p(&imagem);
  svg.render(&p);
  (void)fundo;
  return imagem;
}

// The main window after the typical example was opened and "Voltar" pressed.
struct TJanelaCalculada : TJanelaTeste {
  TJanelaCalculada() {
    if (!janela->abrirProjeto(instalacao.exemplo("galeria1.gal"))) qWarning("did not open");
    voltar();
  }
  const TCores& cores() const { return janela->documento().configuracao().cores; }
};

TExecucaoCalc calc(const TJanelaTeste& t, std::vector<std::string> argumentos) {
  argumentos.insert(argumentos.begin(), {t.instalacao.exemplo("galeria1.gal").string(), "--pasta",
                                         t.instalacao.pasta().string()});
  return executarCalc(t.instalacao.pasta(), argumentos);
}

}  // namespace

class TesteFigura : public QObject {
  Q_OBJECT

 private slots:
  // Every picture in both formats, from the calculated typical run: a PNG of
  // the size asked that shows the picture's colours, an SVG that Qt reads
  // with the same size and draws something.
  void cadaFiguraEmPngESvg() {
    TJanelaCalculada t;
    const TDadosFigura dados{t.janela->documento().sessao(), t.cores()};
    const QColor fundo = corQt(t.cores().corFundo);
    for (TFigura f : todasFiguras) {
      const QString nome = QString::fromUtf8(nomeFigura(f));
      const QByteArray png = bytesDaFigura(f, TFormatoFigura::png, 640, 420, dados);
      QImage imagem;
      QVERIFY2(imagem.loadFromData(png, "PNG"), qPrintable(nome));
      QCOMPARE(imagem.size(), QSize(640, 420));
      QCOMPARE(imagem.pixelColor(0, 0), fundo);
      for (TCor c : coresDaFigura(f, t.cores()))
        QVERIFY2(pixelsDaCor(imagem, corQt(c)) > 0, qPrintable(nome + " " + corQt(c).name()));

      const QByteArray svg = bytesDaFigura(f, TFormatoFigura::svg, 640, 420, dados);
      QVERIFY2(QSvgRenderer(svg).isValid(), qPrintable(nome));
      QCOMPARE(QSvgRenderer(svg).defaultSize(), QSize(640, 420));
      QVERIFY2(pixelsForaDoFundo(renderizarSvg(svg, {640, 420}, fundo), Qt::white) > 500,
               qPrintable(nome));
    }
  }

  // A chart with an arrangement unticked has none of its colour.
  void figuraSoComOsCarregamentosMarcados() {
    TJanelaCalculada t;
    const TDadosFigura dados{t.janela->documento().sessao(), t.cores(), {true, false, true}};
    for (TFigura f : {TFigura::deslocamentos, TFigura::momento}) {
      QImage imagem;
      QVERIFY(imagem.loadFromData(bytesDaFigura(f, TFormatoFigura::png, 800, 500, dados)));
      QCOMPARE(pixelsDaCor(imagem, corQt(t.cores().corVminHmax)), 0);
      QVERIFY(pixelsDaCor(imagem, corQt(t.cores().corVmaxHmin)) > 0);
    }
  }

  // "Salvar figura..." writes what the pane shows: the section pane's own
  // picture; the displaced shape outside the title line; the member
  // diagrams in the side panels at their places in the pane.
  void salvarFiguraEscreveOQueOPainelMostra() {
    TJanelaCalculada t;
    TJanelaPrincipal& j = *t.janela;
    TAreaDesenho* a = j.areaDesenho();
    const fs::path pasta = t.instalacao.pasta();

    QVERIFY(j.salvarFigura(TPainelFigura::secao, pasta / "secao.png"));
    QImage secao(qsCaminho(pasta / "secao.png"));
    QCOMPARE(secao, a->painelSecao()->imagem());

    QVERIFY(j.salvarFigura(TPainelFigura::grafico, pasta / "deslocamentos.png"));
    QImage desl(qsCaminho(pasta / "deslocamentos.png"));
    const QImage& pane = a->painelGrafico()->imagem();
    QCOMPARE(desl.size(), pane.size());
    const QRect titulo = a->tituloGrafico()->geometry();
    for (int y = titulo.bottom() + 1; y < pane.height(); ++y)
      for (int x = 0; x < pane.width(); ++x)
        if (desl.pixel(x, y) != pane.pixel(x, y))
          QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
    QVERIFY(pixelsForaDoFundo(desl.copy(titulo), corQt(t.cores().corFundo)) > 0);

    QTest::mouseClick(j.botao(TComando::Momento), Qt::LeftButton);
    QVERIFY(j.salvarFigura(TPainelFigura::grafico, pasta / "momento.png"));
    QImage momento(qsCaminho(pasta / "momento.png"));
    for (TPainelLateral p :
         {TPainelLateral::Pe, TPainelLateral::Ps, TPainelLateral::Pb, TPainelLateral::Pd}) {
      TPainel* superficie = a->painelLateral(p);
      const QRect r(superficie->mapTo(a->painelGrafico(), QPoint(0, 0)), superficie->size());
      QCOMPARE(momento.copy(r), superficie->imagem());
    }
    QVERIFY(t.interacao.avisos.empty());
  }

  // The context menus: "Salvar figura..." on the three panes, available
  // only while the pane shows a picture; the dialog proposes the picture's
  // name in "Arquivos"; a cancelled dialog writes nothing.
  void menuDeContextoDosPaineis() {
    TJanelaTeste t;
    TJanelaPrincipal& j = *t.janela;
    TAreaDesenho* a = j.areaDesenho();
    for (TPainelFigura p : paineis) {
      QAction* acao = a->acaoSalvarFigura(p);
      QCOMPARE(acao->text(), QStringLiteral("Salvar figura..."));
      QCOMPARE(a->painelFigura(p)->contextMenuPolicy(), Qt::ActionsContextMenu);
      QVERIFY(a->painelFigura(p)->actions().contains(acao));
      QVERIFY(!acao->isEnabled());
    }
    t.confirmarGeometria();
    QVERIFY(a->acaoSalvarFigura(TPainelFigura::secao)->isEnabled());
    QVERIFY(a->acaoSalvarFigura(TPainelFigura::malha)->isEnabled());
    QVERIFY(!a->acaoSalvarFigura(TPainelFigura::grafico)->isEnabled());
    j.acao(TComando::Calcular)->trigger();
    t.voltar();
    QVERIFY(a->acaoSalvarFigura(TPainelFigura::grafico)->isEnabled());
    // A right click on a side panel opens the chart pane's menu.
    QTest::mouseClick(j.botao(TComando::Momento), Qt::LeftButton);
    TPainel* pd = a->painelLateral(TPainelLateral::Pd);
    QList<QAction*> noMenu;
    QTimer::singleShot(0, [&noMenu] {
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        noMenu = menu->actions();
        menu->close();
      }
    });
    QContextMenuEvent clique(QContextMenuEvent::Mouse, QPoint(5, 5), pd->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(pd, &clique);
    QCOMPARE(noMenu, QList<QAction*>{a->acaoSalvarFigura(TPainelFigura::grafico)});

    const fs::path arquivos = t.instalacao.pasta() / "Arquivos";
    t.interacao.figuras = {arquivos / "malha.svg", std::nullopt};
    a->acaoSalvarFigura(TPainelFigura::malha)->trigger();
    QCOMPARE(t.interacao.nomesPropostos.back(), std::string("malha.png"));
    QCOMPARE(qsCaminho(t.interacao.pastasDosDialogos.back()), qsCaminho(arquivos));
    QSvgRenderer svg(qsCaminho(arquivos / "malha.svg"));
    QVERIFY(svg.isValid());
    QCOMPARE(svg.defaultSize(), a->painelMalha()->size());
    QVERIFY(j.statusBar()->currentMessage().startsWith(QStringLiteral("Figura gravada em ")));

    QTest::mouseClick(j.botao(TComando::Envoltoria), Qt::LeftButton);
    a->acaoSalvarFigura(TPainelFigura::grafico)->trigger();  // cancelled
    QCOMPARE(t.interacao.nomesPropostos.back(), std::string("envoltoria.png"));
    QVERIFY(!fs::exists(arquivos / "envoltoria.png"));
    QCOMPARE(t.interacao.semResposta, 0);
    QVERIFY(t.interacao.avisos.empty());

    j.redefinirResultados();
    QVERIFY(!a->acaoSalvarFigura(TPainelFigura::grafico)->isEnabled());
  }

  // A file that cannot be written gets one warning box and leaves nothing
  // behind; an existing file that may not be replaced stays as it was.
  void falhaAvisaENaoEstragaOArquivo() {
    TJanelaCalculada t;
    TJanelaPrincipal& j = *t.janela;
    const fs::path pasta = t.instalacao.pasta();

    QVERIFY(!j.salvarFigura(TPainelFigura::grafico, pasta / "nao-existe" / "f.png"));
    QCOMPARE(t.interacao.avisos.size(), size_t{1});
    QVERIFY(QString::fromStdString(t.interacao.avisos[0][0]).contains(QStringLiteral("f.png")));
    QVERIFY(!fs::exists(pasta / "nao-existe"));

    QVERIFY(!j.salvarFigura(TPainelFigura::grafico, pasta / "figura.jpg"));
    QCOMPARE(t.interacao.avisos.size(), size_t{2});
    QVERIFY(!fs::exists(pasta / "figura.jpg"));

    const fs::path antiga = pasta / "antiga.png";
    { std::ofstream(antiga) << "conteúdo anterior"; }
    fs::permissions(antiga, fs::perms::owner_read | fs::perms::group_read);
    QVERIFY(!j.salvarFigura(TPainelFigura::grafico, antiga));
    QCOMPARE(t.interacao.avisos.size(), size_t{3});
    QCOMPARE(lerBytes(antiga), std::string("conteúdo anterior"));

    // A folder by the name: refused, the folder untouched.
    fs::create_directory(pasta / "pasta.svg");
    QVERIFY(!j.salvarFigura(TPainelFigura::secao, pasta / "pasta.svg"));
    QCOMPARE(t.interacao.avisos.size(), size_t{4});
    QVERIFY(fs::is_directory(pasta / "pasta.svg"));
    for (const auto& e : fs::directory_iterator(pasta))
      QVERIFY2(!nomeDeTemporario(e.path().filename().string()), e.path().c_str());
  }

  // galeria-calc --figura: the real program writes a PNG and an SVG that Qt
  // reads back at the size it states.
  void galeriaCalcGravaPngESvg() {
    TJanelaTeste t;
    const fs::path png = t.instalacao.pasta() / "momento.png";
    const TExecucaoCalc r = calc(t, {"--figura", "momento", png.string()});
    QCOMPARE(r.saida, 0);
    QCOMPARE(QString::fromStdString(r.err), QString());
    QVERIFY(QString::fromStdString(r.out).contains(QStringLiteral("800 x 500")));
    QImage imagem(qsCaminho(png));
    QCOMPARE(imagem.size(), QSize(larguraFigura, alturaFigura));
    const TCores padrao;
    QVERIFY(pixelsDaCor(imagem, corQt(padrao.corVmaxHmin)) > 50);
    QVERIFY(pixelsDaCor(imagem, corQt(padrao.corElementos)) > 50);

    const fs::path svg = t.instalacao.pasta() / "Secao.SVG";
    const TExecucaoCalc s = calc(t, {"--figura", "SECAO", svg.string()});
    QCOMPARE(s.saida, 0);
    QSvgRenderer leitor(qsCaminho(svg));
    QVERIFY(leitor.isValid());
    QCOMPARE(leitor.defaultSize(), QSize(larguraFigura, alturaFigura));
    QVERIFY(pixelsForaDoFundo(
                renderizarSvg(QByteArray::fromStdString(lerBytes(svg)), leitor.defaultSize(), {}),
                Qt::white) > 500);
  }

  // Refusals: one line on the error output, a non-zero exit, no file.
  void galeriaCalcRecusas_data() {
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<int>("saida");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("nome desconhecido") << QStringList{"--figura", "momentos", "f.png"} << "f.png"
                                       << 2 << "Figura desconhecida: momentos";
    QTest::newRow("extensão desconhecida")
        << QStringList{"--figura", "momento", "f.jpg"} << "f.jpg" << 2 << "Extensão desconhecida";
    QTest::newRow("sem arquivo") << QStringList{"--figura", "momento"} << "momento" << 2
                                 << "--figura pede";
    QTest::newRow("com estudo") << QStringList{"--figura", "secao", "f.png", "--json"} << "f.png"
                                << 2 << "não se combina";
    QTest::newRow("cálculo interrompido")
        << QStringList{"--definir", "Instalacao.hs=6", "--figura", "envoltoria", "f.svg"} << "f.svg"
        << 1 << "o cálculo foi interrompido";
    QTest::newRow("pasta inexistente") << QStringList{"--figura", "normal", "nao-existe/f.png"}
                                       << "nao-existe" << 3 << "a pasta não existe";
  }
  void galeriaCalcRecusas() {
    QFETCH(QStringList, argumentos);
    QFETCH(QString, arquivo);
    QFETCH(int, saida);
    QFETCH(QString, mensagem);
    TJanelaTeste t;
    const fs::path pasta = t.instalacao.pasta();
    std::vector<std::string> args;
    for (const QString& a : argumentos) args.push_back(a.toStdString());
    const TExecucaoCalc r = calc(t, args);
    QCOMPARE(r.saida, saida);
    const QString err = QString::fromStdString(r.err);
    QVERIFY2(err.contains(mensagem), qPrintable(err));
    // One line, but for the usage text after a malformed option.
    if (!err.contains(QStringLiteral("Uso:"))) QCOMPARE(err.count(QLatin1Char('\n')), 1);
    QCOMPARE(QString::fromStdString(r.out), QString());
    QVERIFY(!fs::exists(pasta / arquivo.toStdString()));
  }
};

std::unique_ptr<QObject> criarTesteFigura() { return std::make_unique<TesteFigura>(); }

}  // namespace galeria::ui::teste

#include "teste_figura.moc"
