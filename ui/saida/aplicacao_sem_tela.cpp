#include "ui/saida/aplicacao_sem_tela.h"

#include <QGuiApplication>
#include <cstdio>

namespace galeria::ui {

TAplicacaoSemTela::TAplicacaoSemTela() {
  if (QCoreApplication::instance() != nullptr) return;
  // Offscreen whatever the environment says: the batch command must write the
  // same files with or without a display, and never open a window.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The batch command's error output holds its own one-line messages only:
  // Qt's notes (no runtime folder on a server, a font substituted) are
  // dropped; its critical errors stay.
  qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext&, const QString& texto) {
    if (tipo == QtCriticalMsg || tipo == QtFatalMsg) fprintf(stderr, "%s\n", qPrintable(texto));
  });
  aplicacao_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

TAplicacaoSemTela::~TAplicacaoSemTela() = default;

}  // namespace galeria::ui
