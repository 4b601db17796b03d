// The cost dialog driven through its widgets in the real main window: the
// quantities of the reinforcement confirmed in the results dialog, the
// checks of the four boxes in their order with message and focus, "Cancela",
// and the prices kept in "Fabricante.ini" across a restart.
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "apoio_resultados.h"
#include "testes.h"
#include "ui/caixa_numerica.h"
#include "ui/dialogo_custo.h"
#include "ui/janela_calcular.h"
#include "ui/saida/texto_qt.h"

namespace fs = std::filesystem;

namespace galeria::ui::teste {

namespace {

void clicar(QWidget* d, const char* nome) {
  QTest::mouseClick(d->findChild<QPushButton*>(QString::fromUtf8(nome)), Qt::LeftButton);
}

// The results dialog confirmed as it opens: "Custo" becomes available.
void confirmarResultados(TJanelaPrincipal& j) {
  comResultados(j, [](TDialogoResultados* d) { clicar(d, "Confirma"); });
  QVERIFY(j.acao(TComando::Custo)->isEnabled());
}

// Runs `passos` inside the cost dialog's modal loop, opened by "Custo".
void comCusto(TJanelaPrincipal& j, const std::function<void(TDialogoCusto*)>& passos) {
  QVERIFY(j.acao(TComando::Custo)->isEnabled());
  TDialogoCusto* d = j.dialogoCusto();
  bool rodou = false;
  QTimer::singleShot(0, d, [d, passos, &rodou] {
    rodou = true;
    passos(d);
    if (d->isVisible()) d->reject();  // a failed check leaves it open
  });
  j.acao(TComando::Custo)->trigger();
  QVERIFY(rodou);
}

// Types `texto` over the box's contents, key by key.
void digitar(TCaixaNumerica* c, const QString& texto) {
  c->setFocus();
  c->selectAll();
  QTest::keyClick(c, Qt::Key_Backspace);
  QTest::keyClicks(c, texto);
}

QStringList caixas(TDialogoCusto* d) {
  QStringList t;
  for (int n = 1; n <= 4; ++n) t << d->caixa(n)->text();
  return t;
}
QStringList resultados(TDialogoCusto* d) {
  QStringList t;
  for (int i = 0; i < 4; ++i) t << d->resultado(i)->text();
  return t;
}
QStringList textos(const TResultadoCusto& r) {
  return {qs(r.consumoConcreto), qs(r.consumoAco), qs(r.taxa), qs(r.custo)};
}

// The typical project opened and its results confirmed; the reference
// document given the same confirmation.
struct TRevista {
  TAberta a{"galeria1.gal"};
  std::unique_ptr<TDocumento> ref = a.referencia();
  TRevista() {
    confirmarResultados(a.janela());
    TProgressoSilencioso mudo;
    TFormResultados::abrir(*ref, mudo).confirmar();
  }
};

class TesteDialogoCusto : public QObject {
  Q_OBJECT
 private slots:
  // Opening computes at once with the installation's prices; "1.5" typed
  // becomes "1,5", and "Calcular" rewrites it with two decimals and
  // multiplies the consumptions, not the rate.
  void abrirCalculaECalcularMultiplica() {
    TRevista r;
    comCusto(r.a.janela(), [&](TDialogoCusto* d) {
      QCOMPARE(d->titulo()->text(), QStringLiteral("Comprimento da Galeria = 1,00 m"));
      QCOMPARE(caixas(d), (QStringList{"5,00", "4,00", "170,00", "1,00"}));
      QCOMPARE(resultados(d), textos(r.ref->custo({5.0, 4.0, 170.0, 1.0})));
      digitar(d->caixa(4), QStringLiteral("1.5"));
      QCOMPARE(d->caixa(4)->text(), QStringLiteral("1,5"));
      clicar(d, "Calcular");
      QCOMPARE(d->caixa(4)->text(), QStringLiteral("1,50"));
      const QStringList uma = textos(r.ref->custo({5.0, 4.0, 170.0, 1.0}));
      const QStringList esperado = textos(r.ref->custo({5.0, 4.0, 170.0, 1.5}));
      QCOMPARE(resultados(d), esperado);
      QVERIFY(esperado[0] != uma[0]);
      QCOMPARE(esperado[2], uma[2]);
      clicar(d, "Cancela");
    });
    QVERIFY(r.a.t.interacao.avisos.empty());
  }

