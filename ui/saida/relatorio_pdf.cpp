/*
 * Paints the report into an in-memory PDF at 600 dpi and returns its bytes with the page count and
 * the missing pictures. gravarPdfRelatorio then writes those bytes through gravarArquivoSeguro.
 */
#include "ui/saida/relatorio_pdf.h"

#include <QBuffer>
#include <QPdfWriter>

#include "project/disco.h"
#include "ui/saida/pintor_relatorio.h"

namespace galeria::ui {

TPdfRelatorio gerarPdfRelatorio(const TRelatorio& relatorio,
                                const std::filesystem::path& pastaPrograma, const TModeloEF& modelo,
                                const TCores& cores) {
  TPdfRelatorio r;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setTitle(QStringLiteral("Relatório de Resultados"));
    pdf.setCreator(QStringLiteral("galeria"));
    // At 600 dpi the painter's scale is about 23.6 pixels per millimetre.
    pdf.setResolution(600);
    TPintorRelatorio pintor(relatorio, pastaPrograma, modelo, cores);
    if (!pintor.pintar(pdf)) {
      r.erro = "Não foi possível gerar o PDF do relatório.";
      // On this early return ok keeps its default of false, and no bytes are copied.
      return r;
    }
    r.paginas = pintor.numeroPaginas();
    r.figurasAusentes = pintor.figurasAusentes();
  }  // the writer finishes the file when it goes
  r.bytes.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
  // An empty PDF counts as a failure even when the painting itself succeeded.
  r.ok = !r.bytes.empty();
  if (!r.ok) r.erro = "Não foi possível gerar o PDF do relatório.";
  return r;
}

std::string gravarPdfRelatorio(const TRelatorio& relatorio,
                               const std::filesystem::path& pastaPrograma, const TModeloEF& modelo,
                               const TCores& cores, const std::filesystem::path& destino) {
  const TPdfRelatorio pdf = gerarPdfRelatorio(relatorio, pastaPrograma, modelo, cores);
  if (!pdf.ok) return pdf.erro;
  return gravarArquivoSeguro(destino, pdf.bytes);
}

}  // namespace galeria::ui
