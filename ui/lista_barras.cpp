/*
 * Draws the bar options of the results dialog's combo boxes. Each line carries a pass flag under
 * papelAtende, and pintarOpcaoBarras paints a line from its text, its flag and its selection. The
 * popup's delegate and the closed box's paintEvent both call it, so the two look alike. A line
 * without the flag counts as passing. preencher rebuilds the items only when the texts or flags
 * differ from those shown, with signals blocked throughout.
 */
#include "ui/lista_barras.h"

#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include "ui/saida/texto_qt.h"

namespace galeria::ui {

void pintarOpcaoBarras(QPainter& p, const QRect& r, const QPalette& paleta, const QString& texto,
                       bool atende, bool selecionada) {
  p.save();
  p.fillRect(r, selecionada ? paleta.highlight() : paleta.base());
  const std::optional<TCor> cor = corTextoOpcaoBarras(atende, selecionada);
  // When the form's rule gives no colour, the palette's highlighted-text colour is used.
  p.setPen(cor ? corQt(*cor) : paleta.color(QPalette::HighlightedText));
  p.drawText(r.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, texto);
  p.restore();
}

void TDelegadoBarras::paint(QPainter* p, const QStyleOptionViewItem& opcao,
                            const QModelIndex& indice) const {
  const QVariant atende = indice.data(papelAtende);
  p->save();
  p->setFont(opcao.font);
  pintarOpcaoBarras(*p, opcao.rect, opcao.palette, indice.data(Qt::DisplayRole).toString(),
                    !atende.isValid() || atende.toBool(),
                    opcao.state.testFlag(QStyle::State_Selected));
  p->restore();
}

TListaBarras::TListaBarras(QWidget* pai) : QComboBox(pai) {
  QFont negrito = font();
  negrito.setBold(true);
  setFont(negrito);
  setItemDelegate(new TDelegadoBarras(this));
  setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

std::vector<TOpcaoBarras> TListaBarras::opcoes() const {
  std::vector<TOpcaoBarras> v;
  for (int i = 0; i < count(); ++i) v.push_back({ss(itemText(i)), atende(i)});
  return v;
}

// Lines that stay are only reselected: the list may be the one whose change
// is being handled.
void TListaBarras::preencher(const std::vector<TOpcaoBarras>& opcoes, int selecionada) {
  // Blocked for the whole call, clear and setCurrentIndex included, so no change signal reaches
  // the dialog.
  const QSignalBlocker bloqueio(this);
  if (opcoes != this->opcoes()) {
    clear();
    for (const TOpcaoBarras& o : opcoes) {
      addItem(qs(o.texto));
      setItemData(count() - 1, o.atende, papelAtende);
    }
  }
  setCurrentIndex(selecionada);
}

bool TListaBarras::atende(int i) const {
  const QVariant v = itemData(i, papelAtende);
  return !v.isValid() || v.toBool();
}

// The closed box shows the selected line drawn by the same rule; it counts as
// selected while the box has the focus.
void TListaBarras::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionComboBox opcao;
  initStyleOption(&opcao);
  // The style draws the frame and arrow with no text; pintarOpcaoBarras then draws the text inside
  // the edit field.
  opcao.currentText.clear();
  p.drawComplexControl(QStyle::CC_ComboBox, opcao);
  // With no selection, only the frame is drawn.
  if (currentIndex() < 0) return;
  const QRect campo =
      style()->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, this);
  pintarOpcaoBarras(p, campo, palette(), currentText(), atende(currentIndex()), hasFocus());
}

}  // namespace galeria::ui
