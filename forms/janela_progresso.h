#pragma once
// The rules of the progress window of a calculation: the banner and its
// colour at the end, "Voltar" enabled only then, and a close that counts only
// when the user asked for it ("Voltar" or Alt+F4).
#include <optional>
#include <string>

#include "project/cores.h"

namespace galeria {

inline constexpr TCor corFaixaSucesso = corRGB(0, 128, 0);       // dark green of the 16 colours
inline constexpr TCor corFaixaInterrompido = corRGB(255, 0, 0);  // pure red

struct TJanelaProgresso {
  bool executando = false;
  bool voltarHabilitado = false;
  bool fechamentoPedido = false;
  std::string faixa;  // the banner; empty during the run
  TCor corFaixa = corFaixaSucesso;
  bool interrompido = false;

  // The window is shown for a run: banner empty, "Voltar" disabled, no close asked.
  void iniciar();
  // The run ended: the banner with its colour; "Voltar" enabled (and focused).
  void terminar(bool calculoInterrompido, std::string textoFaixa);
  // "Voltar" or Alt+F4. Before the end of the run it is refused (false): the
  // window stays. Otherwise the close is marked as asked for.
  bool pedirFechamento();
  // The window closes. A close that was asked for disables "Voltar" and gives
  // the outcome for aoFecharProgresso (true = success); any other close gives nothing.
  std::optional<bool> aoFechar();
};

}  // namespace galeria
