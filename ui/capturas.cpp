#include "ui/capturas.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "ui/caixa_aviso.h"
#include "ui/dialogo_geometria.h"
#include "ui/janela_calcular.h"
#include "ui/janela_principal.h"
#include "ui/janela_secao_economica.h"
#include "ui/janela_tabela_aterros.h"

namespace galeria::ui {

namespace {

// Time for the window manager and the painting to settle between steps.
constexpr int pausa = 700;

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
  TJanelaPrincipal* j = &janela;
  QTimer::singleShot(pausa, j, [j, pasta] {
    capturar(j, pasta, QStringLiteral("1-inicio"));
    // Inside the dialog's own modal loop: picture, then "Confirma".
    QTimer::singleShot(pausa, j, [j, pasta] {
      capturar(j->dialogoGeometria(), pasta, QStringLiteral("2-geometria"));
      j->dialogoGeometria()->confirmar();
    });
    j->acao(TComando::Geometria)->trigger();
    QTimer::singleShot(pausa, j, [j, pasta] {
      capturar(j, pasta, QStringLiteral("3-geometria-confirmada"));
      j->acao(TComando::Calcular)->trigger();
      QTimer::singleShot(pausa, j, [j, pasta] {
        capturar(j->janelaCalcular(), pasta, QStringLiteral("4-calculo"));
        j->janelaCalcular()->botaoVoltar()->click();
        QTimer::singleShot(pausa, j, [j, pasta] {
          capturar(j, pasta, QStringLiteral("5-calculado"));
          capturarEstudos(j, pasta);
          // The calculated project holds a reinforcement choice not yet
          // saved: the question comes, and is answered "Não".
          QTimer::singleShot(pausa, j, [pasta] {
            if (auto* caixa = qobject_cast<TCaixaAviso*>(QApplication::activeModalWidget())) {
              capturar(caixa, pasta, QStringLiteral("6-pergunta"));
              if (auto* nao = caixa->findChild<QPushButton*>(QStringLiteral("Não"))) nao->click();
            }
          });
          j->close();
        });
      });
    });
  });
}

}  // namespace galeria::ui
