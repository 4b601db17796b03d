#include "forms/estado_janela.h"

namespace galeria {

namespace {
std::string_view tituloIcamento(TGraficoIcamento g) {
  // The lifting charts carry the names of the main window's first four charts.
  return tituloGrafico(static_cast<TGrafico>(static_cast<int>(g)));
}
}  // namespace

TEstadoJanela::TEstadoJanela() { definirGrupo(TGrupoComando::SempreDisponivel, true); }

TEstadoPrincipal TEstadoJanela::estado() const {
  if (calculando_) return TEstadoPrincipal::Calculando;
  if (!geometriaConfirmada_) return TEstadoPrincipal::SemGeometria;
  if (habilitado(TComando::Custo)) return TEstadoPrincipal::ResultadosRevistos;
  if (habilitado(TComando::Deslocamentos)) return TEstadoPrincipal::Calculado;
  return TEstadoPrincipal::ProntoParaCalcular;
}

void TEstadoJanela::definirGrupo(TGrupoComando grupo, bool valor) {
  for (const auto& d : tabelaComandos())
    if (d.grupo == grupo) habilitado_[static_cast<std::size_t>(d.comando)] = valor;
}

void TEstadoJanela::retirarResultados() {
  // Chart buttons raised and disabled, with "Resumo" and the outputs.
  definirGrupo(TGrupoComando::Graficos, false);
  definirGrupo(TGrupoComando::Resumo, false);
  definirGrupo(TGrupoComando::Saidas, false);
  // Chart pane cleared, title emptied, side panels hidden.
  graficoAtivo_.reset();
  tituloGrafico_.clear();
  paineisLateraisVisiveis_ = false;
  // Check boxes and captions disabled; the value lines keep their text.
  carregamentosHabilitados_ = false;
  rotulosMaximosHabilitados_ = false;
  // The lifting charts of the installation dialog.
  icamento_ = TEstadoIcamento{};
}

void TEstadoJanela::redefinirResultados() {
  retirarResultados();
  habilitado_[static_cast<std::size_t>(TComando::Calcular)] = true;
}

void TEstadoJanela::aoConfirmarGeometria(bool alterou, bool malhaRefeita) {
  if (!alterou) return;
  if (malhaRefeita) secaoEMalhaDesenhadas_ = true;
  geometriaConfirmada_ = true;
  redefinirResultados();
  definirGrupo(TGrupoComando::Parametros, true);
  definirGrupo(TGrupoComando::Estudos, true);
}

void TEstadoJanela::aoConfirmarParametros(bool alterou) {
  if (alterou) redefinirResultados();
}

bool TEstadoJanela::iniciarCalculo() {
  if (!responde(TComando::Calcular)) return false;
  habilitado_[static_cast<std::size_t>(TComando::Calcular)] = false;
  calculando_ = true;
  janelaHabilitada_ = false;
  return true;
}

void TEstadoJanela::aoFecharProgresso(bool sucesso) {
  if (!calculando_) return;
  calculando_ = false;
  janelaHabilitada_ = true;
  if (!sucesso) {
    habilitado_[static_cast<std::size_t>(TComando::Calcular)] = true;
    return;
  }
  definirGrupo(TGrupoComando::Graficos, true);
  definirGrupo(TGrupoComando::Resumo, true);
  carregamentosHabilitados_ = true;
  selecionarGrafico(TGrafico::deslocamentos);
  icamento_.botoesHabilitados = true;
  icamento_.avisoSemResultados = false;
  selecionarGraficoIcamento(TGraficoIcamento::deslocamentos);
}

void TEstadoJanela::habilitarCustoRelatorio() {
  // Only the results dialog calls it, and it opens only on valid results.
  if (habilitado(TComando::Resumo)) definirGrupo(TGrupoComando::Saidas, true);
}

void TEstadoJanela::aoNovo() {
  geometriaConfirmada_ = false;
  definirGrupo(TGrupoComando::Parametros, false);
  definirGrupo(TGrupoComando::Estudos, false);
  secaoEMalhaDesenhadas_ = false;
  redefinirResultados();
  habilitado_[static_cast<std::size_t>(TComando::Calcular)] = false;
  mostrarCarregamento_ = {true, true, true};
}

void TEstadoJanela::aoAbrir() {
  geometriaConfirmada_ = true;
  // The results on show belong to the project being replaced: they go, so
  // that no chart of the opened project draws a run that stopped.
  retirarResultados();
  mostrarCarregamento_ = {true, true, true};
  secaoEMalhaDesenhadas_ = true;
  definirGrupo(TGrupoComando::Parametros, true);
  definirGrupo(TGrupoComando::Estudos, true);
  habilitado_[static_cast<std::size_t>(TComando::Calcular)] = false;
  calculando_ = true;
  janelaHabilitada_ = false;
}

bool TEstadoJanela::aoAplicarSecao() {
  if (!janelaHabilitada_ || !geometriaConfirmada_) return false;
  // A new geometry: the results withdrawn and the panes redrawn, as a
  // confirmed geometry dialog does; then the run, as "Calcular" does.
  aoConfirmarGeometria(true, true);
  return iniciarCalculo();
}

bool TEstadoJanela::selecionarGrafico(TGrafico g) {
  if (!responde(comandoDoGrafico(g))) return false;
  graficoAtivo_ = g;
  tituloGrafico_ = std::string(galeria::tituloGrafico(g));
  // The force charts draw member by member on the side panels.
  paineisLateraisVisiveis_ = g != TGrafico::deslocamentos;
  rotulosMaximosHabilitados_ = g == TGrafico::envoltoria;
  if (g != TGrafico::envoltoria) valoresMaximos_ = {};
  return true;
}

void TEstadoJanela::definirValoresMaximos(const std::array<std::string, 8>& valores) {
  valoresMaximos_ = valores;
}

bool TEstadoJanela::marcarCarregamento(int k, bool marcado) {
  if (k < 1 || k > 3 || !janelaHabilitada_ || !carregamentosHabilitados_) return false;
  mostrarCarregamento_[k - 1] = marcado;
  return graficoAtivo_.has_value();
}

bool TEstadoJanela::selecionarGraficoIcamento(TGraficoIcamento g) {
  if (!icamento_.botoesHabilitados) return false;
  icamento_.graficoAtivo = g;
  icamento_.titulo = std::string(tituloIcamento(g));
  icamento_.paineisVisiveis = g != TGraficoIcamento::deslocamentos;
  return true;
}

TLayoutJanela TEstadoJanela::aoAtivar(int largura, int altura) {
  alturaAreaDesenho_ = altura;
  return layoutJanela(largura, altura, alturaAreaDesenho_);
}

TLayoutJanela TEstadoJanela::aoRedimensionar(int largura, int altura) const {
  return layoutJanela(largura, altura, alturaAreaDesenho_);
}

}  // namespace galeria
