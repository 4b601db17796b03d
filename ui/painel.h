#pragma once
// A drawing pane: its background colour and a picture drawn for the size the
// pane had when it was drawn (the layout rule never redraws).
#include <QImage>
#include <QWidget>

namespace galeria::ui {

class TPainel : public QWidget {
  Q_OBJECT
 public:
  explicit TPainel(QWidget* pai = nullptr);

  // Fills the pane with its background colour and forgets the picture.
  void limpar();
  void definirFundo(const QColor& fundo);
  QColor fundo() const { return fundo_; }

  // A picture the size of the pane, filled with the background, to draw on;
  // shown from then on.
  QImage& novaImagem();
  const QImage& imagem() const { return imagem_; }

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  QColor fundo_{254, 254, 254};
  QImage imagem_;
};

}  // namespace galeria::ui
