#include "ui/dialogo_textos.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "forms/form_geometria.h"
#include "ui/dialogo_entrada.h"
#include "ui/saida/texto_qt.h"
#include "ui/teclas.h"

namespace galeria::ui {

TDialogoTextos::TDialogoTextos(QWidget* pai, const char* nome, const char* titulo,
                               const std::vector<const char*>& rotulos)
    : QDialog(pai) {
  setObjectName(QString::fromUtf8(nome));
  setWindowTitle(QString::fromUtf8(titulo));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);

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
  auto* confirma = botaoDialogo(this, botaoConfirma);
  auto* cancela = botaoDialogo(this, botaoCancela);
  connect(confirma, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
  auto* linha = new QHBoxLayout;
  linha->addStretch();
  linha->addWidget(confirma);
  linha->addWidget(cancela);
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(grupo);
  raiz->addLayout(linha);
  raiz->setSizeConstraint(QLayout::SetFixedSize);
}

std::vector<std::string> TDialogoTextos::abrir(const std::vector<std::string>& textos) {
  for (size_t i = 0; i < caixas_.size() && i < textos.size(); ++i)
    caixas_[i]->setText(qs(textos[i]));
  exec();
  std::vector<std::string> r;
  for (QLineEdit* c : caixas_) r.push_back(ss(c->text()));
  return r;
}

void TDialogoTextos::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_F4 && (evento->modifiers() & Qt::AltModifier)) {
    accept();
    return;
  }
  if (!engolirEnterEsc(evento)) QDialog::keyPressEvent(evento);
}

}  // namespace galeria::ui