  // "Calcular" and "Voltar" refuse alike: the first failing box in the fixed
  // order, its message, the focus in it, the results and the prices kept.
  void verificacoesEmOrdem_data() {
    QTest::addColumn<QStringList>("digitado");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<int>("foco");
    // Each row also breaks every later box, so that only the order decides.
    QTest::newRow("ca60Vazio") << QStringList{"", "", "", ""}
                               << "Entre com um valor para o preço do aço CA 60." << 1;
    QTest::newRow("concretoVazio")
        << QStringList{"0", "0", "", ""} << "Entre com um valor para o preço do concreto." << 3;
    QTest::newRow("pecasVazio") << QStringList{"0", "0", "0", ""}
                                << "Entre com um valor para a quantidades de peças." << 4;
    QTest::newRow("ca60Zero") << QStringList{"0", "0", "0", "0"}
                              << "O preço do aço CA 60 deverá ser maior que zero." << 1;
    QTest::newRow("ca50Zero") << QStringList{"5", "0,00", ",", "0"}
                              << "O preço do aço CA 50 deverá ser maior que zero." << 2;
    QTest::newRow("concretoVirgula")
        << QStringList{"5", "4", ",", "0"} << "O preço do concreto deverá ser maior que zero." << 3;
    QTest::newRow("pecasZero") << QStringList{"5", "4", "170", "0.0"}
                               << "O número de unidades deverá ser maior que zero." << 4;
  }
  void verificacoesEmOrdem() {
    QFETCH(QStringList, digitado);
    QFETCH(QString, mensagem);
    QFETCH(int, foco);
    TRevista r;
    TInteracaoTeste& interacao = r.a.t.interacao;
    const TPrecosCusto antes = r.a.documento().configuracao().precos;
    comCusto(r.a.janela(), [&](TDialogoCusto* d) {
      const QStringList abertura = resultados(d);
      for (int n = 1; n <= 4; ++n) digitar(d->caixa(n), digitado[n - 1]);
      for (const char* botao : {"Calcular", "Voltar"}) {
        interacao.avisos.clear();
        d->caixa(foco == 1 ? 2 : 1)->setFocus();
        clicar(d, botao);
        QCOMPARE(interacao.avisos.size(), size_t{1});
        QCOMPARE(qs(interacao.avisos[0].at(0)), mensagem);
        QCOMPARE(d->focusWidget(), d->caixa(foco));
        QVERIFY(d->isVisible());
        QCOMPARE(resultados(d), abertura);
      }
      clicar(d, "Cancela");
    });
    QVERIFY(r.a.documento().configuracao().precos == antes);
  }

  // "Cancela" after a new price and "Calcular": the boxes get back the texts
  // of the opening, the results stay those computed with the new price, and
  // nothing reaches the configuration.
  void cancelaDevolveAsCaixas() {
    TRevista r;
    QStringList depois;
    comCusto(r.a.janela(), [&](TDialogoCusto* d) {
      digitar(d->caixa(3), QStringLiteral("200"));
      clicar(d, "Calcular");
      clicar(d, "Cancela");
      QVERIFY(!d->isVisible());
      QCOMPARE(caixas(d), (QStringList{"5,00", "4,00", "170,00", "1,00"}));
      depois = resultados(d);
    });
    QCOMPARE(depois, textos(r.ref->custo({5.0, 4.0, 200.0, 1.0})));
    QVERIFY(r.a.documento().configuracao().precos == TPrecosCusto{});
  }

  // "Voltar" keeps the prices: the configuration holds them, closing the
  // window writes them to "Fabricante.ini", and the next start shows them and
  // computes with them. Alt+F4 closes the same way.
  void precosSobrevivemAoReinicio() {
    TRevista r;
    comCusto(r.a.janela(), [&](TDialogoCusto* d) {
      const QStringList novos{"6.5", "4", "180", "3"};
      for (int n = 1; n <= 4; ++n) digitar(d->caixa(n), novos[n - 1]);
      clicar(d, "Voltar");
      QVERIFY(!d->isVisible());
      QCOMPARE(caixas(d), (QStringList{"6,50", "4,00", "180,00", "3,00"}));
    });
    const TPrecosCusto esperado{"6,50", "4,00", "180,00", "3,00"};
    QVERIFY(r.a.documento().configuracao().precos == esperado);
    QVERIFY(r.a.documento().precos() == (TValoresPrecos{6.5, 4.0, 180.0, 3.0}));
    r.a.t.interacao.respostas.push_back(TResposta::Nao);  // unsaved choice: leave it
    QVERIFY(r.a.janela().close());

    const fs::path pasta = r.a.t.instalacao.pasta();
    const TLeituraConfiguracao lida = lerConfiguracao(pasta);
    QVERIFY(lida.avisos.empty());
    QVERIFY(lida.configuracao.precos == esperado);

    TInteracaoTeste interacao;
    TJanelaPrincipal nova(pasta, lida.configuracao, &interacao);
    QVERIFY(nova.abrirProjeto(r.a.arquivo));
    QTest::mouseClick(nova.janelaCalcular()->botaoVoltar(), Qt::LeftButton);
    confirmarResultados(nova);
    comCusto(nova, [&](TDialogoCusto* d) {
      QCOMPARE(caixas(d), (QStringList{"6,50", "4,00", "180,00", "3,00"}));
      QCOMPARE(resultados(d), textos(r.ref->custo({6.5, 4.0, 180.0, 3.0})));
      QTest::keyClick(d, Qt::Key_F4, Qt::AltModifier);
      QVERIFY(!d->isVisible());
    });
    QVERIFY(interacao.avisos.empty());
  }

  // A price line the boxes cannot use (an empty one): opening says so at
  // once, focuses that box and shows no results.
  void abrirComPrecoVazioAvisa() {
    TInstalacaoTemporaria inst;
    TInteracaoTeste interacao;
    TConfiguracao cfg = lerConfiguracao(inst.pasta()).configuracao;
    cfg.precos.precoConcreto.clear();
    TJanelaPrincipal j(inst.pasta(), cfg, &interacao);
    QVERIFY(j.abrirProjeto(inst.exemplo("galeria1.gal")));
    QTest::mouseClick(j.janelaCalcular()->botaoVoltar(), Qt::LeftButton);
    confirmarResultados(j);
    comCusto(j, [&](TDialogoCusto* d) {
      QCOMPARE(interacao.avisos.size(), size_t{1});
      QCOMPARE(interacao.avisos[0],
               std::vector<std::string>{"Entre com um valor para o preço do concreto."});
      QCOMPARE(d->focusWidget(), d->caixa(3));
      QCOMPARE(resultados(d), (QStringList{"", "", "", ""}));
    });
  }
};

}  // namespace

std::unique_ptr<QObject> criarTesteDialogoCusto() { return std::make_unique<TesteDialogoCusto>(); }

}  // namespace galeria::ui::teste

#include "teste_dialogo_custo.moc"
