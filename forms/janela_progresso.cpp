/*
 * Holds the state of the progress window through one run. iniciar clears everything and marks the
 * run; terminar sets the banner and colour and enables "Voltar"; pedirFechamento accepts a close
 * only after that; aoFechar consumes the request and yields the outcome.
 */
#include "forms/janela_progresso.h"

namespace galeria {

void TJanelaProgresso::iniciar() {
  *this = TJanelaProgresso{};
  executando = true;
}

void TJanelaProgresso::terminar(bool calculoInterrompido, std::string textoFaixa) {
  executando = false;
  interrompido = calculoInterrompido;
  faixa = std::move(textoFaixa);
  corFaixa = calculoInterrompido ? corFaixaInterrompido : corFaixaSucesso;
  voltarHabilitado = true;
}

bool TJanelaProgresso::pedirFechamento() {
  if (!voltarHabilitado) return false;
  fechamentoPedido = true;
  return true;
}

std::optional<bool> TJanelaProgresso::aoFechar() {
  if (!fechamentoPedido) return std::nullopt;
  fechamentoPedido = false;
  voltarHabilitado = false;
  // A run that ended without interruption reports success (true).
  return !interrompido;
}

}  // namespace galeria
