/*
 * Draws the program's pictures through a QPainter, either one it owns on an image or one shared
 * with other surfaces on a page. A shared surface keeps its own transform, clip box and pen, and
 * ativar puts them back before each drawing call. An owning surface sets its pen once, and caneta
 * keeps it current. Text swaps the pen for the font colour, then restores the surface pen.
 */
#include "ui/saida/superficie_qt.h"

#include <QFontMetricsF>
#include <algorithm>

namespace galeria::ui {

namespace {

QColor qcor(TCorRGB c) { return QColor(c.r, c.g, c.b); }
QPointF qponto(TPontoPx p) { return QPointF(p.x, p.y); }

QPen canetaDe(int largura, TCorRGB cor) {
  // A width below 1 is raised to 1, so a zero or negative width still draws a thin line.
  return QPen(qcor(cor), std::max(1, largura), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

}  // namespace

TSuperficieQt::TSuperficieQt(QPaintDevice& dispositivo, int largura, int altura)
    : proprio_(std::in_place, &dispositivo),
      pintor_(*proprio_),
      largura_(largura),
      altura_(altura),
      caneta_(canetaDe(1, TCorRGB{})) {
  // Whole pixels, as the pictures compute them.
  pintor_.setRenderHint(QPainter::Antialiasing, false);
  pintor_.setRenderHint(QPainter::TextAntialiasing, true);
  pintor_.setBrush(Qt::NoBrush);
  pintor_.setPen(caneta_);
}

TSuperficieQt::TSuperficieQt(QPainter& pintor, int largura, int altura, const QTransform& posicao)
    : pintor_(pintor),
      largura_(largura),
      altura_(altura),
      posicao_(posicao),
      recortar_(true),
      caneta_(canetaDe(1, TCorRGB{})) {}

TSuperficieQt::TSuperficieQt(QPainter& pintor, QRect area)
    : TSuperficieQt(pintor, area.width(), area.height(),
                    QTransform::fromTranslate(area.x(), area.y())) {
  // Whole pixels, as on a surface with a painter of its own.
  pintor_.setRenderHint(QPainter::Antialiasing, false);
  pintor_.setRenderHint(QPainter::TextAntialiasing, true);
}

QPainter& TSuperficieQt::ativar() {
  // A surface with its own painter sets nothing here, since the constructor and caneta already
  // keep its pen current.
  if (!recortar_) return pintor_;
  // Transform and clip are reset only when another surface sharing the painter has changed them,
  // or when no clip is active yet.
  if (pintor_.transform() != posicao_ || !pintor_.hasClipping()) {
    pintor_.setTransform(posicao_);
    pintor_.setClipRect(QRectF(0, 0, largura_, altura_));
  }
  if (pintor_.pen() != caneta_) pintor_.setPen(caneta_);
  pintor_.setBrush(Qt::NoBrush);
  return pintor_;
}

void TSuperficieQt::preencher(TCorRGB fundo) {
  ativar().fillRect(QRectF(0, 0, largura_, altura_), qcor(fundo));
}

void TSuperficieQt::caneta(int largura, TCorRGB cor) {
  caneta_ = canetaDe(largura, cor);
  if (!recortar_) pintor_.setPen(caneta_);
}

void TSuperficieQt::linha(TPontoPx de, TPontoPx ate) { ativar().drawLine(qponto(de), qponto(ate)); }

void TSuperficieQt::circulo(TPontoPx canto1, TPontoPx canto2) {
  QPainter& p = ativar();
  p.setBrush(Qt::NoBrush);
  // normalized() accepts the corners in any order: (10,10) and (2,4) give the box from (2,4) to
  // (10,10).
  p.drawEllipse(QRectF(qponto(canto1), qponto(canto2)).normalized());
}

void TSuperficieQt::texto(TPontoPx topoEsquerdo, const std::string& texto, const TFonte& fonte) {
  QPainter& p = ativar();
  // The height of a font is that of its whole line (ascent and descent), as
  // the pictures were laid out for; Qt's pixel size is the smaller em.
  QFont f = p.font();
  const int altura = std::max(1, fonte.altura);
  f.setPixelSize(altura);
  f.setBold(fonte.estilo == TEstiloFonte::negrito);
  const qreal linha = QFontMetricsF(f).height();
  // Example: altura 20 whose line measures 23 gives pixel size qRound(400/23) = 17.
  if (linha > altura) f.setPixelSize(std::max(1, qRound(altura * altura / linha)));
  p.setFont(f);
  p.setPen(qcor(fonte.cor));
  // A zero-size box with TextDontClip puts the text's top-left at the point, without clipping it.
  p.drawText(QRectF(qponto(topoEsquerdo), QSizeF(0, 0)),
             Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine,
             QString::fromStdString(texto));
  // Later lines would otherwise draw in the font colour.
  p.setPen(caneta_);
}

}  // namespace galeria::ui
