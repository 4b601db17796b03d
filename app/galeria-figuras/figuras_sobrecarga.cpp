// Surcharge pictures, one per kind of load on the surface over the fill:
// the standard road vehicle, a uniform pressure, a load on a rectangle and
// none at all.
#include <QPainterPath>
#include <QString>

#include "figuras.h"
#include "secao.h"
#include "traco.h"

namespace galeria::figuras {

namespace {

// An optional anchor lets the "Planta" heading sit lower down in the same picture.
void titulo(QPainter& p, const QString& texto, QPointF em = QPointF(10, 8)) {
  p.save();
  p.setFont(fonte(13, true));
  p.setPen(cor::tinta);
  rotulo(p, em, texto, Qt::AlignLeft | Qt::AlignTop);
  p.restore();
}

// The culvert under its fill: pavement on the surface, compacted fill down
// to the natural ground the culvert stands on.
void cenaEnterrada(QPainter& p, QSizeF t, double superficie, double base, double largura) {
  QPainterPath preenchimento;
  preenchimento.addRect(QRectF(0, superficie, t.width(), base - superficie));
  aterro(p, preenchimento);
  QPainterPath solo;
  solo.addRect(QRectF(0, base, t.width(), t.height() - base));
  soloNatural(p, solo);
  // The pavement is a 5 px band above `superficie`. Its top edge, at `superficie − 5`, is where
  // loads and vehicles stand.
  p.fillRect(QRectF(0, superficie - 5, t.width(), 5), cor::pavimento);
  linha(p, QPointF(0, superficie - 5), QPointF(t.width(), superficie - 5), cor::tinta, 1.5);
  linha(p, QPointF(0, base), QPointF(t.width(), base), cor::tinta, 1);
  TSecaoDesenho s;
  // The section is 280 × 170 cm clear, which gives an outer size of 340 × 230 cm, scaled to
  // `largura`.
  s.bl = 280, s.hl = 170;
  desenharGaleria(p, QPointF(t.width() / 2, base), largura, s);
}

// Arrows of a distributed load from the load line down to the surface.
void setasCarga(QPainter& p, double x0, double x1, double yCarga, double ySuperficie,
                double passo) {
  p.save();
  QColor fundo = cor::carga;
  fundo.setAlpha(40);
  // A 10 px band above the load line, tinted at alpha 40, stands for the load. The arrows hang
  // from its lower edge.
  p.fillRect(QRectF(x0, yCarga - 10, x1 - x0, 10), fundo);
  p.setPen(QPen(cor::carga, 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(x0, yCarga - 10, x1 - x0, 10));
  p.restore();
  // The arrow spacing is rounded to an even split. For example, 230 − 150 = 80 px at a step of 20
  // gives n = 4, which draws 5 arrows at x 150, 170, …, 230.
  const int n = static_cast<int>((x1 - x0) / passo + 0.5);
  for (int i = 0; i <= n; ++i) {
    const double x = x0 + (x1 - x0) * i / n;
    // Arrows stop 6 px above the surface passed in.
    seta(p, QPointF(x, yCarga), QPointF(x, ySuperficie - 6), cor::carga, 7, 1.4);
  }
}

// The truck has a body, a cab with a window, and three wheels of 9 px radius whose bottoms touch
// `chao`.
void desenharCaminhao(QPainter& p, double chao) {
  p.save();
  p.setPen(QPen(cor::tinta, 1.5));
  p.setBrush(cor::concretoCorte);
  p.drawRect(QRectF(78, chao - 48, 152, 30));
  p.drawRect(QRectF(230, chao - 56, 36, 38));
  p.setBrush(cor::fundo);
  p.drawRect(QRectF(242, chao - 50, 18, 13));
  for (double x : {118.0, 166.0, 214.0}) {
    p.setBrush(cor::pavimento);
    p.drawEllipse(QPointF(x, chao - 9), 9, 9);
    p.setBrush(cor::fundo);
    p.drawEllipse(QPointF(x, chao - 9), 3, 3);
  }
  p.restore();
}

}  // namespace

void desenharRodoviario(QPainter& p, QSizeF t) {
  const double chao = 92;
  // The scene is limited to 174 px high so that the plan can fill the lower part of the picture.
  cenaEnterrada(p, QSizeF(t.width(), 174), chao, 166, 86);
  // The truck stands on top of the pavement band.
  desenharCaminhao(p, chao - 5);
  titulo(p, QStringLiteral("Veículo tipo"));

  // Plan of the vehicle (m): six wheels on three axles 1,50 m apart, wheels
  // 2,00 m apart, within the 6,00 m × 3,00 m rectangle the load spreads from.
  const double comprimento = 6, largura = 3, entreEixos = 1.5, entreRodas = 2;
  // 26 px per metre: the 6 m × 3 m rectangle becomes 156 × 78 px, with its corner at (56, 196).
  const double escala = 26, x0 = 56, y0 = 196;
  const QRectF base(x0, y0, comprimento * escala, largura * escala);
  // The wheels are centred across the width: 196 + (3 − 2) / 2 × 26 = 209, and the second row is
  // at 209 + 52 = 261.
  const double yRoda1 = y0 + (largura - entreRodas) / 2 * escala;
  const double yRoda2 = yRoda1 + entreRodas * escala;
  // Axle 1 is at mid-length, and the others are 1.5 m either side. For i = 0, 1, 2 this gives x
  // 95, 134 and 173.
  auto xEixo = [&](int i) { return x0 + (comprimento / 2 + (i - 1) * entreEixos) * escala; };
  p.save();
  p.setPen(QPen(cor::tinta, 1.2, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawRect(base);
  p.setPen(QPen(cor::tinta, 1));
  p.setBrush(cor::pavimento);
  for (int i = 0; i < 3; ++i) {
    linha(p, QPointF(xEixo(i), yRoda1), QPointF(xEixo(i), yRoda2), cor::tinta, 1.2);
    // Each wheel is a 6 × 12 px block on its axle.
    for (double y : {yRoda1, yRoda2}) p.drawRect(QRectF(xEixo(i) - 3, y - 6, 6, 12));
  }
  p.restore();
  titulo(p, QStringLiteral("Planta"), QPointF(10, 178));
  p.setFont(fonte(10));
  const QString m = QStringLiteral(" m");
  // `decimal` uses a comma separator, so this label reads "6,00 m".
  cota(p, base.topLeft(), base.topRight(), QPointF(0, -8), decimal(comprimento, 2) + m);
  cota(p, base.topLeft(), base.bottomLeft(), QPointF(-10, 0), decimal(largura, 2) + m);
  // Two spacing marks cover the gaps between the three axles.
  for (int i = 0; i < 2; ++i)
    cota(p, QPointF(xEixo(i), base.bottom()), QPointF(xEixo(i + 1), base.bottom()), QPointF(0, 14),
         decimal(entreEixos, 2) + m);
  cota(p, QPointF(base.right(), yRoda1), QPointF(base.right(), yRoda2), QPointF(12, 0),
       decimal(entreRodas, 2) + m);

  // One wheel's contact area, enlarged.
  const QRectF roda(284, 218, 22, 44);
  p.save();
  p.setPen(QPen(cor::tinta, 1.5));
  p.setBrush(cor::pavimento);
  p.drawRect(roda);
  p.restore();
  p.setFont(fonte(11, false, true));
  p.setPen(cor::tinta);
  rotulo(p, QPointF(roda.center().x(), roda.top() - 6), QStringLiteral("roda"),
         Qt::AlignHCenter | Qt::AlignBottom);
  p.setFont(fonte(13, false, true));
  cota(p, roda.bottomLeft(), roda.bottomRight(), QPointF(0, 10), QStringLiteral("a_r"));
  cota(p, roda.topRight(), roda.bottomRight(), QPointF(10, 0), QStringLiteral("b_r"));
}

void desenharDistribuida(QPainter& p, QSizeF t) {
  const double superficie = 110;
  cenaEnterrada(p, t, superficie, 228, 110);
  // The load band at y 74 spans the picture less 14 px at each side. The arrows end 6 px above the
  // pavement top at 105.
  setasCarga(p, 14, t.width() - 14, 74, superficie - 5, 22);
  p.setFont(fonte(13, false, true));
  p.setPen(cor::carga);
  rotulo(p, QPointF(t.width() / 2, 60), QStringLiteral("q (kN/m²)"),
         Qt::AlignHCenter | Qt::AlignBottom);
  titulo(p, QStringLiteral("Força uniformemente distribuída"));
}

void desenharParcial(QPainter& p, QSizeF t) {
  const double superficie = 120;
  cenaEnterrada(p, t, superficie, 232, 110);
  // The partial load is 80 px wide with arrows every 20 px. Its band occupies y 78 to 88.
  setasCarga(p, 150, 230, 88, superficie - 5, 20);
  p.setFont(fonte(13, false, true));
  p.setPen(cor::carga);
  rotulo(p, QPointF(238, 80), QStringLiteral("Q (kN)"), Qt::AlignLeft | Qt::AlignVCenter);
  // The b mark at y 70 sits just above the band.
  cota(p, QPointF(150, 78), QPointF(230, 78), QPointF(0, -8), QStringLiteral("b"));
  titulo(p, QStringLiteral("Força parcialmente distribuída"));

  // Plan: the loaded rectangle over the culvert, a along its axis.
  const QRectF quadro(8, 32, 130, 76);
  p.save();
  p.setPen(QPen(cor::cota, 0.8));
  p.setBrush(cor::fundo);
  p.drawRect(quadro);
  p.restore();
  linha(p, QPointF(quadro.left(), 50), QPointF(quadro.right(), 50), cor::tinta, 1.5);
  linha(p, QPointF(quadro.left(), 98), QPointF(quadro.right(), 98), cor::tinta, 1.5);
  linha(p, QPointF(quadro.left(), 74), QPointF(quadro.right(), 74), cor::cota, 1, Qt::DashDotLine);
  // The loaded rectangle straddles the axis (y 64 to 84): a is its length along the axis and b its
  // width across it.
  const QRectF area(90, 64, 30, 20);
  p.save();
  QColor fundo = cor::carga;
  fundo.setAlpha(60);
  p.setPen(QPen(cor::carga, 1.5));
  p.setBrush(fundo);
  p.drawRect(area);
  p.setFont(fonte(9, false, true));
  p.setPen(cor::cota);
  rotulo(p, QPointF(12, 72), QStringLiteral("eixo da galeria"), Qt::AlignLeft | Qt::AlignBottom);
  rotulo(p, QPointF(12, 35), QStringLiteral("planta"), Qt::AlignLeft | Qt::AlignTop);
  p.restore();
  p.setFont(fonte(12, false, true));
  cota(p, area.topLeft(), area.topRight(), QPointF(0, -4), QStringLiteral("a"));
  cota(p, area.bottomRight(), area.topRight(), QPointF(6, 0), QStringLiteral("b"));
}

void desenharNula(QPainter& p, QSizeF t) {
  const double superficie = 110;
  cenaEnterrada(p, t, superficie, 228, 110);
  p.setFont(fonte(12, false, true));
  p.setPen(cor::cota);
  rotulo(p, QPointF(t.width() / 2, 72), QStringLiteral("Sem sobrecarga na superfície"),
         Qt::AlignCenter);
  titulo(p, QStringLiteral("Nula ou desprezível"));
}

}  // namespace galeria::figuras
