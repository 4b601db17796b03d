/*
 * Validates and accepts the reinforcement dialog's eleven boxes. A table of pointers-to-member
 * ties box k to a TArmadura field at index k-1: abrir copies field texts into the boxes, and
 * confirmar writes accepted values back through the same table, so membros must follow the order
 * of TCaixaArmadura. confirmar runs primeiraFalha, which stops at the first failing check in a
 * fixed order. Only when every check passes does it build the accepted record and compare it with
 * the one on opening.
 */
#include "forms/form_armadura.h"

#include <iterator>
#include <optional>
#include <vector>

#include "forms/invalidacao.h"
#include "forms/verificacao.h"

namespace galeria {

namespace {

using C = TCaixaArmadura;

// The enum value is already the 1-based box number that a warning focuses.
constexpr int foco(C c) { return static_cast<int>(c); }

// The fields behind the boxes, in box order.
constexpr TDecimal TArmadura::*membros[nCaixasArmadura] = {
    &TArmadura::w,          &TArmadura::redRigidez, &TArmadura::rfs,      &TArmadura::rfq,
    &TArmadura::coefC,      &TArmadura::coefA,      &TArmadura::espMin,   &TArmadura::espMax,
    &TArmadura::cobrimento, &TArmadura::varAbaixo,  &TArmadura::varAcima,
};

// A box, and the warning lines shown when it is empty or fails its check.
struct TVazia {
  C caixa;
  std::vector<std::string> linhas;
};

// Checks 1 to 4 and 7 to 13.
const TVazia vaziasEspacamentoVariacao[] = {
    {C::espMin, {"Entre com um valor para o espaçamento mínimo entre barras."}},
    {C::espMax, {"Entre com um valor para o espaçamento máximo entre barras."}},
    {C::varAbaixo, {"Entre com um valor para a variação na armadura (Abaixo)."}},
    {C::varAcima, {"Entre com um valor para a variação na armadura (Acima)."}},
};
const TVazia vaziasDemais[] = {
    {C::w, {"Entre com um valor para a abertura máxima da fissura."}},
    {C::redRigidez, {"Entre com um valor para a redução de rigidez."}},
    {C::rfs, {"Entre com um valor para a resistência", "da armadura no coroamento."}},
    {C::rfq, {"Entre com um valor para a resistência", "da armadura na quina superior."}},
    {C::coefC, {"Entre com um valor para o coeficiente", "de ponderação do concreto."}},
    {C::coefA, {"Entre com um valor para o coeficiente", "de ponderação do aço."}},
    {C::cobrimento, {"Entre com um valor para o cobrimento da armadura."}},
};

// Checks 14 to 20: greater than zero.
const TVazia naoPositivas[] = {
    {C::w, {"A abertura máxima da fissura deverá ser maior que zero."}},
    {C::redRigidez, {"A redução de rigidez deverá ser maior que zero."}},
    {C::rfs, {"A resistência da armadura no coroamento", "deverá ser maior que zero."}},
    {C::rfq, {"A resistência da armadura na quina superior", "deverá ser maior que zero."}},
    {C::coefC, {"O coeficiente de ponderação do concreto", "deverá ser maior que zero."}},
    {C::coefA, {"O coeficiente de ponderação do aço", "deverá ser maior que zero."}},
    {C::cobrimento, {"O cobrimento da armadura", "deverá ser maior que zero."}},
};

// The upper ends of the ranges the calculation accepts: the first line, the
// field and the unit of the second line.
struct TMaximo {
  C caixa;
  const char* primeira;
  const char* campo;
  const char* unidade;
};
// The limit for each box comes from maximoDoCampo(campo); menorOuIgualA builds the second warning
// line from the field and the unit.
const TMaximo maximos[] = {
    {C::w, "A abertura máxima da fissura", "Armadura.w", "mm"},
    {C::redRigidez, "A redução de rigidez", "Armadura.redRigidez", ""},
    {C::rfs, "A resistência da armadura no coroamento", "Armadura.rfs", "MPa"},
    {C::rfq, "A resistência da armadura na quina superior", "Armadura.rfq", "MPa"},
    {C::coefC, "O coeficiente de ponderação do concreto", "Armadura.coefC", ""},
    {C::coefA, "O coeficiente de ponderação do aço", "Armadura.coefA", ""},
    {C::cobrimento, "O cobrimento da armadura", "Armadura.cobrimento", "cm"},
    {C::espMin, "O espaçamento mínimo entre barras", "Armadura.espMin", "cm"},
    {C::espMax, "O espaçamento máximo entre barras", "Armadura.espMax", "cm"},
    {C::varAbaixo, "A variação na armadura (Abaixo)", "Armadura.varAbaixo", "%"},
    {C::varAcima, "A variação na armadura (Acima)", "Armadura.varAcima", "%"},
};

// Walks [ini, fim) in table order and returns the warning of the first box that lerCaixa2 cannot
// read, focused on that box.
std::optional<TAviso> primeiraVazia(const TCamposArmadura& c, const TVazia* ini,
                                    const TVazia* fim) {
  for (const TVazia* v = ini; v != fim; ++v)
    if (!lerCaixa2(c.caixa(v->caixa))) return avisoEm(v->linhas, foco(v->caixa));
  return std::nullopt;
}

std::optional<TAviso> primeiraFalha(const TCamposArmadura& c) {
  // The spacing and variation boxes are checked first, so an empty or non-positive variation is
  // reported even when, say, the crack-width box is also empty.
  if (auto a = primeiraVazia(c, std::begin(vaziasEspacamentoVariacao),
                             std::end(vaziasEspacamentoVariacao)))
    return a;
  // Dereferences without a test: each box read through it has already passed an emptiness check,
  // varAbaixo and varAcima in the first list and the rest in vaziasDemais or the first list.
  auto valor = [&](C caixa) { return *lerCaixa2(c.caixa(caixa)); };
  if (valor(C::varAbaixo) <= 0.0)
    return avisoEm({"A variação na armadura (Abaixo) deverá ser maior que zero."},
                   foco(C::varAbaixo));
  if (valor(C::varAcima) <= 0.0)
    return avisoEm({"A variação na armadura (Acima) deverá ser maior que zero."},
                   foco(C::varAcima));
  if (auto a = primeiraVazia(c, std::begin(vaziasDemais), std::end(vaziasDemais))) return a;
  for (const TVazia& v : naoPositivas)
    if (valor(v.caixa) <= 0.0) return avisoEm(v.linhas, foco(v.caixa));
  // A lower bound beyond positivity: "3,00" passes the zero check above and stops here.
  if (valor(C::varAbaixo) < 5.0)
    return avisoEm(
        {"A variação entre a área calculada e a área efetiva", "deverá ser maior que 5,00 %."},
        foco(C::varAbaixo));
  // Upper ends come last, after every emptiness and lower-bound check has passed.
  for (const TMaximo& m : maximos)
    if (valor(m.caixa) > maximoDoCampo(m.campo))
      return avisoEm({m.primeira, menorOuIgualA(m.campo, m.unidade) + "."}, foco(m.caixa));
  return std::nullopt;
}

}  // namespace

TFormArmadura TFormArmadura::abrir(const TArmadura& a) {
  TFormArmadura f;
  f.original = a;
  for (int i = 0; i < nCaixasArmadura; ++i) f.campos.caixas[i] = (a.*membros[i]).texto;
  f.instantaneo = f.campos;
  return f;
}

TConfirmacaoArmadura TFormArmadura::confirmar() {
  if (auto a = primeiraFalha(campos)) return *a;
  // Starting from the original keeps any TArmadura field that has no box unchanged.
  TArmadura aceita = original;
  for (int i = 0; i < nCaixasArmadura; ++i) {
    aceita.*membros[i] = decimalAceito(*lerCaixa2(campos.caixas[i]));
    // Each box gets the accepted decimal's text back, so a valid entry reappears in the form
    // decimalAceito gives it. On a failed check the boxes are left as typed.
    campos.caixas[i] = (aceita.*membros[i]).texto;
  }
  // alterou comes from armaduraInvalida on the record before and after, not from the box texts.
  return TArmaduraAceita{aceita, armaduraInvalida(original, aceita)};
}

}  // namespace galeria
