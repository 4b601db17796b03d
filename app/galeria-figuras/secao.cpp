/*
 * Turns the schematic section in centimetres into picture geometry and draws it. A TMapa, either
 * fitted to a box or chosen from a pixel width, maps section points with y up to pixels. From it
 * come the outer rectangle and the eight-sided cell with its haunches, which are combined into an
 * odd-even ring path and filled. The outline functions all take the same section and mapping, so
 * their results line up. `linhaParalela` derives lines offset from the outer or inner faces for
 * drawing reinforcement.
 */
#include "secao.h"

#include <QLineF>
#include <algorithm>
#include <cmath>

#include "traco.h"

namespace galeria::figuras {

TMapa encaixar(const TSecaoDesenho& s, const QRectF& area) {
  // The scale is the smaller of the two ratios, so the whole section fits. For a 400 × 300 cm
  // section in a 100 × 100 px box, the scale is min(0.25, 0.333) = 0.25.
  const double escala = std::min(area.width() / s.largura(), area.height() / s.altura());
  const double sobraX = area.width() - s.largura() * escala;
  const double sobraY = area.height() - s.altura() * escala;
  // The leftover space is split equally on each side. In the example above, the 25 px spare height
  // raises the origin 12.5 px above the box bottom.
  return {QPointF(area.left() + sobraX / 2, area.bottom() - sobraY / 2), escala};
}

QRectF retanguloExterno(const TSecaoDesenho& s, const TMapa& m) {
  // Section top-left (0, height) and bottom-right (width, 0) become the pixel corners, since the
  // mapping flips y.
  return QRectF(m(0, s.altura()), m(s.largura(), 0));
}

QPolygonF poligonoInterno(const TSecaoDesenho& s, const TMapa& m) {
  const double x0 = s.hp, x1 = s.hp + s.bl, y0 = s.hb, y1 = s.hb + s.hl;
  // The bottom haunch legs (mhb across, mvb up) and the top ones (mhc, mvc) cut the cell's
  // corners.
  return QPolygonF({m(x0 + s.mhb, y0), m(x1 - s.mhb, y0), m(x1, y0 + s.mvb), m(x1, y1 - s.mvc),
                    m(x1 - s.mhc, y1), m(x0 + s.mhc, y1), m(x0, y1 - s.mvc), m(x0, y0 + s.mvb)});
}

QPainterPath contornoSecao(const TSecaoDesenho& s, const TMapa& m) {
  QPainterPath caminho;
  // With odd-even filling, the cell added inside the rectangle becomes a hole.
  caminho.setFillRule(Qt::OddEvenFill);
  caminho.addRect(retanguloExterno(s, m));
  QPolygonF cela = poligonoInterno(s, m);
  // The first vertex is repeated so the added polygon is closed.
  cela.append(cela.first());
  caminho.addPolygon(cela);
  return caminho;
}

void desenharSecao(QPainter& p, const TSecaoDesenho& s, const TMapa& m) {
  p.save();
  p.setPen(QPen(cor::tinta, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(cor::concreto);
  p.drawPath(contornoSecao(s, m));
  p.restore();
}

TMapa desenharGaleria(QPainter& p, QPointF centroBase, double largura, const TSecaoDesenho& s) {
  // The scale comes from the requested pixel width. The origin is the bottom-left corner, half a
  // width to the left of the base centre.
  const double escala = largura / s.largura();
  const TMapa m{centroBase - QPointF(largura / 2, 0), escala};
  desenharSecao(p, s, m);
  return m;
}

void desenharEixo(QPainter& p, const TSecaoDesenho& s, const TMapa& m) {
  // The rectangle passes through the middle of each wall and slab thickness.
  const double x0 = s.hp / 2, x1 = s.largura() - s.hp / 2;
  const double y0 = s.hb / 2, y1 = s.altura() - s.hc / 2;
  p.save();
  p.setPen(QPen(cor::cota, 1, Qt::DashDotLine));
  p.setBrush(Qt::NoBrush);
  p.drawPolygon(QPolygonF({m(x0, y0), m(x1, y0), m(x1, y1), m(x0, y1)}));
  p.restore();
}

namespace {

// A convex polygon with each edge moved `d` pixels away from its centre
// (inward when d is negative); corners at the meeting of the moved edges.
QPolygonF deslocarPoligono(const QPolygonF& original, double d) {
  QPolygonF pol;
  for (const QPointF& pt : original)
    if (pol.isEmpty() || QLineF(pol.last(), pt).length() > 1e-6) pol.append(pt);
  // A final point repeating the first is removed, so the closing edge is not counted twice.
  if (pol.size() > 1 && QLineF(pol.first(), pol.last()).length() <= 1e-6) pol.removeLast();
  // The average of the vertices is used only to orient each normal away from the inside. That is
  // sound for a convex polygon.
  QPointF centro(0, 0);
  for (const QPointF& pt : pol) centro += pt;
  centro /= static_cast<double>(pol.size());
  const qsizetype n = pol.size();
  QVector<QLineF> lados;
  for (qsizetype i = 0; i < n; ++i) {
    const QPointF a = pol[i], b = pol[(i + 1) % n];
    const QLineF l(a, b);
    QPointF normal(-(b.y() - a.y()) / l.length(), (b.x() - a.x()) / l.length());
    // The normal is flipped if it points toward the centre, so a positive `d` always moves the
    // edge outward.
    if (QPointF::dotProduct(normal, (a + b) / 2 - centro) < 0) normal = -normal;
    lados.push_back(l.translated(normal * d));
  }
  QPolygonF r;
  for (qsizetype i = 0; i < n; ++i) {
    QPointF cruzamento;
    const QLineF& antes = lados[(i + n - 1) % n];
    // Each corner is where the previous moved edge meets the current one. If the two are parallel,
    // the start of the current moved edge is used.
    if (antes.intersects(lados[i], &cruzamento) == QLineF::NoIntersection)
      cruzamento = lados[i].p1();
    r.append(cruzamento);
  }
  // The result is closed by repeating the first corner.
  r.append(r.first());
  return r;
}

}  // namespace

QPolygonF linhaParalela(const TSecaoDesenho& s, const TMapa& m, double recuo) {
  if (recuo >= 0) {
    // A positive recuo shrinks the outer rectangle by that amount on every side.
    const QRectF r = retanguloExterno(s, m).adjusted(recuo, recuo, -recuo, -recuo);
    return QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft(), r.topLeft()});
  }
  // A negative recuo moves the cell's edges outward by |recuo|, which is into the concrete, and
  // keeps the haunch corners.
  return deslocarPoligono(poligonoInterno(s, m), -recuo);
}

}  // namespace galeria::figuras
