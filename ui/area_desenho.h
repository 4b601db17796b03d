#pragma once
// The drawing area of the main window (everything below the tool bar): the
// section and mesh panes above; below, the load-arrangement column, the chart
// pane with its title line and four side panels, and the maximum-moment
// column. Placed by the layout rule, never by Qt's layouts.
#include <QWidget>
#include <array>

#include "forms/estado_janela.h"
#include "forms/figuras.h"
#include "forms/layout_janela.h"
#include "project/cores.h"

class QAction;
class QCheckBox;
class QFrame;
class QLabel;

namespace galeria::ui {

class TPainel;

class TAreaDesenho : public QWidget {
  Q_OBJECT
 public:
  explicit TAreaDesenho(QWidget* pai = nullptr);

  void aplicarLayout(const TLayoutJanela& layout);
  // Enabled states, texts and visibility as the window's state says; panes
  // the state holds cleared are cleared.
  void aplicarEstado(const TEstadoJanela& estado);
  void aplicarCores(const TCores& cores);

  TPainel* painelSecao() const { return secao_; }
  TPainel* painelMalha() const { return malha_; }
  TPainel* painelGrafico() const { return grafico_; }
  // The drawing surface inside a side panel's bevel.
  TPainel* painelLateral(TPainelLateral p) const { return superficies_[static_cast<size_t>(p)]; }
  QFrame* molduraLateral(TPainelLateral p) const { return molduras_[static_cast<size_t>(p)]; }
  QCheckBox* caixaCarregamento(int k) const { return carregamentos_[static_cast<size_t>(k - 1)]; }
  QLabel* tituloGrafico() const { return titulo_; }
  // The pane of a picture, and the "Salvar figura..." item of its context
  // menu (the chart pane's covers its side panels and title line).
  TPainel* painelFigura(TPainelFigura p) const;
  QAction* acaoSalvarFigura(TPainelFigura p) const { return acoesFigura_[static_cast<size_t>(p)]; }

 signals:
  // A load-arrangement check box changed by the person, k = 1..3.
  void carregamentoAlterado(int k, bool marcado);
  // The area changed size: the layout rule runs.
  void redimensionada();
  // "Salvar figura..." chosen in a pane's context menu.
  void salvarFiguraPedida(TPainelFigura p);

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;

 private:
  void montarColunaCarregamentos();
  void montarGrafico();
  void montarColunaMaximos();
  void montarMenusFigura();

  TPainel* secao_;
  TPainel* malha_;
  QWidget* colunaCarregamentos_;
  QFrame* caixaCarregamentos_;
  QLabel* rotuloGraficos_;
  QLabel* rotuloCarregamentos_;
  std::array<QCheckBox*, 3> carregamentos_{};
  TPainel* grafico_;
  QLabel* titulo_;
  std::array<QFrame*, 4> molduras_{};
  std::array<TPainel*, 4> superficies_{};
  QWidget* colunaMaximos_;
  QFrame* caixaMaximos_;
  std::array<QLabel*, 5> rotulosMaximos_{};  // the title and the four captions
  std::array<QLabel*, 8> valoresMaximos_{};
  std::array<QAction*, 3> acoesFigura_{};  // indexed by TPainelFigura
};

}  // namespace galeria::ui
