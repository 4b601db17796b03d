#pragma once
// The two upper panes of the main window: the cross-section with its outer
// dimensions, and the finite-element mesh with the elastic supports and the
// sketches of earth pressure, water pressure and load.
#include "analysis/modelo.h"
#include "drawing/ajuste.h"
#include "drawing/superficie.h"
#include "drawing/tracado.h"
#include "project/cores.h"
#include "project/projeto.h"

namespace galeria {

// Fit of the model's drawing points into the section pane.
TAjuste ajusteDaSecao(const TModeloEF& m, int largura, int altura);

// The section pane: title, note, outline and the two outer dimensions.
void tracarSecao(Superficie& s, const TModeloEF& m, const TAjuste& a, const TPaleta& cores);
// The mesh pane, on the pixel points of the section pane's fit: title, note
// with the maximum element length (cm), shadow of the section, nodes and
// elements, then springs, pressure sketches and load arrows.
void tracarMalha(Superficie& s, const TModeloEF& m, const TAjuste& a, double compElemento,
                 const TPaleta& cores);
// Springs, earth and water sketches and load arrows on the node pixel points
// (pixelsDosNos), all with a pen of width 1.
void tracarApoiosECargas(TTracado& t, const TModeloEF& m, const std::vector<TPontoPx>& q,
                         const TPaleta& cores);

// Both panes, with the fit made for the section pane.
void tracarSecaoEMalha(Superficie& secao, Superficie& malha, const TProjeto& p, const TModeloEF& m,
                       const TCores& cores);

}  // namespace galeria
