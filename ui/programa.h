#pragma once
// The desktop program from start to end: the command line, the installation
// folder, the start-up screen, the configuration check and reading, the
// maximized main window and the project named on the command line.
class QApplication;

namespace galeria::ui {

// Returns the program's exit status.
int executarPrograma(QApplication& aplicacao);

}  // namespace galeria::ui
