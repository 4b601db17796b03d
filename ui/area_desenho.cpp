/*
 * Builds the main window's drawing area and keeps it in step with the window. The constructor
 * creates every child widget once: the section and mesh panes, the column of loading check boxes,
 * the chart pane with its title and four hidden side frames, each holding its own surface, and the
 * column of maximum values. None of them has a real position until aplicarLayout places them from
 * a TLayoutJanela. After that, aplicarEstado sets what is enabled, checked, shown and written from
 * a TEstadoJanela, and aplicarCores sets the backgrounds. User actions and resizes come back out
 * as the signals carregamentoAlterado, salvarFiguraPedida and redimensionada.
 */
#include "ui/area_desenho.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "forms/textos_janela.h"
#include "ui/painel.h"
#include "ui/saida/texto_qt.h"

namespace galeria::ui {

namespace {

// Copies the rectangle field by field: left and top become the origin, and width and height are
// taken as they are.
QRect qrect(const TRetangulo& r) { return QRect(r.esquerda, r.topo, r.largura, r.altura); }

// A colour for the enabled look only: disabled, the label greys as usual.
void colorir(QWidget* w, const QColor& cor) {
  QPalette p = w->palette();
  p.setColor(QPalette::Active, QPalette::WindowText, cor);
  p.setColor(QPalette::Inactive, QPalette::WindowText, cor);
  w->setPalette(p);
}

// Every label made here has an 11-pixel font and centred text. It is created with its parent, so
// Qt owns it and deletes it with that parent.
QLabel* rotulo(QWidget* pai, const QString& texto, bool negrito, bool sublinhado = false) {
  auto* l = new QLabel(texto, pai);
  QFont f = l->font();
  f.setPixelSize(11);
  f.setBold(negrito);
  f.setUnderline(sublinhado);
  l->setFont(f);
  l->setAlignment(Qt::AlignCenter);
  return l;
}

QFrame* linhaFina(QWidget* pai) {
  auto* f = new QFrame(pai);
  f->setFrameShape(QFrame::HLine);
  f->setFrameShadow(QFrame::Sunken);
  return f;
}

// The box has a fixed size set by constants, so aplicarLayout only moves it. autoFillBackground
// makes it paint its own palette background over the black that paintEvent fills behind it.
QFrame* caixaColuna(QWidget* pai, const QString& nome) {
  auto* c = new QFrame(pai);
  c->setObjectName(nome);
  c->setFrameShape(QFrame::Panel);
  c->setFrameShadow(QFrame::Raised);
  c->setAutoFillBackground(true);
  c->setFixedSize(larguraCaixaColuna, alturaCaixaColuna);
  return c;
}

}  // namespace

TAreaDesenho::TAreaDesenho(QWidget* pai) : QWidget(pai) {
  setObjectName(QStringLiteral("areaDesenho"));

  // The section and mesh panes only get names here. aplicarLayout sets their geometry.
  secao_ = new TPainel(this);
  secao_->setObjectName(QStringLiteral("PainelSecao"));
  malha_ = new TPainel(this);
  malha_->setObjectName(QStringLiteral("PainelMalha"));
  // montarMenusFigura must run after montarGrafico. It reaches grafico_ through painelFigura, and
  // that pointer is still null until montarGrafico creates the chart pane.
  montarColunaCarregamentos();
  montarGrafico();
  montarColunaMaximos();
  montarMenusFigura();
}

void TAreaDesenho::montarColunaCarregamentos() {
  colunaCarregamentos_ = new QWidget(this);
  colunaCarregamentos_->setObjectName(QStringLiteral("colunaCarregamentos"));
  caixaCarregamentos_ = caixaColuna(colunaCarregamentos_, QStringLiteral("caixaCarregamentos"));
  auto* coluna = new QVBoxLayout(caixaCarregamentos_);
  rotuloGraficos_ = rotulo(caixaCarregamentos_, qs(tituloColunaCarregamentos), true, true);
  rotuloGraficos_->setObjectName(QStringLiteral("rotuloGraficos"));
  colorir(rotuloGraficos_, QColor(0, 0, 255));
  rotuloCarregamentos_ = rotulo(caixaCarregamentos_, qs(rotuloCarregamentos), true);
  rotuloCarregamentos_->setObjectName(QStringLiteral("rotuloCarregamentos"));
  coluna->addWidget(rotuloGraficos_);
  coluna->addWidget(rotuloCarregamentos_);
  // k runs from 1 to 3 and is stored at index k-1. Each box starts checked and disabled until
  // aplicarEstado decides otherwise. The lambda captures k, so the signal carries the 1-based
  // loading number.
  for (int k = 1; k <= 3; ++k) {
    auto* c =
        new QCheckBox(qs(caixasCarregamento[static_cast<size_t>(k - 1)]), caixaCarregamentos_);
    c->setObjectName(QStringLiteral("carregamento%1").arg(k));
    c->setChecked(true);
    c->setEnabled(false);
    // The signal is wired to clicked, which fires only on a user click. That is why the setChecked
    // calls in aplicarEstado do not emit carregamentoAlterado back.
    connect(c, &QCheckBox::clicked, this,
            [this, k](bool marcado) { emit carregamentoAlterado(k, marcado); });
    carregamentos_[static_cast<size_t>(k - 1)] = c;
    coluna->addWidget(linhaFina(caixaCarregamentos_));
    coluna->addWidget(c);
  }
  coluna->addStretch();
}

void TAreaDesenho::montarGrafico() {
  grafico_ = new TPainel(this);
  grafico_->setObjectName(QStringLiteral("PainelGrafico"));
  titulo_ = new QLabel(grafico_);
  titulo_->setObjectName(QStringLiteral("tituloGrafico"));
  titulo_->setAlignment(Qt::AlignCenter);
  titulo_->setAutoFillBackground(true);
  // This geometry is only a starting value; aplicarLayout replaces it with l.tituloGrafico.
  titulo_->setGeometry(0, topoTituloGrafico, larguraTituloGrafico, alturaTituloGrafico);
  const std::array<QString, 4> nomes = {QStringLiteral("Pe"), QStringLiteral("Ps"),
                                        QStringLiteral("Pb"), QStringLiteral("Pd")};
  for (size_t i = 0; i < nomes.size(); ++i) {
    auto* moldura = new QFrame(grafico_);
    moldura->setObjectName(nomes[i]);
    moldura->setFrameShape(QFrame::Panel);
    moldura->setFrameShadow(QFrame::Raised);
    moldura->setLineWidth(2);
    // Each side frame stays hidden until aplicarEstado makes the side panels visible. Each frame's
    // surface is named after it, for example "Pe_superficie".
    moldura->hide();
    auto* superficie = new TPainel(moldura);
    superficie->setObjectName(nomes[i] + QStringLiteral("_superficie"));
    molduras_[i] = moldura;
    superficies_[i] = superficie;
  }
}

void TAreaDesenho::montarColunaMaximos() {
  colunaMaximos_ = new QWidget(this);
  colunaMaximos_->setObjectName(QStringLiteral("colunaMaximos"));
  caixaMaximos_ = caixaColuna(colunaMaximos_, QStringLiteral("caixaMaximos"));
  auto* coluna = new QVBoxLayout(caixaMaximos_);
  coluna->setSpacing(1);
  // Slot 0 of rotulosMaximos_ holds the column title, so the i-th entry of rotulosMaximos goes to
  // slot i+1. Each entry also gets two value labels at indices 2*i+lado; for example, i = 1 fills
  // valoresMaximos_[2] (the blue one) and valoresMaximos_[3] (the red one).
  rotulosMaximos_[0] = rotulo(caixaMaximos_, qs(tituloColunaMaximos), true, true);
  rotulosMaximos_[0]->setObjectName(QStringLiteral("rotuloEsforcosMaximos"));
  colorir(rotulosMaximos_[0], QColor(0, 0, 255));
  coluna->addWidget(rotulosMaximos_[0]);
  for (size_t i = 0; i < rotulosMaximos.size(); ++i) {
    rotulosMaximos_[i + 1] = rotulo(caixaMaximos_, qs(rotulosMaximos[i]), true);
    coluna->addWidget(rotulosMaximos_[i + 1]);
    // The external line in blue, the internal one in red.
    for (size_t lado = 0; lado < 2; ++lado) {
      QLabel* v = rotulo(caixaMaximos_, QString(), false);
      v->setObjectName(qs(paineisValoresMaximos[2 * i + lado]));
      colorir(v, lado == 0 ? QColor(0, 0, 255) : QColor(255, 0, 0));
      valoresMaximos_[2 * i + lado] = v;
      coluna->addWidget(v);
    }
  }
  coluna->addStretch();
}

void TAreaDesenho::montarMenusFigura() {
  // One action is made for each of the three panes, all with the same object name. Each stays
  // disabled until aplicarEstado finds a figure on its pane, and the lambda's p tells the receiver
  // which pane was asked for.
  for (TPainelFigura p : {TPainelFigura::secao, TPainelFigura::malha, TPainelFigura::grafico}) {
    auto* a = new QAction(QString::fromUtf8(itemSalvarFigura), this);
    a->setObjectName(QStringLiteral("salvarFigura"));
    a->setEnabled(false);
    connect(a, &QAction::triggered, this, [this, p] { emit salvarFiguraPedida(p); });
    // The pane's actions are its context menu; a right click on a side panel
    // or on the title line reaches the chart pane.
    TPainel* painel = painelFigura(p);
    painel->addAction(a);
    painel->setContextMenuPolicy(Qt::ActionsContextMenu);
    acoesFigura_[static_cast<size_t>(p)] = a;
  }
}

// The grafico case, and any value outside the three listed, falls through to the chart pane.
TPainel* TAreaDesenho::painelFigura(TPainelFigura p) const {
  switch (p) {
    case TPainelFigura::secao:
      return secao_;
    case TPainelFigura::malha:
      return malha_;
    case TPainelFigura::grafico:
      break;
  }
  return grafico_;
}

// The two fixed-size boxes are only moved inside their columns. Every other widget takes its whole
// rectangle from the layout.
void TAreaDesenho::aplicarLayout(const TLayoutJanela& l) {
  secao_->setGeometry(qrect(l.secao));
  malha_->setGeometry(qrect(l.malha));
  colunaCarregamentos_->setGeometry(qrect(l.colunaCarregamentos));
  grafico_->setGeometry(qrect(l.grafico));
  colunaMaximos_->setGeometry(qrect(l.colunaMaximos));
  caixaCarregamentos_->move(l.caixaCarregamentos.esquerda, l.caixaCarregamentos.topo);
  caixaMaximos_->move(l.caixaMaximos.esquerda, l.caixaMaximos.topo);
  titulo_->setGeometry(qrect(l.tituloGrafico));
  for (size_t i = 0; i < molduras_.size(); ++i) {
    const QRect r = qrect(l.paineisLaterais[i]);
    molduras_[i]->setGeometry(r);
    // The drawing surface lies inside the bevel, 4 pixels smaller each way.
    superficies_[i]->setGeometry(2, 2, std::max(0, r.width() - 4), std::max(0, r.height() - 4));
  }
}

// The panes are cleared only when the state says they hold nothing. Otherwise their images are
// left untouched here.
void TAreaDesenho::aplicarEstado(const TEstadoJanela& e) {
  if (!e.secaoEMalhaDesenhadas()) {
    secao_->limpar();
    malha_->limpar();
  }
  if (!e.graficoAtivo()) grafico_->limpar();
  titulo_->setText(qs(e.tituloGrafico()));
  for (QFrame* m : molduras_) m->setVisible(e.paineisLateraisVisiveis());

  rotuloGraficos_->setEnabled(e.carregamentosHabilitados());
  rotuloCarregamentos_->setEnabled(e.carregamentosHabilitados());
  for (int k = 1; k <= 3; ++k) {
    QCheckBox* c = carregamentos_[static_cast<size_t>(k - 1)];
    c->setEnabled(e.carregamentosHabilitados());
    // setChecked does not emit clicked, so this step cannot start a carregamentoAlterado loop.
    c->setChecked(e.mostrarCarregamento(k));
  }
  for (QLabel* r : rotulosMaximos_) r->setEnabled(e.rotulosMaximosHabilitados());
  // The value labels and e.valoresMaximos() share the same indexing of 2*i+lado.
  for (size_t i = 0; i < valoresMaximos_.size(); ++i)
    valoresMaximos_[i]->setText(qs(e.valoresMaximos()[i]));
  // A pane's save action is enabled only when figuraNoPainel returns a figure for that pane.
  for (TPainelFigura p : {TPainelFigura::secao, TPainelFigura::malha, TPainelFigura::grafico})
    acaoSalvarFigura(p)->setEnabled(figuraNoPainel(e, p).has_value());
}

// One background colour serves all seven drawing surfaces: the three panes and the four side
// surfaces. The title line takes both its background and its text colour from the palette.
void TAreaDesenho::aplicarCores(const TCores& cores) {
  const QColor fundo = corQt(cores.corFundo);
  for (TPainel* p : {secao_, malha_, grafico_}) p->definirFundo(fundo);
  for (TPainel* p : superficies_) p->definirFundo(fundo);
  QPalette t = titulo_->palette();
  t.setColor(QPalette::Window, fundo);
  t.setColor(QPalette::WindowText, corQt(cores.corTexto));
  titulo_->setPalette(t);
}

void TAreaDesenho::paintEvent(QPaintEvent*) {
  // Black around the panes; painted rather than set in the palette, which
  // the two boxes would inherit.
  QPainter(this).fillRect(rect(), Qt::black);
}

// The base handling runs first, so whatever answers redimensionada already sees the widget at its
// new size.
void TAreaDesenho::resizeEvent(QResizeEvent* evento) {
  QWidget::resizeEvent(evento);
  emit redimensionada();
}

}  // namespace galeria::ui
