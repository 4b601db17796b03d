#pragma once
// The least-cost section as the batch command prints it: text, or the JSON
// document with the cheapest section ("melhor") and every section tried
// ("tentativas").
#include <nlohmann/json.hpp>
#include <ostream>

#include "document/secao_economica.h"

namespace galeria {

nlohmann::json secaoEconomicaJson(const TSecaoEconomica& secao);

void imprimirSecaoEconomica(const TSecaoEconomica& secao, std::ostream& saida);

}  // namespace galeria
