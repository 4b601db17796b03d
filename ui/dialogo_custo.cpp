/*
 * Builds the cost dialog's widgets and moves the four price texts and the four result texts
 * between them and a TFormCusto. iniciar() opens a fresh form on the document and fills the
 * widgets; abrir() then runs the modal loop, while mostrar() only shows the window. calcular() and
 * confirmar() copy the boxes into the form, let it decide, then refill the widgets from it;
 * reject() lets the form cancel and refills. A warning from the form is shown, and its box, when
 * numbered 1 to 4, takes the focus.
 */
#include "ui/dialogo_custo.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "forms/form_geometria.h"
#include "ui/caixa_numerica.h"
#include "ui/interacao.h"
#include "ui/saida/texto_qt.h"

namespace galeria::ui {

namespace {

// The four boxes in order, Edit1..Edit4.
constexpr std::array<std::string TPrecosCusto::*, 4> camposPreco = {
    &TPrecosCusto::precoCA60, &TPrecosCusto::precoCA50, &TPrecosCusto::precoConcreto,
    &TPrecosCusto::quantidadePecas};

// Takes the font by value, so the caller's font stays as it was and the bold copy is returned.
QFont negrito(QFont f) {
  f.setBold(true);
  return f;
}

}  // namespace

TDialogoCusto::TDialogoCusto(QWidget* pai, TInteracao& interacao)
    : TDialogoEntrada(pai, "TFcusto", tituloCustoDialogo), interacao_(interacao) {
  titulo_ = new QLabel(this);
  titulo_->setObjectName(QStringLiteral("titulo"));
  titulo_->setFont(negrito(titulo_->font()));
  titulo_->setAlignment(Qt::AlignCenter);

  // The four boxes, two by two, each in its group with its unit.
  auto* precos = new QGridLayout;
  // Box i goes to grid row i / 2, column i % 2: for i = 3 that is row 1, column 1, so Edit1 and
  // Edit2 share the first row.
  for (int i = 0; i < 4; ++i) {
    const TRotuloPreco& r = rotulosPrecos[static_cast<size_t>(i)];
    auto* grupo = new QGroupBox(qs(r.grupo), this);
    auto* c = new TCaixaNumerica(grupo);
    // One-based names, matching the numbers caixa(n) and a warning's foco use.
    c->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
    c->setFixedWidth(90);
    c->setAlignment(Qt::AlignRight);
    caixas_[static_cast<size_t>(i)] = c;
    auto* linha = new QHBoxLayout(grupo);
    linha->addWidget(c);
    linha->addWidget(new QLabel(qs(r.unidade), grupo));
    linha->addStretch();
    precos->addWidget(grupo, i / 2, i % 2);
  }

  auto* calcula = botaoDialogo(this, botaoCalcular);
  connect(calcula, &QPushButton::clicked, this, &TDialogoCusto::calcular);
  auto* obs = new QLabel(qs(observacaoMoeda), this);
  auto* linhaCalcular = new QHBoxLayout;
  linhaCalcular->addWidget(obs);
  linhaCalcular->addStretch();
  linhaCalcular->addWidget(calcula);

  // The results, each caption with its text to the right.
  auto* grupoResultados = new QGroupBox(this);
  auto* grade = new QGridLayout(grupoResultados);
  // Object names of the result labels, in the order of rotulosResultadosCusto and of the texts
  // paraWidgets() writes.
  constexpr const char* nomes[] = {"Lconcreto", "Laco", "Ltaxa", "Lcusto"};
  for (int i = 0; i < 4; ++i) {
    const auto k = static_cast<size_t>(i);
    auto* legenda = new QLabel(qs(rotulosResultadosCusto[k]), grupoResultados);
    legenda->setFont(negrito(legenda->font()));
    legenda->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    resultados_[k] = new QLabel(grupoResultados);
    resultados_[k]->setObjectName(QString::fromUtf8(nomes[i]));
    resultados_[k]->setMinimumWidth(150);
    grade->addWidget(legenda, i, 0);
    grade->addWidget(resultados_[k], i, 1);
  }
  // Only the text column grows, so the captions keep their width.
  grade->setColumnStretch(1, 1);

  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(titulo_);
  raiz->addLayout(precos);
  raiz->addLayout(linhaCalcular);
  raiz->addWidget(grupoResultados);
  raiz->addLayout(linhaConfirmaCancela(botaoVoltar));
  raiz->setSizeConstraint(QLayout::SetFixedSize);
}

TDialogoCusto::~TDialogoCusto() = default;

void TDialogoCusto::iniciar(TDocumento& documento) {
  // Each opening builds a new form from the document, dropping any earlier form with its edits.
  form_ = std::make_unique<TFormCusto>(TFormCusto::abrir(documento));
  confirmado_ = false;
  titulo_->setText(qs(form_->titulo()));
  paraWidgets();
}

bool TDialogoCusto::abrir(TDocumento& documento) {
  iniciar(documento);
  show();
  // The cost computed on opening may refuse a price read from the file.
  if (const auto& aviso = form_->avisoAbertura()) avisar(*aviso);
  // exec() blocks until confirmar() accepts or reject() closes; confirmado_ then tells which.
  exec();
  return confirmado_;
}

void TDialogoCusto::mostrar(TDocumento& documento) {
  iniciar(documento);
  show();
}

void TDialogoCusto::paraWidgets() {
  const TPrecosCusto& c = form_->caixas();
  // The member-pointer table maps box n to its price field: n = 3 reads precoConcreto.
  for (int n = 1; n <= 4; ++n) caixa(n)->setText(qs(c.*camposPreco[static_cast<size_t>(n - 1)]));
  const TResultadoCusto& r = form_->resultado();
  const std::array<const std::string*, 4> textos = {&r.consumoConcreto, &r.consumoAco, &r.taxa,
                                                    &r.custo};
  for (size_t i = 0; i < textos.size(); ++i) resultados_[i]->setText(qs(*textos[i]));
}

void TDialogoCusto::dosWidgets() {
  TPrecosCusto& c = form_->caixas();
  for (int n = 1; n <= 4; ++n) c.*camposPreco[static_cast<size_t>(n - 1)] = ss(caixa(n)->text());
}

void TDialogoCusto::avisar(const TAviso& aviso) {
  // A foco outside 1..4 names no box, so the warning is shown and no focus moves.
  const bool temCaixa = aviso.foco >= 1 && aviso.foco <= 4;
  avisarEFocar(interacao_, this, aviso.linhas, temCaixa ? caixa(aviso.foco) : nullptr);
}

void TDialogoCusto::calcular() {
  // Before iniciar() there is no form, and the button does nothing.
  if (!form_) return;
  dosWidgets();
  const std::optional<TAviso> aviso = form_->calcular();
  // Refilled before the warning, so the screen shows the form's results even when a warning
  // follows.
  paraWidgets();
  if (aviso) avisar(*aviso);
}

void TDialogoCusto::confirmar() {
  if (!form_) return;
  dosWidgets();
  // A refusal keeps the dialog open with the boxes as typed.
  if (const std::optional<TAviso> aviso = form_->confirmar()) {
    avisar(*aviso);
    return;
  }
  paraWidgets();
  confirmado_ = true;
  accept();
}

void TDialogoCusto::reject() {
  if (form_) {
    // The form undoes the edits; the widgets then show its restored prices.
    form_->cancelar();
    paraWidgets();
  }
  confirmado_ = false;
  QDialog::reject();
}

}  // namespace galeria::ui
