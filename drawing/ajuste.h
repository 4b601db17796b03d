#pragma once
// The fit of a point list (cm, y up) into a surface (pixels, y down): one
// scale for both axes, the picture centred in the middle 70 % of the surface.
#include <span>
#include <vector>

#include "analysis/modelo.h"
#include "drawing/superficie.h"
#include "drawing/tracado.h"

namespace galeria {

struct TAjuste {
  double escala = 0;  // pixels per cm; 0 when the points span nothing
  double xmin = 0, ymin = 0;
  double mx = 0, my = 0;  // centring margins, whole pixels
  int largura = 0, altura = 0;

  // Pixel point of (x, y) cm, both coordinates whole.
  TPontoPx pixel(TPonto p) const;
};

// Points that are not finite take no part in the extremes. Without a span in
// either direction the scale is 0 and every point falls on the centre.
TAjuste ajustar(std::span<const TPonto> pontos, int largura, int altura);

// Nodes 1..nNos of the model (cm), in order.
std::vector<TPonto> pontosDosNos(const TModeloEF& m);
// Pixel points of the nodes under a fit, [1..nNos+1] with entry nNos+1 = node 1
// (entry 0 unused).
std::vector<TPontoPx> pixelsDosNos(const TModeloEF& m, const TAjuste& a);

// The ring on node pixel points q [1..n+1]: every node a circle of radius 2,
// then a line from each node to the next and from node n back to node 1.
void tracarAnel(TTracado& t, const std::vector<TPontoPx>& q);

}  // namespace galeria
