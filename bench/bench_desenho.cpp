// Time to draw the pictures of the largest section on the recording surface.
#include <benchmark/benchmark.h>

#include <memory>

#include "comum/sessao_maior.h"
#include "drawing/graficos.h"
#include "drawing/secao.h"
#include "drawing/superficie_gravacao.h"

namespace galeria {
namespace {

const TSessao& sessaoMaior() { return teste::sessaoMaiorCalculada(); }

// A chart pane and side panels of a maximized window on a 1920 × 1080 screen.
struct TSuperficies {
  // Sizes are pixels: 1152 × 470 for the pane, and 236 × 96 or 96 × 236 for the horizontal and
  // vertical side panels.
  TSuperficieGravacao painel{1152, 470};
  TSuperficieGravacao inferior{236, 96}, direito{96, 236}, superior{236, 96}, esquerdo{96, 236};
  // Called at the start of each iteration, so the counts read after drawing come from that one
  // drawing only.
  void esvaziar() {
    for (TSuperficieGravacao* s : {&painel, &inferior, &direito, &superior, &esquerdo})
      s->esvaziar();
  }
};

void grafico(benchmark::State& estado, TGrafico g) {
  const TSessao& s = sessaoMaior();
  TSuperficies sup;
  // Built once outside the loop, so only the drawing is timed.
  const TDadosGrafico d{s.analise.modelo, s.analise.envoltoria, TCores{}};
  size_t primitivas = 0;
  for (auto _ : estado) {
    sup.esvaziar();
    desenharGrafico(g, {sup.painel, {sup.inferior, sup.direito, sup.superior, sup.esquerdo}}, d);
    // Total over the five surfaces of the last drawing, reported after the loop.
    primitivas = sup.painel.primitivas().size() + sup.inferior.primitivas().size() +
                 sup.direito.primitivas().size() + sup.superior.primitivas().size() +
                 sup.esquerdo.primitivas().size();
    // Keeps the count, and with it the drawing, from being discarded as unused.
    benchmark::DoNotOptimize(primitivas);
  }
  // Node count of the largest section's model, shown beside the time to scale it.
  estado.counters["nos"] = s.analise.modelo.nNos;
  estado.counters["primitivas"] = static_cast<double>(primitivas);
}

void secaoEMalha(benchmark::State& estado) {
  const TSessao& s = sessaoMaior();
  TSuperficieGravacao secao(960, 470), malha(960, 470);
  for (auto _ : estado) {
    secao.esvaziar();
    malha.esvaziar();
    // Both surfaces are filled by this one call, so they are emptied together before it.
    tracarSecaoEMalha(secao, malha, s.projeto, s.analise.modelo, TCores{});
    benchmark::DoNotOptimize(malha.primitivas().size());
  }
  estado.counters["primitivas"] =
      static_cast<double>(secao.primitivas().size() + malha.primitivas().size());
}

// Each capture registers a benchmark named after its chart, such as grafico/momento.
BENCHMARK_CAPTURE(grafico, deslocamentos, TGrafico::deslocamentos)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(grafico, normal, TGrafico::normal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(grafico, momento, TGrafico::momento)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(grafico, envoltoria, TGrafico::envoltoria)->Unit(benchmark::kMillisecond);
BENCHMARK(secaoEMalha)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace galeria
