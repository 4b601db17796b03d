#pragma once
// Drawing the report's diagram items with the program's own charts: the
// displacement chart on its surface, each force chart on the four surfaces
// of its members. The report's charts always show the three load
// arrangements, whatever the main window's check boxes say.
#include <functional>

#include "analysis/modelo.h"
#include "drawing/superficie.h"
#include "project/cores.h"
#include "report/relatorio.h"

namespace galeria {

// The surface of one diagram item: larguraPx × alturaPx pixels, laid by the
// caller into the item's box (a QPainter scaled to print resolution, a
// recording surface in the tests). Every surface a band asks for must stay
// alive until desenharDiagramas returns.
using TSuperficieDoDiagrama = std::function<Superficie&(const TItemDiagrama&)>;

// Draws every diagram item of the band. A force chart whose four member
// items are not all in the band is not drawn (and none of its surfaces is
// asked for).
void desenharDiagramas(const TFaixa& faixa, const TModeloEF& modelo, const TCores& cores,
                       const TSuperficieDoDiagrama& superficie);

}  // namespace galeria
