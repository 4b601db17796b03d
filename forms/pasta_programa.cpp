/*
 * Picks the folder on which every file path is built, in the order of precedence the header gives.
 */
#include "forms/pasta_programa.h"

#include "project/configuracao.h"

namespace galeria {

std::filesystem::path escolherPastaPrograma(const std::optional<std::filesystem::path>& pastaDada,
                                            const std::filesystem::path& pastaAtual,
                                            const std::filesystem::path& pastaExecutavel) {
  if (pastaDada) return *pastaDada;
  std::error_code ec;
  // The error_code overload makes a failed check count as no "config" folder instead of throwing.
  if (std::filesystem::is_directory(caminhoInstalacao(pastaAtual, "config"), ec)) return pastaAtual;
  return pastaExecutavel;
}

}  // namespace galeria
