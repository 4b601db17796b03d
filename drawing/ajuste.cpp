/*
 * Fits points into a pixel surface. ajustar finds the finite extremes and one scale for both axes
 * so that the limiting direction fills 70 % of the surface, with the other direction centred.
 * TAjuste::pixel then maps points through that fit. pontosDosNos and pixelsDosNos supply node
 * positions, and tracarAnel draws them as a closed ring.
 */
#include "drawing/ajuste.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "drawing/tracado.h"

namespace galeria {

TAjuste ajustar(std::span<const TPonto> pontos, int largura, int altura) {
  const double inf = std::numeric_limits<double>::infinity();
  double xmin = inf, xmax = -inf, ymin = inf, ymax = -inf;
  for (const TPonto& p : pontos) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    xmin = std::min(xmin, p.x);
    xmax = std::max(xmax, p.x);
    ymin = std::min(ymin, p.y);
    ymax = std::max(ymax, p.y);
  }
  TAjuste a;
  a.largura = largura;
  a.altura = altura;
  // When no point is finite, xmin stays at infinity and the comparison fails.
  if (!(xmin <= xmax)) return a;  // no finite point
  a.xmin = xmin;
  a.ymin = ymin;
  const double dx = xmax - xmin, dy = ymax - ymin;
  const double A = 0.7 * largura, B = 0.7 * altura;
  // The smaller ratio, B/dy on a tie; a direction without span sets no limit.
  double s = inf;
  if (dx > 0) s = A / dx;
  // For example, on a 400 by 300 surface with dx 200 and dy 50, A/dx is 1.4 and B/dy is 4.2. The
  // scale is 1.4, giving mx 0 and my (210 − 70)/2 = 70.
  if (dy > 0 && B / dy <= s) s = B / dy;
  a.escala = std::isfinite(s) ? s : 0.0;
  // A scale of 0 uses none of the span (an infinite span times 0 is not 0).
  a.mx = maisProximo((A - (a.escala > 0 ? dx * a.escala : 0.0)) / 2);
  a.my = maisProximo((B - (a.escala > 0 ? dy * a.escala : 0.0)) / 2);
  return a;
}

TPontoPx TAjuste::pixel(TPonto p) const {
  // The 15 % border plus the 70 % area plus the margin centres the picture. Subtracting from
  // altura turns y up into y down.
  return {maisProximo(0.15 * largura + (p.x - xmin) * escala + mx),
          maisProximo(altura - (0.15 * altura + escala * (p.y - ymin) + my))};
}

std::vector<TPonto> pontosDosNos(const TModeloEF& m) {
  std::vector<TPonto> v;
  for (int k = 1; k <= m.nNos; ++k) v.push_back(coordenadaNo(m, k));
  return v;
}

std::vector<TPontoPx> pixelsDosNos(const TModeloEF& m, const TAjuste& a) {
  // A negative nNos is treated as 0. Entry 0 is left unused, and index nNos+1 is filled by asking
  // coordenadaNo for node nNos+1.
  std::vector<TPontoPx> v(static_cast<std::size_t>(std::max(m.nNos, 0)) + 2);
  for (int k = 1; k <= m.nNos + 1; ++k)
    v[static_cast<std::size_t>(k)] = a.pixel(coordenadaNo(m, k));
  return v;
}

void tracarAnel(TTracado& t, const std::vector<TPontoPx>& q) {
  // n is nNos for a vector from pixelsDosNos, so the lines run up to entry n+1 and close the ring.
  // Fewer than two entries draws nothing.
  const std::size_t n = q.size() < 2 ? 0 : q.size() - 2;
  for (std::size_t k = 1; k <= n; ++k) t.circulo(q[k], 2);
  for (std::size_t k = 1; k <= n; ++k) t.linha(q[k], q[k + 1]);
}

}  // namespace galeria
