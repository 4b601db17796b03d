/*
 * Runs the fill-height table window as a phase machine. iniciar reads the three boxes and checks
 * them through primeiraFalha; if all pass, it rebuilds the table with one uncalculated row per
 * height and enters calculando. aoConcluirLinha fills rows in any order and counts each one once.
 * cancelar and aoTerminar lead back to parada, and situacao turns the phase and counters into the
 * progress line. Heights are held in whole centimetres throughout.
 */
#include "forms/form_tabela_aterros.h"

#include <cmath>

#include "forms/verificacao.h"
#include "project/numeros.h"

namespace galeria {

namespace {

using C = TCaixaFaixa;

constexpr int foco(C c) { return static_cast<int>(c); }
constexpr size_t indice(C c) { return static_cast<size_t>(c) - 1; }

// Indexed through indice(c), so the order must follow TCaixaFaixa: first, last, step.
constexpr const char* vazias[] = {
    "Entre com um valor para a primeira altura de terra.",
    "Entre com um valor para a última altura de terra.",
    "Entre com um valor para o passo.",
};

// Rounds to the nearest centimetre rather than truncating, so 0,10 m gives 10 even when metres·100
// lands just below it.
int centimetros(double metros) { return static_cast<int>(std::lround(metros * 100.0)); }

// The checks after every box holds a number, in their order.
std::optional<TAviso> primeiraFalha(const TFaixaAterros& f) {
  // The step is checked first, so the row count below never divides by zero or a negative.
  if (f.passoCm <= 0) return avisoEm({"O passo deverá ser maior que zero."}, foco(C::passo));
  if (f.ultimoCm < f.primeiroCm)
    return avisoEm({"A última altura de terra deverá ser maior ou igual", "à primeira."},
                   foco(C::ultima));
  if (f.ultimoCm > centimetros(maximoDoCampo("Instalacao.hs")))
    return avisoEm({"A última altura de terra " + menorOuIgualA("Instalacao.hs", "m") + "."},
                   foco(C::ultima));
  // Integer division counts the heights: the default 30 to 1000 cm by 10 gives 970/10 + 1 = 98
  // rows.
  if ((f.ultimoCm - f.primeiroCm) / f.passoCm + 1 > maximoLinhasAterros)
    return avisoEm({"A tabela não pode ter mais de " + std::to_string(maximoLinhasAterros) +
                        " alturas de terra;",
                    "aumente o passo."},
                   foco(C::passo));
  return std::nullopt;
}

}  // namespace

TFormTabelaAterros::TFormTabelaAterros() {
  const TFaixaAterros padrao;
  caixas_ = {formatar2(padrao.primeiroCm / 100.0), formatar2(padrao.ultimoCm / 100.0),
             formatar2(padrao.passoCm / 100.0)};
}

// A run in progress or cancelling is not disturbed; the table is rebuilt only when stopped.
std::optional<TAviso> TFormTabelaAterros::iniciar() {
  if (fase_ != TFaseTabela::parada) return std::nullopt;
  std::array<double, 3> v{};
  // An empty or non-numeric box is reported before any range check, in box order.
  for (C c : {C::primeira, C::ultima, C::passo}) {
    const auto lido = lerCaixa2(caixas_[indice(c)]);
    if (!lido) return avisoEm({vazias[indice(c)]}, foco(c));
    v[indice(c)] = *lido;
  }
  const TFaixaAterros f{centimetros(v[0]), centimetros(v[1]), centimetros(v[2])};
  if (auto aviso = primeiraFalha(f)) return aviso;

  // The boxes are rewritten only after every check passes, so a warning leaves the typed text
  // alone.
  for (size_t i = 0; i < 3; ++i) caixas_[i] = formatar2(v[i]);
  faixa_ = f;
  tabela_ = TTabelaAterros{};
  for (int hs : alturasDaFaixa(f)) tabela_.linhas.push_back(TLinhaAterro{hs, false, {}});
  // incluida_ is reset too, so a new table must be included again.
  concluidas_ = 0;
  incluida_ = false;
  fase_ = TFaseTabela::calculando;
  return std::nullopt;
}

void TFormTabelaAterros::aoConcluirLinha(size_t indice, const TLinhaAterro& linha) {
  if (fase_ == TFaseTabela::parada || indice >= tabela_.linhas.size()) return;
  // Only the change to calculated is counted, so a row reported twice adds one.
  if (!tabela_.linhas[indice].calculada && linha.calculada) ++concluidas_;
  tabela_.linhas[indice] = linha;
}

void TFormTabelaAterros::cancelar() {
  if (fase_ == TFaseTabela::calculando) fase_ = TFaseTabela::cancelando;
}

void TFormTabelaAterros::aoTerminar(bool cancelada) {
  if (fase_ == TFaseTabela::parada) return;
  // Missing rows mark the table cancelled even without a cancel, for example 97 of 98, which keeps
  // completa false.
  tabela_.cancelada = cancelada || concluidas_ < total();
  fase_ = TFaseTabela::parada;
}

bool TFormTabelaAterros::incluirNoRelatorio() {
  if (!relatorioHabilitado()) return false;
  incluida_ = true;
  return true;
}

std::string TFormTabelaAterros::situacao() const {
  if (tabela_.linhas.empty()) return {};
  const std::string feitas = std::to_string(concluidas_) + " de " + std::to_string(total()) +
                             " alturas de terra calculadas";
  switch (fase_) {
    case TFaseTabela::calculando:
      return "Calculando: " + feitas + ".";
    case TFaseTabela::cancelando:
      return "Cancelando: " + feitas + ".";
    case TFaseTabela::parada:
      break;
  }
  // When stopped, an incomplete table reads as cancelled; otherwise failing rows are counted,
  // singular or plural.
  if (!completa()) return "Cálculo cancelado: " + feitas + ".";
  int naoPassam = 0;
  for (const TLinhaAterro& l : tabela_.linhas) naoPassam += l.resumo.passa ? 0 : 1;
  return "Tabela completa: " + std::to_string(total()) + " alturas de terra, " +
         std::to_string(naoPassam) + (naoPassam == 1 ? " não passa." : " não passam.") +
         (incluida_ ? " Incluída no relatório." : "");
}

}  // namespace galeria
