/*
 * Builds the reinforcement dialog: a fixed figure on the left and, on the right, labelled numeric
 * boxes grouped by subject. Each box is stored in `caixas_` at its `TCaixaArmadura` value minus
 * one, and `grupo` reads `rotulos` by that same index, so the table must follow the enum's order.
 * `abrir` loads the form from the record and fills the boxes. `confirmar` copies every box back
 * and lets `TFormArmadura` judge them: it either warns at the offending box or keeps the accepted
 * result. `reject` hands the cancel to the form.
 */
#include "ui/dialogo_armadura.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <variant>

#include "ui/caixa_numerica.h"
#include "ui/figuras.h"
#include "ui/interacao.h"
#include "ui/saida/texto_qt.h"

namespace galeria::ui {

namespace {

using C = TCaixaArmadura;

constexpr QSize tamanhoFigura(340, 280);

// The caption before each box and the unit after it, in box order.
struct TRotulo {
  const char* antes;
  const char* depois;
};
// There is one entry per box, in enum order. An empty unit still produces a blank label of the
// fixed unit width.
constexpr std::array<TRotulo, nCaixasArmadura> rotulos = {{
    {"Abertura máxima ( w ) =", "mm"},
    {"Redução de rigidez da não-linearidade fisica =", ""},
    {"Resist. da arm. no coroamento =", "MPa"},
    {"Resist. da arm. na quina superior =", "MPa"},
    {"Concreto (γc) =", ""},
    {"Aço (γs) =", ""},
    {"Mínimo:", "cm"},
    {"Máximo:", "cm"},
    {"Cobrimento das armaduras =", "cm"},
    {"Abaixo:", "%"},
    {"Acima:", "%"},
}};

// The enum starts at 1, so value 1 maps to slot 0 of `caixas_` and `rotulos`.
constexpr size_t indice(C c) { return static_cast<size_t>(static_cast<int>(c) - 1); }

}  // namespace

TDialogoArmadura::TDialogoArmadura(QWidget* pai, std::filesystem::path pastaPrograma,
                                   TInteracao& interacao)
    : TDialogoEntrada(pai, "TFarmadura", tituloArmadura), interacao_(interacao) {
  auto* esquema = new QGroupBox(qs(grupoEsquema), this);
  auto* figura = new QLabel(esquema);
  figura->setObjectName(QStringLiteral("figura"));
  figura->setFixedSize(tamanhoFigura);
  figura->setAlignment(Qt::AlignCenter);
  // Keeps the figure's file name on the label next to its pixmap.
  figura->setProperty("arquivo", qs(figuraEsquema));
  figura->setPixmap(carregarFigura(pastaPrograma, figuraEsquema));
  auto* le = new QVBoxLayout(esquema);
  le->addWidget(figura);
  le->addStretch();

  // Built in the order of the tab chain.
  auto* direita = new QVBoxLayout;
  direita->addWidget(grupo(grupoFissuracao, {C::w, C::redRigidez}));
  direita->addWidget(grupo(grupoFadiga, {C::rfs, C::rfq}));
  direita->addWidget(grupo(grupoPonderacaoMateriais, {C::coefC, C::coefA}));
  direita->addWidget(grupo(grupoEspacamento, {C::espMin, C::espMax}));
  direita->addWidget(grupo(nullptr, {C::cobrimento}));
  // Although it is never added to a layout, building this group fills its slots in `caixas_`,
  // which `paraWidgets` and `confirmar` visit one by one.
  QWidget* variacao = grupo(grupoVariacao, {C::varAbaixo, C::varAcima});
  // Its boxes are read and checked, but the group is never shown.
  variacao->setVisible(false);
  direita->addStretch();

  auto* corpo = new QHBoxLayout;
  corpo->addWidget(esquema);
  corpo->addLayout(direita);
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(corpo);
  raiz->addLayout(linhaConfirmaCancela());
  raiz->setSizeConstraint(QLayout::SetFixedSize);
}

// A group box (a plain panel when `titulo` is null) of labelled boxes.
QWidget* TDialogoArmadura::grupo(const char* titulo, std::initializer_list<C> caixas) {
  QWidget* g = nullptr;
  if (titulo) {
    g = new QGroupBox(qs(titulo), this);
  } else {
    auto* painel = new QFrame(this);
    painel->setFrameShape(QFrame::StyledPanel);
    g = painel;
  }
  auto* grade = new QGridLayout(g);
  int linha = 0;
  for (C c : caixas) {
    const size_t k = indice(c);
    auto* antes = new QLabel(QString::fromUtf8(rotulos[k].antes), g);
    caixas_[k] = new TCaixaNumerica(g);
    // Object names follow the enum value; for example, slot 2 is named `caixa3`.
    caixas_[k]->setObjectName(QStringLiteral("caixa%1").arg(k + 1));
    caixas_[k]->setFixedWidth(72);
    // The label's mnemonic moves the focus to its box.
    antes->setBuddy(caixas_[k]);
    grade->addWidget(antes, linha, 0);
    grade->addWidget(caixas_[k], linha, 1);
    auto* unidade = new QLabel(QString::fromUtf8(rotulos[k].depois), g);
    // One width for every unit: the boxes of all groups line up.
    unidade->setFixedWidth(32);
    grade->addWidget(unidade, linha, 2);
    ++linha;
  }
  // Column 0 takes the spare width, which pushes the boxes and units to the right edge of each
  // group.
  grade->setColumnStretch(0, 1);
  return g;
}

void TDialogoArmadura::paraWidgets() {
  // Relies on every slot having been filled by `grupo` in the constructor.
  for (size_t k = 0; k < caixas_.size(); ++k) caixas_[k]->setText(qs(form_.campos.caixas[k]));
}

std::optional<TArmaduraAceita> TDialogoArmadura::abrir(const TArmadura& a) {
  form_ = TFormArmadura::abrir(a);
  aceita_.reset();
  paraWidgets();
  exec();
  return aceita_;
}

void TDialogoArmadura::confirmar() {
  for (size_t k = 0; k < caixas_.size(); ++k) form_.campos.caixas[k] = ss(caixas_[k]->text());
  TConfirmacaoArmadura r = form_.confirmar();
  if (const auto* aviso = std::get_if<TAviso>(&r)) {
    // `foco` counts the boxes from 1; for example, 3 focuses `caixas_[2]`. Anything outside 1 to
    // `nCaixasArmadura` warns without moving the focus.
    const bool temCaixa = aviso->foco >= 1 && aviso->foco <= nCaixasArmadura;
    avisarEFocar(interacao_, this, aviso->linhas,
                 temCaixa ? caixas_[static_cast<size_t>(aviso->foco - 1)] : nullptr);
    return;
  }
  // With no warning, the accepted parameters are moved out of the variant.
  aceita_ = std::get<TArmaduraAceita>(std::move(r));
  // The boxes are refilled from the form's fields as they stand after the confirmation.
  paraWidgets();
  accept();
}

void TDialogoArmadura::reject() {
  // The form is told of the cancel, and the boxes show its fields before the dialog closes with
  // nothing accepted.
  form_.cancelar();
  paraWidgets();
  aceita_.reset();
  QDialog::reject();
}

}  // namespace galeria::ui
