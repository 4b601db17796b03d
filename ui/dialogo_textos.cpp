/*
 * Builds one labelled QLineEdit per caption, in the given order, and passes texts in and out by
 * position. Nothing is checked here: abrir reads every box after exec returns, whichever way the
 * dialog closed.
 */
#include "ui/dialogo_textos.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/saida/texto_qt.h"

namespace galeria::ui {

TDialogoTextos::TDialogoTextos(QWidget* pai, const char* nome, const char* titulo,
                               const std::vector<const char*>& rotulos)
    : TDialogoEntrada(pai, nome, titulo) {
  auto* grupo = new QGroupBox(this);
  auto* formulario = new QFormLayout(grupo);
  for (size_t i = 0; i < rotulos.size(); ++i) {
    auto* c = new QLineEdit(grupo);
    c->setObjectName(QStringLiteral("caixa%1").arg(i + 1));
    c->setMinimumWidth(360);
    formulario->addRow(QString::fromUtf8(rotulos[i]), c);
    caixas_.push_back(c);
  }
  // Both buttons only close: nothing is checked and nothing put back.
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(grupo);
  raiz->addLayout(linhaConfirmaCancela());
  raiz->setSizeConstraint(QLayout::SetFixedSize);
}

std::vector<std::string> TDialogoTextos::abrir(const std::vector<std::string>& textos) {
  // Texts beyond the number of boxes are ignored and boxes without a text keep what they held; the
  // result always has one entry per box.
  for (size_t i = 0; i < caixas_.size() && i < textos.size(); ++i)
    caixas_[i]->setText(qs(textos[i]));
  exec();
  std::vector<std::string> r;
  for (QLineEdit* c : caixas_) r.push_back(ss(c->text()));
  return r;
}

}  // namespace galeria::ui
