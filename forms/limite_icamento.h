#pragma once
// How far from the outer face of a wall the lifting point may lie: half the
// wall plus the top-slab elements from the top-right corner short of
// mid-span, as the frame mesh of the section divides them.
#include "analysis/modelo.h"
#include "project/projeto.h"

namespace galeria {

// The length S (cm) the lifting point may cover along the top slab, from
// node noSupDir: with k = noSupEsq − noSupDir elements and u = k/2 rounded
// to the nearest integer (a half to the even one), the first u − 1 elements
// when k is even, the first u when k is odd. An element's length is the
// distance between its two nodes.
double alcanceIcamento(const TModeloEF& m);

struct TLimiteIcamento {
  double hp = 0.0;       // wall thickness, cm
  double alcance = 0.0;  // S, cm

  // The largest distance "diça" accepted (cm): hp/2 + S.
  double maximo() const { return hp / 2.0 + alcance; }
  // Whether a lifting distance (cm) lies beyond it: dica − hp/2 > S.
  bool excede(double dica) const { return dica - hp / 2.0 > alcance; }
};

// The limit for the project's section, from the mesh its geometry and
// element length give.
TLimiteIcamento limiteIcamento(const TProjeto& p);

}  // namespace galeria
