/*
 * Builds the manufacturer dialog: a form of free-text line edits beside a logo panel with two red
 * notes and the load and clear buttons. abrir() opens a TFormFabricante on the given data, clears
 * the last result, fills the widgets and runs the modal loop. confirmar() copies the boxes in and
 * lets the form validate; on success its data goes to aceitos_ before accepting, while reject()
 * has the form cancel and leaves aceitos_ empty. The logo lives only as BMP bytes in
 * form_.campos.logotipo, and mostrarLogotipo() redraws the label from them after each load, clear
 * or refill.
 */
#include "ui/dialogo_fabricante.h"

#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <variant>

#include "project/configuracao.h"
#include "project/disco.h"
#include "ui/interacao.h"
#include "ui/saida/texto_qt.h"

namespace galeria::ui {

namespace {

// The largest logo the report takes (note 2 of the dialog).
constexpr QSize tamanhoLogotipo(145, 225);

QLabel* rotulo(QWidget* pai, const char* texto) {
  return new QLabel(QString::fromUtf8(texto), pai);
}

}  // namespace

TDialogoFabricante::TDialogoFabricante(QWidget* pai, std::filesystem::path pastaPrograma,
                                       TInteracao& interacao)
    : TDialogoEntrada(pai, "TFfabricante", tituloFabricante),
      pastaPrograma_(std::move(pastaPrograma)),
      interacao_(interacao) {
  auto* corpo = new QHBoxLayout;
  // Stretch 1 gives the text group the spare width; the logo panel keeps its own.
  corpo->addWidget(montarTextos(), 1);
  corpo->addWidget(montarLogotipo());
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(corpo);
  raiz->addLayout(linhaConfirmaCancela());
  raiz->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* TDialogoFabricante::montarTextos() {
  auto* grupo = new QGroupBox(this);
  auto* formulario = new QFormLayout(grupo);
  for (int i = 0; i < nCaixasFabricante; ++i) {
    const auto k = static_cast<size_t>(i);
    // No key filter: any text is taken.
    caixas_[k] = new QLineEdit(grupo);
    caixas_[k]->setObjectName(QStringLiteral("caixa%1").arg(i + 1));
    caixas_[k]->setMinimumWidth(300);
    formulario->addRow(QString::fromUtf8(rotulosFabricante[k]), caixas_[k]);
  }
  return grupo;
}

QWidget* TDialogoFabricante::montarLogotipo() {
  auto* painel = new QWidget(this);
  auto* l = new QVBoxLayout(painel);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(rotulo(painel, rotuloLogotipo));
  logotipo_ = new QLabel(painel);
  logotipo_->setObjectName(QStringLiteral("logotipo"));
  // The 4 extra pixels each way are for the sunken panel frame around a logo of the largest size.
  logotipo_->setFixedSize(tamanhoLogotipo + QSize(4, 4));
  logotipo_->setFrameShape(QFrame::Panel);
  logotipo_->setFrameShadow(QFrame::Sunken);
  logotipo_->setAlignment(Qt::AlignCenter);

  auto* notas = new QVBoxLayout;
  notas->addWidget(rotulo(painel, rotuloObservacoes));
  QStringList nota1, nota2;
  // Each note is a list of lines joined with newlines into one red label.
  for (const char* linha : observacao1Fabricante) nota1 << QString::fromUtf8(linha);
  for (const char* linha : observacao2Fabricante) nota2 << QString::fromUtf8(linha);
  notas->addWidget(rotuloVermelho(painel, nota1.join(QLatin1Char('\n'))));
  notas->addWidget(rotuloVermelho(painel, nota2.join(QLatin1Char('\n'))));
  auto* carregar = botaoDialogo(painel, botaoCarregarLogotipo);
  auto* limpar = botaoDialogo(painel, botaoLimparLogotipo);
  connect(carregar, &QPushButton::clicked, this, &TDialogoFabricante::carregarLogotipo);
  connect(limpar, &QPushButton::clicked, this, &TDialogoFabricante::limparLogotipo);
  auto* botoes = new QHBoxLayout;
  botoes->addWidget(carregar);
  botoes->addWidget(limpar);
  botoes->addStretch();
  notas->addLayout(botoes);
  notas->addStretch();

  auto* lado = new QHBoxLayout;
  lado->addWidget(logotipo_, 0, Qt::AlignTop);
  lado->addLayout(notas);
  l->addLayout(lado);
  l->addStretch();
  return painel;
}

void TDialogoFabricante::carregarLogotipo() {
  // The picker starts in the installation's figures folder; no choice leaves the logo as it was.
  const auto escolhido =
      interacao_.escolherFiguraBmp(this, caminhoInstalacao(pastaPrograma_, pastaFiguras));
  if (!escolhido) return;
  const TLeituraArquivo lido = lerArquivoInteiro(*escolhido);
  // A read failure shows the reader's own message and nothing is redrawn.
  if (!lido.ok) {
    interacao_.avisar(this, {lido.erro});
    return;
  }
  // Bytes the form refuses show avisoLogotipoInvalido, again without redrawing.
  if (!form_.carregarLogotipo(lido.conteudo)) {
    interacao_.avisar(this, {avisoLogotipoInvalido});
    return;
  }
  mostrarLogotipo();
}

void TDialogoFabricante::limparLogotipo() {
  // A missing blank picture leaves no logo at all.
  const TLeituraArquivo lido =
      lerArquivoInteiro(caminhoInstalacao(pastaPrograma_, pastaFiguras / figuraLogoBranco));
  // An unreadable blank picture passes empty bytes, which mostrarLogotipo() shows as an empty
  // label.
  form_.limparLogotipo(lido.ok ? lido.conteudo : std::string());
  mostrarLogotipo();
}

void TDialogoFabricante::mostrarLogotipo() {
  const std::string& bytes = form_.campos.logotipo;
  QPixmap p;
  // Empty bytes leave a null pixmap, and bytes that fail to load as BMP do too; either way the
  // label is cleared.
  if (!bytes.empty())
    p.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<uint>(bytes.size()),
                   "BMP");
  // Shown at its own size, cut to the frame when larger.
  logotipo_->setPixmap(p);
}

void TDialogoFabricante::paraWidgets() {
  // textosFabricante gives pointers into form_.campos, one per box in box order, so the same table
  // serves paraWidgets() and dosWidgets().
  const auto textos = textosFabricante(form_.campos);
  for (size_t k = 0; k < caixas_.size(); ++k) caixas_[k]->setText(qs(*textos[k]));
  mostrarLogotipo();
}

void TDialogoFabricante::dosWidgets() {
  const auto textos = textosFabricante(form_.campos);
  for (size_t k = 0; k < caixas_.size(); ++k) *textos[k] = ss(caixas_[k]->text());
}

std::optional<TDadosFabricante> TDialogoFabricante::abrir(const TDadosFabricante& d) {
  // Each opening starts a fresh form from d, so edits of an earlier cancelled opening do not carry
  // over.
  form_ = TFormFabricante::abrir(d);
  aceitos_.reset();
  paraWidgets();
  exec();
  return aceitos_;
}

void TDialogoFabricante::confirmar() {
  dosWidgets();
  TConfirmacaoFabricante r = form_.confirmar();
  // The fields trimmed so far show without their leading blanks.
  paraWidgets();
  if (const auto* aviso = std::get_if<TAviso>(&r)) {
    // A foco outside 1..nCaixasFabricante focuses no box; the dialog stays open.
    const bool temCaixa = aviso->foco >= 1 && aviso->foco <= nCaixasFabricante;
    avisarEFocar(interacao_, this, aviso->linhas,
                 temCaixa ? caixas_[static_cast<size_t>(aviso->foco - 1)] : nullptr);
    return;
  }
  // With no warning the variant holds the data; it is moved into aceitos_, which abrir() returns
  // once exec() ends.
  aceitos_ = std::get<TDadosFabricante>(std::move(r));
  accept();
}

void TDialogoFabricante::reject() {
  // The form drops the edits and the widgets are refilled from it before the dialog closes.
  form_.cancelar();
  paraWidgets();
  aceitos_.reset();
  QDialog::reject();
}

}  // namespace galeria::ui
