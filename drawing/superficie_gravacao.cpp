/*
 * Records every drawing call as a TPrimitiva, in call order, and renders that record as text with
 * one line per primitive. caneta keeps the width and colour it is given, so each later linha and
 * circulo entry carries the pen in force. texto takes the current pen width but its colour from
 * the font. esvaziar empties the record but leaves the pen as it is.
 */
#include "drawing/superficie_gravacao.h"

#include <charconv>

namespace galeria {

namespace {

// Shortest text that reads back as the same double; never the process locale.
std::string numero(double v) {
  // With no format argument, to_chars writes the shortest text that reads back as the same value,
  // always with '.', e.g. 2.5 gives "2.5" and 3.0 gives "3". If the conversion reports an error,
  // the text is "?".
  char buffer[64];
  auto [fim, erro] = std::to_chars(buffer, buffer + sizeof buffer, v);
  return erro == std::errc() ? std::string(buffer, fim) : std::string("?");
}

// Each channel is written as a decimal integer, e.g. {255, 0, 0} gives "255,0,0".
std::string cor(TCorRGB c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// Writes the a corner first, then b, e.g. (1, 2) to (3.5, 4) gives "1 2 3.5 4".
std::string pontos(const TPrimitiva& p) {
  return numero(p.a.x) + " " + numero(p.a.y) + " " + numero(p.b.x) + " " + numero(p.b.y);
}

}  // namespace

void TSuperficieGravacao::preencher(TCorRGB fundo) {
  TPrimitiva p;
  p.tipo = TTipoPrimitiva::preencher;
  p.cor = fundo;
  primitivas_.push_back(std::move(p));
}

// The pen is stored before it is recorded, so the linha and circulo calls that follow carry it,
// and the dump still shows where the pen changed.
void TSuperficieGravacao::caneta(int largura, TCorRGB cor) {
  larguraCaneta_ = largura;
  corCaneta_ = cor;
  TPrimitiva p;
  p.tipo = TTipoPrimitiva::caneta;
  p.larguraCaneta = largura;
  p.cor = cor;
  primitivas_.push_back(std::move(p));
}

void TSuperficieGravacao::linha(TPontoPx de, TPontoPx ate) {
  // Aggregate order is tipo, a, b, larguraCaneta, cor, texto, fonte; a line has empty text and a
  // default font.
  primitivas_.push_back({TTipoPrimitiva::linha, de, ate, larguraCaneta_, corCaneta_, {}, {}});
}

void TSuperficieGravacao::circulo(TPontoPx canto1, TPontoPx canto2) {
  primitivas_.push_back(
      {TTipoPrimitiva::circulo, canto1, canto2, larguraCaneta_, corCaneta_, {}, {}});
}

void TSuperficieGravacao::texto(TPontoPx topoEsquerdo, const std::string& texto,
                                const TFonte& fonte) {
  // b repeats the text corner so that both points hold defined values; the colour comes from
  // fonte.cor, not from the pen.
  primitivas_.push_back(
      {TTipoPrimitiva::texto, topoEsquerdo, topoEsquerdo, larguraCaneta_, fonte.cor, texto, fonte});
}

std::string descrever(const TPrimitiva& p) {
  switch (p.tipo) {
    case TTipoPrimitiva::preencher:
      return "preencher " + cor(p.cor);
    case TTipoPrimitiva::caneta:
      return "caneta " + std::to_string(p.larguraCaneta) + " " + cor(p.cor);
    case TTipoPrimitiva::linha:
      return "linha " + pontos(p);
    case TTipoPrimitiva::circulo:
      return "circulo " + pontos(p);
    case TTipoPrimitiva::texto:
      // The text goes last, so it can hold blanks, e.g. "texto 10 20 12 negrito 0,0,0 Vão 1".
      return "texto " + numero(p.a.x) + " " + numero(p.a.y) + " " + std::to_string(p.fonte.altura) +
             " " + (p.fonte.estilo == TEstiloFonte::negrito ? "negrito " : "normal ") + cor(p.cor) +
             " " + p.texto;
  }
  // Reached only for a value outside the enumeration; it gives an empty line.
  return {};
}

std::vector<std::string> TSuperficieGravacao::linhas() const {
  std::vector<std::string> v;
  v.reserve(primitivas_.size());
  for (const TPrimitiva& p : primitivas_) v.push_back(descrever(p));
  return v;
}

}  // namespace galeria
