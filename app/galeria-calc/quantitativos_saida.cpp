/*
 * Builds the quantities CSV in memory and appends it to arquivos for the caller to write later. A
 * stopped calculation or invalid results only add a warning. Refused prices or an undefined cost
 * end with status 3.
 */
#include "quantitativos_saida.h"

#include <iostream>

#include "document/quantitativos_csv.h"
#include "precos_saida.h"

namespace galeria {

std::optional<int> prepararQuantitativos(const TDocumento& doc,
                                         const std::filesystem::path& destino,
                                         std::vector<TArquivoSaida>& arquivos,
                                         std::vector<std::string>& avisos) {
  constexpr int saidaArquivo = 3;
  // Results marked invalid are treated like a stopped calculation and get the same warning.
  if (doc.calculoInterrompido() || !doc.resultadosValidos()) {
    avisos.push_back("Os quantitativos não foram gravados: o cálculo foi interrompido.");
    return std::nullopt;
  }
  const std::optional<TValoresPrecos> precos = precosDaInstalacao(doc);
  if (!precos) return saidaArquivo;
  const TResultadoCusto custo = doc.custo(*precos);
  if (!custo.valido) {
    std::cerr << "Os quantitativos não puderam ser calculados: " << custo.mensagem << '\n';
    return saidaArquivo;
  }
  for (const std::string& aviso : custo.avisos) avisos.push_back(aviso);
  // The table uses the project's length. The last two strings are the printed description and the
  // JSON key that main uses for this file.
  arquivos.push_back({destino, csvQuantitativos(custo, doc.projeto().Geometria.comprimento),
                      "Quantitativos gravados", "quantitativos"});
  return std::nullopt;
}

}  // namespace galeria
