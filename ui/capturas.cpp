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

#include "ui/caixa_aviso.h"
#include "ui/capturas_dialogos.h"
#include "ui/dialogo_geometria.h"
#include "ui/janela_calcular.h"
#include "ui/janela_principal.h"

namespace galeria::ui {

namespace {

// Time for the window manager and the painting to settle between steps.
constexpr int pausa = 700;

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
      capturarDialogosDados(*j, pasta);
      j->acao(TComando::Calcular)->trigger();
      QTimer::singleShot(pausa, j, [j, pasta] {
        capturar(j->janelaCalcular(), pasta, QStringLiteral("4-calculo"));
        j->janelaCalcular()->botaoVoltar()->click();
        QTimer::singleShot(pausa, j, [j, pasta] {
          capturar(j, pasta, QStringLiteral("5-calculado"));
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
