#pragma once
// What the tests of the installation, soil and installation type dialogs
// share: running steps inside a dialog's modal loop, typing, clicking.
#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "apoio.h"
#include "ui/dialogo_instalacao.h"
#include "ui/dialogo_tipo.h"

namespace galeria::ui::teste {

using Linhas = std::vector<std::string>;

// Runs `passos` inside dialog `d` once `abrir` has opened it. True when the
// steps closed it; a dialog they leave open is cancelled. Nothing runs when
// `abrir` does not open `d`.
template <class D>
bool dentroDe(D* d, const std::function<void(D*)>& passos, const std::function<void()>& abrir) {
  auto resultado = std::make_shared<int>(0);  // 1 closed by the steps, 2 left open
  QTimer::singleShot(0, d, [d, passos, resultado] {
    if (!d->isVisible()) return;
    passos(d);
    *resultado = d->isVisible() ? 2 : 1;
    if (d->isVisible()) d->reject();
  });
  abrir();
  return *resultado == 1;
}

inline bool comInstalacao(TJanelaTeste& t, const std::function<void(TDialogoInstalacao*)>& passos) {
  QAction* acao = t.janela->acao(TComando::Instalacao);
  if (!acao->isEnabled()) return false;
  return dentroDe(t.janela->dialogoInstalacao(), passos, [acao] { acao->trigger(); });
}

// The installation type dialog opened by a click in the installation dialog.
inline bool comTipo(TDialogoInstalacao* d, QAbstractButton* abre,
                    const std::function<void(TDialogoTipo*)>& passos) {
  return dentroDe(d->dialogoTipo(), passos, [abre] { QTest::mouseClick(abre, Qt::LeftButton); });
}

inline QPushButton* botaoDo(QWidget* d, const char* nome) {
  return d->findChild<QPushButton*>(QString::fromUtf8(nome), Qt::FindDirectChildrenOnly);
}
inline void clicar(QWidget* d, const char* nome) {
  QTest::mouseClick(botaoDo(d, nome), Qt::LeftButton);
}
inline QRadioButton* radioDo(QWidget* d, const char* nome) {
  return d->findChild<QRadioButton*>(QString::fromUtf8(nome));
}
// A click on the round indicator: a radio button answers only there and on
// its caption, not on the blank the layout stretches it by.
inline void marcar(QWidget* d, const char* nome) {
  QRadioButton* r = radioDo(d, nome);
  QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2));
}

inline void digitarNaCaixa(QLineEdit* caixa, const QString& texto) {
  caixa->setFocus();
  caixa->selectAll();
  QTest::keyClick(caixa, Qt::Key_Backspace);
  QTest::keyClicks(caixa, texto);
}

// The geometry of the start (3,20 m span, 15 cm walls: B = 3,50 m)
// confirmed, calculated and the progress window closed.
inline void calcular(TJanelaTeste& t) {
  t.confirmarGeometria();
  t.janela->acao(TComando::Calcular)->trigger();
  t.voltar();
}

}  // namespace galeria::ui::teste
