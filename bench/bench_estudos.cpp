// Wall time of the design studies of the typical run: the default table over
// fill heights (98 rows) on one thread and on every core, and the search of
// the least-cost section.
#include <benchmark/benchmark.h>

#include "document/secao_economica.h"
#include "document/tabela_aterros.h"

namespace galeria {
namespace {

// The prices of a fresh installation, as the cost dialog accepts them.
const TValoresPrecos precosPadrao{5.0, 4.0, 170.0, 1.0};

TDocumento tipicoCalculado() {
  TDocumento doc;
  doc.definirPrecos(precosPadrao);
  doc.confirmarGeometria(doc.projeto().Geometria, true);
  TProgressoSilencioso progresso;
  doc.calcular(progresso);
  return doc;
}

// Arg: threads (0: one per core).
void tabelaAterrosPadrao(benchmark::State& estado) {
  const TDocumento doc = tipicoCalculado();
  TFaixaAterros faixa;
  lerFaixaAterros(textoFaixaAterrosPadrao, faixa);
  TOpcoesTabelaAterros opcoes;
  opcoes.threads = static_cast<unsigned>(estado.range(0));
  size_t linhas = 0;
  for (auto _ : estado) {
    const TTabelaAterros tabela = calcularTabelaAterros(doc, faixa, opcoes);
    linhas = tabela.linhas.size();
    benchmark::DoNotOptimize(tabela.linhas.back().resumo.passa);
  }
  estado.counters["linhas"] = static_cast<double>(linhas);
}

void secaoEconomicaTipica(benchmark::State& estado) {
  const TDocumento doc = tipicoCalculado();
  TOpcoesSecaoEconomica opcoes;
  opcoes.threads = static_cast<unsigned>(estado.range(0));
  int avaliacoes = 0;
  for (auto _ : estado) {
    const TSecaoEconomica r = buscarSecaoEconomica(doc, opcoes);
    avaliacoes = 0;
    for (const TTentativaSecao& t : r.tentativas) avaliacoes += t.avaliacoes;
    benchmark::DoNotOptimize(r.melhor.custo.custoPorMetro);
  }
  estado.counters["arranjos"] = avaliacoes;
}

BENCHMARK(tabelaAterrosPadrao)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(secaoEconomicaTipica)
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
}  // namespace galeria
