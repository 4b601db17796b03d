// What generating the report costs on the largest section: the content of
// every band (with the cost computation it runs), the pagination, and the
// diagrams of bands 20 to 22 drawn on recording surfaces. The preview and
// the PDF writer add their own painting on top of this.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "comum/projetos_teste.h"
#include "document/documento.h"
#include "drawing/superficie_gravacao.h"
#include "report/diagramas.h"
#include "report/paginacao.h"
#include "report/preparar.h"

namespace galeria {
namespace {

TDocumento documentoMaior() {
  TDocumento doc;
  const TProjeto maior = teste::projetoMaior();
  doc.confirmarGeometria(maior.Geometria, true);
  doc.confirmarCriterio(maior.Criterio, true);
  TProgressoSilencioso progresso;
  doc.calcular(progresso);
  return doc;
}

void prepararRelatorioMaior(benchmark::State& estado) {
  const TDocumento doc = documentoMaior();
  if (!doc.resultadosValidos()) estado.SkipWithError("o cálculo parou");
  for (auto _ : estado) {
    const TRelatorioPreparado r = prepararRelatorio(doc, {}, {}, {});
    benchmark::DoNotOptimize(paginar(r.relatorio).size());
  }
}

void desenharDiagramasMaior(benchmark::State& estado) {
  const TDocumento doc = documentoMaior();
  const TRelatorioPreparado r = prepararRelatorio(doc, {}, {}, {});
  for (auto _ : estado) {
    std::map<const TItemDiagrama*, std::unique_ptr<TSuperficieGravacao>> s;
    auto superficie = [&s](const TItemDiagrama& d) -> Superficie& {
      auto& p = s[&d];
      if (!p) p = std::make_unique<TSuperficieGravacao>(d.larguraPx, d.alturaPx);
      return *p;
    };
    for (TFaixaRelatorio f : {TFaixaRelatorio::graficoNormal, TFaixaRelatorio::graficoCortante,
                              TFaixaRelatorio::graficoMomento})
      desenharDiagramas(r.relatorio.faixa(f), doc.sessao().analise.modelo, doc.configuracao().cores,
                        superficie);
    benchmark::DoNotOptimize(s.size());
  }
}

BENCHMARK(prepararRelatorioMaior)->Unit(benchmark::kMillisecond);
BENCHMARK(desenharDiagramasMaior)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace galeria
