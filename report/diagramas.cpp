/*
 * Feeds the report band's diagram items to the chart routines. Each displacement item is drawn on
 * its own surface. Each force chart is drawn only when the band holds its four member items.
 */
#include "report/diagramas.h"

#include <array>

#include "drawing/graficos.h"

namespace galeria {

namespace {

TEsforco esforco(TGraficoRelatorio g) {
  return g == TGraficoRelatorio::normal     ? TEsforco::normal
         : g == TGraficoRelatorio::cortante ? TEsforco::cortante
                                            : TEsforco::momento;
}

}  // namespace

void desenharDiagramas(const TFaixa& faixa, const TModeloEF& modelo, const TCores& cores,
                       const TSuperficieDoDiagrama& superficie) {
  // Displacement items are drawn one by one, each on its own surface.
  for (const TItemDiagrama* d : diagramasDaFaixa(faixa))
    if (d->grafico == TGraficoRelatorio::deslocamentos)
      graficoDeslocamentos(superficie(*d), modelo, cores, todosCarregamentos);

  for (TGraficoRelatorio g :
       {TGraficoRelatorio::normal, TGraficoRelatorio::cortante, TGraficoRelatorio::momento}) {
    // Slot 0 stays null. A second item with the same chart and member replaces the first.
    std::array<const TItemDiagrama*, 5> itens{};  // by member, [1..4]
    for (const TItemDiagrama* d : diagramasDaFaixa(faixa))
      if (d->grafico == g) itens[static_cast<size_t>(d->membro)] = d;
    // The check comes before any surface is requested, so an incomplete chart never asks for a
    // surface.
    if (!itens[lajeInferior] || !itens[paredeDireita] || !itens[lajeSuperior] ||
        !itens[paredeEsquerda])
      continue;
    const TPaineis p{superficie(*itens[lajeInferior]), superficie(*itens[paredeDireita]),
                     superficie(*itens[lajeSuperior]), superficie(*itens[paredeEsquerda])};
    graficoEsforco(esforco(g), p, modelo, cores, todosCarregamentos);
  }
}

}  // namespace galeria
