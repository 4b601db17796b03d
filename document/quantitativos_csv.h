#pragma once
// The quantities and cost of the chosen reinforcement as a CSV file for
// spreadsheets, written like the fill-height table (tabela_aterros_csv.h):
// semicolons, decimal commas, UTF-8 opened by a byte-order mark, CR LF.
// One line per quantity: what it is, its value and its unit.
#include <string>

#include "design/custo.h"

namespace galeria {

// `comprimento` is the list index of the piece length (TGeometria::comprimento).
std::string csvQuantitativos(const TResultadoCusto& custo, int comprimento);

}  // namespace galeria
