#pragma once
// The workflow of the main window without widgets: which commands respond in
// each state (no geometry, ready to calculate, calculating, calculated,
// results reviewed), which chart is on show, what the panes and the side
// panels hold, the load-arrangement switches, and the lifting charts of the
// installation dialog, which follow the same results. The Qt window applies
// this state to its controls after each call.
#include <array>
#include <optional>
#include <string>

#include "forms/comandos.h"
#include "forms/layout_janela.h"

namespace galeria {

enum class TEstadoPrincipal {
  SemGeometria,
  ProntoParaCalcular,
  Calculando,
  Calculado,
  ResultadosRevistos,
};

// The group "Graficos da Posição de Içamento" of the installation dialog.
struct TEstadoIcamento {
  bool botoesHabilitados = false;
  std::optional<TGraficoIcamento> graficoAtivo;  // the button held down; none: pane cleared
  std::string titulo;
  bool paineisVisiveis = false;
  bool avisoSemResultados = true;  // "Ainda não foram gerados os resultados"

  bool operator==(const TEstadoIcamento&) const = default;
};

inline constexpr const char* avisoSemResultadosIcamento = "Ainda não foram gerados os resultados";

class TEstadoJanela {
 public:
  // Start: no geometry, the three switches on.
  TEstadoJanela();

  // ---- what the window shows ----
  TEstadoPrincipal estado() const;
  // The command's own enabled flag (tool button and menu item alike).
  bool habilitado(TComando c) const { return habilitado_[static_cast<std::size_t>(c)]; }
  // Whether the command answers now: enabled and the window not disabled by a run.
  bool responde(TComando c) const { return janelaHabilitada_ && habilitado(c); }
  bool janelaHabilitada() const { return janelaHabilitada_; }
  bool geometriaConfirmada() const { return geometriaConfirmada_; }

  // Section and mesh panes drawn (otherwise cleared).
  bool secaoEMalhaDesenhadas() const { return secaoEMalhaDesenhadas_; }
  // The chart whose button is down and which the chart pane shows; none: cleared.
  std::optional<TGrafico> graficoAtivo() const { return graficoAtivo_; }
  const std::string& tituloGrafico() const { return tituloGrafico_; }
  bool paineisLateraisVisiveis() const { return paineisLateraisVisiveis_; }

  // The three check boxes with the labels "Gráficos" and "Carregamentos".
  bool carregamentosHabilitados() const { return carregamentosHabilitados_; }
  // mostrarCarregamento[k], k = 1 "Vmax e Hmin", 2 "Vmin e Hmax", 3 "Vmax e Hmax".
  bool mostrarCarregamento(int k) const { return mostrarCarregamento_[k - 1]; }
  // The title "Esforços Máximos" and the captions "Base", "Flanco Direito",
  // "Coroamento", "Flanco Esquerdo": enabled only while the envelope is on show.
  bool rotulosMaximosHabilitados() const { return rotulosMaximosHabilitados_; }
  // The eight value lines: base, right wall, crown, left wall, each external then internal.
  const std::array<std::string, 8>& valoresMaximos() const { return valoresMaximos_; }

  const TEstadoIcamento& icamento() const { return icamento_; }

  // ---- transitions ----
  // The geometry dialog closed by a confirmation: `alterou` and `malhaRefeita`
  // as its rules decided. A confirmation without a change keeps the state.
  void aoConfirmarGeometria(bool alterou, bool malhaRefeita);
  // The installation, surcharge, reinforcement or criteria dialog confirmed.
  void aoConfirmarParametros(bool alterou);
  // "Calcular": false (and nothing changes) when the command does not respond.
  bool iniciarCalculo();
  // The progress window closed by "Voltar" or Alt+F4 after a run.
  void aoFecharProgresso(bool sucesso);
  // The results dialog confirmed, or a bar choice changed in it.
  void habilitarCustoRelatorio();
  // "Novo" carried out by the document.
  void aoNovo();
  // "Abrir": the file was read; its section and mesh are drawn and its
  // calculation runs (the progress window then closes through aoFecharProgresso).
  void aoAbrir();
  // Withdraws the result views and offers "Calcular" again.
  void redefinirResultados();
  // "Aplicar" of the least-cost section: its thicknesses are a new geometry
  // (results withdrawn, section and mesh redrawn) and the project is
  // calculated at once; the progress window then closes through
  // aoFecharProgresso. False (and nothing changes) without a confirmed
  // geometry or while the window is disabled.
  bool aoAplicarSecao();

  // A chart button: it goes down and the others up. False when it does not
  // respond. The caller then draws the chart (and, for the envelope, hands
  // the value lines to definirValoresMaximos).
  bool selecionarGrafico(TGrafico g);
  void definirValoresMaximos(const std::array<std::string, 8>& valores);
  // A load-arrangement check box, k = 1..3. True when the chart on show must
  // be drawn again (atualizarGraficoAtivo); false when the box did not respond.
  bool marcarCarregamento(int k, bool marcado);
  // A lifting-chart button of the installation dialog.
  bool selecionarGraficoIcamento(TGraficoIcamento g);

  // ---- layout ----
  // Activation records the drawing-area height, then lays out.
  TLayoutJanela aoAtivar(int largura, int altura);
  TLayoutJanela aoRedimensionar(int largura, int altura) const;
  int alturaAreaDesenho() const { return alturaAreaDesenho_; }

 private:
  void definirGrupo(TGrupoComando grupo, bool valor);
  void retirarResultados();  // the window's part of redefinirResultados, without "Calcular"

  std::array<bool, nComandos> habilitado_{};
  bool janelaHabilitada_ = true;
  bool calculando_ = false;
  bool geometriaConfirmada_ = false;
  bool secaoEMalhaDesenhadas_ = false;
  std::optional<TGrafico> graficoAtivo_;
  std::string tituloGrafico_;
  bool paineisLateraisVisiveis_ = false;
  bool carregamentosHabilitados_ = false;
  std::array<bool, 3> mostrarCarregamento_{true, true, true};
  bool rotulosMaximosHabilitados_ = false;
  std::array<std::string, 8> valoresMaximos_;
  TEstadoIcamento icamento_;
  int alturaAreaDesenho_ = 0;
};

}  // namespace galeria
