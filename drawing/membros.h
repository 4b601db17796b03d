#pragma once
// The four members of the frame drawn one per side panel, all at one common
// scale and in the positions they have in the frame, and the diagram of a
// quantity along a member. Shared by the charts and the report.
#include <optional>
#include <vector>

#include "analysis/modelo.h"
#include "drawing/superficie.h"
#include "drawing/tracado.h"

namespace galeria {

enum TMembro : int { lajeInferior = 1, paredeDireita, lajeSuperior, paredeEsquerda };
inline constexpr TMembro membros[] = {lajeInferior, paredeDireita, lajeSuperior, paredeEsquerda};

inline bool horizontal(TMembro m) { return m == lajeInferior || m == lajeSuperior; }

// First and last node of a member in node order; the left wall ends on noFecho.
struct TFaixaNos {
  int primeiro = 1, ultimo = 1;
};
TFaixaNos nosDoMembro(const TModeloEF& m, TMembro membro);

// The side panels, one per member: Pb, Pd, Ps, Pe.
struct TPaineis {
  Superficie& inferior;
  Superficie& direito;
  Superficie& superior;
  Superficie& esquerdo;
  Superficie& operator[](TMembro m) const;
};

// Mapping of the frame's nodes into the side panels, made from the bottom
// panel's size (slabs) and the right panel's size (walls); the top and left
// panels have the same sizes.
struct TMapeamentoMembros {
  double k = 0;  // pixels per cm
  double ox = 0, oy = 0;
  int Wb = 0, Hb = 0, Wd = 0, Hd = 0;
  // False when the frame has no positive width or height between its centre
  // lines: the members are drawn, but no diagram along them.
  bool valido = false;

  TPontoPx pixel(const TModeloEF& m, TMembro membro, int no) const;
};
TMapeamentoMembros mapearMembros(const TModeloEF& m, int Wb, int Hb, int Wd, int Hd);
TMapeamentoMembros mapearMembros(const TModeloEF& m, const TPaineis& p);

// Pixel points of a member's nodes, first to last.
std::vector<TPontoPx> pontosDoMembro(const TModeloEF& m, const TMapeamentoMembros& mp,
                                     TMembro membro);

// Pen width 2: every node a circle of radius 2, a line from each node to the
// next, and a line from the last node back to the first.
void tracarMembro(Superficie& s, const std::vector<TPontoPx>& nos, TCorRGB cor);
// Pen width 1 in `cor`: for each element i (nodes i and i+1) the line between
// the two ordinates and the two ordinates themselves, each ordinate (pixels)
// times `sinal` added to y on a horizontal member and to x on a vertical one.
void diagramaMembro(Superficie& s, const std::vector<TPontoPx>& nos,
                    const std::vector<double>& ordenadaIni, const std::vector<double>& ordenadaFim,
                    int sinal, bool horizontal, TCorRGB cor);

// Pixels per unit so that the largest magnitude is drawn `comprimento` pixels
// long; none when that magnitude is zero or not finite (the chart then draws
// its members without curves).
std::optional<double> escalaPara(double comprimento, double maiorModulo);

}  // namespace galeria
