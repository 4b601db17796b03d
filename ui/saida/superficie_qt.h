#pragma once
// The drawing surface of the program's pictures over a QPainter: the panes of
// the main window draw through it on their images, and the report draws its
// diagrams through it on the printer's and the PDF writer's pages.
#include <QPainter>
#include <QTransform>
#include <QRect>
#include <optional>

#include "drawing/superficie.h"

namespace galeria::ui {

class TSuperficieQt : public Superficie {
 public:
  // Draws on `dispositivo` (an image) of the given size in pixels, with a
  // painter of its own.
  TSuperficieQt(QPaintDevice& dispositivo, int largura, int altura);
  // Draws through a painter already active on a page: `posicao` maps the
  // surface's pixels into its box on the page, and the drawing is clipped to
  // the box. Several such surfaces may share one painter at a time (the four
  // member panels of a force chart): each puts back its own transform, clip
  // and pen before it draws.
  TSuperficieQt(QPainter& pintor, int largura, int altura, const QTransform& posicao);
  // The rectangle `area` of a picture that `pintor` draws, clipped to it,
  // with its own origin and pen (a chart pane and its side panels in one
  // image).
  TSuperficieQt(QPainter& pintor, QRect area);

  int largura() const override { return largura_; }
  int altura() const override { return altura_; }
  void preencher(TCorRGB fundo) override;
  void caneta(int largura, TCorRGB cor) override;
  void linha(TPontoPx de, TPontoPx ate) override;
  void circulo(TPontoPx canto1, TPontoPx canto2) override;
  void texto(TPontoPx topoEsquerdo, const std::string& texto, const TFonte& fonte) override;

 private:
  // The painter set for this surface (transform, clip, pen), then returned.
  QPainter& ativar();

  std::optional<QPainter> proprio_;
  QPainter& pintor_;
  int largura_, altura_;
  QTransform posicao_;
  bool recortar_ = false;
  QPen caneta_;
};

}  // namespace galeria::ui
