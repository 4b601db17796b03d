#pragma once
// The owner-drawn bar lists of the results dialog: each line is written by
// the dialog, red and bold, with the options that fail the crack screening in
// grey (still selectable), in the popup and in the closed box alike.
#include <QComboBox>
#include <QStyledItemDelegate>
#include <string>
#include <vector>

#include "forms/form_resultados.h"

namespace galeria::ui {

// The pass flag of an option, kept on its line.
inline constexpr int papelAtende = Qt::UserRole + 1;

// Draws one line: the background of its state, the text at one pixel right
// of the left edge, at the top, in the colour the form's rule gives.
void pintarOpcaoBarras(QPainter& p, const QRect& retangulo, const QPalette& paleta,
                       const QString& texto, bool atende, bool selecionada);

class TDelegadoBarras : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& opcao,
             const QModelIndex& indice) const override;
};

class TListaBarras : public QComboBox {
  Q_OBJECT
 public:
  explicit TListaBarras(QWidget* pai = nullptr);

  // Refills the list without telling its change.
  void preencher(const std::vector<TOpcaoBarras>& opcoes, int selecionada);
  bool atende(int i) const;
  // The lines as shown, with their pass flags.
  std::vector<TOpcaoBarras> opcoes() const;

 protected:
  void paintEvent(QPaintEvent* evento) override;
};

}  // namespace galeria::ui
