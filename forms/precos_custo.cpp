/*
 * Checks the cost dialog's four boxes in a fixed order and returns the first failure's message and
 * box, or the four accepted values together with the boxes rewritten to two decimals.
 */
#include "forms/precos_custo.h"

#include <array>

#include "project/numeros.h"

namespace galeria {

namespace {

// Binds one box's text to the field that gets the focus and to its two messages. The text points
// into the caller's record.
struct TCaixa {
  const std::string* texto;
  TCampoCusto campo;
  const char* vazio;
  const char* naoPositivo;
};

}  // namespace

TVerificacaoPrecos verificarPrecosCusto(const TPrecosCusto& entrada) {
  const std::array<TCaixa, 4> caixas{{
      {&entrada.precoCA60, TCampoCusto::precoCA60, "Entre com um valor para o preço do aço CA 60.",
       "O preço do aço CA 60 deverá ser maior que zero."},
      {&entrada.precoCA50, TCampoCusto::precoCA50, "Entre com um valor para o preço do aço CA 50.",
       "O preço do aço CA 50 deverá ser maior que zero."},
      {&entrada.precoConcreto, TCampoCusto::precoConcreto,
       "Entre com um valor para o preço do concreto.",
       "O preço do concreto deverá ser maior que zero."},
      {&entrada.quantidadePecas, TCampoCusto::quantidadePecas,
       "Entre com um valor para a quantidades de peças.",
       "O número de unidades deverá ser maior que zero."},
  }};
  TVerificacaoPrecos r;
  // Records the message and box on r and returns a copy of it, so each failure ends the check at
  // once.
  auto recusar = [&r](const char* mensagem, TCampoCusto campo) {
    r.mensagem = mensagem;
    r.campo = campo;
    return r;
  };
  // Emptiness is checked for all boxes before any parsing. If box 1 holds "abc" and box 4 is
  // empty, the empty-box message for box 4 is shown.
  for (const TCaixa& c : caixas)
    if (c.texto->empty()) return recusar(c.vazio, c.campo);
  std::array<double, 4> valor{};
  for (size_t i = 0; i < caixas.size(); ++i) {
    const auto v = lerNumero(*caixas[i].texto);
    // The negated comparison rejects zero, negatives and NaN alike.
    if (!v || !(*v > 0.0)) return recusar(caixas[i].naoPositivo, caixas[i].campo);
    valor[i] = *v;
  }
  r.aceitos = true;
  r.valores = {valor[0], valor[1], valor[2], valor[3]};
  r.caixas = {formatar2(valor[0]), formatar2(valor[1]), formatar2(valor[2]), formatar2(valor[3])};
  return r;
}

}  // namespace galeria
