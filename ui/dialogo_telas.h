#pragma once
// The read-only dialog "Telas Soldadas Disponíveis": the heading, a grid of
// the eleven welded meshes under two rows of column headings, the red notice
// and "Voltar". It changes nothing (forms/form_catalogo_telas.h).
#include <QDialog>

#include "project/catalogo_telas.h"

class QTableWidget;

namespace galeria::ui {

class TDialogoTelas : public QDialog {
  Q_OBJECT
 public:
  TDialogoTelas(QWidget* pai, const TCatalogoTelas& catalogo);

  // Rows 0 and 1 hold the headings, rows 2 to 12 the meshes.
  QTableWidget* grade() const { return grade_; }

 protected:
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  QTableWidget* grade_ = nullptr;
};

}  // namespace galeria::ui
