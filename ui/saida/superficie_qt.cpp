#include "ui/saida/superficie_qt.h"

#include <QFontMetricsF>
#include <algorithm>

namespace galeria::ui {

namespace {

QColor qcor(TCorRGB c) { return QColor(c.r, c.g, c.b); }
QPointF qponto(TPontoPx p) { return QPointF(p.x, p.y); }

}  // namespace

TSuperficieQt::TSuperficieQt(QPaintDevice& dispositivo, int largura, int altura)
    : pintor_(&dispositivo), largura_(largura), altura_(altura) {
  // Whole pixels, as the pictures compute them.
  pintor_.setRenderHint(QPainter::Antialiasing, false);
  pintor_.setRenderHint(QPainter::TextAntialiasing, true);
  pintor_.setBrush(Qt::NoBrush);
  caneta(1, TCorRGB{});
}

void TSuperficieQt::preencher(TCorRGB fundo) {
  pintor_.fillRect(QRect(0, 0, largura_, altura_), qcor(fundo));
}

void TSuperficieQt::caneta(int largura, TCorRGB cor) {
  pintor_.setPen(QPen(qcor(cor), std::max(1, largura), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void TSuperficieQt::linha(TPontoPx de, TPontoPx ate) { pintor_.drawLine(qponto(de), qponto(ate)); }

void TSuperficieQt::circulo(TPontoPx canto1, TPontoPx canto2) {
  pintor_.setBrush(Qt::NoBrush);
  pintor_.drawEllipse(QRectF(qponto(canto1), qponto(canto2)).normalized());
}

void TSuperficieQt::texto(TPontoPx topoEsquerdo, const std::string& texto, const TFonte& fonte) {
  const QPen caneta = pintor_.pen();
  // The height of a font is that of its whole line (ascent and descent), as
  // the pictures were laid out for; Qt's pixel size is the smaller em.
  QFont f = pintor_.font();
  const int altura = std::max(1, fonte.altura);
  f.setPixelSize(altura);
  f.setBold(fonte.estilo == TEstiloFonte::negrito);
  const qreal linha = QFontMetricsF(f).height();
  if (linha > altura) f.setPixelSize(std::max(1, qRound(altura * altura / linha)));
  pintor_.setFont(f);
  pintor_.setPen(qcor(fonte.cor));
  pintor_.drawText(QRectF(qponto(topoEsquerdo), QSizeF(0, 0)),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine,
                   QString::fromStdString(texto));
  pintor_.setPen(caneta);
}

}  // namespace galeria::ui
