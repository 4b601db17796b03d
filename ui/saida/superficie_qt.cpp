#include "ui/saida/superficie_qt.h"

#include <QFontMetricsF>
#include <algorithm>

namespace galeria::ui {

namespace {

QColor qcor(TCorRGB c) { return QColor(c.r, c.g, c.b); }
QPointF qponto(TPontoPx p) { return QPointF(p.x, p.y); }

}  // namespace

TSuperficieQt::TSuperficieQt(QPaintDevice& dispositivo, int largura, int altura)
    : proprio_(std::in_place, &dispositivo),
      pintor_(&*proprio_),
      largura_(largura),
      altura_(altura) {
  // Whole pixels, as the pictures compute them.
  pintor_->setRenderHint(QPainter::Antialiasing, false);
  pintor_->setRenderHint(QPainter::TextAntialiasing, true);
  pintor_->setBrush(Qt::NoBrush);
  caneta(1, TCorRGB{});
}

TSuperficieQt::TSuperficieQt(QPainter& pintor, QRect area)
    : pintor_(&pintor),
      largura_(area.width()),
      altura_(area.height()),
      origem_(area.topLeft()),
      compartilhado_(true) {
  pintor_->setRenderHint(QPainter::Antialiasing, false);
  pintor_->setRenderHint(QPainter::TextAntialiasing, true);
  caneta(1, TCorRGB{});
}

void TSuperficieQt::preparar() {
  if (!compartilhado_) return;
  pintor_->setTransform(QTransform::fromTranslate(origem_.x(), origem_.y()));
  pintor_->setClipRect(QRect(0, 0, largura_, altura_));
  pintor_->setBrush(Qt::NoBrush);
  pintor_->setPen(caneta_);
}

void TSuperficieQt::preencher(TCorRGB fundo) {
  preparar();
  pintor_->fillRect(QRect(0, 0, largura_, altura_), qcor(fundo));
}

void TSuperficieQt::caneta(int largura, TCorRGB cor) {
  caneta_ = QPen(qcor(cor), std::max(1, largura), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  pintor_->setPen(caneta_);
}

void TSuperficieQt::linha(TPontoPx de, TPontoPx ate) {
  preparar();
  pintor_->drawLine(qponto(de), qponto(ate));
}

void TSuperficieQt::circulo(TPontoPx canto1, TPontoPx canto2) {
  preparar();
  pintor_->setBrush(Qt::NoBrush);
  pintor_->drawEllipse(QRectF(qponto(canto1), qponto(canto2)).normalized());
}

void TSuperficieQt::texto(TPontoPx topoEsquerdo, const std::string& texto, const TFonte& fonte) {
  preparar();
  // The height of a font is that of its whole line (ascent and descent), as
  // the pictures were laid out for; Qt's pixel size is the smaller em.
  QFont f = pintor_->font();
  const int altura = std::max(1, fonte.altura);
  f.setPixelSize(altura);
  f.setBold(fonte.estilo == TEstiloFonte::negrito);
  const qreal linha = QFontMetricsF(f).height();
  if (linha > altura) f.setPixelSize(std::max(1, qRound(altura * altura / linha)));
  pintor_->setFont(f);
  pintor_->setPen(qcor(fonte.cor));
  pintor_->drawText(QRectF(qponto(topoEsquerdo), QSizeF(0, 0)),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine,
                    QString::fromStdString(texto));
  pintor_->setPen(caneta_);
}

}  // namespace galeria::ui
