// The colour dialog driven through its widgets in the real main window: what
// a confirmation stores, what it redraws, and that the colour file keeps it.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "apoio.h"
#include "project/configuracao.h"
#include "testes.h"
#include "ui/area_desenho.h"
#include "ui/dialogo_cores.h"
#include "ui/painel.h"
#include "ui/saida/texto_qt.h"

namespace fs = std::filesystem;

namespace galeria::ui::teste {

namespace {

void clicar(TDialogoCores* d, const char* nome) {
  QTest::mouseClick(d->findChild<QPushButton*>(QString::fromUtf8(nome)), Qt::LeftButton);
}

// Runs `passos` inside the dialog's modal loop, then the command that opens it.
void comDialogo(TJanelaPrincipal& j, const std::function<void(TDialogoCores*)>& passos) {
  TDialogoCores* d = j.dialogoCores();
  QTimer::singleShot(0, d, [d, passos] { passos(d); });
  j.acao(TComando::Cores)->trigger();
}
void comDialogo(TJanelaTeste& t, const std::function<void(TDialogoCores*)>& passos) {
  comDialogo(*t.janela, passos);
}

const TCores& tabela(TJanelaTeste& t) { return t.janela->documento().configuracao().cores; }

// The picker answers `cor` for the slot's button, then "Confirma".
void mudarEConfirmar(TJanelaTeste& t, int slot, TCor cor) {
  t.interacao.cores.push_back(cor);
  comDialogo(t, [slot](TDialogoCores* d) {
    QTest::mouseClick(d->botaoCor(slot), Qt::LeftButton);
    clicar(d, "Confirma");
  });
}

class TesteDialogoCores : public QObject {
  Q_OBJECT
 private slots:
  // Fifteen captions in table order; the lifting colour has no button.
  void botoesNaOrdemDaTabelaComOOcultoEscondido() {
    TJanelaTeste t;
    bool visiveis[TCores::nCores] = {};
    QString legendas[TCores::nCores];
    comDialogo(t, [&](TDialogoCores* d) {
      for (int i = 0; i < TCores::nCores; ++i) {
        visiveis[i] = d->botaoCor(i)->isVisible() && d->amostra(i)->isVisible();
        legendas[i] = d->botaoCor(i)->text();
      }
      clicar(d, "Cancela");
    });
    for (int i = 0; i < TCores::nCores; ++i) {
      QCOMPARE(legendas[i], qs(legendasCores()[static_cast<size_t>(i)]));
      QCOMPARE(visiveis[i], i != slotCorOculta);
    }
  }

  // The picker opens on the swatch's colour and puts its choice on the
  // swatch; "Cancela" then stores nothing, Esc confirms.
  void escolhaCancelaEEsc() {
    TJanelaTeste t;
    const TCores antes = tabela(t);
    const TCor nova = corRGB(10, 20, 30);
    t.interacao.cores = {nova, nova};
    QColor naAmostra;
    comDialogo(t, [&](TDialogoCores* d) {
      QTest::mouseClick(d->botaoCor(1), Qt::LeftButton);
      naAmostra = d->amostra(1)->palette().color(QPalette::Window);
      clicar(d, "Cancela");
    });
    QCOMPARE(naAmostra, QColor(10, 20, 30));
    QCOMPARE(t.interacao.coresAtuais.front(), antes.corSecao);
    QVERIFY(tabela(t) == antes);

    comDialogo(t, [&](TDialogoCores* d) {
      QCOMPARE(d->amostra(1)->palette().color(QPalette::Window), corQt(antes.corSecao));
      QTest::mouseClick(d->botaoCor(1), Qt::LeftButton);
      QTest::keyClick(d, Qt::Key_Escape);
    });
    QVERIFY(!t.janela->dialogoCores()->isVisible());
    QCOMPARE(tabela(t).corSecao, nova);
  }

