/*
 * Checks the main window's layout for a client area. Section and mesh share the top half. The
 * bottom half is split into fifths: one column, three for the graph, one column. Boxes and side
 * panels are centred, and every half is rounded to the even neighbour.
 */
#include <gtest/gtest.h>

#include "drawing/tracado.h"
#include "forms/layout_janela.h"

namespace galeria {
namespace {

using R = TRetangulo;

TEST(LayoutJanela, MaisProximoArredondaMeiosParaPar) {
  const std::pair<double, int> casos[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},   {102.5, 102},
                                          {97.5, 98}, {-0.5, 0},  {-1.5, -2}, {2.4, 2},
                                          {2.6, 3},   {-2.6, -3}, {7.0, 7}};
  // Halves go to the even integer (2,5 → 2, 97,5 → 98, −1,5 → −2); other values go to the nearest
  // integer.
  for (auto [x, n] : casos) EXPECT_EQ(maisProximo(x), n) << x;
}

// 1280 × 870: the box and side-panel tops fall on halves (102,5 and 97,5).
TEST(LayoutJanela, Area1280Por870) {
  const TLayoutJanela l = layoutJanela(1280, 870, 870);
  EXPECT_EQ(l.secao, (R{0, 0, 640, 435}));
  EXPECT_EQ(l.malha, (R{640, 0, 640, 435}));
  EXPECT_EQ(l.colunaCarregamentos, (R{0, 435, 256, 435}));
  EXPECT_EQ(l.grafico, (R{256, 435, 768, 435}));
  EXPECT_EQ(l.colunaMaximos, (R{1024, 435, 256, 435}));
  // (256 − 140) / 2 = 58 and (435 − 230) / 2 = 102,5, which rounds to the even 102.
  EXPECT_EQ(l.caixaCarregamentos, (R{58, 102, 140, 230}));
  EXPECT_EQ(l.caixaMaximos, (R{58, 102, 140, 230}));
  // g = 82, v = 98.
  EXPECT_EQ(l.paineisLaterais[0], (R{82, 98, 100, 240}));    // Pe
  EXPECT_EQ(l.paineisLaterais[1], (R{264, 118, 240, 100}));  // Ps
  EXPECT_EQ(l.paineisLaterais[2], (R{264, 237, 240, 100}));  // Pb
  EXPECT_EQ(l.paineisLaterais[3], (R{586, 98, 100, 240}));   // Pd
  // (768 − 120) / 2 = 324 centres the title over the graph.
  EXPECT_EQ(l.tituloGrafico.esquerda, 324);
  EXPECT_EQ(l.tituloGrafico.topo, 5);
  EXPECT_EQ(l.tituloGrafico.largura, 120);
  EXPECT_FALSE(l.remaximizar);
}

// 1023 × 701: odd sizes; both halves are nearest(350,5) = 350.
TEST(LayoutJanela, Area1023Por701) {
  const TLayoutJanela l = layoutJanela(1023, 701, 701);
  EXPECT_EQ(l.secao, (R{0, 0, 512, 350}));
  // The section takes nearest(511,5) = 512 and the mesh takes the rest, 511, so the two widths add
  // up to 1023.
  EXPECT_EQ(l.malha, (R{512, 0, 511, 350}));
  EXPECT_EQ(l.colunaCarregamentos, (R{0, 350, 205, 350}));
  // The columns take nearest(204,6) = 205 each. The graph gets the remainder, 1023 − 410 = 613,
  // and not nearest(613,8).
  EXPECT_EQ(l.grafico, (R{205, 350, 613, 350}));
  EXPECT_EQ(l.colunaMaximos, (R{818, 350, 205, 350}));
  EXPECT_EQ(l.caixaCarregamentos, (R{32, 60, 140, 230}));
  EXPECT_EQ(l.caixaMaximos, (R{32, 60, 140, 230}));
  // g = nearest(43,25) = 43, v = 55.
  EXPECT_EQ(l.paineisLaterais[0], (R{43, 55, 100, 240}));
  EXPECT_EQ(l.paineisLaterais[1], (R{186, 75, 240, 100}));
  EXPECT_EQ(l.paineisLaterais[2], (R{186, 195, 240, 100}));
  EXPECT_EQ(l.paineisLaterais[3], (R{469, 55, 100, 240}));
  // (613 − 120) / 2 = 246,5, which rounds to the even 246.
  EXPECT_EQ(l.tituloGrafico.esquerda, 246);
}

TEST(LayoutJanela, RemaximizaQuandoAAreaFicaMaisBaixa) {
  // Only a height below the third argument asks for the window to be maximised again; an equal or
  // larger height does not.
  EXPECT_TRUE(layoutJanela(1280, 869, 870).remaximizar);
  EXPECT_FALSE(layoutJanela(1280, 870, 870).remaximizar);
  EXPECT_FALSE(layoutJanela(1280, 871, 870).remaximizar);
}

}  // namespace
}  // namespace galeria
