#pragma once
// The desktop program from start to end: the command line, the installation
// folder, the start-up screen, the configuration check and reading, the
// maximized main window and the project named on the command line.
#include <QStringList>

namespace galeria::ui {

// With the application object already made; `argumentos` are those after the
// program's name. Returns the program's exit status: 0 after a normal close,
// 1 when the configuration check ended the program, 2 on a usage error.
int executarPrograma(const QStringList& argumentos);

}  // namespace galeria::ui
