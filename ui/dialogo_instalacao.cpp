/*
 * Builds the installation and handling dialog in three columns and moves texts between its widgets
 * and `form_`, which holds the rules. `abrir` binds `documento_` and `estado_` only for the length
 * of the modal `exec()`, and the slots check `documento_` before acting. Confirming copies the box
 * texts into the form, asks it to judge them, and then shows a warning, asks a question, or closes
 * with the accepted values stored in `fechamento_`. Adding or removing a soil edits the document's
 * catalogue at once and refills the combo. The "T" button opens the type dialog, whose accepted
 * type goes into the document immediately.
 */
#include "ui/dialogo_instalacao.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <variant>

#include "document/documento.h"
#include "forms/form_geometria.h"
#include "ui/caixa_numerica.h"
#include "ui/dialogo_adicionar_solo.h"
#include "ui/dialogo_tipo.h"
#include "ui/figuras.h"
#include "ui/grupo_icamento.h"
#include "ui/interacao.h"
#include "ui/saida/texto_qt.h"

namespace galeria::ui {

namespace {

using C = TCaixaInstalacao;

// The handling picture is scaled to fit inside this box, keeping its aspect ratio.
constexpr QSize tamanhoFigura(240, 172);
// Every value box gets this fixed width, so boxes in different groups have the same size.
constexpr int larguraCaixa = 72;

// Object name is "botao" plus the caption: a caption "X" gives "botaoX", so each button can be
// looked up by its caption.
QToolButton* botaoRapido(QWidget* pai, const char* legenda, const char* dica) {
  auto* b = new QToolButton(pai);
  b->setText(qs(legenda));
  b->setObjectName(QStringLiteral("botao") + qs(legenda));
  b->setToolTip(qs(dica));
  b->setFixedSize(24, 24);
  QFont f = b->font();
  f.setBold(true);
  b->setFont(f);
  return b;
}

// One row of a grid: label, box, unit.
void linha(QGridLayout* g, int i, QWidget* pai, const TRotuloInstalacao& r, QLineEdit* caixa) {
  // The caller chooses the row; the columns are always label 0, box 1, unit 2.
  g->addWidget(new QLabel(qs(r.rotulo), pai), i, 0);
  g->addWidget(caixa, i, 1);
  g->addWidget(new QLabel(qs(r.unidade), pai), i, 2);
}

// The label column of the soil group and of the fill group, one width for
// both, so that their boxes line up.
int larguraRotulosSoloEDados(const QWidget* w) {
  // Takes the widest of all soil labels and the hs and hpav labels. Both groups set their column 0
  // to this minimum, so their boxes start at the same x.
  const QFontMetrics m(w->font());
  int largura = 0;
  for (const TRotuloInstalacao& r : rotulosSolo)
    largura = std::max(largura, m.horizontalAdvance(qs(r.rotulo)));
  // `rotulosInstalacao` is indexed by the enumerator minus one, as `caixas_` is.
  for (C c : {C::hs, C::hpav})
    largura = std::max(
        largura, m.horizontalAdvance(qs(rotulosInstalacao[static_cast<size_t>(c) - 1].rotulo)));
  return largura;
}

}  // namespace

// Build order matters. `montarSolo`, `montarDados` and `montarManuseio` create the widgets that
// `definirOrdemTab` chains, so the tab order is set last.
TDialogoInstalacao::TDialogoInstalacao(QWidget* pai, std::filesystem::path pastaPrograma,
                                       TInteracao& interacao)
    : TDialogoEntrada(pai, "TFinstalacao", tituloInstalacao),
      pastaPrograma_(std::move(pastaPrograma)),
      interacao_(interacao) {
  // Three columns in the order of the groups: the soil over the fill data,
  // the handling data, the lifting charts over the buttons.
  auto* solo = new QVBoxLayout;
  montarSolo(solo);
  montarDados(solo);
  solo->addStretch();
  auto* manuseio = new QVBoxLayout;
  montarManuseio(manuseio);
  manuseio->addStretch();
  auto* graficos = new QVBoxLayout;
  icamento_ = new TGrupoIcamento(this);
  graficos->addWidget(icamento_);
  graficos->addStretch();

  graficos->addLayout(linhaConfirmaCancela());

  auto* raiz = new QHBoxLayout(this);
  raiz->addLayout(solo);
  raiz->addLayout(manuseio);
  raiz->addLayout(graficos);
  // The dialog takes its layout's size hint as a fixed size, so it cannot be resized.
  raiz->setSizeConstraint(QLayout::SetFixedSize);

  // The sub-dialogs are created once and reused on every opening.
  tipo_ = new TDialogoTipo(this, pastaPrograma_, interacao_);
  adicionarSolo_ = new TDialogoAdicionarSolo(this, interacao_);
  definirOrdemTab();
}

void TDialogoInstalacao::montarSolo(QVBoxLayout* coluna) {
  auto* grupo = new QGroupBox(qs(grupoSoloAterro), this);
  listaSolos_ = new QComboBox(grupo);
  listaSolos_->setObjectName(QStringLiteral("listaSolos"));
  listaSolos_->setEditable(false);
  listaSolos_->setMinimumWidth(220);
  // `activated` fires only on a user's choice, not on `setCurrentIndex`, so refilling or
  // reselecting the list does not re-enter `escolherSolo`.
  connect(listaSolos_, &QComboBox::activated, this, &TDialogoInstalacao::escolherSolo);
  botaoA_ = botaoRapido(grupo, rotuloBotaoAdicionarSolo, dicaAdicionarSolo);
  botaoR_ = botaoRapido(grupo, rotuloBotaoRemoverSolo, dicaRemoverSolo);
  connect(botaoA_, &QToolButton::clicked, this, &TDialogoInstalacao::adicionarSolo);
  connect(botaoR_, &QToolButton::clicked, this, &TDialogoInstalacao::removerSolo);
  auto* topo = new QHBoxLayout;
  topo->addWidget(listaSolos_, 1);
  topo->addWidget(botaoA_);
  topo->addWidget(botaoR_);

  auto* g = new QGridLayout;
  // One read-only box per soil coefficient. `NoFocus` keeps them out of the tab chain. Row i takes
  // `rotulosSolo[i]`.
  for (size_t i = 0; i < caixasSolo_.size(); ++i) {
    auto* c = new QLineEdit(grupo);
    c->setObjectName(QStringLiteral("solo%1").arg(i + 1));
    c->setReadOnly(true);
    c->setFocusPolicy(Qt::NoFocus);
    c->setFixedWidth(larguraCaixa);
    caixasSolo_[i] = c;
    linha(g, static_cast<int>(i), grupo, rotulosSolo[i], c);
  }
  g->setColumnMinimumWidth(0, larguraRotulosSoloEDados(grupo));
  auto* v = new QVBoxLayout(grupo);
  v->addLayout(topo);
  v->addLayout(g);
  coluna->addWidget(grupo);
}

void TDialogoInstalacao::montarDados(QVBoxLayout* coluna) {
  auto* grupo = new QGroupBox(qs(grupoDadosInstalacao), this);
  auto* g = new QGridLayout(grupo);
  for (C c : {C::hs, C::hpav}) {
    // Converts the 1-based enumerator into an array index, so the object name `caixa%1` carries
    // the enumerator's value (k + 1).
    const auto k = static_cast<size_t>(static_cast<int>(c) - 1);
    caixas_[k] = new TCaixaNumerica(grupo);
    caixas_[k]->setObjectName(QStringLiteral("caixa%1").arg(k + 1));
    caixas_[k]->setFixedWidth(larguraCaixa);
    linha(g, static_cast<int>(k), grupo, rotulosInstalacao[k], caixas_[k]);
  }
  // "T" beside the fill height.
  botaoT_ = botaoRapido(grupo, rotuloBotaoTipo, dicaBotaoTipo);
  connect(botaoT_, &QToolButton::clicked, this, &TDialogoInstalacao::pedirTipo);
  g->addWidget(botaoT_, 0, 3);
  g->setColumnMinimumWidth(0, larguraRotulosSoloEDados(grupo));
  // Column 2 (units) takes the spare width, so the boxes keep their fixed width.
  g->setColumnStretch(2, 1);
  coluna->addWidget(grupo);
}

void TDialogoInstalacao::montarManuseio(QVBoxLayout* coluna) {
  auto* grupo = new QGroupBox(qs(grupoManuseio), this);
  auto* g = new QGridLayout;
  // Same index scheme as `montarDados`: the grid row is the array index k, and each box fills its
  // slot in `caixas_`.
  for (C c : {C::fcj, C::coefImpacto, C::dica}) {
    const auto k = static_cast<size_t>(static_cast<int>(c) - 1);
    caixas_[k] = new TCaixaNumerica(grupo);
    caixas_[k]->setObjectName(QStringLiteral("caixa%1").arg(k + 1));
    caixas_[k]->setFixedWidth(larguraCaixa);
    linha(g, static_cast<int>(k), grupo, rotulosInstalacao[k], caixas_[k]);
  }
  g->setColumnStretch(2, 1);
  figura_ = new QLabel(grupo);
  figura_->setObjectName(QStringLiteral("figura"));
  figura_->setFixedSize(tamanhoFigura);
  figura_->setAlignment(Qt::AlignCenter);
  const QPixmap p = carregarFigura(pastaPrograma_, figuraIcamento);
  // If the picture cannot be loaded, the label stays empty but keeps its fixed size, so the layout
  // does not change.
  if (!p.isNull())
    figura_->setPixmap(p.scaled(tamanhoFigura, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  auto* v = new QVBoxLayout(grupo);
  v->addLayout(g);
  v->addWidget(figura_, 0, Qt::AlignHCenter);
  coluna->addWidget(grupo);
}

void TDialogoInstalacao::definirOrdemTab() {
  // Down the left column, then down the right one; the buttons last.
  QWidget* anterior = listaSolos_;
  // Each `setTabOrder(anterior, w)` places w right after the previous widget, starting from the
  // soil list. The read-only soil boxes are not in the chain.
  for (QWidget* w :
       std::initializer_list<QWidget*>{botaoA_, botaoR_, caixa(C::hs), botaoT_, caixa(C::hpav),
                                       caixa(C::fcj), caixa(C::coefImpacto), caixa(C::dica)}) {
    setTabOrder(anterior, w);
    anterior = w;
  }
}

// ---------------------------------------------------------------- widgets

void TDialogoInstalacao::preencherListaSolos() {
  // Signals are blocked while the list is cleared and refilled, so index changes made here reach
  // no slot.
  const QSignalBlocker bloqueio(listaSolos_);
  listaSolos_->clear();
  // Items follow catalogue order, so a combo row equals the catalogue index passed to the form by
  // `escolherSolo`.
  for (const TSolo& s : documento_->configuracao().solos.solos) listaSolos_->addItem(qs(s.nome));
}

void TDialogoInstalacao::mostrarSolo() {
  const QSignalBlocker bloqueio(listaSolos_);
  // `campos.solo` is the selected soil's index in the catalogue, and so in the list.
  listaSolos_->setCurrentIndex(form_.campos.solo);
  const TSoloSelecionado& s = form_.solo;
  // This order must match `rotulosSolo` and `caixasSolo_`: weight, angle, ka, ko, mi. Both arrays
  // hold five entries.
  const std::array<const std::string*, 5> textos = {&s.peso, &s.angulo, &s.ka, &s.ko, &s.mi};
  for (size_t i = 0; i < caixasSolo_.size(); ++i) caixasSolo_[i]->setText(qs(*textos[i]));
}

void TDialogoInstalacao::paraWidgets() {
  // Shows every value box from the form's texts, then the soil list and its coefficients.
  for (size_t k = 0; k < caixas_.size(); ++k) caixas_[k]->setText(qs(form_.campos.caixas[k]));
  mostrarSolo();
}

void TDialogoInstalacao::dosWidgets() {
  // Reads back only the editable value boxes. The read-only soil boxes are never copied into the
  // form.
  for (size_t k = 0; k < caixas_.size(); ++k) form_.campos.caixas[k] = ss(caixas_[k]->text());
}

TCaixaNumerica* TDialogoInstalacao::caixaDoAviso(int foco) const {
  // `foco` is 1-based, like the enumerator. For example, 1 selects `caixas_[0]`. Zero or any value
  // past `nCaixasInstalacao` means there is no box to focus.
  if (foco < 1 || foco > nCaixasInstalacao) return nullptr;
  return caixas_[static_cast<size_t>(foco - 1)];
}

// ---------------------------------------------------------------- opening and closing

TFechamentoInstalacao TDialogoInstalacao::abrir(TDocumento& documento,
                                                TEstadoDialogosInstalacao& estado) {
  documento_ = &documento;
  estado_ = &estado;
  // Resets `fechamento_`, so nothing from an earlier opening is returned.
  fechamento_ = {};
  // The form is rebuilt on each opening from the project, the catalogue and the persistent state.
  form_ = TFormInstalacao::abrir(documento.projeto(), documento.configuracao().solos, estado);
  icamento_->aplicarCores(documento.configuracao().cores);
  preencherListaSolos();
  paraWidgets();
  listaSolos_->setFocus();
  // Blocks until `confirmar` accepts or `reject` runs. All slot work happens inside this call.
  exec();
  // Clearing the pointers makes late signals fall through the slots' `documento_` checks.
  documento_ = nullptr;
  estado_ = nullptr;
  return fechamento_;
}

void TDialogoInstalacao::confirmar() {
  if (!documento_) return;
  dosWidgets();
  // The result is a variant. After the warning and question checks below, the remaining
  // alternative is taken as `TInstalacaoAceita`.
  TConfirmacaoInstalacao r = form_.confirmar(*estado_);
  // Accepted values, and the ones that bring the question, are shown with
  // two decimals.
  paraWidgets();
  if (const auto* aviso = std::get_if<TAviso>(&r)) {
    // Shows the warning and moves focus to the box it names, if any. The dialog stays open.
    avisarEFocar(interacao_, this, aviso->linhas, caixaDoAviso(aviso->foco));
    return;
  }
  if (const auto* pergunta = std::get_if<TPergunta>(&r)) {
    responder(*pergunta);
    return;
  }
  // Stored before `accept()`, so `abrir` returns it after `exec()` ends.
  fechamento_.aceita = std::get<TInstalacaoAceita>(std::move(r));
  accept();
}

void TDialogoInstalacao::reject() {
  if (documento_) {
    // The form may restore the soil on record when the catalogue changed under it. The result goes
    // into `restaurada` for the caller.
    fechamento_.restaurada = form_.cancelar(documento_->configuracao().solos);
    paraWidgets();
  }
  // A cancel never reports accepted values.
  fechamento_.aceita.reset();
  QDialog::reject();
}

// ---------------------------------------------------------------- soils

void TDialogoInstalacao::escolherSolo(int indice) {
  if (!documento_) return;
  form_.selecionarSolo(documento_->configuracao().solos, indice);
  mostrarSolo();
}

void TDialogoInstalacao::adicionarSolo() {
  if (!documento_) return;
  TCatalogoSolos& solos = documento_->configuracao().solos;
  // Returns the new soil's catalogue index, or nothing if the add dialog was cancelled.
  const std::optional<int> novo = adicionarSolo_->abrir(solos);
  if (!novo) return;
  // The list is refilled with every name and the new soil, the last, selected.
  preencherListaSolos();
  form_.selecionarSolo(solos, *novo);
  mostrarSolo();
}

void TDialogoInstalacao::removerSolo() {
  if (!documento_) return;
  TCatalogoSolos& solos = documento_->configuracao().solos;
  // The form either refuses with a warning or asks for confirmation. Only an explicit Sim goes on
  // to remove the soil.
  const auto pedido = form_.pedirRemocaoSolo(solos);
  if (const auto* aviso = std::get_if<TAviso>(&pedido)) {
    interacao_.avisar(this, aviso->linhas);
    return;
  }
  if (interacao_.perguntar(this, std::get<TPergunta>(pedido)) != TResposta::Sim) return;
  form_.removerSolo(solos);
  preencherListaSolos();
  // Shows whichever soil the form selects after the removal.
  mostrarSolo();
}

// ---------------------------------------------------------------- installation type

void TDialogoInstalacao::pedirTipo() {
  if (!documento_) return;
  // Copies the typed texts first, so the form judges the current values, not those from the last
  // confirmation.
  dosWidgets();
  // When the form returns a warning, the type dialog is not opened.
  if (const auto aviso = form_.botaoTipo()) {
    interacao_.avisar(this, aviso->linhas);
    return;
  }
  abrirTipo();
}

void TDialogoInstalacao::abrirTipo() {
  // The type dialog starts from the project's current type and shares the form and the arching
  // state.
  const auto aceito = tipo_->abrir(documento_->projeto().Tipo, form_, *estado_);
  // The type takes effect at once; results are withdrawn, if it changed,
  // when this dialog is confirmed.
  if (aceito) documento_->confirmarTipo(aceito->tipo);
}

void TDialogoInstalacao::responder(const TPergunta& pergunta) {
  const TResposta resposta = interacao_.perguntar(this, pergunta);
  // Either way this dialog stays open for another confirmation.
  if (form_.responderArqueamento(resposta, *estado_)) abrirTipo();
}

}  // namespace galeria::ui
