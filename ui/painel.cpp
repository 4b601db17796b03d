/*
 * Paints the background colour over the whole pane, then any picture from its top-left corner;
 * each change calls update() so the pane repaints.
 */
#include "ui/painel.h"

#include <QPainter>

namespace galeria::ui {

TPainel::TPainel(QWidget* pai) : QWidget(pai) { setAttribute(Qt::WA_OpaquePaintEvent); }

void TPainel::limpar() {
  imagem_ = QImage();
  update();
}

void TPainel::definirFundo(const QColor& fundo) {
  fundo_ = fundo;
  update();
}

QImage& TPainel::novaImagem() {
  // expandedTo gives at least a 1×1 picture, so a pane with no size yet still gets a usable image.
  imagem_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  imagem_.fill(fundo_);
  update();
  return imagem_;
}

void TPainel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), fundo_);
  if (!imagem_.isNull()) p.drawImage(0, 0, imagem_);
}

}  // namespace galeria::ui
