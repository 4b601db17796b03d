#pragma once
// The cost dialog's four boxes (Edit1..Edit4: CA-60 and CA-50 prices, the
// concrete price, the number of pieces): the checks that run before a cost
// is computed and again when the dialog is closed, in their fixed order, and
// the boxes rewritten with two decimals once they pass.
#include <string>

#include "project/fabricante.h"

namespace galeria {

// The box a message refers to, which gets the focus.
enum class TCampoCusto { nenhum, precoCA60, precoCA50, precoConcreto, quantidadePecas };

struct TVerificacaoPrecos {
  bool aceitos = false;
  std::string mensagem;  // the first failed check's message, for the warning box
  TCampoCusto campo = TCampoCusto::nenhum;
  // When accepted: the four numbers, and the boxes rewritten as formatar2 of them.
  TValoresPrecos valores;
  TPrecosCusto caixas;
};

// First every box for emptiness, then every box for a value greater than
// zero (a box that holds no number is not greater than zero); the first
// failure decides.
TVerificacaoPrecos verificarPrecosCusto(const TPrecosCusto& caixas);

}  // namespace galeria
