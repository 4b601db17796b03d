#pragma once
// --quantitativos SAIDA.csv: the quantities and cost of the opened project's
// chosen reinforcement at the prices of the installation folder, as a
// spreadsheet table (document/quantitativos_csv.h).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "arquivos_saida.h"
#include "document/documento.h"

namespace galeria {

// Adds the CSV to `arquivos`. A stopped calculation makes none (a warning);
// refused prices, or a cost the project's numbers leave undefined, are
// errors (there is nothing to write): the exit status returned.
std::optional<int> prepararQuantitativos(const TDocumento& doc,
                                         const std::filesystem::path& destino,
                                         std::vector<TArquivoSaida>& arquivos,
                                         std::vector<std::string>& avisos);

}  // namespace galeria
