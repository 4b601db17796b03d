#pragma once
// The group "Graficos da Posição de Içamento" of the installation dialog:
// four chart buttons held down as a radio group, the chart title line, the
// lifting chart pane with its four side panels, and the notice shown until
// a calculation has succeeded. Which button is down and what is shown is the
// main window's state (forms/estado_janela.h, TEstadoIcamento); the charts
// are drawn by the drawing layer on the panes' images.
#include <QGroupBox>
#include <array>

#include "analysis/modelo.h"
#include "forms/estado_janela.h"
#include "forms/layout_janela.h"
#include "project/cores.h"

class QFrame;
class QLabel;
class QToolButton;

namespace galeria::ui {

class TPainel;

class TGrupoIcamento : public QGroupBox {
  Q_OBJECT
 public:
  explicit TGrupoIcamento(QWidget* pai = nullptr);

  // Buttons, title, side panels and notice as the state says; the panes are
  // cleared when no chart is on show.
  void aplicarEstado(const TEstadoIcamento& e);
  // Backgrounds of the pane, the side panels and the title line, title text.
  void aplicarCores(const TCores& cores);
  // Draws the chart whose button is down from the lifting case of `m`.
  void desenhar(const TEstadoIcamento& e, const TModeloEF& m, const TCores& cores);

  QToolButton* botao(TGraficoIcamento g) const { return botoes_[static_cast<size_t>(g)]; }
  TPainel* painel() const { return painel_; }
  QFrame* molduraLateral(TPainelLateral p) const { return molduras_[static_cast<size_t>(p)]; }
  TPainel* painelLateral(TPainelLateral p) const { return superficies_[static_cast<size_t>(p)]; }
  QLabel* titulo() const { return titulo_; }
  QLabel* aviso() const { return aviso_; }

 signals:
  // A chart button pressed by the person.
  void graficoPedido(TGraficoIcamento g);

 private:
  void montarPainel();

  std::array<QToolButton*, 4> botoes_{};
  QLabel* titulo_;
  TPainel* painel_;
  std::array<QFrame*, 4> molduras_{};
  std::array<TPainel*, 4> superficies_{};
  QLabel* aviso_;
};

}  // namespace galeria::ui
