// Pictures of the start-up screen (two name marks and a precast culvert
// piece in perspective) and the manufacturer's logo: a neutral placeholder
// until the manufacturer loads its own, and the blank picture that
// "Limpar Logotipo" puts in its place.
#include <QPainterPath>
#include <QString>

#include "figuras.h"
#include "secao.h"
#include "traco.h"

namespace galeria::figuras {

namespace {

// A framed name mark: an emblem on the left, the name on the right.
void marcaNominal(QPainter& p, QSizeF t, const QString& nome, const QColor& c,
                  void (*emblema)(QPainter&, const QRectF&, const QColor&)) {
  p.save();
  p.setPen(QPen(c, 2));
  p.setBrush(Qt::NoBrush);
  // The 2 px frame is inset 2 px so its stroke is not cut off at the picture's edges.
  p.drawRoundedRect(QRectF(2, 2, t.width() - 4, t.height() - 4), 8, 8);
  p.restore();
  // The emblem gets a 40 px wide box on the left, with 12 px margins above and below.
  emblema(p, QRectF(10, 12, 40, t.height() - 24), c);
  p.setFont(fonte(24, true));
  p.setPen(c);
  // The name starts at x 58, just right of the emblem box, and is vertically centred.
  rotulo(p, QPointF(58, t.height() / 2), nome, Qt::AlignLeft | Qt::AlignVCenter);
}

void emblemaSecao(QPainter& p, const QRectF& r, const QColor& c) {
  TSecaoDesenho s;
  // Thick 50 cm walls and slabs with 40 cm haunches keep the ring readable at emblem size.
  s.hc = s.hp = s.hb = 50;
  s.mhc = s.mvc = s.mhb = s.mvb = 40;
  // `encaixar` scales the section to fit the box and centres it.
  const TMapa m = encaixar(s, r);
  p.save();
  p.setPen(QPen(c.darker(120), 1.5));
  p.setBrush(c);
  // The outline uses odd-even filling, so the cell stays unfilled inside the ring.
  p.drawPath(contornoSecao(s, m));
  p.restore();
}

void emblemaArco(QPainter& p, const QRectF& r, const QColor& c) {
  QPainterPath arco;
  arco.moveTo(r.bottomLeft());
  arco.lineTo(r.left(), r.center().y());
  // The outer arc sweeps from 180° to 0° clockwise, over the top of the box from the left to the
  // right edge.
  arco.arcTo(QRectF(r.left(), r.top(), r.width(), r.height()), 180, -180);
  arco.lineTo(r.bottomRight());
  // The right leg is 9 px thick. The inner arc is inset 9 px on every side, so the ring has the
  // same thickness.
  arco.lineTo(r.right() - 9, r.bottom());
  arco.lineTo(r.right() - 9, r.center().y());
  // The inner arc runs back from 0° to 180°, closing the ring shape.
  arco.arcTo(QRectF(r.left() + 9, r.top() + 9, r.width() - 18, r.height() - 18), 0, 180);
  arco.lineTo(r.left() + 9, r.bottom());
  arco.closeSubpath();
  p.save();
  p.setPen(QPen(c.darker(120), 1.5));
  p.setBrush(c);
  p.drawPath(arco);
  p.restore();
}

}  // namespace

void desenharMarcaOrvel(QPainter& p, QSizeF t) {
  marcaNominal(p, t, QStringLiteral("ORVEL"), cor::titulo, emblemaSecao);
}

void desenharMarcaSindar(QPainter& p, QSizeF t) {
  marcaNominal(p, t, QStringLiteral("SINDAR"), cor::tela, emblemaArco);
}

void desenharAduela(QPainter& p, QSizeF t) {
  TSecaoDesenho s;
  s.bl = 240, s.hl = 170;
  // The default 360 × 260 cm section at 0.45 px/cm gives a front face of 162 × 117 px.
  const double escala = 0.45;
  const TMapa m{QPointF(14, t.height() - 10), escala};
  // This is the oblique depth offset: every back point lies 62 px to the right of and 34 px above
  // its front counterpart.
  const QPointF fundo(62, -34);
  const QRectF frente = retanguloExterno(s, m);

  p.save();
  p.setPen(QPen(cor::tinta, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  // The top face gets a light grey and the side face a darker one, so they read as lit
  // differently.
  p.setBrush(QColor(236, 236, 236));
  p.drawPolygon(QPolygonF(
      {frente.topLeft(), frente.topRight(), frente.topRight() + fundo, frente.topLeft() + fundo}));
  p.setBrush(QColor(184, 184, 184));
  p.drawPolygon(QPolygonF({frente.topRight(), frente.bottomRight(), frente.bottomRight() + fundo,
                           frente.topRight() + fundo}));
  p.restore();
  // The front section is drawn after the top and side faces, so its outline covers their shared
  // edges.
  desenharSecao(p, s, m);

  // Through the cell: the inner faces running back and the far opening.
  const QPolygonF cela = poligonoInterno(s, m);
  QPainterPath celaCaminho;
  celaCaminho.addPolygon(cela);
  celaCaminho.closeSubpath();
  p.save();
  // Everything drawn until the restore is clipped to the front cell, so only the part of the
  // interior seen through the opening shows.
  p.setClipPath(celaCaminho);
  p.fillPath(celaCaminho, QColor(150, 150, 150));
  QPainterPath saida;
  saida.addPolygon(cela.translated(fundo));
  saida.closeSubpath();
  // The far opening is the cell shifted by the depth offset and filled with the background. The
  // clip keeps only its visible part.
  p.fillPath(saida, cor::fundo);
  p.setPen(QPen(cor::tinta, 1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(saida);
  // Each inner corner is joined to its back counterpart, which shows the inner faces and haunches
  // running back.
  for (const QPointF& v : cela) p.drawLine(v, v + fundo);
  p.restore();
  p.save();
  p.setPen(QPen(cor::tinta, 2));
  p.setBrush(Qt::NoBrush);
  // The cell outline is redrawn at 2 px after the clip is removed, so it is not halved by the clip
  // edge.
  p.drawPolygon(cela);
  p.restore();
}

void desenharLogotipoFabricante(QPainter& p, QSizeF t) {
  p.save();
  p.setPen(QPen(cor::cota, 1.2, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  // The dashed frame, inset 5 px, marks the area the manufacturer's own logo takes.
  p.drawRoundedRect(QRectF(5, 5, t.width() - 10, t.height() - 10), 6, 6);
  // A factory outline: saw-tooth roof and a chimney.
  const double x0 = t.width() / 2 - 24, y0 = 46;
  p.setPen(QPen(cor::cota, 1.5));
  p.setBrush(cor::concretoCorte);
  p.drawPolygon(QPolygonF({{x0, y0},
                           {x0, y0 - 14},
                           {x0 + 12, y0 - 22},
                           {x0 + 12, y0 - 14},
                           {x0 + 24, y0 - 22},
                           {x0 + 24, y0 - 14},
                           {x0 + 36, y0 - 22},
                           {x0 + 36, y0 - 30},
                           {x0 + 42, y0 - 30},
                           {x0 + 42, y0 - 14},
                           {x0 + 48, y0 - 14},
                           {x0 + 48, y0}}));
  p.restore();
  p.setFont(fonte(13));
  p.setPen(cor::cota);
  rotulo(p, QPointF(t.width() / 2, 66), QStringLiteral("Logotipo do"), Qt::AlignCenter);
  rotulo(p, QPointF(t.width() / 2, 84), QStringLiteral("fabricante"), Qt::AlignCenter);
}

void desenharLogotipoBranco(QPainter&, QSizeF) {
  // Left white on purpose: "Limpar Logotipo" shows an empty logo.
}

}  // namespace galeria::figuras
