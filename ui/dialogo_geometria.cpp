/*
 * Builds the geometry dialog and keeps its widgets in step with a TFormGeometria. The top row
 * holds the constant-section Sim/Não pair, the length combo and the purpose pair; below, a picture
 * sits beside a grid of symbol, numeric box and description per dimension. The constant-section
 * flag picks, through aparenciaGeometria, the picture and each row's captions and enabled state,
 * so toggling Sim writes the flag into the form and reapplies the appearance at once. abrir() and
 * mostrar() open a fresh form and fill the widgets, the first with a modal loop; aceita_ is set
 * only by an accepted confirmar().
 */
#include "ui/dialogo_geometria.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <variant>

#include "ui/caixa_numerica.h"
#include "ui/figuras.h"
#include "ui/interacao.h"
#include "ui/saida/texto_qt.h"

namespace galeria::ui {

namespace {

constexpr QSize tamanhoFigura(250, 250);

// "b  =     Largura Livre (m)": the symbol with its subscript before the box,
// the description after it (the blanks of the caption are the box's place).
QString simbolo(const TRotuloCaixaGeometria& r) {
  const std::string& s = r.legenda;
  // With no '=' find gives npos, and substr then takes the whole caption as the symbol.
  const auto igual = s.find('=');
  // Escaped because the label shows rich text, so a '<' in a caption stays literal.
  QString nome = qs(s.substr(0, igual)).trimmed().toHtmlEscaped();
  // With subscript "1" visible, "b  =  Largura Livre (m)" gives "b<sub>1</sub> ="; hidden or
  // empty, just "b =".
  if (r.subscritoVisivel && !r.subscrito.empty())
    nome += QStringLiteral("<sub>") + qs(r.subscrito).toHtmlEscaped() + QStringLiteral("</sub>");
  return nome + QStringLiteral(" =");
}

QString descricao(const TRotuloCaixaGeometria& r) {
  const std::string& s = r.legenda;
  const auto igual = s.find('=');
  // No '=' gives an empty description.
  return igual == std::string::npos ? QString() : qs(s.substr(igual + 1)).trimmed();
}

}  // namespace

TDialogoGeometria::TDialogoGeometria(QWidget* pai, std::filesystem::path pastaPrograma,
                                     TInteracao& interacao)
    : TDialogoEntrada(pai, "TFgeometria", tituloGeometria),
      pastaPrograma_(std::move(pastaPrograma)),
      interacao_(interacao) {
  auto* raiz = new QVBoxLayout(this);
  montarTopo(raiz);
  montarDimensoes(raiz);

  raiz->addLayout(linhaConfirmaCancela());

  // The dialog keeps the size its contents ask for.
  raiz->setSizeConstraint(QLayout::SetFixedSize);

  // Only Sim is connected: the two buttons share a parent and are auto-exclusive, so checking Não
  // unchecks Sim and fires this same signal.
  connect(sim_, &QRadioButton::toggled, this, [this] {
    // The flag goes into the form first, since aplicarAparencia() reads it from there.
    form_.campos.secaoConstante = sim_->isChecked();
    aplicarAparencia();
  });
}

void TDialogoGeometria::montarTopo(QVBoxLayout* raiz) {
  auto* secao = new QGroupBox(qs(grupoSecaoConstante), this);
  sim_ = new QRadioButton(QStringLiteral("Sim"), secao);
  sim_->setObjectName(QStringLiteral("Sim"));
  nao_ = new QRadioButton(QStringLiteral("Não"), secao);
  nao_->setObjectName(QStringLiteral("Nao"));
  auto* ls = new QHBoxLayout(secao);
  ls->addWidget(sim_);
  ls->addWidget(nao_);

  auto* comp = new QGroupBox(qs(grupoComprimento), this);
  comprimento_ = new QComboBox(comp);
  comprimento_->setObjectName(QStringLiteral("comprimento"));
  for (const char* opcao : opcoesComprimento) comprimento_->addItem(qs(opcao));
  auto* lc = new QHBoxLayout(comp);
  lc->addWidget(new QLabel(QStringLiteral("l ="), comp));
  lc->addWidget(comprimento_);
  lc->addWidget(new QLabel(QStringLiteral("m"), comp));

  auto* fin = new QGroupBox(qs(grupoFinalidade), this);
  aguasPluviais_ = new QRadioButton(qs(opcoesFinalidade[0]), fin);
  aguasPluviais_->setObjectName(QStringLiteral("aguasPluviais"));
  galeriaTecnica_ = new QRadioButton(qs(opcoesFinalidade[1]), fin);
  galeriaTecnica_->setObjectName(QStringLiteral("galeriaTecnica"));
  auto* lf = new QHBoxLayout(fin);
  lf->addWidget(aguasPluviais_);
  lf->addWidget(galeriaTecnica_);

  auto* topo = new QHBoxLayout;
  topo->addWidget(secao);
  topo->addWidget(comp);
  topo->addWidget(fin);
  raiz->addLayout(topo);
}

void TDialogoGeometria::montarDimensoes(QVBoxLayout* raiz) {
  auto* grupo = new QGroupBox(qs(grupoDimensoes), this);
  figura_ = new QLabel(grupo);
  figura_->setObjectName(QStringLiteral("figura"));
  figura_->setFixedSize(tamanhoFigura);
  figura_->setAlignment(Qt::AlignCenter);

  auto* grade = new QGridLayout;
  for (int i = 0; i < nCaixasGeometria; ++i) {
    const auto k = static_cast<size_t>(i);
    simbolos_[k] = new QLabel(grupo);
    simbolos_[k]->setObjectName(QStringLiteral("simbolo%1").arg(i + 1));
    // Rich text so the <sub> tags of simbolo() render as subscripts.
    simbolos_[k]->setTextFormat(Qt::RichText);
    simbolos_[k]->setMinimumWidth(48);
    caixas_[k] = new TCaixaNumerica(grupo);
    caixas_[k]->setObjectName(QStringLiteral("caixa%1").arg(i + 1));
    caixas_[k]->setFixedWidth(72);
    descricoes_[k] = new QLabel(grupo);
    descricoes_[k]->setObjectName(QStringLiteral("descricao%1").arg(i + 1));
    grade->addWidget(simbolos_[k], i, 0);
    grade->addWidget(caixas_[k], i, 1);
    grade->addWidget(descricoes_[k], i, 2);
  }
  // Only the description column takes spare width.
  grade->setColumnStretch(2, 1);
  auto* linha = new QHBoxLayout(grupo);
  linha->addWidget(figura_);
  linha->addLayout(grade, 1);
  raiz->addWidget(grupo);
}

void TDialogoGeometria::aplicarAparencia() {
  const TAparenciaGeometria a = aparenciaGeometria(form_.campos.secaoConstante);
  const QPixmap p = carregarFigura(pastaPrograma_, a.figura);
  // A missing picture gives a null pixmap and an empty label; otherwise it is scaled to fit 250 by
  // 250 keeping its proportions.
  figura_->setPixmap(p.isNull()
                         ? QPixmap()
                         : p.scaled(tamanhoFigura, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  figura_->setProperty("arquivo", qs(a.figura));
  // Rows are indexed by a.caixas, so it must not hold more entries than the nCaixasGeometria rows
  // built.
  for (size_t k = 0; k < a.caixas.size(); ++k) {
    const TRotuloCaixaGeometria& r = a.caixas[k];
    simbolos_[k]->setText(simbolo(r));
    descricoes_[k]->setText(descricao(r));
    descricoes_[k]->setProperty("legenda", qs(r.legenda));
    simbolos_[k]->setEnabled(r.habilitada);
    descricoes_[k]->setEnabled(r.habilitada);
    // A disabled box keeps its text; only its enabled state changes.
    caixas_[k]->setEnabled(r.habilitada);
  }
}

void TDialogoGeometria::paraWidgets() {
  const TCamposGeometria& c = form_.campos;
  for (size_t k = 0; k < caixas_.size(); ++k) caixas_[k]->setText(qs(c.caixas[k]));
  // The blocker silences Sim's handler while both buttons are set, so aplicarAparencia() runs
  // once, at the end, on the form's own flag.
  const QSignalBlocker bloqueio(sim_);
  sim_->setChecked(c.secaoConstante);
  nao_->setChecked(!c.secaoConstante);
  comprimento_->setCurrentIndex(c.comprimento);
  // finalidade 1 checks águas pluviais and any other value galeria técnica; dosWidgets() writes
  // back 1 or 2, so any other value returns as 2.
  aguasPluviais_->setChecked(c.finalidade == 1);
  galeriaTecnica_->setChecked(c.finalidade != 1);
  aplicarAparencia();
}

void TDialogoGeometria::dosWidgets() {
  TCamposGeometria& c = form_.campos;
  for (size_t k = 0; k < caixas_.size(); ++k) c.caixas[k] = ss(caixas_[k]->text());
  c.secaoConstante = sim_->isChecked();
  c.comprimento = comprimento_->currentIndex();
  c.finalidade = aguasPluviais_->isChecked() ? 1 : 2;
}

void TDialogoGeometria::mostrar(const TGeometria& g, bool geometriaConfirmada) {
  // A fresh form per opening, so edits of a cancelled opening do not carry over.
  form_ = TFormGeometria::abrir(g, geometriaConfirmada);
  aceita_.reset();
  paraWidgets();
  show();
}

std::optional<TGeometriaAceita> TDialogoGeometria::abrir(const TGeometria& g,
                                                         bool geometriaConfirmada) {
  form_ = TFormGeometria::abrir(g, geometriaConfirmada);
  aceita_.reset();
  paraWidgets();
  // Blocks until confirmar() accepts or reject() closes; aceita_ is empty unless confirmed.
  exec();
  return aceita_;
}

void TDialogoGeometria::confirmar() {
  dosWidgets();
  TConfirmacaoGeometria r = form_.confirmar();
  if (const auto* aviso = std::get_if<TAviso>(&r)) {
    const bool temCaixa = aviso->foco >= 1 && aviso->foco <= nCaixasGeometria;
    avisarEFocar(interacao_, this, aviso->linhas,
                 temCaixa ? caixas_[static_cast<size_t>(aviso->foco - 1)] : nullptr);
    return;
  }
  // The accepted result is kept before the widgets are refilled from the form and the dialog
  // closes.
  aceita_ = std::get<TGeometriaAceita>(std::move(r));
  paraWidgets();
  accept();
}

void TDialogoGeometria::reject() {
  // The form drops the edits; the widgets show the restored fields before the dialog closes with
  // aceita_ empty.
  form_.cancelar();
  paraWidgets();
  aceita_.reset();
  QDialog::reject();
}

}  // namespace galeria::ui
