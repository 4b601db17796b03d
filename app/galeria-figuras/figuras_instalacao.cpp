// Installation pictures: the culvert in a trench and under a positive-
// projection embankment (installation type dialog), and the piece hanging
// from its lifting points (installation and handling dialog, report).
#include <QPainterPath>
#include <QString>

#include "figuras.h"
#include "secao.h"
#include "traco.h"

namespace galeria::figuras {

namespace {

// Draws a bold 13 px heading with its top-left corner at (10, 8). The save/restore pair keeps the
// caller's font and pen.
void titulo(QPainter& p, const QString& texto) {
  p.save();
  p.setFont(fonte(13, true));
  p.setPen(cor::tinta);
  rotulo(p, QPointF(10, 8), texto, Qt::AlignLeft | Qt::AlignTop);
  p.restore();
}

// Draws an italic 11 px note centred on `em`, with a background halo so it stays legible over
// hatching and fill dots.
void legenda(QPainter& p, QPointF em, const QString& texto) {
  p.save();
  p.setFont(fonte(11, false, true));
  p.setPen(cor::tinta);
  rotulo(p, em, texto, Qt::AlignCenter, true);
  p.restore();
}

}  // namespace

void desenharVala(QPainter& p, QSizeF t) {
  // Pixel layout: the trench runs from x 80 to x 250 and from the surface at y 52 down to y 222,
  // so it is 170 px wide and 170 px deep.
  const double superficie = 52, fundo = 222, xe = 80, xd = 250;
  const QRectF vala(xe, superficie, xd - xe, fundo - superficie);
  QPainterPath solo;
  solo.addRect(QRectF(0, superficie, t.width(), t.height() - superficie));
  QPainterPath cava;
  cava.addRect(vala);
  // The natural soil is the ground rectangle minus the trench, so the hatching stops at the trench
  // walls. The trench itself gets fill dots.
  soloNatural(p, solo.subtracted(cava));
  aterro(p, cava);
  // The surface line is drawn after both fills so that it lies on top of them.
  linha(p, QPointF(0, superficie), QPointF(t.width(), superficie), cor::tinta, 2);
  p.save();
  p.setPen(QPen(cor::tinta, 1.5));
  p.setBrush(Qt::NoBrush);
  // The walls and bottom are drawn as an open polyline, which leaves the top edge of the trench at
  // the surface unmarked.
  p.drawPolyline(QPolygonF(
      {QPointF(xe, superficie), QPointF(xe, fundo), QPointF(xd, fundo), QPointF(xd, superficie)}));
  p.restore();
  // With the default section (360 cm wide, 260 cm high), an 88 px width gives a scale of about
  // 0.244 px/cm.
  const double cx = (xe + xd) / 2, largura = 88;
  const TSecaoDesenho s;
  const TMapa m = desenharGaleria(p, QPointF(cx, fundo), largura, s);
  // This is the pixel y of the culvert's top: 260 cm × 0.244 ≈ 63.6 px above the bottom at 222,
  // which is about y 158.
  const double topo = m(0, s.altura()).y();

  // The fill settles against the trench walls, whose friction holds part of it.
  for (double y : {92.0, 132.0, 172.0}) {
    // Each arrow starts 10 px below `y` and ends 10 px above it, so it points up. The arrows sit 7
    // px inside each wall and stand for the friction holding the fill.
    seta(p, QPointF(xe + 7, y + 10), QPointF(xe + 7, y - 10), cor::carga, 7, 1.4);
    seta(p, QPointF(xd - 7, y + 10), QPointF(xd - 7, y - 10), cor::carga, 7, 1.4);
  }
  // No save here: the labels that `cota` draws take the painter's current font.
  p.setFont(fonte(13, false, true));
  cota(p, QPointF(xe, superficie), QPointF(xd, superficie), QPointF(0, -24), QStringLiteral("b_v"));
  cota(p, QPointF(cx - largura / 2, topo), QPointF(cx - largura / 2, superficie), QPointF(-12, 0),
       QStringLiteral("h_t"));
  titulo(p, QStringLiteral("Vala"));
  // The labels are split over two calls 15 px apart because `rotulo` draws a single line.
  legenda(p, QPointF(40, 122), QStringLiteral("Solo"));
  legenda(p, QPointF(40, 137), QStringLiteral("natural"));
  legenda(p, QPointF(290, 122), QStringLiteral("Solo"));
  legenda(p, QPointF(290, 137), QStringLiteral("natural"));
  legenda(p, QPointF(cx + 14, 96), QStringLiteral("Aterro"));
  // This note sits at y 236, below the trench bottom at 222.
  legenda(p, QPointF(cx + 14, 236), QStringLiteral("atrito nas paredes da vala"));
}

void desenharProjecaoPositiva(QPainter& p, QSizeF t) {
  // In pixels: the natural ground is at y 196, the embankment crest at y 50 and the plane of equal
  // settlement at y 92.
  const double terreno = 196, topoAterro = 50, recalque = 92;
  QPainterPath solo;
  solo.addRect(QRectF(0, terreno, t.width(), t.height() - terreno));
  soloNatural(p, solo);
  // Each side slope runs 60 px across (14→74 and 256→316) over the 146 px rise.
  const QPolygonF talude({QPointF(14, terreno), QPointF(74, topoAterro), QPointF(256, topoAterro),
                          QPointF(316, terreno)});
  QPainterPath corpo;
  corpo.addPolygon(talude);
  // The fill region is closed along the ground line. The outline drawn next is an open polyline,
  // so only the slopes and the crest are stroked.
  corpo.closeSubpath();
  aterro(p, corpo);
  p.save();
  p.setPen(QPen(cor::tinta, 2));
  p.drawPolyline(talude);
  p.restore();
  linha(p, QPointF(0, terreno), QPointF(t.width(), terreno), cor::tinta, 2);

  const double cx = 165, largura = 88;
  const TSecaoDesenho s;
  // The culvert stands on the natural ground. Its top lands at about y 132, and its faces at x 121
  // and x 209.
  const TMapa m = desenharGaleria(p, QPointF(cx, terreno), largura, s);
  const double topo = m(0, s.altura()).y(), xe = cx - largura / 2, xd = cx + largura / 2;

  // Plane of equal settlement and the prism over the culvert below it.
  const double folga = (terreno - recalque) / (terreno - topoAterro) * 60;
  linha(p, QPointF(14 + folga, recalque), QPointF(316 - folga, recalque), cor::tinta, 1.2,
        Qt::DashLine);
  // Vertical dashed lines run from the outer walls up to the plane and bound the prism over the
  // culvert.
  linha(p, QPointF(xe, topo), QPointF(xe, recalque), cor::tinta, 1, Qt::DashLine);
  linha(p, QPointF(xd, topo), QPointF(xd, recalque), cor::tinta, 1, Qt::DashLine);

  p.setFont(fonte(13, false, true));
  // The h_t mark is offset 34 px to the left so it clears the p·B mark at −14 px on the same face.
  cota(p, QPointF(xe, topo), QPointF(xe, topoAterro), QPointF(-34, 0), QStringLiteral("h_t"));
  cota(p, QPointF(xd, topo), QPointF(xd, recalque), QPointF(14, 0), QStringLiteral("H_e"));
  // The culvert rests on the ground line, so its projection above the ground is its whole outer
  // height.
  cota(p, QPointF(xe, terreno), QPointF(xe, topo), QPointF(-14, 0), QStringLiteral("p·B"));
  cota(p, QPointF(xe, terreno), QPointF(xd, terreno), QPointF(0, 20), QStringLiteral("B"));
  titulo(p, QStringLiteral("Aterro com projeção positiva"));
  p.save();
  p.setFont(fonte(11, false, true));
  rotulo(p, QPointF(270, recalque - 3), QStringLiteral("plano de igual recalque"),
         Qt::AlignRight | Qt::AlignBottom, true);
  p.restore();
  legenda(p, QPointF(268, 166), QStringLiteral("Aterro"));
  legenda(p, QPointF(60, 224), QStringLiteral("Terreno natural"));
}

void desenharIcamento(QPainter& p, QSizeF t) {
  TSecaoDesenho s;
  // Custom section: 260 × 180 cm clear with 30 cm walls, slabs and haunches. That gives an outer
  // size of 320 × 240 cm and a scale of 160/320 = 0.5 px/cm.
  s.bl = 260, s.hl = 180;
  s.hc = s.hp = s.hb = 30;
  s.mhc = s.mvc = s.mhb = s.mvb = 30;
  const double cx = t.width() / 2, largura = 160;
  const TMapa m = desenharGaleria(p, QPointF(cx, t.height() - 15), largura, s);
  const double topo = m(0, s.altura()).y(), xe = cx - largura / 2, xd = cx + largura / 2;
  // The lifting points are 60 cm in from each outer face, which is 30 px at this scale.
  const double dica = m.px(60);
  const QPointF gancho(cx, 34);

  // Crane block, hook, slings and the two lifting loops on the top slab.
  p.save();
  p.setPen(QPen(cor::tinta, 1.5));
  p.setBrush(cor::concretoCorte);
  p.drawRect(QRectF(cx - 14, 6, 28, 16));
  p.drawLine(QPointF(cx, 22), QPointF(cx, 28));
  p.setBrush(Qt::NoBrush);
  QPainterPath anzol(QPointF(cx, 28));
  anzol.lineTo(cx, 34);
  // A 12 px circle just below the shank forms the hook. The arc starts at its top and sweeps 220°
  // counter-clockwise.
  anzol.arcTo(QRectF(cx - 6, 30, 12, 12), 90, 220);
  p.drawPath(anzol);
  for (double x : {xe + dica, xd - dica}) {
    QPainterPath alca(QPointF(x - 5, topo));
    // Each loop is a cubic bump 10 px wide that rises above the top slab.
    alca.cubicTo(QPointF(x - 5, topo - 10), QPointF(x + 5, topo - 10), QPointF(x + 5, topo));
    p.drawPath(alca);
    // Each sling runs from its loop, 8 px above the slab, to a point 4 px below `gancho`.
    p.drawLine(QPointF(x, topo - 8), gancho + QPointF(0, 4));
  }
  p.restore();

  // The start sits higher in the cell (85 % of the clear height) than the end (30 %), so the arrow
  // points down, for the weight.
  seta(p, QPointF(cx, m(0, s.hb + s.hl * 0.85).y()), QPointF(cx, m(0, s.hb + s.hl * 0.3).y()),
       cor::carga, 9, 2);
  p.save();
  p.setFont(fonte(11, false, true));
  p.setPen(cor::carga);
  rotulo(p, QPointF(cx, m(0, s.hb + s.hl * 0.22).y()), QStringLiteral("φ · peso próprio"),
         Qt::AlignCenter);
  p.restore();

  p.setFont(fonte(13, false, true));
  // The braces make `rotulo` set the whole "iça" as a subscript.
  cota(p, QPointF(xe, topo), QPointF(xe + dica, topo), QPointF(0, -24), QStringLiteral("d_{iça}"));
  cota(p, QPointF(xd - dica, topo), QPointF(xd, topo), QPointF(0, -24), QStringLiteral("d_{iça}"));
  titulo(p, QStringLiteral("Içamento"));
}

}  // namespace galeria::figuras
