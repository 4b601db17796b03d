/*
 * Computes the pixel rectangles of the main window's drawing area from its size. The upper half is
 * split into two halves of the width. The lower half gets a 20% column on each side with the chart
 * in between. layoutGrafico then places the chart's side panels and title inside the chart pane.
 */
#include "forms/layout_janela.h"

#include "drawing/tracado.h"

#include <cmath>

namespace galeria {

namespace {

// Pixels: x rounded to the nearest whole number, halves to even.
int maisProximoInteiro(double x) { return static_cast<int>(maisProximo(x)); }

}  // namespace

TLayoutJanela layoutJanela(int largura, int altura, int alturaAreaDesenho) {
  TLayoutJanela l;
  // Two halves, each the rounded half of the height (together they may miss
  // or exceed the area by a pixel).
  const int alturaSuperior = maisProximoInteiro(0.5 * altura);
  const int alturaInferior = maisProximoInteiro(0.5 * altura);
  const int larguraSecao = maisProximoInteiro(0.5 * largura);
  l.secao = {0, 0, larguraSecao, alturaSuperior};
  // The right pane takes whatever width the rounded left half leaves, so the two always fill the
  // width exactly.
  l.malha = {larguraSecao, 0, largura - larguraSecao, alturaSuperior};

  const int larguraColuna = maisProximoInteiro(0.2 * largura);
  // The chart takes the remainder, e.g. a width of 1001 gives columns of 200 and a chart of 601.
  const int larguraGrafico = largura - 2 * larguraColuna;
  l.colunaCarregamentos = {0, alturaSuperior, larguraColuna, alturaInferior};
  l.grafico = {larguraColuna, alturaSuperior, larguraGrafico, alturaInferior};
  l.colunaMaximos = {larguraColuna + larguraGrafico, alturaSuperior, larguraColuna, alturaInferior};

  // Both boxes take the place computed for the load-arrangement column.
  const TRetangulo caixa{maisProximoInteiro((larguraColuna - larguraCaixaColuna) / 2.0),
                         maisProximoInteiro((alturaInferior - alturaCaixaColuna) / 2.0),
                         larguraCaixaColuna, alturaCaixaColuna};
  l.caixaCarregamentos = l.caixaMaximos = caixa;

  const TLayoutGrafico g = layoutGrafico(larguraGrafico, alturaInferior);
  l.paineisLaterais = g.paineisLaterais;
  l.tituloGrafico = g.titulo;

  // This is only a flag for the caller; nothing here resizes the window.
  l.remaximizar = altura < alturaAreaDesenho;
  return l;
}

TLayoutGrafico layoutGrafico(int largura, int altura) {
  TLayoutGrafico l;
  // The 440 is the panels' fixed widths (100 + 240 + 100), and the rest is split into four equal
  // gaps. For example, a width of 840 gives g = 100, with Pe at 100, Ps/Pb at 300 and Pd at 640,
  // ending at 740 with a last gap of 100.
  const int g = maisProximoInteiro((largura - 440) / 4.0);
  // A height of 440 gives v = 100: Pe and Pd span 100 to 340, Ps is at 120, and Pb is at 440 − 100
  // − 100 = 240.
  const int v = maisProximoInteiro((altura - 240) / 2.0);
  l.paineisLaterais[static_cast<int>(TPainelLateral::Pe)] = {g, v, 100, 240};
  l.paineisLaterais[static_cast<int>(TPainelLateral::Ps)] = {2 * g + 100, v + 20, 240, 100};
  l.paineisLaterais[static_cast<int>(TPainelLateral::Pb)] = {2 * g + 100, altura - 100 - v, 240,
                                                             100};
  l.paineisLaterais[static_cast<int>(TPainelLateral::Pd)] = {3 * g + 340, v, 100, 240};
  l.titulo = {maisProximoInteiro((largura - larguraTituloGrafico) / 2.0), topoTituloGrafico,
              larguraTituloGrafico, alturaTituloGrafico};
  return l;
}

}  // namespace galeria
