#pragma once
// The read-only dialog "Telas Soldadas Disponíveis": the headings, a grid of
// seven columns with one row per welded mesh of the catalogue, the red
// notice and "Voltar". It changes nothing.
#include <array>
#include <string>
#include <vector>

#include "project/catalogo_telas.h"

namespace galeria {

inline constexpr int colunasGradeTelas = 7;

struct TGradeTelas {
  // Row k (k = 1..11 under the headings) at index k-1: the cells as the
  // catalogue aligns them, 11 characters each.
  std::vector<std::array<std::string, colunasGradeTelas>> linhas;
};

TGradeTelas gradeTelas(const TCatalogoTelas& catalogo);

// A heading over one or two columns of the grid, with the sub-headings
// under it (none for a heading over one column).
struct TCabecalhoTelas {
  const char* titulo;
  int primeiraColuna;  // 0-based
  int colunas;
  std::array<const char*, 2> subtitulos;
};

inline constexpr const char* tituloCatalogoTelas = "Telas Soldadas Disponíveis";
inline constexpr const char* cabecalhoCatalogoTelas = "Telas Disponíveis (CA 60)";
inline constexpr std::array<TCabecalhoTelas, 4> cabecalhosTelas = {{
    {"Designação", 0, 1, {nullptr, nullptr}},
    {"Espaçamento entre fios (cm) ", 1, 2, {"Longitudinal", "Transversal"}},
    {"Diâmetro (mm)", 3, 2, {"Longitudinal", "Transversal"}},
    {"Seções (cm ²/m)", 5, 2, {"Longitudinal", "Transversal"}},
}};
// The red notice under the grid.
inline constexpr std::array<const char*, 2> avisoCatalogoTelas = {
    "Telas não relacionadas podem ser consultadas junto ao IBTS -",
    "Instituto Brasileiro de Telas Soldadas."};

}  // namespace galeria
