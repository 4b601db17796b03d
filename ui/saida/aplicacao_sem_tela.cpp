#include "ui/saida/aplicacao_sem_tela.h"

#include <QGuiApplication>

namespace galeria::ui {

TAplicacaoSemTela::TAplicacaoSemTela() {
  if (QCoreApplication::instance() != nullptr) return;
  // Offscreen whatever the environment says: the batch command must write the
  // same files with or without a display, and never open a window.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  aplicacao_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

TAplicacaoSemTela::~TAplicacaoSemTela() = default;

}  // namespace galeria::ui
