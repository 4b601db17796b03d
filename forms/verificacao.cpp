/*
 * Shared helpers for the dialogs' checks: reading a box as its two-decimal number, looking up a
 * field's upper limit and building the matching message, building a warning, and trimming leading
 * blanks.
 */
#include "forms/verificacao.h"

#include "forms/caixa_numerica.h"
#include "project/campos.h"
#include "project/numeros.h"

namespace galeria {

std::optional<double> lerCaixa2(const std::string& texto) {
  const auto v = lerCaixaNumerica(texto);
  if (!v) return std::nullopt;
  // Rounding here makes the check judge the same number the rewritten box will show.
  return arredondar2(*v);
}

TDecimal decimalAceito(double valor2) { return TDecimal(valor2, formatar2(valor2)); }

double maximoDoCampo(const char* nome) {
  const auto l = limitesDoCampo(nome);
  // An unknown field, or one whose limits are undefined, gives a maximum of 0.
  return l && l->definidos ? l->maximo : 0.0;
}

std::string menorOuIgualA(const char* nome, const std::string& unidade) {
  // The unit is preceded by a space only when one is given, so an empty unit leaves no trailing
  // blank.
  return "deverá ser menor ou igual a " + formatar2(maximoDoCampo(nome)) +
         (unidade.empty() ? "" : " " + unidade);
}

TAviso avisoEm(std::vector<std::string> linhas, int foco) {
  return TAviso{std::move(linhas), foco};
}

std::string semBrancosIniciais(const std::string& texto) {
  std::size_t i = 0;
  while (i < texto.size() && static_cast<unsigned char>(texto[i]) <= ' ') ++i;
  return texto.substr(i);
}

}  // namespace galeria
