// Shared drawing helpers of the picture generator: colours, fonts, labels
// with subscripts, arrows, dimension lines, soil and water fills, bar
// sections and leader lines. Every picture is drawn with these so that they
// share one technical style.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>

namespace galeria::figuras {

namespace cor {
inline const QColor fundo{255, 255, 255};
inline const QColor tinta{28, 28, 28};
inline const QColor cota{60, 60, 60};
inline const QColor concreto{214, 214, 214};
inline const QColor concretoCorte{236, 236, 236};
inline const QColor solo{236, 224, 200};
inline const QColor soloLinha{150, 112, 66};
inline const QColor aterro{246, 239, 224};
inline const QColor aterroPonto{170, 135, 88};
inline const QColor pavimento{95, 95, 95};
inline const QColor agua{206, 226, 250};
inline const QColor aguaLinha{30, 100, 205};
inline const QColor carga{170, 40, 32};
inline const QColor tela{25, 70, 190};
inline const QColor barra{200, 30, 30};
inline const QColor fadiga{30, 125, 45};
inline const QColor destaque{176, 32, 122};
inline const QColor titulo{20, 110, 40};
}  // namespace cor

// DejaVu fonts come with the setup; sizes in pixels keep every picture the
// same on every machine.
QFont fonte(double px, bool negrito = false, bool italico = false);
QFont fonteSerifa(double px, bool italico = true);

// A number with a decimal comma and a fixed count of decimals.
QString decimal(double valor, int casas);

// Labels: "_x" or "_{xy}" writes a subscript, "^x" or "^{xy}" a superscript,
// in the painter's current font and pen colour.
double larguraRotulo(const QPainter& p, const QString& texto);
// Writes the label so that its box stands at `ancora` as `alinhamento` says
// (left/centre/right, top/centre/bottom of the box). With `halo` the box is
// cleared to white first, for labels over hatching.
void rotulo(QPainter& p, QPointF ancora, const QString& texto,
            Qt::Alignment alinhamento = Qt::AlignCenter, bool halo = false);

// A line from `de` to `para` ending in a filled arrowhead at `para`.
void seta(QPainter& p, QPointF de, QPointF para, const QColor& c = cor::tinta, double ponta = 8,
          double largura = 1.5);
// Only the filled head, pointing along de → para, its tip at `para`.
void pontaSeta(QPainter& p, QPointF de, QPointF para, const QColor& c, double ponta);

// A dimension between the points a and b: extension lines, the dimension line
// shifted by `deslocamento` (pixels), arrows (outside when the span is short)
// and the label beside the line, on the side the shift points to.
void cota(QPainter& p, QPointF a, QPointF b, QPointF deslocamento, const QString& texto);

// Region filled with `fundo` and crossed by parallel lines.
void hachura(QPainter& p, const QPainterPath& regiao, const QColor& fundo, const QColor& linha,
             double passo = 9, double anguloGraus = 45);
// Natural ground: tan fill with diagonal hatching.
void soloNatural(QPainter& p, const QPainterPath& regiao);
// Compacted fill: light fill with staggered dots.
void aterro(QPainter& p, const QPainterPath& regiao);
// Water: blue fill with short wave strokes.
void agua(QPainter& p, const QPainterPath& regiao);

// A bar or wire cut across: filled circle with a dark rim.
void barraCortada(QPainter& p, QPointF centro, double raio, const QColor& c);
// A straight line in the given colour, width and pen style.
void linha(QPainter& p, QPointF a, QPointF b, const QColor& c, double largura = 1.5,
           Qt::PenStyle estilo = Qt::SolidLine);
// A leader from a label to the thing it names: a short dot at the target.
void chamada(QPainter& p, QPointF alvo, QPointF textoEm, const QString& texto,
             Qt::Alignment alinhamento, const QColor& c = cor::tinta);
// A circled number, as used to mark sections and locations.
void marcador(QPainter& p, QPointF centro, const QString& texto, const QColor& c = cor::tinta,
              double raio = 9);
// A zigzag break line between two points (a member drawn cut short).
void linhaInterrupcao(QPainter& p, QPointF a, QPointF b);

}  // namespace galeria::figuras
