/*
 * Runs the add-soil dialog. `abrir` loads a fresh form and the target catalogue, then `exec`
 * blocks until `confirmar` or `reject` ends it. The widgets only carry text to and from
 * `TFormAdicionarSolo`, which checks the text and appends the soil. `catalogo_` is set only while
 * `exec` runs.
 */
#include "ui/dialogo_adicionar_solo.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <variant>

#include "ui/caixa_numerica.h"
#include "ui/interacao.h"
#include "ui/saida/texto_qt.h"
#include "ui/teclas.h"

namespace galeria::ui {

TDialogoAdicionarSolo::TDialogoAdicionarSolo(QWidget* pai, TInteracao& interacao)
    : TDialogoEntrada(pai, "TFadicionarSolo", tituloAdicionarSolo), interacao_(interacao) {
  // The name takes any text. The weight and the angle take the numeric
  // keys, so that no soil with an angle that is not a number can be typed.
  caixas_[0] = new QLineEdit(this);
  caixas_[0]->setObjectName(QStringLiteral("nome"));
  caixas_[0]->setMinimumWidth(180);
  caixas_[1] = new TCaixaNumerica(this);
  caixas_[1]->setObjectName(QStringLiteral("peso"));
  caixas_[2] = new TCaixaNumerica(this);
  caixas_[2]->setObjectName(QStringLiteral("angulo"));

  auto* grade = new QGridLayout;
  for (size_t k = 0; k < caixas_.size(); ++k) {
    auto* cabecalho = new QLabel(qs(cabecalhosAdicionarSolo[k]), this);
    cabecalho->setAlignment(Qt::AlignCenter);
    QFont f = cabecalho->font();
    f.setBold(true);
    cabecalho->setFont(f);
    grade->addWidget(cabecalho, 0, static_cast<int>(k));
    grade->addWidget(caixas_[k], 1, static_cast<int>(k));
  }
  // The weight and angle boxes get a fixed width, while the name box keeps its minimum of 180 and
  // may grow.
  for (int k : {1, 2}) caixas_[static_cast<size_t>(k)]->setFixedWidth(110);

  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(grade);
  raiz->addLayout(linhaConfirmaCancela());
  raiz->setSizeConstraint(QLayout::SetFixedSize);
}

void TDialogoAdicionarSolo::paraWidgets() {
  caixas_[0]->setText(qs(form_.campos.nome));
  caixas_[1]->setText(qs(form_.campos.peso));
  caixas_[2]->setText(qs(form_.campos.angulo));
}

std::optional<int> TDialogoAdicionarSolo::abrir(TCatalogoSolos& catalogo) {
  form_ = TFormAdicionarSolo::abrir();
  catalogo_ = &catalogo;
  adicionado_.reset();
  paraWidgets();
  caixas_[0]->setFocus();
  exec();
  // Cleared after `exec`, so a `confirmar` reached outside `abrir` returns at once.
  catalogo_ = nullptr;
  return adicionado_;
}

void TDialogoAdicionarSolo::confirmar() {
  if (!catalogo_) return;
  // The form's fields are taken from the boxes in box order: name, weight, angle.
  form_.campos = {ss(caixas_[0]->text()), ss(caixas_[1]->text()), ss(caixas_[2]->text())};
  const TConfirmacaoSolo r = form_.confirmar(*catalogo_);
  if (const auto* aviso = std::get_if<TAviso>(&r)) {
    // `foco` counts the boxes from 1; for example, 2 focuses `caixas_[1]`, the weight box. A value
    // of 0 or one out of range warns without moving the focus.
    const bool temCaixa = aviso->foco >= 1 && aviso->foco <= static_cast<int>(caixas_.size());
    avisarEFocar(interacao_, this, aviso->linhas,
                 temCaixa ? caixas_[static_cast<size_t>(aviso->foco - 1)] : nullptr);
    return;
  }
  // With no warning, the variant holds the index of the new soil in the catalogue.
  adicionado_ = std::get<int>(r);
  paraWidgets();
  accept();
}

void TDialogoAdicionarSolo::reject() {
  form_.cancelar();
  paraWidgets();
  adicionado_.reset();
  QDialog::reject();
}

void TDialogoAdicionarSolo::keyPressEvent(QKeyEvent* evento) {
  if (!engolirEnterEsc(evento)) QDialog::keyPressEvent(evento);
}

}  // namespace galeria::ui
