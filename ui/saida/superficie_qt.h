#pragma once
// The drawing surface of the program's pictures over a QPainter: the panes of
// the main window draw through it on their images, and the printer and the
// PDF writer can draw through it on theirs.
#include <QPainter>
#include <QRect>
#include <optional>

#include "drawing/superficie.h"

namespace galeria::ui {

class TSuperficieQt : public Superficie {
 public:
  // Draws on `dispositivo` (an image, a printer) of the given size in pixels.
  TSuperficieQt(QPaintDevice& dispositivo, int largura, int altura);
  // The rectangle `area` of a picture that `pintor` draws, clipped to it,
  // with its own origin and pen: several surfaces may share one painter
  // (a chart pane and its side panels in one image) and be drawn in turn.
  TSuperficieQt(QPainter& pintor, QRect area);

  int largura() const override { return largura_; }
  int altura() const override { return altura_; }
  void preencher(TCorRGB fundo) override;
  void caneta(int largura, TCorRGB cor) override;
  void linha(TPontoPx de, TPontoPx ate) override;
  void circulo(TPontoPx canto1, TPontoPx canto2) override;
  void texto(TPontoPx topoEsquerdo, const std::string& texto, const TFonte& fonte) override;

 private:
  // Puts this surface's origin, clip and pen on a shared painter.
  void preparar();

  std::optional<QPainter> proprio_;
  QPainter* pintor_;
  int largura_, altura_;
  QPoint origem_;
  bool compartilhado_ = false;
  QPen caneta_;
};

}  // namespace galeria::ui
