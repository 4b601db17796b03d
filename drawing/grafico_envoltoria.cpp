// The moment envelope member by member, with markers at the extremes of each
// member, and the value lines of the maximum-moment panel.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "drawing/graficos.h"
#include "project/numeros.h"

namespace galeria {

namespace {

// Tolerance in kN·cm for matching a node's envelope value to its member's extreme, so several
// nodes that tie within 0.001 each get a marker.
constexpr double toleranciaExtremo = 0.001;  // kN·cm

// Envelope value of a node; noFecho reads node 1's entry. Missing entries give NaN.
double valorNo(const TModeloEF& m, const Vreal& v, int no) {
  // Index 0 and any index past the vector's end give NaN instead of reading outside the vector.
  const auto i = static_cast<std::size_t>(noReal(m, no));
  return i >= 1 && i < v.size() ? v[i] : std::numeric_limits<double>::quiet_NaN();
}

// Larger magnitude of the largest and smallest momentoIni of every element
// over all ten cases, both starting from 0.
double maiorMomento(const TModeloEF& m) {
  // Both extremes start at 0, so the result is never negative. For example, moments of 5 and 12
  // give 12, and moments of −30 and 12 give 30. Only momentoIni is scanned, never momentoFim.
  double maximo = 0, minimo = 0;
  for (int caso = 1; caso <= nCasos; ++caso)
    for (int e = 1; e <= m.nNos; ++e) {
      const double v = valorCaso(m.momentoIni, e, caso);
      if (v > maximo) maximo = v;
      if (v < minimo) minimo = v;
    }
  return std::max(std::fabs(maximo), std::fabs(minimo));
}

// +1 moves the bottom slab down and the right wall right; −1 moves the top slab up and the left
// wall left, so a positive ordinate lies on the outer side of every member.
int sinalMomento(TMembro membro) {
  return membro == lajeInferior || membro == paredeDireita ? 1 : -1;
}

// The point at envelope ordinate e (pixels, unrounded) of a member node.
TPontoPx pontoEnvoltoria(TPontoPx p, TMembro membro, double e) {
  const int sinal = sinalMomento(membro);
  // Only the offset across the member is rounded; the coordinate along it is kept.
  return horizontal(membro) ? TPontoPx{p.x, maisProximo(p.y + sinal * e)}
                            : TPontoPx{maisProximo(p.x + sinal * e), p.y};
}

struct TCurvasMembro {
  std::vector<TPontoPx> maximo, minimo;
};

// nos must be this member's points from pontosDoMembro, so index no − primeiro matches. s turns
// kN·cm into pixels; for example, s = 0.04 and a value of 500 give a 20 px ordinate.
TCurvasMembro curvas(const TModeloEF& m, const TEnvoltoria& env, TMembro membro,
                     const std::vector<TPontoPx>& nos, double s) {
  const TFaixaNos f = nosDoMembro(m, membro);
  TCurvasMembro c;
  for (int no = f.primeiro; no <= f.ultimo; ++no) {
    const TPontoPx p = nos[static_cast<std::size_t>(no - f.primeiro)];
    c.maximo.push_back(pontoEnvoltoria(p, membro, s * valorNo(m, env.momentoEnvMax, no)));
    c.minimo.push_back(pontoEnvoltoria(p, membro, s * valorNo(m, env.momentoEnvMin, no)));
  }
  return c;
}

void tracarCurvas(TTracado& t, const TCurvasMembro& c, TCorRGB cor) {
  // curvas fills both vectors together, so they have equal length. The two end lines close the
  // maximum and minimum curves into one band.
  if (c.maximo.empty()) return;
  t.caneta(1, cor);
  t.linha(c.minimo.front(), c.maximo.front());
  for (std::size_t i = 0; i + 1 < c.maximo.size(); ++i) t.linha(c.maximo[i], c.maximo[i + 1]);
  for (std::size_t i = 0; i + 1 < c.minimo.size(); ++i) t.linha(c.minimo[i], c.minimo[i + 1]);
  t.linha(c.minimo.back(), c.maximo.back());
}

// A circle at each node whose envelope value is the member's extreme.
void tracarMarcadores(TTracado& t, const TModeloEF& m, TMembro membro, const Vreal& valores,
                      double extremo, const std::vector<TPontoPx>& pontos, TCorRGB cor) {
  const TFaixaNos f = nosDoMembro(m, membro);
  t.caneta(3, cor);
  // NaN never passes the tolerance test, so a missing entry draws no marker.
  for (int no = f.primeiro; no <= f.ultimo; ++no)
    if (std::fabs(valorNo(m, valores, no) - extremo) <= toleranciaExtremo)
      t.circulo(pontos[static_cast<std::size_t>(no - f.primeiro)], 2);
}

// The sign is dropped, and dividing by 100 turns kN·cm into kN·m; for example, −12345 becomes
// 123.45 before formatar2.
std::string valorPainel(const char* rotulo, double v) {
  if (!std::isfinite(v)) return {};
  return rotulo + formatar2(std::fabs(v) / 100) + " kN.m";
}

}  // namespace

std::array<std::string, 8> linhasMaximos(const TEnvoltoria& env) {
  std::array<std::string, 8> l;
  for (TMembro membro : membros) {
    // Member 1..4 fills slots 0–1, 2–3, 4–5 and 6–7, with the maximum first and the minimum
    // second.
    const auto i = static_cast<std::size_t>(2 * (membro - 1));
    l[i] = valorPainel("Mext= ", env.momentoEnvMaxLado[static_cast<std::size_t>(membro)]);
    l[i + 1] = valorPainel("Mint=  ", env.momentoEnvMinLado[static_cast<std::size_t>(membro)]);
  }
  return l;
}

std::array<std::string, 8> graficoEnvoltoria(const TPaineis& p, const TModeloEF& m,
                                             const TEnvoltoria& env, const TCores& cores) {
  const TPaleta c = paleta(cores);
  const TMapeamentoMembros mp = mapearMembros(m, p);
  // The largest momentoIni magnitude is drawn 40 px long.
  const std::optional<double> s = escalaPara(40, maiorMomento(m));
  // All four panels are cleared before any member is drawn on them.
  for (TMembro membro : membros) p[membro].preencher(c.fundo);
  for (TMembro membro : membros) {
    TTracado t(p[membro]);
    const std::vector<TPontoPx> nos = pontosDoMembro(m, mp, membro);
    tracarMembro(p[membro], nos, c.elementos);
    // With no scale or an invalid mapping, only the member outline is drawn, but the value lines
    // are still returned.
    if (!s || !mp.valido) continue;
    const TCurvasMembro cm = curvas(m, env, membro, nos, *s);
    tracarCurvas(t, cm, c.envoltoria);
    const auto lado = static_cast<std::size_t>(membro);
    // Blue circles go on the maximum curve and red ones on the minimum curve, each at nodes equal
    // to that side's extreme.
    tracarMarcadores(t, m, membro, env.momentoEnvMax, env.momentoEnvMaxLado[lado], cm.maximo,
                     azulPuro);
    tracarMarcadores(t, m, membro, env.momentoEnvMin, env.momentoEnvMinLado[lado], cm.minimo,
                     vermelhoPuro);
  }
  return linhasMaximos(env);
}

}  // namespace galeria
