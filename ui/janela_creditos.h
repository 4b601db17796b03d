#pragma once
// "Autores e Responsáveis": what the program is, its version and what it is
// built with.
#include <QDialog>

namespace galeria::ui {

class TJanelaCreditos : public QDialog {
  Q_OBJECT
 public:
  explicit TJanelaCreditos(QWidget* pai);
};

}  // namespace galeria::ui
