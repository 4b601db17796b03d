/*
 * Shows the mesh catalogue as a read-only table: two heading rows built from cabecalhosTelas, then
 * one row per mesh from gradeTelas. The constructor fills the table, sizes each column and row to
 * its contents, then fixes the table to exactly that size with both scroll bars off, so the whole
 * catalogue shows at once. "Voltar" closes it with accept, and keys that engolirEnterEsc takes
 * never reach QDialog.
 */
#include "ui/dialogo_telas.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "forms/aviso.h"
#include "forms/form_catalogo_telas.h"
#include "ui/dialogo_entrada.h"
#include "ui/saida/texto_qt.h"
#include "ui/teclas.h"

namespace galeria::ui {

namespace {

// Rows 0 and 1 hold the headings, so mesh i of the grid lands in row i + 2.
constexpr int linhasCabecalho = 2;

// A bold, centred cell on the button colour; with only ItemIsEnabled it can be neither selected
// nor edited.
QTableWidgetItem* celulaCabecalho(const char* texto) {
  auto* item = new QTableWidgetItem(QString::fromUtf8(texto));
  item->setTextAlignment(Qt::AlignCenter);
  QFont f = item->font();
  f.setBold(true);
  item->setFont(f);
  item->setFlags(Qt::ItemIsEnabled);
  item->setBackground(QPalette().button());
  return item;
}

void preencherCabecalhos(QTableWidget* g) {
  for (const TCabecalhoTelas& c : cabecalhosTelas) {
    g->setItem(0, c.primeiraColuna, celulaCabecalho(c.titulo));
    if (c.colunas == 1) {
      // A heading over one column fills both heading rows.
      g->setSpan(0, c.primeiraColuna, linhasCabecalho, 1);
      continue;
    }
    // A heading over several columns spans them in row 0 and puts one subtitle per column in row
    // 1: with colunas 3 at column 4 it spans 4 to 6 and the subtitles go to (1,4), (1,5) and
    // (1,6).
    g->setSpan(0, c.primeiraColuna, 1, c.colunas);
    for (int i = 0; i < c.colunas; ++i)
      g->setItem(1, c.primeiraColuna + i, celulaCabecalho(c.subtitulos[static_cast<size_t>(i)]));
  }
}

void preencherTelas(QTableWidget* g, const TCatalogoTelas& catalogo) {
  // The cells keep their 11-character alignment: a fixed-pitch font shows it.
  const QFont fixa = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  const TGradeTelas telas = gradeTelas(catalogo);
  for (size_t i = 0; i < telas.linhas.size(); ++i)
    for (int j = 0; j < colunasGradeTelas; ++j) {
      // Cell [i][j] of the grid goes to row i + 2, column j, right-aligned and not selectable.
      auto* item = new QTableWidgetItem(qs(telas.linhas[i][static_cast<size_t>(j)]));
      item->setFont(fixa);
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      item->setFlags(Qt::ItemIsEnabled);
      g->setItem(linhasCabecalho + static_cast<int>(i), j, item);
    }
}

}  // namespace

TDialogoTelas::TDialogoTelas(QWidget* pai, const TCatalogoTelas& catalogo) : QDialog(pai) {
  setObjectName(QStringLiteral("TFcadastro"));
  setWindowTitle(qs(tituloCatalogoTelas));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);

  auto* titulo = new QLabel(qs(cabecalhoCatalogoTelas), this);
  titulo->setObjectName(QStringLiteral("cabecalho"));
  QFont ft = titulo->font();
  ft.setBold(true);
  ft.setPointSizeF(ft.pointSizeF() * 1.3);
  titulo->setFont(ft);
  titulo->setAlignment(Qt::AlignCenter);

  // Two heading rows plus one row per mesh of the catalogue.
  grade_ = new QTableWidget(linhasCabecalho + TCatalogoTelas::nTelas, colunasGradeTelas, this);
  grade_->setObjectName(QStringLiteral("grade"));
  grade_->horizontalHeader()->hide();
  grade_->verticalHeader()->hide();
  grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grade_->setSelectionMode(QAbstractItemView::NoSelection);
  grade_->setFocusPolicy(Qt::NoFocus);
  grade_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grade_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  preencherCabecalhos(grade_);
  preencherTelas(grade_, catalogo);
  grade_->resizeColumnsToContents();
  for (int j = 0; j < colunasGradeTelas; ++j)
    grade_->setColumnWidth(j, std::max(grade_->columnWidth(j), 100));
  grade_->resizeRowsToContents();
  // Width is the sum of the column widths plus the frame on both sides, height likewise over the
  // rows; fixing the table to that size, with scroll bars off, shows every cell.
  int largura = 2 * grade_->frameWidth(), altura = 2 * grade_->frameWidth();
  for (int j = 0; j < grade_->columnCount(); ++j) largura += grade_->columnWidth(j);
  for (int i = 0; i < grade_->rowCount(); ++i) altura += grade_->rowHeight(i);
  grade_->setFixedSize(largura, altura);

  QStringList aviso;
  for (const char* linha : avisoCatalogoTelas) aviso << QString::fromUtf8(linha);
  // The notice lines are joined with newlines into one red label beside the button.
  auto* notice = rotuloVermelho(this, aviso.join(QLatin1Char('\n')));
  notice->setObjectName(QStringLiteral("aviso"));

  auto* voltar = botaoDialogo(this, botaoVoltar);
  connect(voltar, &QPushButton::clicked, this, &QDialog::accept);
  auto* linha = new QHBoxLayout;
  linha->addWidget(notice, 1);
  linha->addWidget(voltar, 0, Qt::AlignBottom);

  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(titulo);
  raiz->addWidget(grade_);
  raiz->addLayout(linha);
  raiz->setSizeConstraint(QLayout::SetFixedSize);
}

void TDialogoTelas::keyPressEvent(QKeyEvent* evento) {
  // Enter and Esc are offered to engolirEnterEsc first; only keys it does not take reach QDialog.
  if (!engolirEnterEsc(evento)) QDialog::keyPressEvent(evento);
}

}  // namespace galeria::ui
