#pragma once
// Reading a report PDF as a person would: its pages through pdfinfo and its
// text through pdftotext (poppler-utils), normalised so that ligatures and
// superscripts compare as plain letters and digits.
#include <QString>
#include <QStringList>

namespace galeria::ui::teste {

// Empty when pdftotext and pdfinfo are at hand, else why the test skips.
QString faltaPoppler();

struct TInfoPdf {
  int paginas = 0;
  QStringList tamanhos;  // the size line of each page, as pdfinfo writes it
};
TInfoPdf infoPdf(const QString& arquivo);

// The text of each page line by line as it lies on the paper (pdftotext
// -layout), NFKC-normalised, blanks collapsed per line, empty
// lines left out.
QList<QStringList> textoPorPagina(const QString& arquivo);

// NFKC, and runs of blanks made one.
QString normalizar(const QString& texto);

}  // namespace galeria::ui::teste
