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
  for (const TItemDiagrama* d : diagramasDaFaixa(faixa))
    if (d->grafico == TGraficoRelatorio::deslocamentos)
      graficoDeslocamentos(superficie(*d), modelo, cores, todosCarregamentos);

  for (TGraficoRelatorio g :
       {TGraficoRelatorio::normal, TGraficoRelatorio::cortante, TGraficoRelatorio::momento}) {
    std::array<Superficie*, 5> paineis{};  // by member, [1..4]
    for (const TItemDiagrama* d : diagramasDaFaixa(faixa))
      if (d->grafico == g) paineis[static_cast<size_t>(d->membro)] = &superficie(*d);
    if (!paineis[lajeInferior] || !paineis[paredeDireita] || !paineis[lajeSuperior] ||
        !paineis[paredeEsquerda])
      continue;
    const TPaineis p{*paineis[lajeInferior], *paineis[paredeDireita], *paineis[lajeSuperior],
                     *paineis[paredeEsquerda]};
    graficoEsforco(esforco(g), p, modelo, cores, todosCarregamentos);
  }
}

}  // namespace galeria
