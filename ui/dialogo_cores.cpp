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

namespace {

QPushButton* botao(QWidget* pai, const QString& legenda, const QString& nome) {
  auto* b = new QPushButton(legenda, pai);
  b->setObjectName(nome);
  // Enter answers no button of the program's dialogs.
  b->setAutoDefault(false);
  b->setDefault(false);
  return b;
}

}  // namespace

TDialogoCores::TDialogoCores(QWidget* pai, TInteracao& interacao)
    : QDialog(pai), interacao_(interacao) {
  setObjectName(QStringLiteral("TFcores"));
  setWindowTitle(qs(tituloCores));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);

  auto* grade = new QGridLayout;
  for (int i = 0; i < TCores::nCores; ++i) {
    const auto k = static_cast<size_t>(i);
    botoes_[k] = botao(this, qs(legendasCores()[k]), QStringLiteral("cor%1").arg(i + 1));
    amostras_[k] = new QLabel(this);
    amostras_[k]->setObjectName(QStringLiteral("amostra%1").arg(i + 1));
    amostras_[k]->setFixedSize(40, 20);
    amostras_[k]->setFrameShape(QFrame::Box);
    amostras_[k]->setAutoFillBackground(true);
    grade->addWidget(botoes_[k], i, 0);
    grade->addWidget(amostras_[k], i, 1);
    // The lifting colour is kept in the table but offered to nobody.
    botoes_[k]->setVisible(corEditavel(i));
    amostras_[k]->setVisible(corEditavel(i));
    connect(botoes_[k], &QPushButton::clicked, this, [this, i] { escolher(i); });
  }

  auto* confirma = botao(this, qs(botaoCoresConfirma), qs(botaoCoresConfirma));
  auto* padrao = botao(this, qs(botaoCoresDefault), qs(botaoCoresDefault));
  auto* cancela = botao(this, qs(botaoCoresCancela), qs(botaoCoresCancela));
  connect(confirma, &QPushButton::clicked, this, &TDialogoCores::confirmar);
  connect(padrao, &QPushButton::clicked, this, [this] {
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
  const bool altF4 = evento->key() == Qt::Key_F4 && (evento->modifiers() & Qt::AltModifier);
  if (altF4 || evento->key() == Qt::Key_Escape) {
    confirmar();
    return;
  }
  // Enter closes nothing.
  if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
    evento->accept();
    return;
  }
  QDialog::keyPressEvent(evento);
}

}  // namespace galeria::ui
