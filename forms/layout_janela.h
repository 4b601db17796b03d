#pragma once
// The layout rule of the main window's drawing area (everything below the
// tool bar): the two upper panes, the three lower columns, the two centred
// boxes, the four side panels and the title line of the chart pane.
#include <array>

namespace galeria {

struct TRetangulo {
  int esquerda = 0, topo = 0, largura = 0, altura = 0;
  bool operator==(const TRetangulo&) const = default;
};

// Side panels of the chart pane, in this order.
enum class TPainelLateral { Pe, Ps, Pb, Pd };

struct TLayoutJanela {
  // In the drawing area's coordinates.
  TRetangulo secao, malha;                                 // upper half, left and right
  TRetangulo colunaCarregamentos, grafico, colunaMaximos;  // lower half, left to right
  // In the coordinates of their column.
  TRetangulo caixaCarregamentos, caixaMaximos;
  // In the chart pane's coordinates.
  std::array<TRetangulo, 4> paineisLaterais;  // indexed by TPainelLateral
  TRetangulo tituloGrafico;
  // The drawing area is lower than when the window was activated: maximize again.
  bool remaximizar = false;
};

inline constexpr int larguraCaixaColuna = 140, alturaCaixaColuna = 230;
inline constexpr int larguraTituloGrafico = 120, topoTituloGrafico = 5, alturaTituloGrafico = 17;

// `alturaAreaDesenho` is the drawing-area height recorded at the last activation.
TLayoutJanela layoutJanela(int largura, int altura, int alturaAreaDesenho);

// The chart pane's own part of the rule, for a pane of the given size: its
// four side panels and its title line. A saved chart picture is laid out by it too.
struct TLayoutGrafico {
  std::array<TRetangulo, 4> paineisLaterais;  // indexed by TPainelLateral
  TRetangulo titulo;
};
TLayoutGrafico layoutGrafico(int largura, int altura);

}  // namespace galeria
