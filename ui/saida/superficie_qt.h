#pragma once
// The drawing surface of the program's pictures over a QPainter: the panes of
// the main window draw through it on their images, and the printer and the
// PDF writer can draw through it on theirs.
#include <QPainter>

#include "drawing/superficie.h"

namespace galeria::ui {

class TSuperficieQt : public Superficie {
 public:
  // Draws on `dispositivo` (an image, a printer) of the given size in pixels.
  TSuperficieQt(QPaintDevice& dispositivo, int largura, int altura);

  int largura() const override { return largura_; }
  int altura() const override { return altura_; }
  void preencher(TCorRGB fundo) override;
  void caneta(int largura, TCorRGB cor) override;
  void linha(TPontoPx de, TPontoPx ate) override;
  void circulo(TPontoPx canto1, TPontoPx canto2) override;
  void texto(TPontoPx topoEsquerdo, const std::string& texto, const TFonte& fonte) override;

 private:
  QPainter pintor_;
  int largura_, altura_;
};

}  // namespace galeria::ui
