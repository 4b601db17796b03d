/*
 * Checks the installation's prices with verificarPrecosCusto and returns them when accepted. On a
 * refusal it prints the message with the Fabricante.ini path and returns nothing.
 */
#include "precos_saida.h"

#include <iostream>

#include "forms/precos_custo.h"
#include "project/configuracao.h"

namespace galeria {

std::optional<TValoresPrecos> precosDaInstalacao(const TDocumento& doc) {
  const TVerificacaoPrecos precos = verificarPrecosCusto(doc.configuracao().precos);
  if (precos.aceitos) return precos.valores;
  std::cerr << precos.mensagem << " (preços de \"" << arquivoFabricante.generic_string() << "\")\n";
  return std::nullopt;
}

}  // namespace galeria
