// The pictures of the program, one drawing function each, and the table that
// names them with their file name and size. Each function draws on a white
// image of the size given in the table.
#pragma once

#include <QImage>
#include <QPainter>
#include <QSizeF>
#include <vector>

namespace galeria::figuras {

using TDesenho = void (*)(QPainter&, QSizeF);

struct TFigura {
  const char* nome;  // file name in "Figuras", spelled as the program asks for it
  int largura;
  int altura;
  TDesenho desenhar;
};

const std::vector<TFigura>& catalogoFiguras();
// The picture drawn on a white image of its size.
QImage desenharFigura(const TFigura& figura);

// Geometry dialog, results dialog and report: the cross-section.
void desenharSecaoConstante(QPainter& p, QSizeF t);
void desenharSecaoVariavel(QPainter& p, QSizeF t);
void desenharSecoesVerificacao(QPainter& p, QSizeF t);
void desenharLocaisArmadura(QPainter& p, QSizeF t);

// Installation, installation type and handling.
void desenharVala(QPainter& p, QSizeF t);
void desenharProjecaoPositiva(QPainter& p, QSizeF t);
void desenharIcamento(QPainter& p, QSizeF t);

// Surcharge.
void desenharRodoviario(QPainter& p, QSizeF t);
void desenharDistribuida(QPainter& p, QSizeF t);
void desenharParcial(QPainter& p, QSizeF t);
void desenharNula(QPainter& p, QSizeF t);

// Reinforcement.
void desenharEsquemaArmacao(QPainter& p, QSizeF t);
void desenharDetalhamento(QPainter& p, QSizeF t);
void desenharDobras(QPainter& p, QSizeF t);

// Shear.
void desenharEstribos(QPainter& p, QSizeF t);
void desenharCortanteMisula(QPainter& p, QSizeF t);
void desenharCortanteParede(QPainter& p, QSizeF t);
void desenharCortanteNenhum(QPainter& p, QSizeF t);

// Flexural and crack-width design in the report.
void desenharFlexoCompressao(QPainter& p, QSizeF t);
void desenharEquacoesFlexao(QPainter& p, QSizeF t);
void desenharEquacoesFissuracao(QPainter& p, QSizeF t);
void desenharAreaEnvolvimento(QPainter& p, QSizeF t);

// Start-up screen and manufacturer logo.
void desenharMarcaOrvel(QPainter& p, QSizeF t);
void desenharMarcaSindar(QPainter& p, QSizeF t);
void desenharAduela(QPainter& p, QSizeF t);
void desenharLogotipoFabricante(QPainter& p, QSizeF t);
void desenharLogotipoBranco(QPainter& p, QSizeF t);

}  // namespace galeria::figuras
