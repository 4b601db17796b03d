#pragma once
// The main window: tool bar and menus built from the command table, the
// drawing area, and one short handler per command that opens a dialog, takes
// its data and calls one operation of the document. Which commands respond is
// the window controller's business (forms/estado_janela.h); this window only
// applies its state to the widgets after each step.
#include <QMainWindow>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/documento.h"
#include "document/secao_economica.h"
#include "forms/comandos.h"
#include "forms/estado_instalacao.h"
#include "forms/estado_janela.h"
#include "report/relatorio.h"
#include "forms/figuras.h"

class QAction;
class QToolBar;
class QToolButton;

namespace galeria::ui {

class TAreaDesenho;
class TDialogoCores;
class TDialogoCusto;
class TDialogoGeometria;
class TDialogoResultados;
class TDialogoInstalacao;
// Surcharge, reinforcement, criteria, site, client, manufacturer, mesh catalogue.
class TDialogoSobrecarga;
class TDialogoArmadura;
class TDialogoCriterio;
class TDialogoTextos;
class TDialogoFabricante;
class TDialogoTelas;
class TInteracao;
class TJanelaCalcular;

class TJanelaPrincipal : public QMainWindow {
  Q_OBJECT
 public:
  // `interacao` answers the boxes and file dialogs (the real ones when null).
  TJanelaPrincipal(std::filesystem::path pastaPrograma, TConfiguracao configuracao,
                   TInteracao* interacao = nullptr);
  ~TJanelaPrincipal() override;

  // ---- what the handlers do, callable by tests and by the start-up ----
  // "Abrir" on a chosen file: read, calculate with the progress window,
  // restore the stored choice. A refused file shows its message and leaves
  // the project as it was. False when refused.
  bool abrirProjeto(const std::filesystem::path& caminho);
  // "Salvar" to a chosen file; false (and the message shown) on failure.
  bool salvarProjeto(const std::filesystem::path& caminho);
  // Withdraws the result views and offers "Calcular" again.
  void redefinirResultados();
  // Called when the progress window is closed by "Voltar" or Alt+F4.
  void aoFecharProgresso(bool sucesso);
  // The first activation records the drawing-area height; both lay out.
  void layout();
  // Messages of the start-up (a configuration file that fell back to defaults).
  void avisarMensagens(const std::vector<std::string>& mensagens);

  // ---- for tests and screenshots ----
  const TDocumento& documento() const { return documento_; }
  const TEstadoJanela& estado() const { return estado_; }
  QAction* acao(TComando c) const { return acoes_[static_cast<size_t>(c)]; }
  QToolButton* botao(TComando c) const;
  TAreaDesenho* areaDesenho() const { return area_; }
  TJanelaCalcular* janelaCalcular() const { return progresso_.get(); }
  TDialogoGeometria* dialogoGeometria() const { return geometria_; }
  TDialogoCores* dialogoCores() const { return cores_; }
  // Surcharge, reinforcement, criteria, site, client, manufacturer, mesh catalogue.
  TDialogoSobrecarga* dialogoSobrecarga() const { return sobrecarga_; }
  TDialogoArmadura* dialogoArmadura() const { return armadura_; }
  TDialogoCriterio* dialogoCriterio() const { return criterio_; }
  TDialogoTextos* dialogoObra() const { return obra_; }
  TDialogoTextos* dialogoCliente() const { return cliente_; }
  TDialogoFabricante* dialogoFabricante() const { return fabricante_; }
  TDialogoTelas* dialogoTelas() const { return telas_; }
  const std::filesystem::path& pastaPrograma() const { return pastaPrograma_; }

  // ---- calculation report (janela_principal_relatorio.cpp) ----
  // "Relatório": the modal preview of the report of the current results,
  // each painting generated afresh; nothing without a complete calculation.
  void abrirRelatorio();
  // The report as last generated (the preview, a print, an export).
  const std::optional<TRelatorio>& ultimoRelatorio() const { return relatorioAnterior_; }

 protected:
  void closeEvent(QCloseEvent* evento) override;
  void changeEvent(QEvent* evento) override;

 private:
  // Construction.
  void criarAcoes();
  void criarBarraEMenus();
  // Puts the controller's state on the widgets.
  void aplicarEstado();
  // The pictures of the panes; drawn by the drawing layer when it is present.
  void tracarSecaoEMalha();
  void tracarGraficoAtivo();
  // The end of a run ("Calcular" or "Abrir"): the banner and "Voltar".
  void concluirProgresso();

