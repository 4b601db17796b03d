/*
 * Builds the surcharge dialog and keeps its widgets in step with a TFormSobrecarga held by value.
 * The type buttons follow one path: dosWidgets copies the box texts into form_.campos, the form
 * acts, and paraWidgets repaints every box, button, panel and the picture from the form's fields
 * and from aparenciaSobrecarga. abrir rebuilds form_ from the record and lembranca_ before the
 * modal loop, and confirmar and reject both hand lembranca_ back to the form, so the remembered
 * texts outlast one opening. The result leaves only through aceita_, which is cleared on opening
 * and on cancel and set only by a successful confirmar.
 */
#include "ui/dialogo_sobrecarga.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <variant>

#include "ui/caixa_numerica.h"
#include "ui/figuras.h"
#include "ui/interacao.h"
#include "ui/saida/texto_qt.h"

namespace galeria::ui {

namespace {

// The picture label's fixed size; paraWidgets scales the image into it less 4 pixels each way, 336
// by 306, so it sits inside the StyledPanel frame.
constexpr QSize tamanhoFigura(340, 310);

}  // namespace

TDialogoSobrecarga::TDialogoSobrecarga(QWidget* pai, std::filesystem::path pastaPrograma,
                                       TInteracao& interacao)
    : TDialogoEntrada(pai, "TFsobrecarga", tituloSobrecarga),
      pastaPrograma_(std::move(pastaPrograma)),
      interacao_(interacao) {
  // The left column stacks the type choices over the characteristics group, which takes the spare
  // height (stretch 1).
  auto* esquerda = new QVBoxLayout;
  esquerda->addWidget(montarTipos());
  esquerda->addWidget(montarCaracteristicas(), 1);

  figura_ = new QLabel(this);
  figura_->setObjectName(QStringLiteral("figura"));
  figura_->setFixedSize(tamanhoFigura);
  figura_->setAlignment(Qt::AlignCenter);
  figura_->setFrameShape(QFrame::StyledPanel);

  auto* corpo = new QHBoxLayout;
  corpo->addLayout(esquerda);
  corpo->addWidget(figura_, 0, Qt::AlignTop);

  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(corpo);
  raiz->addLayout(linhaConfirmaCancela());
  // SetFixedSize pins the dialog to its layout's size hint, so it cannot be resized by hand and
  // refits when paraWidgets swaps the vehicle panel for the entry panel.
  raiz->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* TDialogoSobrecarga::montarTipos() {
  auto* bloco = new QWidget(this);
  auto* trafego = new QGroupBox(qs(grupoTrafego), bloco);
  auto* lt = new QVBoxLayout(trafego);
  // The group makes the four type buttons exclusive; ids 1 to 4 match the numbers the click
  // handlers pass to escolherTipo.
  auto* grupoTipos = new QButtonGroup(this);
  for (int i = 0; i < 4; ++i) {
    const auto k = static_cast<size_t>(i);
    tipos_[k] = new QRadioButton(qs(opcoesSobrecarga[k]), trafego);
    tipos_[k]->setObjectName(QStringLiteral("tipo%1").arg(i + 1));
    grupoTipos->addButton(tipos_[k], i + 1);
    lt->addWidget(tipos_[k]);
    // A click only: a type set by the program runs no event.
    connect(tipos_[k], &QRadioButton::clicked, this, [this, i] { escolherTipo(i + 1); });
  }

  auto* classe = new QGroupBox(qs(grupoTipoTrafego), bloco);
  // Kept so paraWidgets can enable or disable both class buttons at once from a.botoesClasse.
  grupoClasse_ = classe;
  classe30_ = new QRadioButton(qs(opcoesClasse[0]), classe);
  classe30_->setObjectName(QStringLiteral("classe30"));
  classe45_ = new QRadioButton(qs(opcoesClasse[1]), classe);
  classe45_->setObjectName(QStringLiteral("classe45"));
  auto* lc = new QVBoxLayout(classe);
  lc->addWidget(classe30_);
  lc->addWidget(classe45_);
  // Each class button hands its number, 30 or 45, to the form and repaints. The init-capture is
  // needed because a C++17 lambda cannot capture a structured binding, and only clicked is
  // connected, so the setChecked calls in paraWidgets do not come back here.
  for (auto [botao, valor] : {std::pair{classe30_, 30}, std::pair{classe45_, 45}})
    connect(botao, &QRadioButton::clicked, this, [this, valor = valor] {
      form_.escolherClasse(valor);
      paraWidgets();
    });

  auto* linha = new QHBoxLayout(bloco);
  linha->setContentsMargins(0, 0, 0, 0);
  linha->addWidget(trafego, 1);
  linha->addWidget(classe);
  return bloco;
}

QWidget* TDialogoSobrecarga::montarCaracteristicas() {
  auto* grupo = new QGroupBox(qs(grupoCaracteristicas), this);
  auto* l = new QVBoxLayout(grupo);
  painelVeiculo_ = montarPainelVeiculo();
  // Both panels go into one group and paraWidgets shows exactly one of them; setParent moves them
  // from the dialog to the group, and the stretch keeps them at the top.
  painelEntrada_ = montarPainelEntrada();
  painelVeiculo_->setParent(grupo);
  painelEntrada_->setParent(grupo);
  l->addWidget(painelVeiculo_);
  l->addWidget(painelEntrada_);
  l->addStretch();
  return grupo;
}

QWidget* TDialogoSobrecarga::montarPainelVeiculo() {
  auto* painel = new QWidget(this);
  painel->setObjectName(QStringLiteral("painelVeiculo"));
  auto* g = new QGridLayout(painel);
  // Five labels filled by paraWidgets from textosVeiculo: rows 0 to 2 span three columns, rows 3
  // and 4 sit in column 2, to the right of the contact-area caption (column 0) and the brace
  // (column 1), which both span those two rows.
  for (int i = 0; i < 5; ++i) {
    const auto k = static_cast<size_t>(i);
    textosVeiculo_[k] = new QLabel(painel);
    textosVeiculo_[k]->setObjectName(QStringLiteral("veiculo%1").arg(i + 1));
    if (i < 3)
      g->addWidget(textosVeiculo_[k], i, 0, 1, 3);
    else
      g->addWidget(textosVeiculo_[k], i, 2);
  }
  // "Área de contato da roda" and a brace joining the two contact dimensions.
  g->addWidget(new QLabel(qs(textoAreaContato), painel), 3, 0, 2, 1, Qt::AlignVCenter);
  auto* chave = new QLabel(QStringLiteral("{"), painel);
  QFont f = chave->font();
  // The brace is drawn at 2.6 times the label's point size so that it reaches over two rows of
  // text.
  f.setPointSizeF(f.pointSizeF() * 2.6);
  chave->setFont(f);
  g->addWidget(chave, 3, 1, 2, 1, Qt::AlignVCenter);
  // Column 3 is empty and takes all spare width, which keeps the grid to the left.
  g->setColumnStretch(3, 1);
  return painel;
}

QWidget* TDialogoSobrecarga::montarPainelEntrada() {
  auto* painel = new QWidget(this);
  painel->setObjectName(QStringLiteral("painelEntrada"));
  auto* g = new QGridLayout(painel);
  // One row per box: symbol in column 0, box in column 1, unit in column 2.
  for (int i = 0; i < nCaixasSobrecarga; ++i) {
    const auto k = static_cast<size_t>(i);
    simbolos_[k] = new QLabel(painel);
    simbolos_[k]->setObjectName(QStringLiteral("simbolo%1").arg(i + 1));
    caixas_[k] = new TCaixaNumerica(painel);
    caixas_[k]->setObjectName(QStringLiteral("caixa%1").arg(i + 1));
    caixas_[k]->setFixedWidth(72);
    unidades_[k] = new QLabel(painel);
    unidades_[k]->setObjectName(QStringLiteral("unidade%1").arg(i + 1));
    g->addWidget(simbolos_[k], i, 0);
    g->addWidget(caixas_[k], i, 1);
    g->addWidget(unidades_[k], i, 2);
  }
  // Boxes 2 and 3 (indexes 1 and 2) have fixed captions, split by dividirLegenda into the text
  // before and after the box; box 1's caption follows the type, so paraWidgets sets it each time.
  for (auto [k, legenda] : {std::pair{size_t{1}, rotuloA}, std::pair{size_t{2}, rotuloB}}) {
    const TLegendaDividida d = dividirLegenda(legenda);
    simbolos_[k]->setText(d.antes);
    unidades_[k]->setText(d.depois);
  }
  observacao_ = rotuloVermelho(painel, qs(observacaoSobrecarga));
  observacao_->setObjectName(QStringLiteral("observacao"));
  // The red note spans all four columns below the last box row.
  g->addWidget(observacao_, nCaixasSobrecarga, 0, 1, 4);
  g->setColumnStretch(3, 1);
  return painel;
}

void TDialogoSobrecarga::escolherTipo(int tipo) {
  // The typed texts reach the form before it changes type, so the form has them when it decides
  // what the boxes show next.
  dosWidgets();
  form_.escolherTipo(tipo);
  paraWidgets();
}

void TDialogoSobrecarga::paraWidgets() {
  // Sets every widget from the form on each call, so it can follow any change. A box's symbol and
  // unit are enabled together with it.
  const TCamposSobrecarga& c = form_.campos;
  const TAparenciaSobrecarga a = aparenciaSobrecarga(form_);
  for (size_t k = 0; k < caixas_.size(); ++k) {
    caixas_[k]->setText(qs(c.caixas[k]));
    caixas_[k]->setEnabled(a.caixasHabilitadas[k]);
    simbolos_[k]->setEnabled(a.caixasHabilitadas[k]);
    unidades_[k]->setEnabled(a.caixasHabilitadas[k]);
  }
  const TLegendaDividida carga = dividirLegenda(a.rotuloCarga);
  simbolos_[0]->setText(carga.antes);
  // The whole load caption is also stored in the "legenda" property, besides being split across
  // symbol and unit.
  simbolos_[0]->setProperty("legenda", qs(a.rotuloCarga));
  unidades_[0]->setText(carga.depois);
  observacao_->setEnabled(a.observacaoHabilitada);

  for (size_t k = 0; k < tipos_.size(); ++k) tipos_[k]->setChecked(c.tipo == int(k) + 1);
  // Any class other than 45 shows as 30.
  classe30_->setChecked(c.classe != 45);
  classe45_->setChecked(c.classe == 45);
  grupoClasse_->setEnabled(a.botoesClasse);

  // The vehicle texts follow the class even while the vehicle panel is hidden.
  const auto textos = textosVeiculo(c.classe);
  for (size_t k = 0; k < textos.size(); ++k) textosVeiculo_[k]->setText(qs(textos[k]));
  painelVeiculo_->setVisible(a.painelVeiculo);
  painelEntrada_->setVisible(!a.painelVeiculo);
  painelVeiculo_->setEnabled(a.painelHabilitado);
  painelEntrada_->setEnabled(a.painelHabilitado);

  // A picture that fails to load (null pixmap) blanks the label; the file name goes to the
  // "arquivo" property either way.
  const QPixmap p = carregarFigura(pastaPrograma_, a.figura);
  figura_->setPixmap(p.isNull() ? QPixmap()
                                : p.scaled(tamanhoFigura - QSize(4, 4), Qt::KeepAspectRatio,
                                           Qt::SmoothTransformation));
  figura_->setProperty("arquivo", qs(a.figura));
}

void TDialogoSobrecarga::dosWidgets() {
  // Only the box texts flow back here; the buttons reach the form through their own handlers.
  for (size_t k = 0; k < caixas_.size(); ++k) form_.campos.caixas[k] = ss(caixas_[k]->text());
}

std::optional<TSobrecargaAceita> TDialogoSobrecarga::abrir(const TSobrecarga& s) {
  // The form is opened anew from the record and the remembered texts on every call, and any
  // earlier result is dropped before the modal loop starts.
  form_ = TFormSobrecarga::abrir(s, lembranca_);
  aceita_.reset();
  paraWidgets();
  exec();
  return aceita_;
}

void TDialogoSobrecarga::confirmar() {
  dosWidgets();
  TConfirmacaoSobrecarga r = form_.confirmar(lembranca_);
  if (const auto* aviso = std::get_if<TAviso>(&r)) {
    // A focus from 1 to nCaixasSobrecarga names a box, 1-based, hence the minus one; any other
    // value shows the warning without focusing a box. The dialog stays open either way.
    const bool temCaixa = aviso->foco >= 1 && aviso->foco <= nCaixasSobrecarga;
    avisarEFocar(interacao_, this, aviso->linhas,
                 temCaixa ? caixas_[static_cast<size_t>(aviso->foco - 1)] : nullptr);
    return;
  }
  // The accepted value is moved out of the variant and the widgets repainted from the form before
  // accept closes the dialog.
  aceita_ = std::get<TSobrecargaAceita>(std::move(r));
  paraWidgets();
  accept();
}

void TDialogoSobrecarga::reject() {
  // Cancel goes through the form with the remembered texts, the widgets are repainted from it, and
  // aceita_ is cleared so abrir returns nothing.
  form_.cancelar(lembranca_);
  paraWidgets();
  aceita_.reset();
  QDialog::reject();
}

}  // namespace galeria::ui
