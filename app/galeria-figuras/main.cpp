// galeria-figuras: draws every picture of the program and writes them as
// 24-bit BMP files into the given folder (the installation's "Figuras").
//   galeria-figuras PASTA
// Exit status: 0 done, 2 usage error, 3 a picture that could not be written.
#include <QDir>
#include <QGuiApplication>
#include <QString>
#include <cstdio>

#include "figuras.h"

int main(int argc, char** argv) {
  // The generator never shows a window: it must run on machines without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc != 2 || argv[1][0] == '\0' || argv[1][0] == '-') {
    std::fputs("Uso: galeria-figuras PASTA\n", stderr);
    return 2;
  }
  int argcQt = 1;
  QGuiApplication aplicacao(argcQt, argv);
  const QString pasta = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(pasta)) {
    std::fprintf(stderr, "Não foi possível criar a pasta \"%s\".\n", argv[1]);
    return 3;
  }
  int falhas = 0;
  for (const galeria::figuras::TFigura& f : galeria::figuras::catalogoFiguras()) {
    const QString caminho = QDir(pasta).filePath(QString::fromLatin1(f.nome));
    if (!galeria::figuras::desenharFigura(f).save(caminho, "BMP")) {
      std::fprintf(stderr, "Não foi possível gravar \"%s\".\n", caminho.toLocal8Bit().constData());
      ++falhas;
    }
  }
  return falhas == 0 ? 0 : 3;
}
