// galeria: the desktop program for the design of precast box culverts.
//   galeria [PROJETO.gal] [--pasta DIR]
#include <QApplication>

#include "ui/programa.h"

int main(int argc, char** argv) {
  QApplication aplicacao(argc, argv);
  return galeria::ui::executarPrograma(aplicacao.arguments().mid(1));
}