  // "Default" then "Cancela" keeps the table; "Default" then "Confirma"
  // stores the defaults, the hidden lifting colour included.
  void defaultCancelaEDefaultConfirma() {
    TInstalacaoTemporaria inst;
    TInteracaoTeste interacao;
    // A table unlike the defaults in every slot, as read from a colour file.
    TConfiguracao cfg = lerConfiguracao(inst.pasta()).configuracao;
    TCores propria;
    for (int i = 0; i < TCores::nCores; ++i) propria[i] = corRGB(i, 2 * i, 3 * i);
    cfg.cores = propria;
    TJanelaPrincipal j(inst.pasta(), cfg, &interacao);
    const TCores& cores = j.documento().configuracao().cores;
    comDialogo(j, [](TDialogoCores* d) {
      clicar(d, "Default");
      clicar(d, "Cancela");
    });
    QVERIFY(cores == propria);
    comDialogo(j, [](TDialogoCores* d) {
      clicar(d, "Default");
      clicar(d, "Confirma");
    });
    QVERIFY(cores == TCores{});
    QCOMPARE(cores.corHmenor, corRGB(128, 0, 0));
  }

  // With a geometry confirmed and a chart on show, a change of background
  // repaints the section, mesh and chart panes and the chart title.
  void confirmacaoRedesenhaOQueEstaNaTela() {
    TJanelaTeste t;
    QVERIFY(t.janela->abrirProjeto(t.instalacao.exemplo("galeria1.gal")));
    t.voltar();
    TAreaDesenho* a = t.janela->areaDesenho();
    const QColor fundo(10, 20, 30);
    QVERIFY(a->painelGrafico()->imagem().pixelColor(0, 0) != fundo);
    mudarEConfirmar(t, 0, corRGB(10, 20, 30));
    QCOMPARE(tabela(t).corFundo, corRGB(10, 20, 30));
    for (TPainel* p : {a->painelSecao(), a->painelMalha(), a->painelGrafico()}) {
      QCOMPARE(p->fundo(), fundo);
      QCOMPARE(p->imagem().pixelColor(0, 0), fundo);
    }
    QCOMPARE(a->tituloGrafico()->palette().color(QPalette::Window), fundo);
    QVERIFY(t.janela->documento().resultadosValidos());
  }

  // Nothing drawn yet: the panes take the background, nothing else happens.
  void semGeometriaSoOFundo() {
    TJanelaTeste t;
    mudarEConfirmar(t, 0, corRGB(40, 50, 60));
    QCOMPARE(t.janela->areaDesenho()->painelSecao()->fundo(), QColor(40, 50, 60));
    QVERIFY(t.janela->areaDesenho()->painelSecao()->imagem().isNull());
    QVERIFY(t.interacao.avisos.empty());
  }

  // A confirmed change is written to "Cores.ini" when the window closes and
  // is what the next start reads and offers.
  void mudancaSobreviveAoReinicio() {
    TJanelaTeste t;
    mudarEConfirmar(t, 14, corRGB(7, 8, 9));
    const TCores esperadas = tabela(t);
    QVERIFY(t.janela->close());
    const TLeituraConfiguracao lida = lerConfiguracao(t.instalacao.pasta());
    QVERIFY(lida.avisos.empty());
    QVERIFY(lida.configuracao.cores == esperadas);
    QCOMPARE(lida.configuracao.cores.corEnvoltoria, corRGB(7, 8, 9));

    TJanelaPrincipal nova(t.instalacao.pasta(), lida.configuracao, &t.interacao);
    QColor naAmostra;
    TDialogoCores* d = nova.dialogoCores();
    QTimer::singleShot(0, d, [&] {
      naAmostra = d->amostra(14)->palette().color(QPalette::Window);
      clicar(d, "Cancela");
    });
    nova.acao(TComando::Cores)->trigger();
    QCOMPARE(naAmostra, QColor(7, 8, 9));
  }
};

}  // namespace

std::unique_ptr<QObject> criarTesteDialogoCores() { return std::make_unique<TesteDialogoCores>(); }

}  // namespace galeria::ui::teste

#include "teste_dialogo_cores.moc"
