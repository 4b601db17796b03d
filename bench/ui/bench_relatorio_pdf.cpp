// Writing the calculation report of the largest section as "Exportar PDF..."
// and --relatorio do: a fresh generation (prepararRelatorio, with its cost
// computation), the pagination, every page painted through Qt's PDF writer
// (texts, pictures of the installation folder, the diagrams as lines) and
// the file written safely. Target: well under 1 s.
//   QT_QPA_PLATFORM=offscreen galeria_bench_ui --benchmark_filter=Relatorio
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <filesystem>

#include "comum/projetos_teste.h"
#include "document/documento.h"
#include "project/configuracao.h"
#include "project/disco.h"
#include "report/preparar.h"
#include "ui/saida/relatorio_pdf.h"

namespace galeria::ui {
namespace {

void relatorioPdfSecaoMaior(benchmark::State& estado) {
  const std::filesystem::path pasta = GALERIA_PASTA_INSTALACAO;
  TDocumento doc(lerConfiguracao(pasta).configuracao);
  const TProjeto maior = teste::projetoMaior();
  doc.confirmarGeometria(maior.Geometria, true);
  doc.confirmarCriterio(maior.Criterio, true);
  TProgressoSilencioso progresso;
  doc.calcular(progresso);
  if (!doc.resultadosValidos()) estado.SkipWithError("o cálculo parou");
  QTemporaryDir dir;
  const std::filesystem::path destino = dir.filePath(QStringLiteral("relatorio.pdf")).toStdString();
  const TConfiguracao& c = doc.configuracao();
  int paginas = 0;
  for (auto _ : estado) {
    const TRelatorioPreparado r = prepararRelatorio(doc, c.fabricante, c.precos, {});
    const TPdfRelatorio pdf =
        gerarPdfRelatorio(r.relatorio, pasta, doc.sessao().analise.modelo, c.cores);
    if (!pdf.ok || !gravarArquivoSeguro(destino, pdf.bytes).empty())
      estado.SkipWithError("o PDF não foi gravado");
    paginas = pdf.paginas;
  }
  estado.counters["paginas"] = paginas;
}

BENCHMARK(relatorioPdfSecaoMaior)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace galeria::ui
