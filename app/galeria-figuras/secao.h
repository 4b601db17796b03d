// The culvert cross-section as the pictures draw it: a schematic geometry in
// centimetres (thicknesses exaggerated so that they read at picture size),
// its placement on the picture and its outline.
#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

namespace galeria::figuras {

// Clear span and height, slab and wall thicknesses, haunch legs (cm).
struct TSecaoDesenho {
  double bl = 300, hl = 200;
  double hc = 30, hp = 30, hb = 30;
  double mhc = 40, mvc = 40, mhb = 40, mvb = 40;
  double largura() const { return bl + 2 * hp; }
  double altura() const { return hb + hl + hc; }
};

// Section coordinates (cm, origin at the outer bottom-left corner, y up)
// to picture pixels.
struct TMapa {
  QPointF origem;
  double escala = 1;
  QPointF operator()(double x, double y) const {
    return {origem.x() + x * escala, origem.y() - y * escala};
  }
  double px(double cm) const { return cm * escala; }
};

// The largest mapping that fits the section into `area`, centred.
TMapa encaixar(const TSecaoDesenho& s, const QRectF& area);

QRectF retanguloExterno(const TSecaoDesenho& s, const TMapa& m);
// The cell with its four haunches, counter-clockwise from the bottom-left.
QPolygonF poligonoInterno(const TSecaoDesenho& s, const TMapa& m);
// Concrete of the ring: the outer rectangle less the cell.
QPainterPath contornoSecao(const TSecaoDesenho& s, const TMapa& m);

// Concrete filled and outlined.
void desenharSecao(QPainter& p, const TSecaoDesenho& s, const TMapa& m);
// A culvert of the given width in pixels standing with the middle of its base
// at `centroBase`; returns the mapping used, for marks drawn on it.
TMapa desenharGaleria(QPainter& p, QPointF centroBase, double largura,
                      const TSecaoDesenho& s = TSecaoDesenho{});
// The frame's centre line, dashed.
void desenharEixo(QPainter& p, const TSecaoDesenho& s, const TMapa& m);
// A line parallel to the faces at `recuo` pixels inside the concrete:
// positive along the outer face, negative along the inner face (with the
// haunches), for reinforcement drawn all round the ring.
QPolygonF linhaParalela(const TSecaoDesenho& s, const TMapa& m, double recuo);

}  // namespace galeria::figuras
