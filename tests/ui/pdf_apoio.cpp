/*
 * Runs the poppler tools pdfinfo and pdftotext as child processes and parses what they print: the
 * page count with each page's size line, and the text of each page as normalised, non-empty lines.
 * faltaPoppler lets a test skip before these are called when the tools are not on the PATH.
 */
#include "pdf_apoio.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace galeria::ui::teste {

namespace {

QString executar(const QString& programa, const QStringList& argumentos) {
  QProcess p;
  p.start(programa, argumentos);
  // A program that does not finish within 60 seconds yields an empty string, which the callers
  // read as no pages and no text.
  if (!p.waitForFinished(60000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

QString faltaPoppler() {
  for (const char* p : {"pdftotext", "pdfinfo"})
    if (QStandardPaths::findExecutable(QString::fromLatin1(p)).isEmpty())
      return QStringLiteral("%1 não encontrado: instale poppler-utils").arg(QString::fromLatin1(p));
  return {};
}

TInfoPdf infoPdf(const QString& arquivo) {
  TInfoPdf info;
  const QString geral = executar(QStringLiteral("pdfinfo"), {arquivo});
  const QRegularExpression paginas(QStringLiteral("^Pages:\\s+(\\d+)"),
                                   QRegularExpression::MultilineOption);
  if (const auto m = paginas.match(geral); m.hasMatch()) info.paginas = m.captured(1).toInt();
  // With no "Pages:" match the per-page query is skipped and tamanhos stays empty; for 3 pages the
  // query asks with -f 1 -l 3.
  if (info.paginas == 0) return info;
  const QString porPagina = executar(
      QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                  QString::number(info.paginas), arquivo});
  const QRegularExpression tamanho(QStringLiteral("^Page\\s+\\d+ size:\\s*(.*)$"),
                                   QRegularExpression::MultilineOption);
  for (auto it = tamanho.globalMatch(porPagina); it.hasNext();)
    info.tamanhos << it.next().captured(1).trimmed();
  return info;
}

QString normalizar(const QString& texto) {
  // NFKC turns compatibility forms such as ligatures and superscript digits into plain characters;
  // runs of spaces, tabs and no-break spaces then become one space.
  return texto.normalized(QString::NormalizationForm_KC)
      .replace(QRegularExpression(QStringLiteral("[ \\t\\x{00A0}]+")), QStringLiteral(" "))
      .trimmed();
}

QList<QStringList> textoPorPagina(const QString& arquivo) {
  const QString texto = executar(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                  QStringLiteral("UTF-8"), arquivo, QStringLiteral("-")});
  QStringList paginas = texto.split(QChar(u'\f'));
  // Pages end with a form feed, so the split leaves a blank last piece, which is dropped here; a
  // blank page earlier in the file keeps its place as an empty list.
  if (!paginas.isEmpty() && paginas.back().trimmed().isEmpty()) paginas.pop_back();
  QList<QStringList> r;
  for (const QString& p : paginas) {
    QStringList linhas;
    for (const QString& l : p.split(QChar(u'\n')))
      if (const QString n = normalizar(l); !n.isEmpty()) linhas << n;
    r << linhas;
  }
  return r;
}

}  // namespace galeria::ui::teste
