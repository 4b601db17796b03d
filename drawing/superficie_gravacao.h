#pragma once
// A surface that records what is drawn on it, for tests and benchmarks: each
// primitive with the pen in force, and a dump of one text line per primitive.
#include <string>
#include <vector>

#include "drawing/superficie.h"

namespace galeria {

enum class TTipoPrimitiva { preencher, caneta, linha, circulo, texto };

struct TPrimitiva {
  TTipoPrimitiva tipo = TTipoPrimitiva::linha;
  TPontoPx a, b;          // line ends, circle box corners, text corner (a)
  int larguraCaneta = 1;  // the pen in force (or set, for `caneta`)
  TCorRGB cor;            // pen colour, fill colour, or text colour
  std::string texto;
  TFonte fonte;
};

class TSuperficieGravacao : public Superficie {
 public:
  TSuperficieGravacao(int largura, int altura) : largura_(largura), altura_(altura) {}

  int largura() const override { return largura_; }
  int altura() const override { return altura_; }
  void preencher(TCorRGB fundo) override;
  void caneta(int largura, TCorRGB cor) override;
  void linha(TPontoPx de, TPontoPx ate) override;
  void circulo(TPontoPx canto1, TPontoPx canto2) override;
  void texto(TPontoPx topoEsquerdo, const std::string& texto, const TFonte& fonte) override;

  const std::vector<TPrimitiva>& primitivas() const { return primitivas_; }
  void esvaziar() { primitivas_.clear(); }

  // One line per primitive:
  //   preencher R,G,B | caneta W R,G,B | linha X1 Y1 X2 Y2 |
  //   circulo X1 Y1 X2 Y2 | texto X Y ALTURA normal|negrito R,G,B TEXTO
  std::vector<std::string> linhas() const;

 private:
  int largura_, altura_;
  int larguraCaneta_ = 1;
  TCorRGB corCaneta_;
  std::vector<TPrimitiva> primitivas_;
};

std::string descrever(const TPrimitiva& p);

}  // namespace galeria
