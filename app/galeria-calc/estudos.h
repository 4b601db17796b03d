#pragma once
// The batch command's studies of the open project: the design table over
// fill heights (--tabela-aterros) and the least-cost section
// (--secao-economica).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "document/documento.h"
#include "document/tabela_aterros.h"

namespace galeria {

struct TOpcoesEstudo {
  std::optional<std::string> faixaAterros;   // --tabela-aterros PRIMEIRO:ÚLTIMO:PASSO
  std::optional<std::filesystem::path> csv;  // --csv SAIDA.csv
  bool secaoEconomica = false;               // --secao-economica
  // Set by the batch command's own options.
  std::optional<std::filesystem::path> projeto, salvar;
  bool json = false, custo = false;
  TFaixaAterros faixa;  // read by verificarEstudo
};

bool estudoPedido(const TOpcoesEstudo& o);

// Combinations and values refused before any file is touched; empty or the
// message (a usage error).
std::string verificarEstudo(TOpcoesEstudo& o);

// Runs the study on the opened (or start) document and prints it; the exit
// status: 0 done, 1 no section passes, 3 a file could not be written or the
// prices are refused.
int executarEstudo(const TOpcoesEstudo& o, TDocumento& doc, std::vector<std::string>& avisos);

}  // namespace galeria
