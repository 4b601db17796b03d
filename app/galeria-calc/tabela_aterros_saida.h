#pragma once
// The fill-height table as the batch command prints it: a text table, or
// the JSON document with one object per fill height.
#include <nlohmann/json.hpp>
#include <ostream>

#include "document/tabela_aterros.h"

namespace galeria {

nlohmann::json tabelaAterrosJson(const TTabelaAterros& tabela, const TFaixaAterros& faixa);

void imprimirTabelaAterros(const TTabelaAterros& tabela, std::ostream& saida);

}  // namespace galeria
