#pragma once
// Keys the program's dialogs do not answer: no button of an input dialog or
// of the warning box takes Enter or Esc.
#include <QKeyEvent>

namespace galeria::ui {

// True (and the key swallowed) for Enter, Return and Esc.
inline bool engolirEnterEsc(QKeyEvent* evento) {
  switch (evento->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      evento->accept();
      return true;
    default:
      return false;
  }
}

}  // namespace galeria::ui
