#pragma once
// The soil dialogs of the installation dialog: "Adicionar Terreno" (three
// boxes, checks in their order) and the removal of the selected soil (the
// standard soil is kept; any other is removed after a question, and the soil
// before it is selected). Both change the installation's catalogue at once;
// it is written when the program ends, whatever the installation dialog does.
#include <array>
#include <string>
#include <variant>

#include "forms/aviso.h"
#include "project/catalogo_solos.h"

namespace galeria {

// The boxes of "Adicionar Terreno", numbered as laid out (the focus of a warning).
enum class TCaixaSolo { nome = 1, peso, angulo };

struct TCamposSolo {
  std::string nome, peso, angulo;

  bool operator==(const TCamposSolo&) const = default;
};

using TConfirmacaoSolo = std::variant<TAviso, int>;  // the warning, or the new soil's index

struct TFormAdicionarSolo {
  TCamposSolo campos;  // bound to the widgets; the name box takes the focus on opening

  // Opening: the three boxes empty.
  static TFormAdicionarSolo abrir() { return {}; }
  // "Cancela" or the window's close button: the boxes emptied, nothing added.
  void cancelar() { campos = {}; }
  // "Confirma": the first failing check, or the soil appended to the
  // catalogue (name as typed, weight and angle with two decimals) and its
  // index, which the installation dialog then selects.
  TConfirmacaoSolo confirmar(TCatalogoSolos& catalogo);
};

// "R" on soil `indice`: the warning for the standard soil, otherwise the
// question ("Sim" removes; closing the box answers "Não"; in this box
// Alt+F4 counts as "Sim", respostaAltF4).
std::variant<TAviso, TPergunta> pedidoRemocaoSolo(const TCatalogoSolos& catalogo, int indice);

// "Sim": removes soil `indice` (never soil 0) and returns the index the list
// selects then: the soil before it. An index outside the catalogue, or 0,
// changes nothing and returns `indice` unchanged.
int removerSoloDoCatalogo(TCatalogoSolos& catalogo, int indice);

inline constexpr const char* tituloAdicionarSolo = "Adicionar Terreno";
inline constexpr std::array<const char*, 3> cabecalhosAdicionarSolo = {
    "Nome do Solo", "Peso Específico", "Ângulo de Atrito"};

}  // namespace galeria
