#include "ui/capturas.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <array>
#include <functional>

#include "forms/figuras.h"
#include "ui/caixa_aviso.h"
#include "ui/caixa_numerica.h"
#include "ui/capturas_dialogos.h"
#include "ui/dialogo_adicionar_solo.h"
#include "ui/dialogo_geometria.h"
#include "ui/dialogo_instalacao.h"
#include "ui/dialogo_relatorio.h"
#include "ui/dialogo_tipo.h"
#include "ui/grupo_icamento.h"
#include "ui/janela_calcular.h"
#include "ui/janela_principal.h"
#include "ui/janela_secao_economica.h"
#include "ui/janela_tabela_aterros.h"

namespace galeria::ui {

namespace {

// Time for the window manager and the painting to settle between steps.
constexpr int pausa = 700;

// The installation type dialog as on record, then as a trench, then as an
// embankment; cancelled.
void capturarTipo(TDialogoTipo* tipo, const QString& pasta) {
  QTimer::singleShot(pausa, tipo, [tipo, pasta] {
    capturar(tipo, pasta, QStringLiteral("9-tipo"));
    tipo->findChild<QRadioButton*>(QStringLiteral("Considerar"))->click();
    QTimer::singleShot(pausa, tipo, [tipo, pasta] {
      capturar(tipo, pasta, QStringLiteral("10-tipo-vala"));
      tipo->findChild<QRadioButton*>(QStringLiteral("Aterro com projeção positiva"))->click();
      tipo->findChild<QRadioButton*>(QStringLiteral("Solo natural comum"))->click();
      QTimer::singleShot(pausa, tipo, [tipo, pasta] {
        capturar(tipo, pasta, QStringLiteral("11-tipo-aterro"));
        tipo->reject();
      });
    });
  });
}

// The start: the window, then the geometry dialog pictured inside its own
// modal loop and confirmed.
void capturarInicio(TJanelaPrincipal& janela, const QString& pasta, TSeguir seguir) {
  TJanelaPrincipal* j = &janela;
  QTimer::singleShot(pausa, j, [j, pasta, seguir] {
    capturar(j, pasta, QStringLiteral("1-inicio"));
    QTimer::singleShot(pausa, j, [j, pasta] {
      capturar(j->dialogoGeometria(), pasta, QStringLiteral("2-geometria"));
      j->dialogoGeometria()->confirmar();
    });
    j->acao(TComando::Geometria)->trigger();
    seguir();
  });
}

// "Calcular", the progress window, "Voltar" and the calculated window.
void capturarCalculo(TJanelaPrincipal& janela, const QString& pasta, TSeguir seguir) {
  TJanelaPrincipal* j = &janela;
  QTimer::singleShot(pausa, j, [j, pasta, seguir] {
    capturar(j, pasta, QStringLiteral("3-geometria-confirmada"));
    j->acao(TComando::Calcular)->trigger();
    QTimer::singleShot(pausa, j, [j, pasta, seguir] {
      capturar(j->janelaCalcular(), pasta, QStringLiteral("4-calculo"));
      j->janelaCalcular()->botaoVoltar()->click();
      QTimer::singleShot(pausa, j, [j, pasta, seguir] {
        capturar(j, pasta, QStringLiteral("5-calculado"));
        seguir();
      });
    });
  });
}

// The installation dialog before any calculation: the lifting charts'
// notice; cancelled.
void capturarInstalacaoSemResultados(TJanelaPrincipal* j, const QString& pasta) {
  TDialogoInstalacao* d = j->dialogoInstalacao();
  QTimer::singleShot(pausa, d, [d, pasta] {
    capturar(d, pasta, QStringLiteral("3b-instalacao-sem-resultados"));
    d->reject();
  });
  j->acao(TComando::Instalacao)->trigger();
}

// The installation dialog of a calculated project (lifting displacements,
// then the lifting moments), "Adicionar Terreno" and the installation type
// dialog; everything cancelled. Returns once the dialog has closed.
void capturarInstalacao(TJanelaPrincipal* j, const QString& pasta) {
  TDialogoInstalacao* d = j->dialogoInstalacao();
  QTimer::singleShot(pausa, d, [d, pasta] {
    capturar(d, pasta, QStringLiteral("7-instalacao"));
    d->grupoIcamento()->botao(TGraficoIcamento::momento)->click();
    QTimer::singleShot(pausa, d, [d, pasta] {
      capturar(d, pasta, QStringLiteral("7-instalacao-momento"));
      TDialogoAdicionarSolo* solo = d->dialogoAdicionarSolo();
      QTimer::singleShot(pausa, solo, [solo, pasta] {
        capturar(solo, pasta, QStringLiteral("8-adicionar-terreno"));
        solo->reject();
      });
      d->botaoAdicionarSolo()->click();
      // A fill above the culvert's width lets "T" open the type dialog.
      d->caixa(TCaixaInstalacao::hs)->setText(QStringLiteral("4,00"));
      capturarTipo(d->dialogoTipo(), pasta);
      d->botaoTipo()->click();
      d->reject();
    });
  });
  j->acao(TComando::Instalacao)->trigger();
}

void passoInstalacaoSemResultados(TJanelaPrincipal& janela, const QString& pasta, TSeguir seguir) {
  capturarInstalacaoSemResultados(&janela, pasta);
  seguir();
}

void passoInstalacao(TJanelaPrincipal& janela, const QString& pasta, TSeguir seguir) {
  capturarInstalacao(&janela, pasta);
  seguir();
}

// The five charts of the calculated project one after the other, each by its
// button, as "5-grafico-<n>-<name>".
void capturarGrafico(TJanelaPrincipal* j, const QString& pasta, int i, const TSeguir& seguir) {
  static constexpr std::array<TComando, 5> botoes = {TComando::Deslocamentos, TComando::Normal,
                                                     TComando::Cortante, TComando::Momento,
                                                     TComando::Envoltoria};
  if (i >= static_cast<int>(botoes.size())) {
    seguir();
    return;
  }
  const TComando c = botoes[static_cast<size_t>(i)];
  j->acao(c)->trigger();
  QTimer::singleShot(pausa, j, [j, pasta, i, c, seguir] {
    capturar(j, pasta,
             QStringLiteral("5-grafico-%1-").arg(i + 1) +
                 QString::fromUtf8(nomeFigura(figuraDoGrafico(*graficoDoComando(c)))));
    capturarGrafico(j, pasta, i + 1, seguir);
  });
}

void capturarGraficos(TJanelaPrincipal& janela, const QString& pasta, TSeguir seguir) {
  capturarGrafico(&janela, pasta, 0, seguir);
}

// The report's preview of the calculated project, shown maximized, then a
// later page; then "Fechar".
void capturarRelatorio(TJanelaPrincipal& janela, const QString& pasta, TSeguir seguir) {
  TJanelaPrincipal* j = &janela;
  QTimer::singleShot(pausa, j, [j, pasta] {
    auto* d = j->findChild<TDialogoRelatorio*>();
    if (!d) return;
    d->showMaximized();
    QTimer::singleShot(pausa, d, [d, pasta] {
      capturar(d, pasta, QStringLiteral("5a-relatorio"));
      d->botao(QStringLiteral("Próxima"))->click();
      d->botao(QStringLiteral("Próxima"))->click();
      QTimer::singleShot(pausa, d, [d, pasta] {
        capturar(d, pasta, QStringLiteral("5b-relatorio-pagina-3"));
        d->botao(QStringLiteral("Fechar"))->click();
      });
    });
  });
  j->abrirRelatorio();
  seguir();
}

// The calculated project holds a reinforcement choice not yet saved: closing
// asks, and is answered "Não".
void capturarFechamento(TJanelaPrincipal& janela, const QString& pasta, TSeguir) {
  TJanelaPrincipal* j = &janela;
  QTimer::singleShot(pausa, j, [pasta] {
    if (auto* caixa = qobject_cast<TCaixaAviso*>(QApplication::activeModalWidget())) {
      capturar(caixa, pasta, QStringLiteral("6-pergunta"));
      if (auto* nao = caixa->findChild<QPushButton*>(QStringLiteral("Não"))) nao->click();
    }
  });
  j->close();
}

// Runs `depois` a pause after `pronto` holds, looking every tenth of a second.
void quandoPronto(QObject* contexto, std::function<bool()> pronto, std::function<void()> depois) {
  if (pronto()) {
    QTimer::singleShot(pausa, contexto, depois);
    return;
  }
  QTimer::singleShot(100, contexto,
                     [contexto, pronto, depois] { quandoPronto(contexto, pronto, depois); });
}

// The design studies on the calculated project: the fill-height table
// calculated over the default range, then the least-cost search; each
// window pictured when done and closed. Returns when both are closed.
void capturarEstudos(TJanelaPrincipal* j, const QString& pasta) {
  QTimer::singleShot(pausa, j, [j, pasta] {
    auto* t = j->findChild<TJanelaTabelaAterros*>();
    if (!t) return;
    t->botaoCalcular()->click();
    quandoPronto(
        t, [t] { return t->form().fase() == TFaseTabela::parada; },
        [t, pasta] {
          capturar(t, pasta, QStringLiteral("7-tabela-aterros"));
          t->botaoFechar()->click();
        });
  });
  j->acao(TComando::TabelaAterros)->trigger();
  QTimer::singleShot(pausa, j, [j, pasta] {
    auto* s = j->findChild<TJanelaSecaoEconomica*>();
    if (!s) return;
    s->botaoBuscar()->click();
    quandoPronto(
        s, [s] { return s->form().fase() == TFaseSecao::parada; },
        [s, pasta] {
          capturar(s, pasta, QStringLiteral("8-secao-economica"));
          s->botaoFechar()->click();
        });
  });
  j->acao(TComando::SecaoEconomica)->trigger();
}

void passoEstudos(TJanelaPrincipal& janela, const QString& pasta, TSeguir seguir) {
  capturarEstudos(&janela, pasta);
  seguir();
}

void passoDialogosDados(TJanelaPrincipal& janela, const QString& pasta, TSeguir seguir) {
  capturarDialogosDados(janela, pasta);
  seguir();
}

using TPassoCaptura = void (*)(TJanelaPrincipal&, const QString&, TSeguir);

// The sequence, in order; each step calls the next when its windows are done.
constexpr std::array<TPassoCaptura, 10> passos = {
    capturarInicio,  passoDialogosDados, passoInstalacaoSemResultados, capturarCalculo,
    passoInstalacao, capturarGraficos,   capturarResultadosECusto,     capturarRelatorio,
    passoEstudos,    capturarFechamento,
};

void executarPasso(TJanelaPrincipal& janela, const QString& pasta, size_t i) {
  if (i >= passos.size()) return;
  passos[i](janela, pasta, [&janela, pasta, i] { executarPasso(janela, pasta, i + 1); });
}

}  // namespace

QString pastaCapturas() { return qEnvironmentVariable(variavelCapturas); }

void capturar(QWidget* widget, const QString& pasta, const QString& nome) {
  QDir().mkpath(pasta);
  if (widget) widget->grab().save(pasta + QStringLiteral("/") + nome + QStringLiteral(".png"));
  if (QScreen* tela = QGuiApplication::primaryScreen()) {
    const QPixmap inteira = tela->grabWindow(0);
    if (!inteira.isNull())
      inteira.save(pasta + QStringLiteral("/") + nome + QStringLiteral("-tela.png"));
  }
}

void agendarCapturas(TJanelaPrincipal& janela, const QString& pasta) {
  executarPasso(janela, pasta, 0);
}

}  // namespace galeria::ui
