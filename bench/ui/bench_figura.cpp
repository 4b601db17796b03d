// Time to draw a chart of the largest section with Qt: on the images of the
// chart pane and its side panels, as the main window does (pane of a
// maximized window on a 1920 × 1080 screen), and as a whole PNG or SVG file
// of "Salvar figura..." and --figura. The recording-surface figures are in
// bench/bench_desenho.cpp.
#include <benchmark/benchmark.h>

#include <QImage>
#include <memory>

#include "comum/sessao_maior.h"
#include "drawing/graficos.h"
#include "forms/figuras.h"
#include "ui/saida/figura.h"
#include "ui/saida/superficie_qt.h"
#include "ui/saida/texto_qt.h"

namespace galeria::ui {
namespace {

const TSessao& sessaoMaior() { return teste::sessaoMaiorCalculada(); }

// The pane's and the side panels' images, filled with the background and
// drawn on, as each redraw of the window makes them.
void graficoEmImagem(benchmark::State& estado, TGrafico g) {
  const TSessao& s = sessaoMaior();
  const TCores cores;
  const TDadosGrafico d{s.analise.modelo, s.analise.envoltoria, cores};
  const QColor fundo = corQt(cores.corFundo);
  QImage painel(1152, 470, QImage::Format_RGB32), inferior(236, 96, QImage::Format_RGB32),
      direito(96, 236, QImage::Format_RGB32), superior(236, 96, QImage::Format_RGB32),
      esquerdo(96, 236, QImage::Format_RGB32);
  for (auto _ : estado) {
    for (QImage* i : {&painel, &inferior, &direito, &superior, &esquerdo}) i->fill(fundo);
    TSuperficieQt p(painel, 1152, 470), pb(inferior, 236, 96), pd(direito, 96, 236),
        ps(superior, 236, 96), pe(esquerdo, 96, 236);
    desenharGrafico(g, {p, {pb, pd, ps, pe}}, d);
  }
  benchmark::DoNotOptimize(painel.constBits());
  estado.counters["nos"] = s.analise.modelo.nNos;
}

// The whole picture file: drawing, composition and encoding.
void figuraEmArquivo(benchmark::State& estado, TFigura f, TFormatoFigura formato) {
  const TSessao& s = sessaoMaior();
  const TCores cores;
  const TDadosFigura d{s, cores};
  qsizetype bytes = 0;
  for (auto _ : estado) bytes = bytesDaFigura(f, formato, 1152, 470, d).size();
  estado.counters["bytes"] = static_cast<double>(bytes);
}

BENCHMARK_CAPTURE(graficoEmImagem, deslocamentos, TGrafico::deslocamentos)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(graficoEmImagem, normal, TGrafico::normal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(graficoEmImagem, cortante, TGrafico::cortante)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(graficoEmImagem, momento, TGrafico::momento)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(graficoEmImagem, envoltoria, TGrafico::envoltoria)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(figuraEmArquivo, momento_png, TFigura::momento, TFormatoFigura::png)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(figuraEmArquivo, momento_svg, TFigura::momento, TFormatoFigura::svg)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(figuraEmArquivo, deslocamentos_png, TFigura::deslocamentos, TFormatoFigura::png)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace galeria::ui
