// The design-study windows on the real main window: the fill-height table
// run over the default range equals the table calculated in one go, shown
// row for row, exported and put into the report; a cancel stops it; the
// least-cost section found, applied and calculated passes as a project.
#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>
#include <sstream>

#include "apoio.h"
#include "document/resumo_calculo.h"
#include "document/tabela_aterros_csv.h"
#include "forms/form_secao_economica.h"
#include "testes.h"
#include "ui/caixa_numerica.h"
#include "ui/janela_calcular.h"
#include "ui/janela_secao_economica.h"
#include "ui/janela_tabela_aterros.h"
#include "ui/saida/texto_qt.h"

namespace fs = std::filesystem;

namespace galeria::ui::teste {

namespace {

constexpr int limite = 120000;  // ms; the machine may be shared

// The typical example opened and calculated, "Voltar" pressed.
void abrirTipico(TJanelaTeste& t) {
  QVERIFY(t.janela->abrirProjeto(t.instalacao.exemplo("galeria1.gal")));
  t.voltar();
  QCOMPARE(t.janela->estado().estado(), TEstadoPrincipal::Calculado);
}

TDocumento estudoDe(const TJanelaTeste& t) {
  TDocumento estudo;
  if (documentoDoEstudo(t.janela->documento(), estudo))
    QTest::qFail("the installation's prices were refused", __FILE__, __LINE__);
  return estudo;
}

// Runs `passo` once `pronto` holds, looking every 20 ms (inside a modal loop).
void quando(QObject* contexto, std::function<bool()> pronto, std::function<void()> passo) {
  QTimer::singleShot(20, contexto, [=] {
    if (pronto())
      passo();
    else
      quando(contexto, pronto, passo);
  });
}

std::string lerArquivo(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

void digitar(TCaixaNumerica* caixa, const QString& texto) {
  caixa->setFocus();
  caixa->selectAll();
  QTest::keyClick(caixa, Qt::Key_Backspace);
  QTest::keyClicks(caixa, texto);
}

class TesteEstudos : public QObject {
  Q_OBJECT
 private slots:
  // From the menu of the main window: the default range, rows equal to the
  // one-go table, the grid showing each row's texts, the CSV written through
  // the export dialog, then "Incluir no Relatório" puts the table into the
  // document when the window closes.
  void tabelaPadraoIgualAoCalculoDeUmaVez() {
    TJanelaTeste t;
    abrirTipico(t);
    TJanelaPrincipal& j = *t.janela;
    QVERIFY(j.estado().responde(TComando::TabelaAterros));
    QVERIFY(!j.documento().tabelaNoRelatorio());
    const fs::path csv = t.instalacao.pasta() / "Arquivos" / "tabela.csv";
    t.interacao.csv.push_back(csv);

    TTabelaAterros mostrada;
    QStringList textosGrade;
    bool botoesDuranteOCalculo = false;
    QTimer::singleShot(0, &j, [&] {
      auto* w = j.findChild<TJanelaTabelaAterros*>();
      QVERIFY(w);
      QVERIFY(w->isModal());
      QCOMPARE(w->caixa(TCaixaFaixa::primeira)->text(), QStringLiteral("0,30"));
      QCOMPARE(w->caixa(TCaixaFaixa::ultima)->text(), QStringLiteral("10,00"));
      QCOMPARE(w->caixa(TCaixaFaixa::passo)->text(), QStringLiteral("0,10"));
      QTest::mouseClick(w->botaoCalcular(), Qt::LeftButton);
      botoesDuranteOCalculo = !w->botaoCalcular()->isEnabled() && w->botaoCancelar()->isEnabled() &&
                              !w->botaoFechar()->isEnabled() && !w->botaoExportar()->isEnabled();
      quando(
          w, [w] { return w->form().fase() == TFaseTabela::parada; },
          [&, w] {
            mostrada = w->form().tabela();
            QTableWidget* g = w->grade();
            for (int r = 0; r < g->rowCount(); ++r)
              for (int c = 0; c < g->columnCount(); ++c)
                textosGrade << (g->item(r, c) ? g->item(r, c)->text() : QString());
            QCOMPARE(w->barraProgresso()->value(), 98);
            QVERIFY(w->rotuloSituacao()->text().startsWith(
                QStringLiteral("Tabela completa: 98 alturas de terra")));
            QTest::mouseClick(w->botaoExportar(), Qt::LeftButton);
            QTest::mouseClick(w->botaoRelatorio(), Qt::LeftButton);
            QVERIFY(!w->botaoRelatorio()->isEnabled());
            QTest::mouseClick(w->botaoFechar(), Qt::LeftButton);
          });
    });
    j.acao(TComando::TabelaAterros)->trigger();
    QVERIFY(botoesDuranteOCalculo);

    const TDocumento estudo = estudoDe(t);
    TFaixaAterros faixa;
    QCOMPARE(lerFaixaAterros(textoFaixaAterrosPadrao, faixa), std::string());
    const TTabelaAterros esperada = calcularTabelaAterros(estudo, faixa, {1, nullptr, {}});
    QCOMPARE(mostrada.linhas.size(), size_t{98});
    QVERIFY(mostrada.linhas == esperada.linhas);
    QVERIFY(!mostrada.cancelada);

    const int colunas = static_cast<int>(colunasTabelaAterros().size());
    QCOMPARE(textosGrade.size(), 98 * colunas);
    for (size_t r = 0; r < 98; ++r) {
      const std::vector<std::string> campos = camposLinhaAterro(esperada.linhas[r]);
      for (int c = 0; c < colunas; ++c) {
        const QString esperado =
            static_cast<size_t>(c) < campos.size() ? qs(campos[static_cast<size_t>(c)]) : QString();
        QCOMPARE(textosGrade[static_cast<int>(r) * colunas + c], esperado);
      }
    }

    QCOMPARE(t.interacao.nomesCsv, std::vector<std::string>{"tabela_aterros.csv"});
    QCOMPARE(lerArquivo(csv), csvTabelaAterros(esperada));
    QVERIFY(j.documento().tabelaNoRelatorio());
    QVERIFY(j.documento().tabelaNoRelatorio()->linhas == esperada.linhas);
    QCOMPARE(t.interacao.semResposta, 0);
  }

  // A range of nearly ten thousand heights cancelled at once: the run
  // stops with few rows, each of them right; nothing goes to the report.
  void cancelarPara() {
    TJanelaTeste t;
    abrirTipico(t);
    const TDocumento estudo = estudoDe(t);
    TJanelaTabelaAterros w(t.janela.get(), t.interacao, t.instalacao.pasta());
    w.definirEstudo(estudo);
    w.show();
    digitar(w.caixa(TCaixaFaixa::ultima), QStringLiteral("99,00"));
    digitar(w.caixa(TCaixaFaixa::passo), QStringLiteral("0,01"));
    QTest::mouseClick(w.botaoCalcular(), Qt::LeftButton);
    QCOMPARE(w.form().total(), 9871);
    QTest::mouseClick(w.botaoCancelar(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(w.form().fase() == TFaseTabela::parada, limite);
    QVERIFY(w.form().tabela().cancelada);
    QVERIFY(w.form().concluidas() < 200);
    QVERIFY(!w.botaoRelatorio()->isEnabled());
    QVERIFY(w.botaoCalcular()->isEnabled());
    QVERIFY(w.rotuloSituacao()->text().startsWith(QStringLiteral("Cálculo cancelado: ")));
    int conferidas = 0;
    for (const TLinhaAterro& l : w.form().tabela().linhas)
      if (l.calculada && conferidas++ < 4) QVERIFY(l == calcularLinhaAterro(estudo, l.hsCm));
  }

  // A refused range: the form's warning through the warning box, the focus
  // on the box it names, nothing started.
  void faixaRecusadaAvisa() {
    TJanelaTeste t;
    abrirTipico(t);
    TJanelaTabelaAterros w(t.janela.get(), t.interacao, t.instalacao.pasta());
    w.definirEstudo(estudoDe(t));
    w.show();
    digitar(w.caixa(TCaixaFaixa::passo), QStringLiteral("0"));
    w.caixa(TCaixaFaixa::primeira)->setFocus();
    QTest::mouseClick(w.botaoCalcular(), Qt::LeftButton);
    QCOMPARE(t.interacao.avisos.size(), size_t{1});
    QCOMPARE(t.interacao.avisos[0], std::vector<std::string>{"O passo deverá ser maior que zero."});
    QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.caixa(TCaixaFaixa::passo)));
    QCOMPARE(w.form().fase(), TFaseTabela::parada);
    QCOMPARE(w.grade()->rowCount(), 0);
    QVERIFY(w.botaoCalcular()->isEnabled());
  }

  // Closing the window while it calculates cancels and closes once the
  // rows in progress are done.
  void fecharDuranteOCalculoCancela() {
    TJanelaTeste t;
    abrirTipico(t);
    TJanelaTabelaAterros w(t.janela.get(), t.interacao, t.instalacao.pasta());
    w.definirEstudo(estudoDe(t));
    w.show();
    digitar(w.caixa(TCaixaFaixa::passo), QStringLiteral("0,01"));
    QTest::mouseClick(w.botaoCalcular(), Qt::LeftButton);
    w.reject();
    QVERIFY(w.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), limite);
    QVERIFY(w.form().tabela().cancelada);
  }

  // The least-cost search from the menu, "Aplicar": the main window
  // calculates the new section with the progress window and the project
  // then passes with the section, meshes and bars found.
  void secaoEconomicaAplicadaPassa() {
    TJanelaTeste t;
    abrirTipico(t);
    TJanelaPrincipal& j = *t.janela;
    std::optional<TSecaoEconomica> encontrada;
    int linhasMelhor = 0, linhasTentativas = 0;
    QTimer::singleShot(0, &j, [&] {
      auto* w = j.findChild<TJanelaSecaoEconomica*>();
      QVERIFY(w);
      QVERIFY(!w->botaoAplicar()->isEnabled());
      QTest::mouseClick(w->botaoBuscar(), Qt::LeftButton);
      QVERIFY(w->botaoCancelar()->isEnabled());
      quando(
          w, [w] { return w->form().fase() == TFaseSecao::parada; },
          [&, w] {
            encontrada = w->form().resultado();
            linhasMelhor = w->gradeMelhor()->rowCount();
            linhasTentativas = w->gradeTentativas()->rowCount();
            QTest::mouseClick(w->botaoAplicar(), Qt::LeftButton);
          });
    });
    j.acao(TComando::SecaoEconomica)->trigger();
    QVERIFY(encontrada && encontrada->encontrada);
    QCOMPARE(linhasMelhor, 21);
    QCOMPARE(linhasTentativas, static_cast<int>(encontrada->tentativas.size()));

    // The progress window of the run, as after "Calcular".
    QCOMPARE(j.estado().estado(), TEstadoPrincipal::Calculando);
    QVERIFY(j.janelaCalcular()->isVisible());
    QCOMPARE(j.janelaCalcular()->textoBanner(),
             QStringLiteral("***** CÁLCULOS FINALIZADOS COM SUCESSO *****"));
    t.voltar();
    QCOMPARE(j.estado().estado(), TEstadoPrincipal::Calculado);

    const TDocumento& doc = j.documento();
    QCOMPARE(doc.projeto().Geometria.hc.valor, static_cast<double>(encontrada->espessuras.hc));
    QCOMPARE(doc.projeto().Geometria.hp.valor, static_cast<double>(encontrada->espessuras.hp));
    QVERIFY(doc.resultadosValidos());
    TDocumento comPrecos = estudoDe(t);
    const TResumoCalculo r = resumirCalculo(comPrecos, {});
    QVERIFY2(r.passa, r.motivo.c_str());
    QCOMPARE(r.telaEscolhida, encontrada->melhor.telaEscolhida);
    QCOMPARE(r.barraEscolhida, encontrada->melhor.barraEscolhida);
    QCOMPARE(r.custo.custoPorMetro, encontrada->melhor.custo.custoPorMetro);
  }
};

}  // namespace

std::unique_ptr<QObject> criarTesteEstudos() { return std::make_unique<TesteEstudos>(); }

}  // namespace galeria::ui::teste

#include "teste_estudos.moc"
