// The reactions of the main window as the person sees them, widgets
// included: opening the typical project (read, calculation with the progress
// window, "Voltar"), "Calcular" with "Voltar", a geometry confirmation that
// rebuilds the mesh, and a state change by a chart button.
//   QT_QPA_PLATFORM=offscreen galeria_bench_ui
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "project/configuracao.h"
#include "ui/caixa_numerica.h"
#include "ui/dialogo_geometria.h"
#include "ui/interacao.h"
#include "ui/janela_calcular.h"
#include "ui/janela_principal.h"

namespace fs = std::filesystem;

namespace galeria::ui {
namespace {

// No box may appear during a measurement: a warning or question is a fault.
class TInteracaoMuda : public TInteracao {
 public:
  // Each box the window tries to show during a run is counted here; verificar turns any count into
  // an error.
  void avisar(QWidget*, const std::vector<std::string>&) override { ++inesperadas; }
  // Answers "no" so that no question leads into further dialogs.
  TResposta perguntar(QWidget*, const TPergunta&) override {
    ++inesperadas;
    return TResposta::Nao;
  }
  // File choices give back "cancelled" without counting, so a command that asks for a file just
  // stops.
  std::optional<fs::path> escolherArquivoAbrir(QWidget*, const fs::path&) override {
    return std::nullopt;
  }
  std::optional<fs::path> escolherArquivoSalvar(QWidget*, const fs::path&) override {
    return std::nullopt;
  }
  std::optional<TCor> escolherCor(QWidget*, TCor) override {
    ++inesperadas;
    return std::nullopt;
  }
  std::optional<fs::path> escolherArquivoPdf(QWidget*, const fs::path&) override {
    ++inesperadas;
    return std::nullopt;
  }
  std::optional<fs::path> escolherArquivoFigura(QWidget*, const fs::path&,
                                                const std::string&) override {
    ++inesperadas;
    return std::nullopt;
  }
  std::optional<fs::path> escolherArquivoCsv(QWidget*, const fs::path&,
                                             const std::string&) override {
    ++inesperadas;
    return std::nullopt;
  }
  std::optional<fs::path> escolherFiguraBmp(QWidget*, const fs::path&) override {
    ++inesperadas;
    return std::nullopt;
  }
  int inesperadas = 0;
};

// Members are destroyed in reverse order of declaration, so the window goes before the interaction
// object it was given a pointer to.
struct TJanela {
  fs::path pasta = GALERIA_PASTA_INSTALACAO;
  TInteracaoMuda interacao;
  std::unique_ptr<TJanelaPrincipal> janela;
  TJanela() {
    janela =
        std::make_unique<TJanelaPrincipal>(pasta, lerConfiguracao(pasta).configuracao, &interacao);
    // Shown maximized so the panes have the sizes the drawing benchmarks assume.
    janela->showMaximized();
    // Runs the pending show and layout events before any measurement starts.
    QApplication::processEvents();
  }
  void voltar() { janela->janelaCalcular()->botaoVoltar()->click(); }
  // Called after the loop, so one box anywhere in the run fails the whole benchmark.
  void verificar(benchmark::State& estado) const {
    if (interacao.inesperadas) estado.SkipWithError("uma caixa apareceu");
  }
};

void abrirProjetoTipico(benchmark::State& estado) {
  TJanela j;
  const fs::path arquivo = caminhoInstalacao(j.pasta, pastaArquivos / "galeria1.gal");
  for (auto _ : estado) {
    // A failed open is reported, but the loop still clicks "Voltar".
    if (!j.janela->abrirProjeto(arquivo)) estado.SkipWithError("não abriu");
    j.voltar();
  }
  j.verificar(estado);
}

// Confirmed through the dialog's own button, alternating the span so that
// each confirmation rebuilds the mesh.
void confirmarGeometria(benchmark::State& estado) {
  TJanela j;
  TDialogoGeometria* d = j.janela->dialogoGeometria();
  bool alterna = false;
  for (auto _ : estado) {
    // Decimal comma, as typed into the box; alternating the value gives a real change each time.
    const QString bl = alterna ? QStringLiteral("3,20") : QStringLiteral("3,30");
    alterna = !alterna;
    // With zero delay the lambda runs the next time an event loop turns, which must happen while
    // the action below has the dialog up. The dialog is the timer's context, so if it is destroyed
    // first the lambda never runs.
    QTimer::singleShot(0, d, [d, bl] {
      d->caixa(TCaixaGeometria::bl)->setText(bl);
      d->findChild<QPushButton*>(QStringLiteral("Confirma"))->click();
    });
    j.janela->acao(TComando::Geometria)->trigger();
  }
  j.verificar(estado);
}

void calcularEVoltar(benchmark::State& estado) {
  TJanela j;
  // One confirmation of the default geometry, outside the timing, so that "Calcular" works on a
  // confirmed mesh.
  QTimer::singleShot(0, j.janela->dialogoGeometria(), [d = j.janela->dialogoGeometria()] {
    d->findChild<QPushButton*>(QStringLiteral("Confirma"))->click();
  });
  j.janela->acao(TComando::Geometria)->trigger();
  for (auto _ : estado) {
    j.janela->acao(TComando::Calcular)->trigger();
    j.voltar();
    // The next "Calcular" needs changed inputs; a chart-free way back.
    estado.PauseTiming();
    // Resets the results with the clock paused, so the next "Calcular" has work to do and the
    // reset costs nothing.
    j.janela->redefinirResultados();
    estado.ResumeTiming();
  }
  j.verificar(estado);
}

void trocarGrafico(benchmark::State& estado) {
  TJanela j;
  if (!j.janela->abrirProjeto(caminhoInstalacao(j.pasta, pastaArquivos / "galeria1.gal")))
    estado.SkipWithError("não abriu");
  j.voltar();
  bool alterna = false;
  for (auto _ : estado) {
    // Switching between two charts means every trigger really changes the state.
    j.janela->acao(alterna ? TComando::Momento : TComando::Deslocamentos)->trigger();
    alterna = !alterna;
    // Handles what the switch queued, so the redraw falls inside the timed iteration.
    QApplication::processEvents();
  }
  j.verificar(estado);
}

BENCHMARK(abrirProjetoTipico)->Unit(benchmark::kMillisecond);
BENCHMARK(confirmarGeometria)->Unit(benchmark::kMillisecond);
BENCHMARK(calcularEVoltar)->Unit(benchmark::kMillisecond);
BENCHMARK(trocarGrafico)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace galeria::ui

int main(int argc, char** argv) {
  // The platform plugin is chosen when QApplication is built, so the variable must be set before
  // it; a value already present is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // QApplication takes its own options out of argc and argv before the benchmark library reads
  // them.
  QApplication aplicacao(argc, argv);
  benchmark::Initialize(&argc, argv);
  // Any argument left over that neither Qt nor the library knows makes the program exit with 1.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