  // Command handlers.
  void executar(TComando c);
  void novo();
  void abrir();
  void salvar();
  void geometria();
  void cores();
  void calcular();
  void grafico(TGrafico g);
  void calculadora();
  void autores();
  void carregamentoAlterado(int k, bool marcado);

  // Design studies: "Tabela de Aterros" and "Seção Econômica"
  // (janela_principal_estudos.cpp).
  void tabelaAterros();
  void secaoEconomica();
  // A priced copy of the project for a study; none (the warning shown) when
  // the installation's prices are refused.
  std::optional<TDocumento> documentoDoEstudo();
  // "Aplicar" of the least-cost window: the section put into the project
  // and calculated as "Calcular" does, with the progress window.
  void aplicarSecaoEconomica(const TSecaoEconomica& secao);

 public:
  // ---- saving pictures (ui/janela_principal_figura.cpp) ----
  // "Salvar figura..." of a pane: the file dialog, then salvarFigura.
  void pedirFigura(TPainelFigura painel);
  // Writes the picture the pane shows, at the pane's size and with the
  // arrangements ticked; false (and the message shown) on failure or when
  // the pane shows nothing.
  bool salvarFigura(TPainelFigura painel, const std::filesystem::path& caminho);

 private:
  // Surcharge, reinforcement, criteria, site, client, manufacturer and mesh
  // catalogue dialogs (janela_principal_dialogos.cpp).
  void criarDialogosDados();
  void sobrecarga();
  void armadura();
  void criterio();
  void obra();
  void cliente();
  void fabricante();
  void cadastro();

  // The unsaved-changes question before the project is replaced or the
  // program ends; false when the person chose to stay.
  bool podeDescartarProjeto();
  std::filesystem::path pastaProjetos() const;
  void mostrarMensagem(const std::string& texto);

  std::filesystem::path pastaPrograma_;
  TDocumento documento_;
  TEstadoJanela estado_;
  std::unique_ptr<TInteracao> interacaoPropria_;
  TInteracao& interacao_;

  std::array<QAction*, nComandos> acoes_{};
  QToolBar* barra_ = nullptr;
  TAreaDesenho* area_ = nullptr;
  TDialogoGeometria* geometria_ = nullptr;
  TDialogoCores* cores_ = nullptr;
  // Surcharge, reinforcement, criteria, site, client, manufacturer, mesh catalogue.
  TDialogoSobrecarga* sobrecarga_ = nullptr;
  TDialogoArmadura* armadura_ = nullptr;
  TDialogoCriterio* criterio_ = nullptr;
  TDialogoTextos* obra_ = nullptr;
  TDialogoTextos* cliente_ = nullptr;
  TDialogoFabricante* fabricante_ = nullptr;
  TDialogoTelas* telas_ = nullptr;
  std::unique_ptr<TJanelaCalcular> progresso_;
  std::vector<std::string> avisosAbertura_;  // told when the progress window closes

  // ---- results and cost (janela_principal_resultados.cpp) ----
 public:
  // "Custo" and "Relatório" become available: the results dialog was
  // confirmed, or a bar choice changed in it.
  void habilitarCustoRelatorio();
  TDialogoResultados* dialogoResultados() const { return resultados_; }
  TDialogoCusto* dialogoCusto() const { return custo_; }

 private:
  void criarDialogosResultados();
  void resumo();
  void custo();
  TDialogoResultados* resultados_ = nullptr;
  TDialogoCusto* custo_ = nullptr;

  // Calculation report: the last generation, whose title and cost lines a
  // generation with empty fields or refused prices keeps.
  std::optional<TRelatorio> relatorioAnterior_;
  // ---- installation and handling, installation type (janela_principal_instalacao.cpp) ----
 public:
  TDialogoInstalacao* dialogoInstalacao() const { return instalacao_; }
  const TEstadoDialogosInstalacao& estadoDialogosInstalacao() const { return estadoInstalacao_; }

 private:
  void criarDialogoInstalacao();
  void instalacao();
  void graficoIcamento(TGraficoIcamento g);
  // The lifting-chart group of the installation dialog as the state says.
  void aplicarEstadoIcamento();
  // The lifting chart on show in the installation dialog, drawn again.
  void tracarIcamento();
  TDialogoInstalacao* instalacao_ = nullptr;
  // The arching decision and the remembered text of the installation type.
  TEstadoDialogosInstalacao estadoInstalacao_;
};

}  // namespace galeria::ui
