// Shear pictures: the stirrups of the top slab near the wall (report) and
// the three shear details of the results dialog: stirrups from the haunch
// end, from the wall, or none.
#include <QPainterPath>
#include <QString>
#include <algorithm>

#include "figuras.h"
#include "traco.h"

namespace galeria::figuras {

namespace {

// Top slab running into the right wall with its haunch, in pixels.
struct TCanto {
  double xe;      // left end of the slab (drawn cut)
  double topo;    // outer face of the slab
  double laje;    // slab thickness
  double parede;  // wall thickness
  double misula;  // haunch legs
  double xFace;   // outer face of the wall
  double base;    // lower end of the wall (drawn cut)
  double faceInterna() const { return xFace - parede; }
  double fundoLaje() const { return topo + laje; }
  double fimMisula() const { return faceInterna() - misula; }
  // Lower face of the concrete at x: slab soffit, or the haunch face.
  double face(double x) const {
    return x <= fimMisula() ? fundoLaje() : fundoLaje() + (x - fimMisula());
  }
};

void desenharCanto(QPainter& p, const TCanto& c) {
  const double xi = c.faceInterna(), yi = c.fundoLaje();
  const QPolygonF concreto({{c.xe, c.topo},
                            {c.xFace, c.topo},
                            {c.xFace, c.base},
                            {xi, c.base},
                            {xi, yi + c.misula},
                            {c.fimMisula(), yi},
                            {c.xe, yi}});
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(cor::concreto);
  p.drawPolygon(concreto);
  p.setPen(QPen(cor::tinta, 2));
  p.drawPolyline(QPolygonF({{c.xe, c.topo}, {c.xFace, c.topo}, {c.xFace, c.base}}));
  p.drawPolyline(QPolygonF({{c.xe, yi}, {c.fimMisula(), yi}, {xi, yi + c.misula}, {xi, c.base}}));
  p.restore();
  linhaInterrupcao(p, QPointF(c.xe, c.topo - 6), QPointF(c.xe, yi + 6));
  linhaInterrupcao(p, QPointF(xi - 6, c.base), QPointF(c.xFace + 6, c.base));
  // Longitudinal reinforcement of both faces.
  const double r = 6;
  p.save();
  p.setPen(QPen(cor::tela, 1.8));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({{c.xe, c.topo + r}, {c.xFace - r, c.topo + r}, {c.xFace - r, c.base}}));
  p.drawPolyline(QPolygonF({{c.xe, yi - r}, {xi + r, yi - r}, {xi + r, c.base}}));
  p.restore();
}

// Closed stirrups from x1 leftwards to x0, each as deep as the concrete there.
void estribosEntre(QPainter& p, const TCanto& c, double x0, double x1, double passo) {
  p.save();
  p.setPen(QPen(cor::destaque, 1.6));
  p.setBrush(Qt::NoBrush);
  for (double x = x1 - passo / 2; x >= x0; x -= passo) {
    const double fundo = std::min(c.face(x), c.face(x + 2)) - 3;
    p.drawRect(QRectF(x - 2.5, c.topo + 3, 5, fundo - c.topo - 3));
    p.drawLine(QPointF(x - 2.5, c.topo + 3), QPointF(x + 1.5, c.topo + 8));
    p.drawLine(QPointF(x + 2.5, c.topo + 3), QPointF(x - 1.5, c.topo + 8));
  }
  p.restore();
}

void zonaCortante(QPainter& p, const TCanto& c, double x0, double x1) {
  QColor fundo = cor::destaque;
  fundo.setAlpha(28);
  QPainterPath zona;
  zona.moveTo(x0, c.topo);
  zona.lineTo(x1, c.topo);
  zona.lineTo(x1, c.face(x1));
  if (x1 > c.fimMisula()) zona.lineTo(c.fimMisula(), c.fundoLaje());
  zona.lineTo(x0, c.fundoLaje());
  zona.closeSubpath();
  p.fillPath(zona, fundo);
  estribosEntre(p, c, x0, x1, 12);
  p.setFont(fonte(13, false, true));
  cota(p, QPointF(x0, c.fundoLaje()), QPointF(x1, c.fundoLaje()), QPointF(0, 22),
       QStringLiteral("d_{est}"));
}

// The slab of the results dialog's pictures, with the two checked sections.
TCanto cantoDialogo(QPainter& p) {
  const TCanto c{12, 62, 38, 40, 34, 262, 192};
  desenharCanto(p, c);
  p.setFont(fonte(12, true));
  p.setPen(cor::tinta);
  rotulo(p, QPointF(10, 8), QStringLiteral("Força cortante na laje de cobertura"),
         Qt::AlignLeft | Qt::AlignTop);
  p.setFont(fonte(10, false, true));
  for (double x : {c.fimMisula(), c.faceInterna()})
    linha(p, QPointF(x, c.topo - 10), QPointF(x, c.fundoLaje() + 6), cor::cota, 1, Qt::DashLine);
  p.setPen(cor::cota);
  rotulo(p, QPointF(c.fimMisula() - 2, c.topo - 4), QStringLiteral("mísula"),
         Qt::AlignRight | Qt::AlignBottom);
  rotulo(p, QPointF(c.faceInterna() + 2, c.topo - 4), QStringLiteral("parede"),
         Qt::AlignLeft | Qt::AlignBottom);
  return c;
}

void legendaCortante(QPainter& p, const QString& linha1, const QString& linha2,
                     const QString& condicao, const QColor& c) {
  p.setFont(fonte(12, true));
  p.setPen(c);
  rotulo(p, QPointF(14, 150), linha1, Qt::AlignLeft | Qt::AlignVCenter);
  p.setFont(fonte(12));
  p.setPen(cor::tinta);
  rotulo(p, QPointF(14, 168), linha2, Qt::AlignLeft | Qt::AlignVCenter);
  p.setFont(fonte(12, false, true));
  rotulo(p, QPointF(14, 187), condicao, Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace

void desenharCortanteMisula(QPainter& p, QSizeF) {
  const TCanto c = cantoDialogo(p);
  zonaCortante(p, c, 96, c.fimMisula());
  legendaCortante(p, QStringLiteral("Armadura transversal"), QStringLiteral("a partir da mísula"),
                  QStringLiteral("V_{Sd} > V_{Rd1} na mísula"), cor::destaque);
}

void desenharCortanteParede(QPainter& p, QSizeF) {
  const TCanto c = cantoDialogo(p);
  zonaCortante(p, c, 70, c.faceInterna());
  legendaCortante(p, QStringLiteral("Armadura transversal"), QStringLiteral("a partir da parede"),
                  QStringLiteral("V_{Sd} > V_{Rd1} na parede"), cor::destaque);
}

void desenharCortanteNenhum(QPainter& p, QSizeF) {
  cantoDialogo(p);
  // A tick: the slab needs no shear reinforcement.
  p.save();
  p.setPen(QPen(cor::fadiga, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(QPolygonF({{146, 122}, {155, 132}, {172, 110}}));
  p.restore();
  legendaCortante(p, QStringLiteral("Sem armadura transversal"),
                  QStringLiteral("o concreto resiste ao cortante"),
                  QStringLiteral("V_{Sd} ≤ V_{Rd1} nas duas seções"), cor::fadiga);
}

void desenharEstribos(QPainter& p, QSizeF t) {
  const TCanto c{16, 70, 64, 58, 44, 330, 248};
  desenharCanto(p, c);
  estribosEntre(p, c, 70, c.faceInterna(), 20);
  p.setFont(fonte(13, false, true));
  cota(p, QPointF(70, c.topo), QPointF(c.faceInterna(), c.topo), QPointF(0, -20),
       QStringLiteral("d_{est}"));
  p.setFont(fonte(11));
  chamada(p, QPointF(130, c.fundoLaje() - 10), QPointF(110, 176), QStringLiteral("estribos"),
          Qt::AlignRight | Qt::AlignTop, cor::destaque);
  chamada(p, QPointF(60, c.fundoLaje() - 6), QPointF(40, 206),
          QStringLiteral("armadura longitudinal"), Qt::AlignLeft | Qt::AlignTop, cor::tela);

  // One stirrup as it is bent: closed, with both hooks at the top.
  const QRectF estribo(392, 92, 34, 96);
  p.save();
  p.setPen(QPen(cor::destaque, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(estribo, 4, 4);
  p.drawLine(estribo.topLeft() + QPointF(2, 2), estribo.topLeft() + QPointF(14, 14));
  p.drawLine(estribo.topRight() + QPointF(-2, 2), estribo.topRight() + QPointF(-14, 14));
  p.restore();
  for (double y : {estribo.top() + 5, estribo.bottom() - 5}) {
    barraCortada(p, QPointF(estribo.left() + 6, y), 3, cor::tela);
    barraCortada(p, QPointF(estribo.right() - 6, y), 3, cor::tela);
  }
  p.setFont(fonte(12, false, true));
  cota(p, estribo.topLeft(), estribo.bottomLeft(), QPointF(-10, 0), QStringLiteral("h − 2c"));
  p.setFont(fonte(12, true));
  p.setPen(cor::tinta);
  rotulo(p, QPointF(estribo.center().x() + 10, 56), QStringLiteral("Estribo"), Qt::AlignCenter);
  p.setFont(fonte(11, false, true));
  p.setPen(cor::cota);
  rotulo(p, QPointF(16, t.height() - 8), QStringLiteral("Laje de cobertura junto à parede"),
         Qt::AlignLeft | Qt::AlignBottom);
}

}  // namespace galeria::figuras
