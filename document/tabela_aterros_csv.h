#pragma once
// The fill-height table as a CSV file for spreadsheets: fields separated by
// semicolons, numbers with a decimal comma, UTF-8 text opened by a byte-order
// mark (without it spreadsheets guess a legacy code page and mangle the
// accents), lines ended by CR LF.
#include <string>
#include <vector>

#include "document/tabela_aterros.h"

namespace galeria {

inline constexpr const char* marcaOrdemBytes = "\xEF\xBB\xBF";

// The column titles, and one row's fields as the file writes them (a row that
// does not pass stops after its reason and arching factor). The desktop
// table shows the same texts.
std::vector<std::string> colunasTabelaAterros();
std::vector<std::string> camposLinhaAterro(const TLinhaAterro& linha);

// The header and one line per calculated row, in table order.
std::string csvTabelaAterros(const TTabelaAterros& tabela);

}  // namespace galeria
