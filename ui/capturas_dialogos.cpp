/*
 * Photographs the data dialogs one by one. Each call arms a timer on the main window and then
 * triggers the command; the command's modal dialog runs its own event loop inside `trigger`, so
 * the timer fires while the dialog is open. The timer optionally acts on the dialog, waits again
 * for it to repaint, photographs it and rejects it. The timer has to be armed before the trigger,
 * because the trigger does not return until the dialog closes.
 */
#include "ui/capturas_dialogos.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

#include "ui/capturas.h"
#include "ui/janela_principal.h"

namespace galeria::ui {

namespace {

// Milliseconds given first for the dialog to appear and then for it to repaint after `antes`.
constexpr int pausa = 500;

// Opens the dialog of `c`; once it is painted runs `antes` (when given),
// photographs it and cancels it. Returns when the dialog has closed.
void capturarDialogo(TJanelaPrincipal& j, TComando c, const QString& pasta, const QString& nome,
                     const std::function<void(QDialog*)>& antes = {}) {
  QTimer::singleShot(pausa, &j, [pasta, nome, antes] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // When no modal dialog is active at that moment, nothing is photographed or closed.
    if (!d) return;
    if (antes) antes(d);
    QTimer::singleShot(pausa, d, [d, pasta, nome] {
      capturar(d, pasta, nome);
      d->reject();
    });
  });
  j.acao(c)->trigger();
}

void clicar(QDialog* d, const char* nome) {
  // A button that is not found is ignored, and the photograph shows the dialog as it opened.
  if (auto* b = d->findChild<QAbstractButton*>(QString::fromUtf8(nome))) b->click();
}

}  // namespace

void capturarDialogosDados(TJanelaPrincipal& j, const QString& pasta) {
  capturarDialogo(j, TComando::Sobrecarga, pasta, QStringLiteral("d1-sobrecarga-rodoviario"));
  // The same dialog is photographed three times; `tipo3` and `tipo4` are the object names of the
  // buttons clicked before the second and third shots.
  capturarDialogo(j, TComando::Sobrecarga, pasta, QStringLiteral("d2-sobrecarga-parcial"),
                  [](QDialog* d) { clicar(d, "tipo3"); });
  capturarDialogo(j, TComando::Sobrecarga, pasta, QStringLiteral("d3-sobrecarga-nula"),
                  [](QDialog* d) { clicar(d, "tipo4"); });
  capturarDialogo(j, TComando::Armadura, pasta, QStringLiteral("d4-armadura"));
  capturarDialogo(j, TComando::Criterio, pasta, QStringLiteral("d5-criterio"));
  capturarDialogo(j, TComando::Obra, pasta, QStringLiteral("d6-obra"));
  capturarDialogo(j, TComando::Cliente, pasta, QStringLiteral("d7-cliente"));
  capturarDialogo(j, TComando::Fabricante, pasta, QStringLiteral("d8-fabricante"));
  capturarDialogo(j, TComando::Cadastro, pasta, QStringLiteral("d9-telas"));
}

}  // namespace galeria::ui
