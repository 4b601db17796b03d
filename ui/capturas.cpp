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

#include "ui/caixa_aviso.h"
#include "ui/caixa_numerica.h"
#include "ui/dialogo_adicionar_solo.h"
#include "ui/dialogo_geometria.h"
#include "ui/dialogo_instalacao.h"
#include "ui/dialogo_tipo.h"
#include "ui/grupo_icamento.h"
#include "ui/janela_calcular.h"
#include "ui/janela_principal.h"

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
      capturarInstalacaoSemResultados(j, pasta);
      j->acao(TComando::Calcular)->trigger();
      QTimer::singleShot(pausa, j, [j, pasta] {
        capturar(j->janelaCalcular(), pasta, QStringLiteral("4-calculo"));
        j->janelaCalcular()->botaoVoltar()->click();
        QTimer::singleShot(pausa, j, [j, pasta] {
          capturar(j, pasta, QStringLiteral("5-calculado"));
          capturarInstalacao(j, pasta);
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
