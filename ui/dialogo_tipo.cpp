/*
 * Builds the installation-type dialog and keeps it in step with a TFormTipo held by value. Each
 * radio button goes through escolher: dosWidgets copies the two editable boxes, bv and rr, into
 * form_.campos, the form action runs, and paraWidgets repaints every widget from the fields and
 * from aparenciaTipo. abrir keeps a pointer to the caller's TEstadoDialogosInstalacao only while
 * the modal loop runs; confirmar and reject leave the form untouched when it is null. The result
 * leaves through aceito_, set only by a successful confirmar.
 */
#include "ui/dialogo_tipo.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <variant>

#include "forms/form_geometria.h"
#include "ui/caixa_numerica.h"
#include "ui/figuras.h"
#include "ui/interacao.h"
#include "ui/saida/texto_qt.h"

namespace galeria::ui {

namespace {

// The picture label's fixed size; paraWidgets scales the image into it keeping its aspect ratio.
constexpr QSize tamanhoFigura(264, 200);
constexpr int larguraCaixa = 64;

QRadioButton* radio(QWidget* pai, const char* legenda) {
  auto* r = new QRadioButton(qs(legenda), pai);
  // The object name is the caption itself, so the buttons are found by their displayed text.
  r->setObjectName(qs(legenda));
  return r;
}

// A box that shows a computed text and never takes one.
QLineEdit* caixaSomenteLeitura(QWidget* pai, const QString& nome) {
  auto* c = new QLineEdit(pai);
  c->setObjectName(nome);
  c->setReadOnly(true);
  c->setFocusPolicy(Qt::NoFocus);
  c->setFixedWidth(larguraCaixa);
  return c;
}

}  // namespace

TDialogoTipo::TDialogoTipo(QWidget* pai, std::filesystem::path pastaPrograma, TInteracao& interacao)
    : TDialogoEntrada(pai, "Ftipo", tituloTipo),
      pastaPrograma_(std::move(pastaPrograma)),
      interacao_(interacao) {
  auto* grade = new QGridLayout;
  montarEsquerda(grade);
  montarDados(grade);
  montarRecalque(grade);

  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(grade);
  raiz->addLayout(linhaConfirmaCancela());
  raiz->setSizeConstraint(QLayout::SetFixedSize);

  // The connections follow the montar calls, which create the buttons these pointers hold. Each
  // handler wraps its form call in escolher, so typed texts go to the form before it acts.
  connect(considerar_, &QRadioButton::clicked, this,
          [this] { escolher([this] { form_.considerar(); }); });
  connect(desconsiderar_, &QRadioButton::clicked, this,
          [this] { escolher([this] { form_.desconsiderar(); }); });
  connect(vala_, &QRadioButton::clicked, this,
          [this] { escolher([this] { form_.escolherTipo(tipoVala); }); });
  connect(aterro_, &QRadioButton::clicked, this,
          [this] { escolher([this] { form_.escolherTipo(tipoAterro); }); });
  // Class button k passes k + 1, so the form sees classes 1 to 4.
  for (size_t k = 0; k < classes_.size(); ++k)
    connect(classes_[k], &QRadioButton::clicked, this,
            [this, k] { escolher([this, k] { form_.escolherClasse(static_cast<int>(k) + 1); }); });
}

// The picture at the upper left, the arching and type choices beside it.
void TDialogoTipo::montarEsquerda(QGridLayout* grade) {
  figura_ = new QLabel(this);
  figura_->setObjectName(QStringLiteral("figura"));
  figura_->setFixedSize(tamanhoFigura);
  figura_->setAlignment(Qt::AlignCenter);
  figura_->setFrameShape(QFrame::Box);

  auto* arqueamento = new QGroupBox(qs(grupoArqueamento), this);
  considerar_ = radio(arqueamento, opcoesArqueamento[0]);
  desconsiderar_ = radio(arqueamento, opcoesArqueamento[1]);
  auto* la = new QVBoxLayout(arqueamento);
  la->addWidget(considerar_);
  la->addWidget(desconsiderar_);

  auto* tipo = new QGroupBox(qs(grupoTipoInstalacao), this);
  vala_ = radio(tipo, opcoesTipoInstalacao[0]);
  aterro_ = radio(tipo, opcoesTipoInstalacao[1]);
  auto* lt = new QVBoxLayout(tipo);
  lt->addWidget(vala_);
  lt->addWidget(aterro_);

  auto* escolhas = new QVBoxLayout;
  escolhas->addWidget(arqueamento);
  escolhas->addWidget(tipo);
  escolhas->addStretch();
  grade->addWidget(figura_, 0, 0);
  grade->addLayout(escolhas, 0, 1);
}

void TDialogoTipo::montarDados(QGridLayout* grade) {
  auto* dados = new QGroupBox(qs(grupoDadosTipo), this);
  // ht and kami are computed and read-only; bv is the only box here that takes input.
  ht_ = caixaSomenteLeitura(dados, QStringLiteral("ht"));
  bv_ = new TCaixaNumerica(dados);
  bv_->setObjectName(QStringLiteral("bv"));
  bv_->setFixedWidth(larguraCaixa);
  kami_ = caixaSomenteLeitura(dados, QStringLiteral("kami"));
  const std::array<const char*, 3> rotulos = {rotuloHt, rotuloBv, rotuloKami};
  const std::array<QLineEdit*, 3> caixas = {ht_, bv_, kami_};
  auto* g = new QGridLayout(dados);
  // n counts captions and units together: rows 0 and 1 add a caption and a unit, row 2 only a
  // caption, filling the five slots in the order ht, m, bv, m, kami.
  size_t n = 0;
  for (size_t i = 0; i < caixas.size(); ++i) {
    auto* rotulo = new QLabel(qs(rotulos[i]), dados);
    rotulosDados_[n++] = rotulo;
    g->addWidget(rotulo, static_cast<int>(i), 0, Qt::AlignRight);
    g->addWidget(caixas[i], static_cast<int>(i), 1);
    // The fill height and the trench width in metres; 0,80·ka·μ has no unit.
    if (i < 2) {
      auto* unidade = new QLabel(qs(unidadeDadosTipo), dados);
      rotulosDados_[n++] = unidade;
      g->addWidget(unidade, static_cast<int>(i), 2);
    }
  }
  g->setColumnStretch(2, 1);
  grade->addWidget(dados, 1, 0);
}

void TDialogoTipo::montarRecalque(QGridLayout* grade) {
  auto* recalque = new QGroupBox(qs(grupoRecalque), this);
  auto* coluna = new QVBoxLayout(recalque);
  // Four class buttons, then an inner frame with the range panel and the rr box below them.
  for (size_t k = 0; k < classes_.size(); ++k) {
    classes_[k] = radio(recalque, opcoesRecalque[k]);
    coluna->addWidget(classes_[k]);
  }
  auto* interno = new QFrame(recalque);
  interno->setObjectName(QStringLiteral("quadroFaixa"));
  interno->setFrameShape(QFrame::StyledPanel);
  interno->setFrameShadow(QFrame::Sunken);
  // The range caption, the range panel, the recommendation caption and the rr caption are kept so
  // paraWidgets can enable each from its own appearance flag.
  rotuloFaixa_ = new QLabel(qs(rotuloFaixaValores), interno);
  faixa_ = new QLabel(interno);
  faixa_->setObjectName(QStringLiteral("painelFaixa"));
  faixa_->setFrameShape(QFrame::Panel);
  faixa_->setFrameShadow(QFrame::Sunken);
  faixa_->setAlignment(Qt::AlignCenter);
  faixa_->setMinimumWidth(120);
  rotuloRecomendacao_ = new QLabel(qs(rotuloRecomendacao), interno);
  rotuloRr_ = new QLabel(qs(rotuloRr), interno);
  rr_ = new TCaixaNumerica(interno);
  rr_->setObjectName(QStringLiteral("rr"));
  rr_->setFixedWidth(larguraCaixa);
  auto* g = new QGridLayout(interno);
  g->addWidget(rotuloFaixa_, 0, 0);
  g->addWidget(faixa_, 0, 1, 1, 2);
  g->addWidget(rotuloRecomendacao_, 1, 0);
  g->addWidget(rotuloRr_, 1, 1, Qt::AlignRight);
  g->addWidget(rr_, 1, 2);
  coluna->addWidget(interno);
  grade->addWidget(recalque, 1, 1);
}

void TDialogoTipo::paraWidgets() {
  const TCamposTipo& c = form_.campos;
  considerar_->setChecked(c.arqueamento);
  desconsiderar_->setChecked(!c.arqueamento);
  vala_->setChecked(c.tipoInstalacao == tipoVala);
  // Any installation type other than tipoVala shows as an embankment.
  aterro_->setChecked(c.tipoInstalacao != tipoVala);
  for (size_t k = 0; k < classes_.size(); ++k)
    classes_[k]->setChecked(c.classeRecalque == static_cast<int>(k) + 1);
  ht_->setText(qs(c.ht));
  bv_->setText(qs(c.bv));
  kami_->setText(qs(c.kami));
  faixa_->setText(qs(c.faixa));
  rr_->setText(qs(c.rr));

  // The appearance is derived from the fields alone, after the texts above are set.
  const TAparenciaTipo a = aparenciaTipo(c);
  const QPixmap p = carregarFigura(pastaPrograma_, a.figura);
  figura_->setPixmap(p.isNull()
                         ? QPixmap()
                         : p.scaled(tamanhoFigura, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  figura_->setProperty("arquivo", qs(a.figura));
  vala_->setEnabled(a.botoesTipo);
  aterro_->setEnabled(a.botoesTipo);
  // ht and kami follow the caption flag; bv has its own flag.
  for (QLabel* r : rotulosDados_) r->setEnabled(a.rotulosDados);
  ht_->setEnabled(a.rotulosDados);
  kami_->setEnabled(a.rotulosDados);
  bv_->setEnabled(a.bvHabilitada);
  for (QRadioButton* r : classes_) r->setEnabled(a.botoesClasse);
  faixa_->setEnabled(a.painelFaixa);
  rotuloRr_->setEnabled(a.rotuloRr);
  rr_->setEnabled(a.rrHabilitada);
  rotuloFaixa_->setEnabled(a.rotulosFaixa);
  rotuloRecomendacao_->setEnabled(a.rotulosFaixa);
}

void TDialogoTipo::dosWidgets() {
  // Only bv and rr are read back; ht, kami and the range come only from the form.
  form_.campos.bv = ss(bv_->text());
  form_.campos.rr = ss(rr_->text());
}

void TDialogoTipo::escolher(const std::function<void()>& acao) {
  // Texts in, action, repaint: the repaint shows whatever the action changed, typed texts
  // included.
  dosWidgets();
  acao();
  paraWidgets();
}

std::optional<TTipoAceito> TDialogoTipo::abrir(const TTipo& t, const TFormInstalacao& instalacao,
                                               TEstadoDialogosInstalacao& estado) {
  // The form is opened anew on every call and the caller's state is kept for confirmar and reject.
  form_ = TFormTipo::abrir(t, instalacao, estado);
  estado_ = &estado;
  aceito_.reset();
  paraWidgets();
  // Focus starts on rr when the form asks for that box, otherwise on the first arching button.
  if (form_.focoAoAbrir() == static_cast<int>(TCaixaTipo::rr))
    rr_->setFocus();
  else
    considerar_->setFocus();
  exec();
  // Cleared after the loop, so confirmar or reject called outside abrir leave the form alone.
  estado_ = nullptr;
  return aceito_;
}

void TDialogoTipo::confirmar() {
  if (!estado_) return;
  dosWidgets();
  TConfirmacaoTipo r = form_.confirmar(*estado_);
  if (const auto* aviso = std::get_if<TAviso>(&r)) {
    // A ratio a fixed class recommends has been emptied.
    paraWidgets();
    // Only the bv and rr foci name a box; caixa returns rr for anything but bv, so any other focus
    // shows the warning without focusing a box.
    const bool temCaixa = aviso->foco == static_cast<int>(TCaixaTipo::bv) ||
                          aviso->foco == static_cast<int>(TCaixaTipo::rr);
    avisarEFocar(interacao_, this, aviso->linhas,
                 temCaixa ? caixa(static_cast<TCaixaTipo>(aviso->foco)) : nullptr);
    return;
  }
  // The form has accepted: the result is moved out of the variant and the widgets repainted before
  // accept closes the dialog.
  aceito_ = std::get<TTipoAceito>(std::move(r));
  paraWidgets();
  accept();
}

void TDialogoTipo::reject() {
  // Without a state the form is not told of the cancel; either way the widgets are repainted and
  // aceito_ cleared so abrir returns nothing.
  if (estado_) form_.cancelar(*estado_);
  paraWidgets();
  aceito_.reset();
  QDialog::reject();
}

}  // namespace galeria::ui
