/*
 * Colour dialog over a `TFormCores`. `abrir` copies the table into the form, and each swatch label
 * shows the form's sample through its palette. A colour button asks `interacao_` for a colour, and
 * the form decides whether to take it. "Default", "Cancela" and the colour buttons change only the
 * form. `abrir` returns the confirmation, computed with the geometry flag given at opening.
 */
#include "ui/dialogo_cores.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/interacao.h"
#include "ui/saida/texto_qt.h"

namespace galeria::ui {

TDialogoCores::TDialogoCores(QWidget* pai, TInteracao& interacao)
    : TDialogoEntrada(pai, "TFcores", tituloCores), interacao_(interacao) {
  auto* grade = new QGridLayout;
  // One button and one swatch per table slot; object names count from 1, so slot 0 is `cor1` and
  // `amostra1`.
  for (int i = 0; i < TCores::nCores; ++i) {
    const auto k = static_cast<size_t>(i);
    botoes_[k] = botaoDialogo(this, legendasCores()[k].c_str());
    botoes_[k]->setObjectName(QStringLiteral("cor%1").arg(i + 1));
    amostras_[k] = new QLabel(this);
    amostras_[k]->setObjectName(QStringLiteral("amostra%1").arg(i + 1));
    amostras_[k]->setFixedSize(40, 20);
    amostras_[k]->setFrameShape(QFrame::Box);
    // Without automatic fill, a label would not paint the palette's `Window` colour set in
    // `mostrarAmostras`.
    amostras_[k]->setAutoFillBackground(true);
    grade->addWidget(botoes_[k], i, 0);
    grade->addWidget(amostras_[k], i, 1);
    // The lifting colour is kept in the table but offered to nobody.
    botoes_[k]->setVisible(corEditavel(i));
    amostras_[k]->setVisible(corEditavel(i));
    connect(botoes_[k], &QPushButton::clicked, this, [this, i] { escolher(i); });
  }

  // Three buttons side by side, "Default" between the other two.
  auto* confirma = botaoDialogo(this, botaoCoresConfirma);
  auto* padrao = botaoDialogo(this, botaoCoresDefault);
  auto* cancela = botaoDialogo(this, botaoCoresCancela);
  connect(confirma, &QPushButton::clicked, this, &TDialogoCores::confirmar);
  connect(padrao, &QPushButton::clicked, this, [this] {
    // Only the form is reset; nothing is accepted until "Confirma".
    form_.restaurarPadrao();
    mostrarAmostras();
  });
  connect(cancela, &QPushButton::clicked, this, &TDialogoCores::reject);
  auto* linha = new QHBoxLayout;
  linha->addWidget(confirma);
  linha->addWidget(padrao);
  linha->addWidget(cancela);

  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(grade);
  raiz->addLayout(linha);
  raiz->setSizeConstraint(QLayout::SetFixedSize);
}

std::optional<TCoresAceitas> TDialogoCores::abrir(const TCores& tabela, bool geometriaConfirmada) {
  form_ = TFormCores::abrir(tabela);
  geometriaConfirmada_ = geometriaConfirmada;
  aceitas_.reset();
  mostrarAmostras();
  exec();
  return aceitas_;
}

void TDialogoCores::escolher(int slot) {
  const auto cor = interacao_.escolherCor(this, form_.amostras[slot]);
  // A cancelled picker, or a colour the form refuses, leaves the swatches as they were.
  if (cor && form_.escolher(slot, *cor)) mostrarAmostras();
}

void TDialogoCores::mostrarAmostras() {
  for (int i = 0; i < TCores::nCores; ++i) {
    QLabel* a = amostras_[static_cast<size_t>(i)];
    QPalette p = a->palette();
    p.setColor(QPalette::Window, corQt(form_.amostras[i]));
    a->setPalette(p);
  }
}

void TDialogoCores::confirmar() {
  // Confirmation never warns: the form's result is taken as it is and the dialog always accepts.
  aceitas_ = form_.confirmar(geometriaConfirmada_);
  accept();
}

void TDialogoCores::reject() {
  form_.cancelar();
  mostrarAmostras();
  aceitas_.reset();
  QDialog::reject();
}

void TDialogoCores::keyPressEvent(QKeyEvent* evento) {
  // Unlike the other dialogs, Esc confirms the colours; Alt+F4 and Enter are
  // answered as in every dialog.
  if (evento->key() == Qt::Key_Escape) {
    confirmar();
    return;
  }
  // Every other key goes to the base dialog's handling.
  TDialogoEntrada::keyPressEvent(evento);
}

}  // namespace galeria::ui
