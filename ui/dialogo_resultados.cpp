/*
 * Builds the results dialog: reinforcement and shear pictures on the left, and on the right combos
 * for external and internal reinforcement, fatigue and shear. `iniciar` creates a fresh form for
 * each opening, and `paraWidgets` fills every list from it. Each combo reports changes back to the
 * form through a lambda that carries its own identifier. Messages the form writes into `registro_`
 * are joined and shown by `avisarRegistro`. `abrir` runs modally and returns whether the user
 * confirmed; `mostrar` only shows the dialog.
 */
#include "ui/dialogo_resultados.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "forms/form_geometria.h"
#include "ui/figuras.h"
#include "ui/interacao.h"
#include "ui/lista_barras.h"
#include "ui/mensagens.h"
#include "ui/saida/texto_qt.h"

namespace galeria::ui {

namespace {

constexpr int larguraFiguras = 214;
constexpr QSize tamanhoFiguraArmadura(larguraFiguras, 228);
constexpr QSize tamanhoFiguraCortante(larguraFiguras, 150);
// Width of each mesh list; the bar and fatigue lists use `larguraListaBarras`.
constexpr int larguraListaTela = 84;
constexpr int larguraListaBarras = 214;

QFont negrito(QFont f) {
  f.setBold(true);
  return f;
}

// Text of the list or label in `cor`, bold.
void colorir(QWidget* w, TCor cor) {
  QPalette p = w->palette();
  // Sets all three roles, covering the ones combos and labels draw their text with.
  for (auto papel : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
    p.setColor(papel, corQt(cor));
  w->setPalette(p);
  w->setFont(negrito(w->font()));
}

QComboBox* lista(QWidget* pai, const char* nome, TCor cor, int largura) {
  auto* c = new QComboBox(pai);
  c->setObjectName(QString::fromUtf8(nome));
  colorir(c, cor);
  c->setFixedWidth(largura);
  return c;
}

bool mesmosTextos(const QComboBox* c, const std::vector<std::string>& textos) {
  // Different counts end the check at once. For example, 3 items against 2 texts gives false.
  if (c->count() != static_cast<int>(textos.size())) return false;
  for (int i = 0; i < c->count(); ++i)
    if (c->itemText(i) != qs(textos[static_cast<size_t>(i)])) return false;
  return true;
}

// A list whose lines stay is only reselected: it may be the one whose change
// is being handled.
void preencher(QComboBox* c, const std::vector<std::string>& textos, int selecionada) {
  // Signals are blocked, so refilling or reselecting does not call the change slots again.
  const QSignalBlocker bloqueio(c);
  if (!mesmosTextos(c, textos)) {
    c->clear();
    for (const std::string& t : textos) c->addItem(qs(t));
  }
  // The selection is set even when the items are kept.
  c->setCurrentIndex(selecionada);
}

QLabel* rotulo(QWidget* pai, const QString& texto) {
  auto* l = new QLabel(texto, pai);
  l->setFont(negrito(l->font()));
  return l;
}

}  // namespace

TDialogoResultados::TDialogoResultados(QWidget* pai, std::filesystem::path pastaPrograma,
                                       TInteracao& interacao)
    : TDialogoEntrada(pai, "TFresultados", tituloResultados),
      pastaPrograma_(std::move(pastaPrograma)),
      interacao_(interacao) {
  // The dialog has a fixed size.
  setFixedSize(larguraResultados, alturaResultados);

  // Left: the locations of the reinforcement, then the shear picture.
  figuraArmadura_ = new QLabel(this);
  figuraArmadura_->setObjectName(QStringLiteral("figuraArmadura"));
  figuraArmadura_->setFixedSize(tamanhoFiguraArmadura);
  figuraArmadura_->setAlignment(Qt::AlignCenter);
  const QPixmap armadura = carregarFigura(pastaPrograma_, figuraArmadura);
  if (!armadura.isNull())
    figuraArmadura_->setPixmap(
        armadura.scaled(tamanhoFiguraArmadura, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  figuraCortante_ = new QLabel(this);
  figuraCortante_->setObjectName(QStringLiteral("figuraCortante"));
  figuraCortante_->setFixedSize(tamanhoFiguraCortante);
  figuraCortante_->setFrameShape(QFrame::Panel);
  figuraCortante_->setFrameShadow(QFrame::Sunken);
  figuraCortante_->setScaledContents(true);  // stretched to its frame
  auto* esquerda = new QVBoxLayout;
  esquerda->addWidget(figuraArmadura_);
  esquerda->addStretch();
  esquerda->addWidget(figuraCortante_);

  auto* direita = new QVBoxLayout;
  direita->setSpacing(4);
  direita->addWidget(montarTabela(tabelaArmaduraExterna, true));
  direita->addWidget(montarTabela(tabelaArmaduraInterna, false));
  direita->addWidget(montarFadiga());
  direita->addWidget(montarCortante());
  direita->addStretch();
  direita->addLayout(linhaConfirmaCancela());

  auto* raiz = new QHBoxLayout(this);
  raiz->setContentsMargins(8, 6, 8, 8);
  raiz->addLayout(esquerda);
  raiz->addLayout(direita, 1);
}

TDialogoResultados::~TDialogoResultados() = default;

// Row 0 is the header, so the `linhasResultados` rows start at 1. `telas_` is indexed by the
// `TComboTela` value, while `barras_` uses the `TComboBarras` value minus one (for example, 1 goes
// to `barras_[0]`).
QWidget* TDialogoResultados::montarTabela(const char* titulo, bool externa) {
  auto* grupo = new QGroupBox(qs(titulo), this);
  grupo->setObjectName(externa ? QStringLiteral("armaduraExterna")
                               : QStringLiteral("armaduraInterna"));
  auto* grade = new QGridLayout(grupo);
  grade->setContentsMargins(6, 2, 6, 4);
  grade->setVerticalSpacing(2);
  grade->addWidget(
      rotulo(grupo, qs(colunaLocalizacao[0]) + QStringLiteral("\n") + qs(colunaLocalizacao[1])), 0,
      0);
  grade->addWidget(rotulo(grupo, qs(colunaTela)), 0, 1, Qt::AlignBottom);
  grade->addWidget(rotulo(grupo, qs(colunaBarras)), 0, 2, Qt::AlignBottom);
  int linha = 1;
  for (const TLinhaResultados& l : linhasResultados) {
    grade->addWidget(new QLabel(qs(l.local), grupo), linha, 0);
    // A row without a mesh list gets a centred placeholder cell instead.
    const std::optional<TComboTela> tela = externa ? l.telaExterna : l.telaInterna;
    if (tela) {
      QComboBox* c = lista(grupo, nomeCombo(*tela), corListasTela, larguraListaTela);
      telas_[static_cast<size_t>(*tela)] = c;
      connect(c, &QComboBox::currentIndexChanged, this,
              [this, t = *tela](int i) { telaEscolhida(t, i); });
      grade->addWidget(c, linha, 1);
    } else {
      auto* semTela = new QLabel(qs(celulaSemTela), grupo);
      semTela->setAlignment(Qt::AlignCenter);
      grade->addWidget(semTela, linha, 1);
    }
    const TComboBarras b = externa ? l.barrasExterna : l.barrasInterna;
    auto* lb = new TListaBarras(grupo);
    lb->setObjectName(QString::fromUtf8(nomeCombo(b)));
    lb->setFixedWidth(larguraListaBarras);
    barras_[static_cast<size_t>(b) - 1] = lb;
    connect(lb, &QComboBox::currentIndexChanged, this, [this, b](int i) { barraEscolhida(b, i); });
    grade->addWidget(lb, linha, 2);
    ++linha;
  }
  grade->setColumnStretch(0, 1);
  return grupo;
}

QWidget* TDialogoResultados::montarFadiga() {
  auto* grupo = new QGroupBox(qs(painelFadiga), this);
  grupo->setObjectName(QStringLiteral("armaduraFadiga"));
  auto* grade = new QGridLayout(grupo);
  grade->setContentsMargins(6, 2, 6, 4);
  grade->setVerticalSpacing(2);
  // `fadiga_` is indexed directly by the `TComboFadiga` value.
  const std::array<std::pair<TComboFadiga, const char*>, 2> linhas{
      {{TComboFadiga::Efs, linhaFadigaCoroamento}, {TComboFadiga::Efq, linhaFadigaQuina}}};
  int linha = 0;
  for (const auto& [f, legenda] : linhas) {
    QComboBox* c = lista(grupo, nomeCombo(f), corListasFadiga, larguraListaBarras);
    fadiga_[static_cast<size_t>(f)] = c;
    connect(c, &QComboBox::currentIndexChanged, this,
            [this, f = f](int i) { fadigaEscolhida(f, i); });
    grade->addWidget(new QLabel(qs(legenda), grupo), linha, 0);
    grade->addWidget(c, linha, 1);
    ++linha;
  }
  grade->setColumnStretch(0, 1);
  return grupo;
}

QWidget* TDialogoResultados::montarCortante() {
  auto* grupo = new QGroupBox(qs(painelTransversal), this);
  grupo->setObjectName(QStringLiteral("armaduraTransversal"));
  // These labels start empty and are filled by `paraWidgets`.
  areaCortante_ = new QLabel(grupo);
  areaCortante_->setObjectName(QStringLiteral("LAsw"));
  colorir(areaCortante_, corRotulosCortante);
  distanciaCortante_ = new QLabel(grupo);
  distanciaCortante_->setObjectName(QStringLiteral("LdistE"));
  colorir(distanciaCortante_, corRotulosCortante);
  auto* grade = new QGridLayout(grupo);
  grade->setContentsMargins(6, 2, 6, 4);
  grade->setVerticalSpacing(2);
  grade->addWidget(new QLabel(qs(rotuloAreaCortante), grupo), 0, 0);
  grade->addWidget(areaCortante_, 0, 1);
  grade->addWidget(new QLabel(qs(rotuloDistanciaCortante), grupo), 1, 0);
  grade->addWidget(distanciaCortante_, 1, 1);
  grade->setColumnStretch(1, 1);
  return grupo;
}

// ---------------------------------------------------------------- opening

void TDialogoResultados::iniciar(TDocumento& documento) {
  // Clears earlier messages, so only those raised while opening the form remain.
  registro_.linhas.clear();
  form_ = std::make_unique<TFormResultados>(TFormResultados::abrir(documento, registro_));
  confirmado_ = false;
  paraWidgets();
}

bool TDialogoResultados::abrir(TDocumento& documento) {
  iniciar(documento);
  // Shown before the warning, so the message box appears over a visible dialog, and then run
  // modally.
  show();
  avisarRegistro();
  exec();
  return confirmado_;
}

void TDialogoResultados::mostrar(TDocumento& documento) {
  // Non-modal. The messages collected while opening are not shown here.
  iniciar(documento);
  show();
}

void TDialogoResultados::paraWidgets() {
  const TFormResultados& f = *form_;
  const std::vector<std::string> designacoes = f.opcoesTela();
  // Mesh lists use 0-based identifiers and bar lists 1-based ones, matching how their arrays are
  // indexed.
  for (int i = 0; i < nCombosTela; ++i) {
    const auto l = static_cast<TComboTela>(i);
    preencher(listaTela(l), designacoes, f.telaSelecionada(l));
  }
  for (int k = 1; k <= nCombosBarras; ++k) {
    const auto l = static_cast<TComboBarras>(k);
    listaBarras(l)->preencher(f.opcoesBarras(l), f.barraSelecionada(l));
  }
  for (TComboFadiga l : {TComboFadiga::Efs, TComboFadiga::Efq})
    preencher(listaFadiga(l), f.opcoesFadiga(l), f.fadigaSelecionada(l));
  const TPainelCortante c = f.painelCortante();
  areaCortante_->setText(qs(c.area));
  distanciaCortante_->setText(qs(c.distancia));
  figuraCortante_->setPixmap(carregarFigura(pastaPrograma_, c.figura));
  // The picture's file name is kept as the dynamic property "arquivo".
  figuraCortante_->setProperty("arquivo", qs(c.figura));
}

// ---------------------------------------------------------------- changes

void TDialogoResultados::telaEscolhida(TComboTela l, int indice) {
  if (!form_) return;
  // Cleared first, so only this change's messages are shown.
  registro_.linhas.clear();
  form_->escolherTela(l, indice, registro_);
  // The ten bar lists are refilled and reselected; the rest shows the same.
  paraWidgets();
  avisarRegistro();
}

void TDialogoResultados::barraEscolhida(TComboBarras l, int indice) {
  // The signal is emitted only when the form reports that the choice was taken.
  if (form_ && form_->escolherBarras(l, indice)) emit barrasEscolhidas();
}

void TDialogoResultados::fadigaEscolhida(TComboFadiga l, int indice) {
  if (form_) form_->escolherFadiga(l, indice);
}

void TDialogoResultados::avisarRegistro() {
  // Joins non-empty lines with newlines. For example, {"a", "", "b"} gives "a\nb". Nothing is
  // shown when every line is empty.
  std::string texto;
  for (const std::string& linha : registro_.linhas) {
    if (linha.empty()) continue;
    if (!texto.empty()) texto += '\n';
    texto += linha;
  }
  registro_.linhas.clear();
  if (!texto.empty()) interacao_.avisar(this, linhasDaMensagem(texto));
}

// ---------------------------------------------------------------- closing

void TDialogoResultados::confirmar() {
  if (form_) form_->confirmar();
  confirmado_ = true;
  accept();
}

void TDialogoResultados::reject() {
  if (form_) {
    registro_.linhas.clear();
    // Cancelling lets the form restore its earlier choices; `paraWidgets` then shows them.
    form_->cancelar(registro_);
    paraWidgets();
    registro_.linhas.clear();  // told when the same meshes were chosen
  }
  // `abrir` reports a cancel as false.
  confirmado_ = false;
  QDialog::reject();
}

}  // namespace galeria::ui
