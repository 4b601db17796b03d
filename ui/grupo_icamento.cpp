/*
 * Builds the lifting-chart group as a row of four checkable chart buttons, a title label, and a
 * fixed-size pane. The pane holds four bevelled side frames, each with its own drawing surface,
 * and a notice label that covers the whole pane. A button click only emits graficoPedido, with the
 * button's index cast to the chart. Enabled and checked states, the title, and the visibility of
 * frames and notice all come back through aplicarEstado. aplicarCores sets backgrounds and text
 * colours. desenhar paints the active chart onto fresh images of the pane and of the four
 * surfaces, which are looked up by TPainelLateral value used as an index.
 */
#include "ui/grupo_icamento.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "drawing/graficos.h"
#include "forms/comandos.h"
#include "forms/form_instalacao.h"
#include "ui/icones.h"
#include "ui/painel.h"
#include "ui/saida/superficie_qt.h"
#include "ui/saida/texto_qt.h"

namespace galeria::ui {

namespace {

// The lifting chart pane and its side panels, in pixels.
constexpr QSize tamanhoPainel(279, 143);
// Fixed width of the title label, which the column centres above the pane.
constexpr int larguraTitulo = 120;
// Pe, Ps, Pb, Pd: each panel's place in the pane; the drawing surface lies
// inside its bevel, 4 pixels smaller each way.
constexpr std::array<QRect, 4> lugaresLaterais = {QRect(8, 8, 60, 130), QRect(76, 8, 130, 60),
                                                  QRect(76, 78, 130, 60), QRect(214, 8, 60, 130)};
// Line width of each frame's bevel; the surface inside starts at (bisel, bisel) and is 2 × bisel
// smaller each way, so Pe's 60 × 130 frame holds a 56 × 126 surface at (2, 2).
constexpr int bisel = 2;

// The commands whose descriptions give the buttons their names, hints and icons, in button order;
// the same index i is cast to TGraficoIcamento for the click request and the checked state.
constexpr std::array<TComando, 4> comandosIcamento = {TComando::Deslocamentos, TComando::Normal,
                                                      TComando::Cortante, TComando::Momento};

// A fresh image of the pane, filled with its background, and a surface on it.
struct TDesenhoPainel {
  // imagem is declared first, so it is initialised before superficie, and the surface is built on
  // the image's actual width and height.
  explicit TDesenhoPainel(TPainel& p)
      : imagem(p.novaImagem()), superficie(imagem, imagem.width(), imagem.height()) {}
  // Bound to the image that novaImagem returns by reference, so the drawing lands on that image
  // rather than on a copy.
  QImage& imagem;
  TSuperficieQt superficie;
};

}  // namespace

// Buttons start disabled and unchecked; nothing is enabled until aplicarEstado runs.
TGrupoIcamento::TGrupoIcamento(QWidget* pai) : QGroupBox(qs(grupoGraficosIcamento), pai) {
  setObjectName(QStringLiteral("grupoIcamento"));
  auto* linhaBotoes = new QHBoxLayout;
  linhaBotoes->setSpacing(2);
  for (size_t i = 0; i < botoes_.size(); ++i) {
    const TDescricaoComando& d = descricao(comandosIcamento[i]);
    auto* b = new QToolButton(this);
    // The names and hints of the main window's chart buttons.
    b->setObjectName(qs(std::string(d.botao)));
    b->setToolTip(qs(std::string(d.dica)));
    b->setIcon(iconeComando(d.comando));
    b->setIconSize(QSize(24, 24));
    b->setCheckable(true);
    b->setEnabled(false);
    // The lambda captures the index as the chart value, so a click only reports which button was
    // pressed; the checked state the click toggles is overwritten by the next aplicarEstado.
    connect(b, &QToolButton::clicked, this,
            [this, g = static_cast<TGraficoIcamento>(i)] { emit graficoPedido(g); });
    botoes_[i] = b;
    linhaBotoes->addWidget(b);
  }
  // The stretch keeps the buttons packed at the left of the row.
  linhaBotoes->addStretch();

  titulo_ = new QLabel(this);
  titulo_->setObjectName(QStringLiteral("tituloIcamento"));
  titulo_->setAlignment(Qt::AlignCenter);
  titulo_->setAutoFillBackground(true);
  titulo_->setFixedWidth(larguraTitulo);

  // Built before the column layout, so painel_ exists when it is added below the title.
  montarPainel();

  auto* coluna = new QVBoxLayout(this);
  coluna->addLayout(linhaBotoes);
  coluna->addWidget(titulo_, 0, Qt::AlignHCenter);
  coluna->addWidget(painel_, 0, Qt::AlignHCenter);
}

void TGrupoIcamento::montarPainel() {
  painel_ = new TPainel(this);
  painel_->setObjectName(QStringLiteral("PainelIcamento"));
  // A fixed size, so that the charts drawn while the dialog is hidden fit.
  painel_->setFixedSize(tamanhoPainel);
  const std::array<QString, 4> nomes = {QStringLiteral("Pe"), QStringLiteral("Ps"),
                                        QStringLiteral("Pb"), QStringLiteral("Pd")};
  for (size_t i = 0; i < nomes.size(); ++i) {
    auto* moldura = new QFrame(painel_);
    moldura->setObjectName(nomes[i]);
    moldura->setFrameShape(QFrame::Panel);
    moldura->setFrameShadow(QFrame::Raised);
    moldura->setLineWidth(bisel);
    moldura->setGeometry(lugaresLaterais[i]);
    // Frames start hidden and are shown only when the state's paineisVisiveis is set.
    moldura->hide();
    auto* superficie = new TPainel(moldura);
    superficie->setObjectName(nomes[i] + QStringLiteral("_superficie"));
    superficie->setGeometry(bisel, bisel, lugaresLaterais[i].width() - 2 * bisel,
                            lugaresLaterais[i].height() - 2 * bisel);
    molduras_[i] = moldura;
    superficies_[i] = superficie;
  }
  // The notice is created after the frames, so it is stacked above them when both are visible.
  aviso_ = new QLabel(qs(avisoSemResultadosIcamento), painel_);
  aviso_->setObjectName(QStringLiteral("avisoSemResultados"));
  aviso_->setAlignment(Qt::AlignCenter);
  aviso_->setWordWrap(true);
  // Covers the whole 279 × 143 pane, wrapping and centring its text there.
  aviso_->setGeometry(painel_->rect());
}

void TGrupoIcamento::aplicarEstado(const TEstadoIcamento& e) {
  for (size_t i = 0; i < botoes_.size(); ++i) {
    botoes_[i]->setEnabled(e.botoesHabilitados);
    // Compares the optional active chart with each index, so at most one button ends checked and
    // none when no chart is active.
    botoes_[i]->setChecked(e.graficoAtivo == static_cast<TGraficoIcamento>(i));
  }
  titulo_->setText(qs(e.titulo));
  for (QFrame* m : molduras_) m->setVisible(e.paineisVisiveis);
  aviso_->setVisible(e.avisoSemResultados);
  // With no active chart, the pane and all four surfaces are cleared, so a previous chart does not
  // remain on show.
  if (!e.graficoAtivo) {
    painel_->limpar();
    for (TPainel* p : superficies_) p->limpar();
  }
}

// One background goes to the pane, the four surfaces and the title; the notice only gets the text
// colour and keeps its own background.
void TGrupoIcamento::aplicarCores(const TCores& cores) {
  const QColor fundo = corQt(cores.corFundo);
  painel_->definirFundo(fundo);
  for (TPainel* p : superficies_) p->definirFundo(fundo);
  QPalette t = titulo_->palette();
  t.setColor(QPalette::Window, fundo);
  t.setColor(QPalette::WindowText, corQt(cores.corTexto));
  titulo_->setPalette(t);
  QPalette a = aviso_->palette();
  a.setColor(QPalette::WindowText, corQt(cores.corTexto));
  aviso_->setPalette(a);
}

void TGrupoIcamento::desenhar(const TEstadoIcamento& e, const TModeloEF& m, const TCores& cores) {
  // With no active chart there is nothing to draw, and no fresh images are taken.
  if (!e.graficoAtivo) return;
  using P = TPainelLateral;
  TDesenhoPainel painel(*painel_), pe(*painelLateral(P::Pe)), ps(*painelLateral(P::Ps)),
      pb(*painelLateral(P::Pb)), pd(*painelLateral(P::Pd));
  // TPaineis receives the side surfaces in Pb, Pd, Ps, Pe order, unlike the Pe, Ps, Pb, Pd order
  // of the frames; changing either order changes which panel gets which part of the chart.
  const TSuperficiesGrafico s{painel.superficie,
                              TPaineis{pb.superficie, pd.superficie, ps.superficie, pe.superficie}};
  desenharIcamento(*e.graficoAtivo, s, m, cores);
}

}  // namespace galeria::ui
