#pragma once
// --relatorio SAIDA.pdf: the calculation report of the opened project, as
// "Relatório" shows it (the project's stored choices, its site and client
// data, the manufacturer data and prices of the installation folder), on A4
// pages written through Qt's PDF writer without a display.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "arquivos_saida.h"
#include "document/documento.h"

namespace galeria {

// Adds the PDF to `arquivos`. A stopped calculation makes no report (a
// warning; the run's exit status says it stopped); refused prices are a
// configuration error, the exit status returned. Missing pictures leave
// their boxes blank, with a warning each.
std::optional<int> prepararRelatorioPdf(const TDocumento& doc,
                                        const std::filesystem::path& pastaPrograma,
                                        const std::filesystem::path& destino,
                                        std::vector<TArquivoSaida>& arquivos,
                                        std::vector<std::string>& avisos);

}  // namespace galeria
