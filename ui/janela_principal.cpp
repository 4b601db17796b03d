#include "ui/janela_principal.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "forms/textos_janela.h"
#include "ui/area_desenho.h"
#include "ui/desenho_janela.h"
#include "ui/dialogo_cores.h"
#include "ui/dialogo_geometria.h"
#include "ui/icones.h"
#include "ui/interacao.h"
#include "ui/janela_calcular.h"
#include "ui/mensagens.h"
#include "ui/painel.h"
#include "ui/saida/texto_qt.h"

namespace galeria::ui {

TJanelaPrincipal::TJanelaPrincipal(std::filesystem::path pastaPrograma, TConfiguracao configuracao,
                                   TInteracao* interacao)
    : pastaPrograma_(std::move(pastaPrograma)),
      documento_(std::move(configuracao)),
      interacaoPropria_(interacao ? nullptr : std::make_unique<TInteracaoTela>()),
      interacao_(interacao ? *interacao : *interacaoPropria_) {
  setObjectName(QStringLiteral("TFprincipal"));
  setWindowTitle(QString::fromUtf8(tituloJanelaPrincipal));
  // The tool bar stays where it is: no menu to hide it.
  setContextMenuPolicy(Qt::PreventContextMenu);
  criarAcoes();
  criarBarraEMenus();

  area_ = new TAreaDesenho(this);
  setCentralWidget(area_);
  area_->aplicarCores(documento_.configuracao().cores);
  connect(area_, &TAreaDesenho::redimensionada, this, &TJanelaPrincipal::layout);
  connect(area_, &TAreaDesenho::carregamentoAlterado, this,
          &TJanelaPrincipal::carregamentoAlterado);
  connect(area_, &TAreaDesenho::salvarFiguraPedida, this, &TJanelaPrincipal::pedirFigura);
  statusBar();

  // Every window of the program exists from the start; only this one shows.
  geometria_ = new TDialogoGeometria(this, pastaPrograma_, interacao_);
  cores_ = new TDialogoCores(this, interacao_);
  criarDialogosResultados();
  criarDialogoInstalacao();
  criarDialogosDados();
  // The progress window has no owner among the widgets, so that it stays
  // enabled while the main window is disabled during a run.
  progresso_ = std::make_unique<TJanelaCalcular>();
  connect(progresso_.get(), &TJanelaCalcular::fechadoPeloUsuario, this,
          &TJanelaPrincipal::aoFecharProgresso);

  aplicarEstado();
}

TJanelaPrincipal::~TJanelaPrincipal() = default;

void TJanelaPrincipal::criarAcoes() {
  for (const TDescricaoComando& d : tabelaComandos()) {
    auto* a = new QAction(iconeComando(d.comando), qs(std::string(d.itemMenu)), this);
    a->setObjectName(qs(std::string(d.botao)));
    a->setToolTip(qs(std::string(d.dica)));
    if (!d.atalho.empty()) a->setShortcut(QKeySequence(qs(std::string(d.atalho))));
    // The chart buttons stay down while their chart is on show.
    a->setCheckable(graficoDoComando(d.comando).has_value());
    connect(a, &QAction::triggered, this, [this, c = d.comando] { executar(c); });
    acoes_[static_cast<size_t>(d.comando)] = a;
  }
}

void TJanelaPrincipal::criarBarraEMenus() {
  // One action per command serves the tool button and the menu item, so the
  // two are always enabled together and do the same.
  barra_ = addToolBar(QStringLiteral("Ferramentas"));
  barra_->setObjectName(QStringLiteral("barraFerramentas"));
  barra_->setMovable(false);
  barra_->setFloatable(false);
  barra_->setIconSize(QSize(24, 24));
  for (const std::optional<TComando>& item : barraFerramentas()) {
    if (!item) {
      barra_->addSeparator();
      continue;
    }
    barra_->addAction(acao(*item));
    if (QWidget* b = barra_->widgetForAction(acao(*item)))
      b->setObjectName(qs(std::string(descricao(*item).botao)));
  }
  for (const TMenuPrincipal& m : menusPrincipais()) {
    QMenu* menu = menuBar()->addMenu(qs(std::string(tituloMenu(m.menu))));
    for (TComando c : m.itens) menu->addAction(acao(c));
  }
}

QToolButton* TJanelaPrincipal::botao(TComando c) const {
  return qobject_cast<QToolButton*>(barra_->widgetForAction(acao(c)));
}

void TJanelaPrincipal::aplicarEstado() {
  for (const TDescricaoComando& d : tabelaComandos()) {
    QAction* a = acao(d.comando);
    a->setEnabled(estado_.habilitado(d.comando));
    if (const auto g = graficoDoComando(d.comando)) a->setChecked(estado_.graficoAtivo() == g);
  }
  setEnabled(estado_.janelaHabilitada());
  area_->aplicarEstado(estado_);
  aplicarEstadoIcamento();
}

void TJanelaPrincipal::layout() {
  const TLayoutJanela l = estado_.aoRedimensionar(area_->width(), area_->height());
  area_->aplicarLayout(l);
  // Not from inside the resize that brought the window down.
  if (l.remaximizar) QTimer::singleShot(0, this, &QWidget::showMaximized);
}

void TJanelaPrincipal::changeEvent(QEvent* evento) {
  QMainWindow::changeEvent(evento);
  if (evento->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  // Activation records the drawing area's height: the window cannot stay
  // lower than it was then. Recorded once the resizes that came with the
  // activation (a window mapped maximized) have been applied.
  QTimer::singleShot(0, this, [this] {
    if (!isActiveWindow()) return;
    const TLayoutJanela l = estado_.aoAtivar(area_->width(), area_->height());
    area_->aplicarLayout(l);
  });
}

void TJanelaPrincipal::tracarSecaoEMalha() {
  if (!estado_.secaoEMalhaDesenhadas()) return;
  desenharSecaoEMalha(*area_->painelSecao(), *area_->painelMalha(), documento_.sessao(),
                      documento_.configuracao().cores);
}

void TJanelaPrincipal::tracarGraficoAtivo() {
  const std::optional<TGrafico> g = estado_.graficoAtivo();
  if (!g) return;
  const TPaineisGrafico paineis{*area_->painelGrafico(), *area_->painelLateral(TPainelLateral::Pe),
                                *area_->painelLateral(TPainelLateral::Ps),
                                *area_->painelLateral(TPainelLateral::Pb),
                                *area_->painelLateral(TPainelLateral::Pd)};
  const std::array<bool, 3> mostrar = {estado_.mostrarCarregamento(1),
                                       estado_.mostrarCarregamento(2),
                                       estado_.mostrarCarregamento(3)};
  const auto maximos = desenharGrafico(static_cast<int>(*g), paineis, documento_.sessao(),
                                       documento_.configuracao().cores, mostrar);
  if (*g == TGrafico::envoltoria) {
    estado_.definirValoresMaximos(maximos);
    area_->aplicarEstado(estado_);
  }
}

void TJanelaPrincipal::redefinirResultados() {
  estado_.redefinirResultados();
  aplicarEstado();
}

void TJanelaPrincipal::aoFecharProgresso(bool sucesso) {
  estado_.aoFecharProgresso(sucesso);
  aplicarEstado();
  if (sucesso) {
    tracarIcamento();
    tracarGraficoAtivo();
  }
  activateWindow();
  const std::vector<std::string> avisos = std::move(avisosAbertura_);
  avisosAbertura_.clear();
  avisarMensagens(avisos);
}

void TJanelaPrincipal::avisarMensagens(const std::vector<std::string>& mensagens) {
  for (const std::string& m : mensagens) mostrarMensagem(m);
}

void TJanelaPrincipal::mostrarMensagem(const std::string& texto) {
  interacao_.avisar(this, linhasDaMensagem(texto));
}

std::filesystem::path TJanelaPrincipal::pastaProjetos() const {
  return caminhoInstalacao(pastaPrograma_, pastaArquivos);
}

void TJanelaPrincipal::closeEvent(QCloseEvent* evento) {
  // No close in the middle of a run, nor one the person takes back.
  if (!estado_.janelaHabilitada() || !podeDescartarProjeto()) {
    evento->ignore();
    return;
  }
  avisarMensagens(gravarConfiguracao(pastaPrograma_, documento_.configuracao()));
  progresso_->hide();
  evento->accept();
}

}  // namespace galeria::ui
