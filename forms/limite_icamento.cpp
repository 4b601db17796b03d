/*
 * Finds how far along the top slab a lifting point may lie. The section's frame mesh is generated,
 * and the lengths of the top-slab elements from node noSupDir up to just short of mid-span are
 * summed.
 */
#include "forms/limite_icamento.h"

#include <cmath>

#include "analysis/malha.h"

namespace galeria {

namespace {

double comprimentoElemento(const TModeloEF& m, int e) {
  const auto i = static_cast<size_t>(e);
  const auto j = static_cast<size_t>(m.noFinal(e));
  return std::hypot(m.xNo[j] - m.xNo[i], m.yNo[j] - m.yNo[i]);
}

// k/2 rounded to the nearest integer, a half to the even one.
int metadeArredondada(int k) {
  // Example: k = 5 gives q = 2, which is even and stays 2. k = 7 gives q = 3, which is odd and
  // becomes 4.
  const int q = k / 2;
  if (k % 2 == 0) return q;
  return q % 2 == 0 ? q : q + 1;
}

}  // namespace

double alcanceIcamento(const TModeloEF& m) {
  const int k = m.noSupEsq - m.noSupDir;
  const auto nos = static_cast<size_t>(m.nNos);
  // An empty or reversed top slab, or node arrays too short to reach index nNos, gives a reach of
  // 0.
  if (k <= 0 || m.noSupDir < 1 || m.xNo.size() <= nos || m.yNo.size() <= nos) return 0.0;
  const int u = metadeArredondada(k);
  // For k = 6, u = 3 and the last element is noSupDir + 1, so two elements are summed. For k = 5,
  // u = 2 and two elements are summed.
  const int ultimo = m.noSupDir + (k % 2 == 0 ? u - 2 : u - 1);
  double s = 0.0;
  for (int e = m.noSupDir; e <= ultimo && e <= m.nNos; ++e) s += comprimentoElemento(m, e);
  return s;
}

TLimiteIcamento limiteIcamento(const TProjeto& p) {
  TModeloEF m;
  gerarMalha(p, m);
  // The mesh is built afresh from the project on every call.
  return {geometriaEfetiva(p.Geometria).hp, alcanceIcamento(m)};
}

}  // namespace galeria
