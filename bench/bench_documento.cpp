// What the desktop program's commands cost in the document: opening the
// typical project (read, mesh, calculation, stored choice), a geometry
// confirmation that rebuilds the mesh, and a calculation of the largest
// section. Each must leave the window answering well within a frame budget.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "comum/projetos_teste.h"
#include "document/documento.h"
#include "project/pasta_temporaria.h"

namespace galeria {
namespace {

void abrirProjetoTipico(benchmark::State& estado) {
  teste::TPastaTemporaria pasta;
  TDocumento origem;
  origem.confirmarGeometria(origem.projeto().Geometria, true);
  TProgressoSilencioso progresso;
  origem.calcular(progresso);
  const std::filesystem::path arquivo = pasta / "galeria1.gal";
  if (!origem.salvar(arquivo).empty()) estado.SkipWithError("não gravou o projeto");
  TDocumento doc;
  for (auto _ : estado) {
    const TAbertura a = doc.abrir(arquivo, progresso);
    benchmark::DoNotOptimize(a.aberto);
  }
}

void confirmarGeometriaNova(benchmark::State& estado) {
  TDocumento doc;
  TGeometria g = doc.projeto().Geometria;
  bool alterna = false;
  for (auto _ : estado) {
    g.bl = alterna ? 3.20 : 3.30;  // a change each time: the mesh is rebuilt
    alterna = !alterna;
    const TConfirmacao c = doc.confirmarGeometria(g, true);
    benchmark::DoNotOptimize(c.malhaRefeita);
  }
}

void calcularMaior(benchmark::State& estado) {
  TDocumento doc;
  const TProjeto maior = teste::projetoMaior();
  TGeometria g = maior.Geometria;
  doc.confirmarGeometria(g, true);
  doc.confirmarCriterio(maior.Criterio, true);
  TProgressoSilencioso progresso;
  for (auto _ : estado) {
    doc.calcular(progresso);
    benchmark::DoNotOptimize(doc.resultadosValidos());
  }
  estado.counters["nos"] = doc.sessao().analise.modelo.nNos;
}

BENCHMARK(abrirProjetoTipico)->Unit(benchmark::kMillisecond);
BENCHMARK(confirmarGeometriaNova)->Unit(benchmark::kMillisecond);
BENCHMARK(calcularMaior)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace galeria
