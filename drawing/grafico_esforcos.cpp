// Diagrams of normal force, shear force and bending moment member by member
// in the four side panels, for the ultimate arrangements and for lifting.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "drawing/graficos.h"

namespace galeria {

namespace {

using TSinais = std::array<int, 5>;  // [1..4] per member

const Mreal& valoresIni(const TModeloEF& m, TEsforco q) {
  return q == TEsforco::normal     ? m.normalIni
         : q == TEsforco::cortante ? m.cortanteIni
                                   : m.momentoIni;
}
const Mreal& valoresFim(const TModeloEF& m, TEsforco q) {
  return q == TEsforco::normal     ? m.normalFim
         : q == TEsforco::cortante ? m.cortanteFim
                                   : m.momentoFim;
}

// Drawn outside the frame for a positive value: a positive moment tensions
// the outer face; a tension (positive normal force) is drawn inside.
TSinais sinaisDe(TEsforco q) {
  switch (q) {
    case TEsforco::normal:
      return {0, -1, -1, -1, -1};
    case TEsforco::cortante:
      return {0, 1, 1, 1, 1};
    case TEsforco::momento:
      break;
  }
  return {0, 1, 1, -1, -1};
}

// Larger magnitude of the largest and smallest start value over all elements
// and the given cases, both extremes starting from 0.
double maiorModuloIni(const Mreal& ini, int nNos, int casoDe, int casoAte) {
  double maximo = 0, minimo = 0;
  for (int caso = casoDe; caso <= casoAte; ++caso)
    for (int e = 1; e <= nNos; ++e) {
      const double v = valorCaso(ini, e, caso);
      if (v > maximo) maximo = v;
      if (v < minimo) minimo = v;
    }
  return std::max(std::fabs(maximo), std::fabs(minimo));
}

// Ordinates (pixels) of the member's elements for one case.
void ordenadas(const TModeloEF& m, TMembro membro, const Mreal& ini, const Mreal& fim, int caso,
               double s, std::vector<double>& oIni, std::vector<double>& oFim) {
  const TFaixaNos f = nosDoMembro(m, membro);
  oIni.clear();
  oFim.clear();
  for (int e = f.primeiro; e < f.ultimo; ++e) {
    oIni.push_back(maisProximo(s * valorCaso(ini, e, caso)));
    oFim.push_back(maisProximo(s * valorCaso(fim, e, caso)));
  }
}

struct TCurva {
  int caso;
  TCorRGB cor;
};

// Clears the panels, then for each member: the member, then a diagram per curve.
void tracarEsforco(const TPaineis& p, const TModeloEF& m, TEsforco q, const TPaleta& c,
                   std::optional<double> s, const TSinais& sinais,
                   const std::vector<TCurva>& curvas) {
  const TMapeamentoMembros mp = mapearMembros(m, p);
  std::vector<double> oIni, oFim;
  for (TMembro membro : membros) p[membro].preencher(c.fundo);
  for (TMembro membro : membros) {
    Superficie& painel = p[membro];
    const std::vector<TPontoPx> nos = pontosDoMembro(m, mp, membro);
    tracarMembro(painel, nos, c.elementos);
    if (!s || !mp.valido) continue;
    for (const TCurva& curva : curvas) {
      ordenadas(m, membro, valoresIni(m, q), valoresFim(m, q), curva.caso, *s, oIni, oFim);
      diagramaMembro(painel, nos, oIni, oFim, sinais[membro], horizontal(membro), curva.cor);
    }
  }
}

}  // namespace

void graficoEsforco(TEsforco q, const TPaineis& p, const TModeloEF& m, const TCores& cores,
                    TCarregamentosMostrados mostrar) {
  const TPaleta c = paleta(cores);
  std::vector<TCurva> curvas;
  for (int k = 1; k <= 3; ++k)
    if (mostrar[static_cast<std::size_t>(k - 1)]) curvas.push_back({k, c.carregamento(k)});
  // The scale comes from the three arrangements whether shown or not.
  const std::optional<double> s = escalaPara(40, maiorModuloIni(valoresIni(m, q), m.nNos, 1, 3));
  tracarEsforco(p, m, q, c, s, sinaisDe(q), curvas);
}

void icamentoEsforco(TEsforco q, const TPaineis& p, const TModeloEF& m, const TCores& cores) {
  const TPaleta c = paleta(cores);
  const std::optional<double> s =
      escalaPara(20, maiorModuloIni(valoresIni(m, q), m.nNos, casoIcamento, casoIcamento));
  // The lifting charts draw every quantity with the moment's signs.
  tracarEsforco(p, m, q, c, s, sinaisDe(TEsforco::momento), {{casoIcamento, c.hmenor}});
}

}  // namespace galeria
