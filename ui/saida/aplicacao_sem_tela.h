#pragma once
// Text on an image or a PDF page needs Qt's font database, which lives in a
// QGuiApplication. The batch command has no display: before it writes a
// picture or a report it makes one application on the offscreen platform.
#include <memory>

class QGuiApplication;

namespace galeria::ui {

class TAplicacaoSemTela {
 public:
  // Makes the offscreen application unless one already runs (the desktop
  // program, a test); then it only borrows it.
  TAplicacaoSemTela();
  ~TAplicacaoSemTela();
  TAplicacaoSemTela(const TAplicacaoSemTela&) = delete;
  TAplicacaoSemTela& operator=(const TAplicacaoSemTela&) = delete;

 private:
  int argc_ = 1;
  char nome_[16] = "galeria-calc";
  char* argv_[2] = {nome_, nullptr};
  std::unique_ptr<QGuiApplication> aplicacao_;
};

}  // namespace galeria::ui
