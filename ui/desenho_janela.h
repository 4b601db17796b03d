#pragma once
// The pictures of the main window's panes, drawn by the drawing layer
// through the Qt surface on the panes' images, made for the panes' present
// size. Kept apart from the window's own code, which does not see the
// drawing layer's types.
#include <array>
#include <string>

#include "design/calculo.h"
#include "project/cores.h"

namespace galeria::ui {

class TPainel;

// The section pane and the mesh pane of the project's mesh.
void desenharSecaoEMalha(TPainel& secao, TPainel& malha, const TSessao& sessao,
                         const TCores& cores);

// The chart pane and its side panels Pe, Ps, Pb, Pd.
struct TPaineisGrafico {
  TPainel& grafico;
  TPainel& pe;
  TPainel& ps;
  TPainel& pb;
  TPainel& pd;
};

// Chart `indice` in the order of the chart buttons (0 displacements,
// 1 normal force, 2 shear force, 3 bending moment, 4 envelope), drawing the
// load arrangements whose entry of `mostrar` is true. Returns the eight value
// lines of the maximum-moment panel: filled by the envelope, empty otherwise.
std::array<std::string, 8> desenharGrafico(int indice, const TPaineisGrafico& paineis,
                                           const TSessao& sessao, const TCores& cores,
                                           const std::array<bool, 3>& mostrar);

}  // namespace galeria::ui
