/*
 * Criteria dialog over a `TFormCriterio`: numeric boxes, an automatic-Ec check box, four support
 * buttons and a scroll bar for the element length. The boxes reach the form only through
 * `dosWidgets`. The check box, the support buttons, the scroll bar and the two watched boxes
 * (`fck` and ELS self-weight) update the form from their own events. `paraWidgets` then writes the
 * whole form back, including which boxes are enabled. `abrir` always returns a criterion and a
 * change flag: the accepted ones on confirm, or the form's cancel result with the flag false.
 */
#include "ui/dialogo_criterio.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <variant>

#include "ui/caixa_numerica.h"
#include "ui/interacao.h"
#include "ui/saida/texto_qt.h"

namespace galeria::ui {

namespace {

using C = TCaixaCriterio;

// The enum starts at 1, so value 1 maps to slot 0 of `caixas_`.
constexpr size_t indice(C c) { return static_cast<size_t>(static_cast<int>(c) - 1); }

QLabel* rotulo(QWidget* pai, const char* texto) {
  return new QLabel(QString::fromUtf8(texto), pai);
}

QLabel* negrito(QWidget* pai, const char* texto) {
  QLabel* r = rotulo(pai, texto);
  QFont f = r->font();
  f.setBold(true);
  r->setFont(f);
  return r;
}

}  // namespace

TDialogoCriterio::TDialogoCriterio(QWidget* pai, TInteracao& interacao)
    : TDialogoEntrada(pai, "TFcriterio", tituloCriterio), interacao_(interacao) {
  // Built in the order of the tab chain.
  auto* esquerda = new QVBoxLayout;
  esquerda->addWidget(montarMateriais());
  esquerda->addWidget(montarApoio());
  esquerda->addWidget(montarCompElemento());
  esquerda->addStretch();
  auto* corpo = new QHBoxLayout;
  corpo->addLayout(esquerda);
  corpo->addWidget(montarFatores(), 0, Qt::AlignTop);
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(corpo);
  raiz->addLayout(linhaConfirmaCancela());
  raiz->setSizeConstraint(QLayout::SetFixedSize);
}

// Registering the box in `caixas_` is a side effect that `paraWidgets` and `dosWidgets` rely on,
// since they visit every slot.
TCaixaNumerica* TDialogoCriterio::novaCaixa(QWidget* pai, C c) {
  auto* caixa = new TCaixaNumerica(pai);
  caixa->setObjectName(QStringLiteral("caixa%1").arg(indice(c) + 1));
  caixa->setFixedWidth(72);
  caixas_[indice(c)] = caixa;
  return caixa;
}

QWidget* TDialogoCriterio::montarMateriais() {
  auto* g = new QGroupBox(qs(grupoMateriais), this);
  auto* grade = new QGridLayout(g);
  struct TLinha {
    C caixa;
    const char* antes;
    const char* depois;
  };
  const TLinha linhas[] = {
      {C::fck, "Resistência característica do concreto (fck) =", "MPa"},
      {C::pesoConcreto, "Peso específico do concreto =", "kN/m³"},
      {C::pesoAco, "Peso específico do aço =", "kN/m³"},
  };
  int i = 0;
  for (const TLinha& l : linhas) {
    grade->addWidget(rotulo(g, l.antes), i, 0);
    grade->addWidget(novaCaixa(g, l.caixa), i, 1);
    grade->addWidget(rotulo(g, l.depois), i, 2);
    ++i;
  }
  ecAutomatico_ = new QCheckBox(qs(legendaEcAutomatico), g);
  ecAutomatico_->setObjectName(QStringLiteral("EcAutomatico"));
  grade->addWidget(ecAutomatico_, i, 0, Qt::AlignRight);
  // The formula text spans the box and unit columns beside the check box.
  grade->addWidget(rotulo(g, "Ec = 0,85 . 5600 √fck"), i, 1, 1, 2);
  ++i;
  grade->addWidget(rotulo(g, "Modulo de Deformação Longitudinal (Ec) ="), i, 0);
  grade->addWidget(novaCaixa(g, C::Ec), i, 1);
  grade->addWidget(rotulo(g, "MPa"), i, 2);

  connect(caixa(C::fck), &QLineEdit::textEdited, this, [this](const QString& texto) {
    form_.campos.caixa(C::fck) = ss(texto);
    form_.aoEditarFck();
    // When the form leaves the `fck` field empty although text was typed, the box is cleared to
    // match the form.
    if (form_.campos.caixa(C::fck).empty() && !texto.isEmpty()) caixa(C::fck)->clear();
  });
  // A click only: the state set by the program runs no event.
  connect(ecAutomatico_, &QCheckBox::clicked, this, &TDialogoCriterio::alternarEc);
  return g;
}

QWidget* TDialogoCriterio::montarApoio() {
  auto* g = new QGroupBox(qs(grupoApoio), this);
  auto* l = new QVBoxLayout(g);
  auto* botoes = new QHBoxLayout;
  auto* grupo = new QButtonGroup(this);
  for (int i = 0; i < 4; ++i) {
    const auto k = static_cast<size_t>(i);
    apoios_[k] = new QRadioButton(qs(opcoesApoio[k]), g);
    apoios_[k]->setObjectName(QStringLiteral("apoio%1").arg(i + 1));
    // Button ids 1 to 4 match the support numbers that the form and `paraWidgets` use.
    grupo->addButton(apoios_[k], i + 1);
    botoes->addWidget(apoios_[k]);
    connect(apoios_[k], &QRadioButton::clicked, this, [this, i] {
      // The boxes are copied first, because `paraWidgets` rewrites every box from the form and
      // would otherwise lose text typed since the last copy.
      dosWidgets();
      form_.escolherApoio(i + 1);
      paraWidgets();
    });
  }
  l->addLayout(botoes);
  auto* linha = new QHBoxLayout;
  linha->addWidget(rotulo(g, rotuloKr));
  linha->addStretch();
  linha->addWidget(rotulo(g, "kr ="));
  linha->addWidget(novaCaixa(g, C::kr));
  linha->addWidget(rotulo(g, "MPa/m"));
  l->addLayout(linha);
  return g;
}

QWidget* TDialogoCriterio::montarCompElemento() {
  auto* g = new QGroupBox(qs(grupoCompElemento), this);
  barra_ = new QScrollBar(Qt::Horizontal, g);
  barra_->setObjectName(QStringLiteral("compElemento"));
  barra_->setRange(compElementoMinimo, compElementoMaximo);
  barra_->setSingleStep(1);
  // A page step of 1 makes a click on the trough move one unit, the same as the arrows.
  barra_->setPageStep(1);
  barra_->setMinimumWidth(220);
  barra_->setFocusPolicy(Qt::StrongFocus);
  painelComp_ = new QLabel(g);
  painelComp_->setObjectName(QStringLiteral("painelCompElemento"));
  painelComp_->setFrameShape(QFrame::Panel);
  painelComp_->setFrameShadow(QFrame::Sunken);
  painelComp_->setAlignment(Qt::AlignCenter);
  painelComp_->setMinimumWidth(60);
  auto* l = new QHBoxLayout(g);
  l->addWidget(barra_, 1);
  l->addWidget(painelComp_);
  // Fires on user moves only; `paraWidgets` blocks this signal while it sets the value.
  connect(barra_, &QScrollBar::valueChanged, this, [this](int cm) {
    form_.definirCompElemento(cm);
    painelComp_->setText(qs(legendaCompElemento(form_.campos.compElemento)));
  });
  return g;
}

QWidget* TDialogoCriterio::montarFatores() {
  auto* g = new QGroupBox(qs(grupoPonderacaoAcoes), this);
  auto* grade = new QGridLayout(g);
  int i = 0;
  // Both helpers capture the row counter by reference, and each call advances it by one row.
  auto titulo = [&](const char* texto, bool forte) {
    grade->addWidget(forte ? negrito(g, texto) : rotulo(g, texto), i++, 0, 1, 2);
  };
  auto fator = [&](const char* texto, C c) {
    grade->addWidget(rotulo(g, texto), i, 0, Qt::AlignRight);
    grade->addWidget(novaCaixa(g, c), i++, 1);
  };
  titulo("Estado limite de serviço:", true);
  titulo("Ações Permanentes:", false);
  fator("Peso Próprio =", C::elsPesoProprio);
  fator("Solo =", C::elsSolo);
  titulo("Combinação frequente:", false);
  fator("Fissuração (ψ1) =", C::psi1Fissuracao);
  fator("Fadiga (ψ1,fad) =", C::psi1Fadiga);
  titulo("Estado limite último:", true);
  titulo("Ações Permanentes:", false);
  fator("Peso Próprio =", C::eluPesoProprio);
  fator("Solo =", C::eluSolo);
  titulo("Ações Variáveis:", false);
  fator("Carga Móvel =", C::eluCargaMovel);
  fator("Água =", C::eluAgua);
  // Always equal to the ELS self-weight factor.
  caixa(C::elsSolo)->setEnabled(false);
  connect(caixa(C::elsPesoProprio), &QLineEdit::textEdited, this, [this](const QString& texto) {
    form_.campos.caixa(C::elsPesoProprio) = ss(texto);
    form_.aoEditarElsPesoProprio();
    // The disabled box shows the value the form derived from the edited self-weight.
    caixa(C::elsSolo)->setText(qs(form_.campos.caixa(C::elsSolo)));
  });
  return g;
}

void TDialogoCriterio::alternarEc(bool ligado) {
  // The boxes are copied before switching, so the form judges the current `fck` text.
  dosWidgets();
  if (const std::optional<TAviso> aviso = form_.alternarEcAutomatico(ligado)) {
    // Refused: the switch stays as it was.
    paraWidgets();
    avisarEFocar(interacao_, this, aviso->linhas, caixa(C::fck));
    return;
  }
  paraWidgets();
}

void TDialogoCriterio::paraWidgets() {
  const TCamposCriterio& c = form_.campos;
  for (size_t k = 0; k < caixas_.size(); ++k) caixas_[k]->setText(qs(c.caixas[k]));
  ecAutomatico_->setChecked(c.EcAutomatico);
  for (size_t k = 0; k < apoios_.size(); ++k) apoios_[k]->setChecked(c.apoio == int(k) + 1);
  {
    // Blocked so that refilling the bar does not send the value back through
    // `definirCompElemento`.
    const QSignalBlocker bloqueio(barra_);
    barra_->setValue(c.compElemento);
  }
  painelComp_->setText(qs(legendaCompElemento(c.compElemento)));
  // Whether Ec and kr can be edited is derived from the fields each time the widgets are refilled.
  const TAparenciaCriterio a = aparenciaCriterio(c);
  caixa(C::Ec)->setEnabled(a.EcHabilitado);
  caixa(C::kr)->setEnabled(a.krHabilitado);
}

void TDialogoCriterio::dosWidgets() {
  // The check box, the support class and the scroll bar reach the form
  // through their events; the boxes are copied here.
  for (size_t k = 0; k < caixas_.size(); ++k) form_.campos.caixas[k] = ss(caixas_[k]->text());
}

TCriterioAceito TDialogoCriterio::abrir(const TCriterio& k) {
  form_ = TFormCriterio::abrir(k);
  confirmado_ = false;
  // The record as given stands as the result until a confirmation or a cancel replaces it.
  resultado_ = k;
  alterou_ = false;
  paraWidgets();
  exec();
  return {resultado_, alterou_};
}

void TDialogoCriterio::confirmar() {
  dosWidgets();
  TConfirmacaoCriterio r = form_.confirmar();
  if (const auto* aviso = std::get_if<TAviso>(&r)) {
    // `foco` counts the boxes from 1; anything outside 1 to `nCaixasCriterio` warns without moving
    // the focus.
    const bool temCaixa = aviso->foco >= 1 && aviso->foco <= nCaixasCriterio;
    avisarEFocar(interacao_, this, aviso->linhas,
                 temCaixa ? caixas_[static_cast<size_t>(aviso->foco - 1)] : nullptr);
    return;
  }
  // The accepted values are copied out before `r` goes out of scope.
  const TCriterioAceito& aceito = std::get<TCriterioAceito>(r);
  resultado_ = aceito.criterio;
  alterou_ = aceito.alterou;
  confirmado_ = true;
  paraWidgets();
  accept();
}

void TDialogoCriterio::reject() {
  // The boxes are copied first, so the form's cancel sees the text as it was typed.
  dosWidgets();
  resultado_ = form_.cancelar();
  alterou_ = false;
  confirmado_ = false;
  paraWidgets();
  QDialog::reject();
}

}  // namespace galeria::ui
