/*
 * Implements the helpers that every picture shares. maisProximo rounds halves to even. TTracado
 * forwards a primitive to the surface only when all its points pass pontoValido, and counts the
 * ones it drops. paleta builds the palette slot by slot from the colour table. Node lookups map
 * noFecho to node 1 and give NaN for a node the model does not hold.
 */
#include "drawing/tracado.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "project/numeros.h"

namespace galeria {

double maisProximo(double x) {
  if (!std::isfinite(x)) return x;
  // An exact half goes to the even neighbour: 2.5 gives 2*round(1.25) = 2, 3.5 gives 2*round(1.75)
  // = 4, and -2.5 gives -2.
  if (std::fabs(x - std::trunc(x)) == 0.5) return 2.0 * std::round(x / 2.0);
  return std::round(x);
}

void TTracado::linha(TPontoPx de, TPontoPx ate) {
  // Any comparison with NaN is false, so NaN fails coordenadaValida just as an infinity does, and
  // the primitive is counted in omitidas_ instead of being drawn.
  if (pontoValido(de) && pontoValido(ate))
    s_.linha(de, ate);
  else
    ++omitidas_;
}

void TTracado::circulo(TPontoPx canto1, TPontoPx canto2) {
  if (pontoValido(canto1) && pontoValido(canto2))
    s_.circulo(canto1, canto2);
  else
    ++omitidas_;
}

void TTracado::texto(TPontoPx topoEsquerdo, const std::string& texto, const TFonte& fonte) {
  if (pontoValido(topoEsquerdo))
    s_.texto(topoEsquerdo, texto, fonte);
  else
    ++omitidas_;
}

TCorRGB corDaTabela(const TCores& cores, int slot) {
  TCor c = cores[slot];
  // A negative entry is replaced by the same slot of a default-built TCores.
  if (c < 0) c = TCores{}[slot];
  return {static_cast<std::uint8_t>(vermelhoDe(c)), static_cast<std::uint8_t>(verdeDe(c)),
          static_cast<std::uint8_t>(azulDe(c))};
}

TPaleta paleta(const TCores& c) {
  TPaleta p;
  // The position of each pointer is its slot number in the colour table, so this order must match
  // the table's slots.
  TCorRGB* slots[TCores::nCores] = {&p.fundo,    &p.secao,  &p.cotas,     &p.elementos,
                                    &p.apoio,    &p.carga,  &p.texto,     &p.sombra,
                                    &p.solo,     &p.agua,   &p.vmaxHmin,  &p.vminHmax,
                                    &p.vmaxHmax, &p.hmenor, &p.envoltoria};
  for (int i = 0; i < TCores::nCores; ++i) *slots[i] = corDaTabela(c, i);
  return p;
}

TCorRGB TPaleta::carregamento(int k) const {
  // 1 gives vmaxHmin and 2 gives vminHmax; any other k gives vmaxHmax.
  return k == 1 ? vmaxHmin : k == 2 ? vminHmax : vmaxHmax;
}

TPonto coordenadaNo(const TModeloEF& m, int no) {
  const int k = noReal(m, no);
  const auto i = static_cast<std::size_t>(k);
  // The vectors are indexed from 1, so node k reads element k. Both the node count and the vector
  // sizes are checked, so a damaged model yields NaN and not an out-of-range read.
  if (k < 1 || k > m.nNos || i >= m.xNo.size() || i >= m.yNo.size()) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return {nan, nan};
  }
  return {m.xNo[i], m.yNo[i]};
}

// Limited to 1..nNos+1, and never an empty range: with nNos = 4, 9 gives 5; with nNos = 0, any
// value gives 1.
int limitarNo(const TModeloEF& m, int no) { return std::clamp(no, 1, std::max(1, m.nNos + 1)); }

std::string formatarFixo(double valor, int largura, int casas) {
  std::string t = formatarDecimais(valor, casas);
  // Pads on the left only; a longer text is not cut. If formatarDecimais gives "3,14", a width of
  // 8 yields four blanks before it.
  if (static_cast<int>(t.size()) < largura)
    t.insert(0, static_cast<std::size_t>(largura) - t.size(), ' ');
  return t;
}

}  // namespace galeria
