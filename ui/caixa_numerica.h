#pragma once
// A numeric entry box: digits, Backspace, Enter and one decimal comma; a
// typed "." becomes ","; every other key that would change the text is
// refused. Enter does nothing (no dialog of the program answers it).
#include <QLineEdit>

namespace galeria::ui {

class TCaixaNumerica : public QLineEdit {
  Q_OBJECT
 public:
  explicit TCaixaNumerica(QWidget* pai = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  // Applies one keystroke through the box's rule; false when refused.
  bool teclar(char32_t tecla);
};

}  // namespace galeria::ui
