#pragma once
// The drawing surface every picture of the program is drawn on: a rectangle
// of W × H pixels, origin at its top-left corner, x to the right, y downward.
// The screen, an image file, the printer and the tests each supply one.
#include <cstdint>
#include <string>

namespace galeria {

struct TCorRGB {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const TCorRGB&) const = default;
};

// A point in pixels. Pictures round what they compute to whole pixels, but
// the surface takes doubles so that a scaled printer surface loses nothing.
struct TPontoPx {
  double x = 0, y = 0;
  bool operator==(const TPontoPx&) const = default;
};

enum class TEstiloFonte { normal, negrito };

struct TFonte {
  int altura = 10;  // pixels
  TEstiloFonte estilo = TEstiloFonte::normal;
  TCorRGB cor;
  bool operator==(const TFonte&) const = default;
};

class Superficie {
 public:
  virtual ~Superficie() = default;

  virtual int largura() const = 0;
  virtual int altura() const = 0;

  // Fills the whole surface with the given background colour.
  virtual void preencher(TCorRGB fundo) = 0;
  // The pen of the lines and circles that follow: width in pixels and colour.
  virtual void caneta(int largura, TCorRGB cor) = 0;
  virtual void linha(TPontoPx de, TPontoPx ate) = 0;
  // Circle outline, never filled, inscribed in the box of the two corners.
  virtual void circulo(TPontoPx canto1, TPontoPx canto2) = 0;
  // Text (UTF-8) with its top-left corner at `topoEsquerdo`, background left as it is.
  virtual void texto(TPontoPx topoEsquerdo, const std::string& texto, const TFonte& fonte) = 0;
};

}  // namespace galeria
