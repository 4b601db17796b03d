#pragma once
// The report as a PDF file: A4 pages painted by TPintorRelatorio through Qt's
// PDF writer into memory, so that the file itself is written in one safe step
// (a temporary file renamed over the target) and a failure leaves the old
// file as it was.
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/modelo.h"
#include "project/cores.h"
#include "report/relatorio.h"

namespace galeria::ui {

struct TPdfRelatorio {
  bool ok = false;
  std::string bytes;  // the PDF file
  std::string erro;   // why it could not be made
  int paginas = 0;
  std::vector<std::string> figurasAusentes;  // picture files not found (boxes left blank)
};

// Needs a Qt Gui application (TAplicacaoSemTela without a display).
TPdfRelatorio gerarPdfRelatorio(const TRelatorio& relatorio,
                                const std::filesystem::path& pastaPrograma, const TModeloEF& modelo,
                                const TCores& cores);

// Makes the PDF and writes it safely; empty on success, otherwise the message
// (and the old file is untouched).
std::string gravarPdfRelatorio(const TRelatorio& relatorio,
                               const std::filesystem::path& pastaPrograma, const TModeloEF& modelo,
                               const TCores& cores, const std::filesystem::path& destino);

}  // namespace galeria::ui
