// The command handlers of the main window: each opens what it needs, takes
// the answer and calls one operation of the document, then lets the window
// controller say what the widgets show.
#include <QStatusBar>
#include <functional>

#include "forms/alteracoes.h"
#include "ui/area_desenho.h"
#include "ui/calculadora.h"
#include "ui/dialogo_cores.h"
#include "ui/dialogo_geometria.h"
#include "ui/interacao.h"
#include "ui/janela_calcular.h"
#include "ui/janela_creditos.h"
#include "ui/janela_principal.h"
#include "ui/saida/texto_qt.h"

namespace galeria::ui {

namespace {

// Passes the calculation's lines on, after telling once that the first one
// came: a file that is refused before its calculation shows no progress window.
class TProgressoAbertura : public TProgresso {
 public:
  // Holds a reference to the destination, so the destination must outlive this object; in
  // abrirProjeto it is the window's own progress window. aoComecar runs at most once, on the first
  // line or repaint.
  TProgressoAbertura(TProgresso& destino, std::function<void()> aoComecar)
      : destino_(destino), aoComecar_(std::move(aoComecar)) {}
  // comecar runs before forwarding, so the callback has opened the progress window before the
  // first line reaches it.
  void registrar(const std::string& linha) override {
    comecar();
    destino_.registrar(linha);
  }
  void repintar() override {
    comecar();
    destino_.repintar();
  }
  // The flag is set before the callback runs, so a line sent from inside the callback does not
  // start it a second time.
  void comecar() {
    if (comecou_) return;
    comecou_ = true;
    aoComecar_();
  }
  // Lets abrirProjeto tell a file refused before any progress from one refused after the window
  // was opened.
  bool comecou() const { return comecou_; }

 private:
  TProgresso& destino_;
  std::function<void()> aoComecar_;
  bool comecou_ = false;
};

}  // namespace

void TJanelaPrincipal::executar(TComando c) {
  // Commands the controller does not answer are dropped here, so the handlers below run only for
  // commands it accepts.
  if (!estado_.responde(c)) return;
  // Every command has its handler: no default, so that a command added to
  // the table without one is a compiler warning.
  switch (c) {
    case TComando::Deslocamentos:
    case TComando::Normal:
    case TComando::Cortante:
    case TComando::Momento:
    case TComando::Envoltoria:
      // The dereference relies on graficoDoComando giving a chart for each of these five commands.
      grafico(*graficoDoComando(c));
      break;
    case TComando::Novo:
      novo();
      break;
    case TComando::Abrir:
      abrir();
      break;
    case TComando::Salvar:
      salvar();
      break;
    case TComando::Sair:
      close();
      break;
    case TComando::Calculadora:
      calculadora();
      break;
    case TComando::Geometria:
      geometria();
      break;
    case TComando::Instalacao:
      instalacao();
      break;
    case TComando::Cores:
      cores();
      break;
    case TComando::Calcular:
      calcular();
      break;
    case TComando::Autores:
      autores();
      break;
    case TComando::Resumo:
      resumo();
      break;
    case TComando::Custo:
      custo();
      break;
    case TComando::Relatorio:
      abrirRelatorio();
      break;
    case TComando::TabelaAterros:
      tabelaAterros();
      break;
    case TComando::SecaoEconomica:
      secaoEconomica();
      break;
    case TComando::Sobrecarga:
      sobrecarga();
      break;
    case TComando::Armadura:
      armadura();
      break;
    case TComando::Criterio:
      criterio();
      break;
    case TComando::Obra:
      obra();
      break;
    case TComando::Cliente:
      cliente();
      break;
    case TComando::Fabricante:
      fabricante();
      break;
    case TComando::Cadastro:
      cadastro();
      break;
  }
}

// Each pass asks passoDescarte for the next step from the altered flag, the answer so far and the
// save outcome. Asking and the save dialog each fill one optional and loop again, until a step
// returns Prosseguir or Ficar.
bool TJanelaPrincipal::podeDescartarProjeto() {
  std::optional<TResposta> resposta;
  std::optional<TSalvamento> salvamento;
  for (;;) {
    switch (passoDescarte(documento_.alterado(), resposta, salvamento)) {
      case TPassoDescarte::Prosseguir:
        return true;
      case TPassoDescarte::Ficar:
        return false;
      case TPassoDescarte::Perguntar:
        resposta = interacao_.perguntar(this, perguntaSalvarAlteracoes());
        break;
      case TPassoDescarte::AbrirDialogoSalvar: {
        const auto caminho = interacao_.escolherArquivoSalvar(this, pastaProjetos());
        // A dismissed dialog counts as Cancelado and a failed write as Falhou, with its message
        // already shown by salvarProjeto.
        salvamento = !caminho                  ? TSalvamento::Cancelado
                     : salvarProjeto(*caminho) ? TSalvamento::Gravado
                                               : TSalvamento::Falhou;
        break;
      }
    }
  }
}

// The document, the controller and the installation dialogs' state are all reset before
// aplicarEstado, so the widgets show the new project.
void TJanelaPrincipal::novo() {
  if (!podeDescartarProjeto()) return;
  documento_.novo();
  estado_.aoNovo();
  estadoInstalacao_.aoNovo();
  aplicarEstado();
}

void TJanelaPrincipal::abrir() {
  if (!podeDescartarProjeto()) return;
  if (const auto caminho = interacao_.escolherArquivoAbrir(this, pastaProjetos()))
    abrirProjeto(*caminho);
}

bool TJanelaPrincipal::abrirProjeto(const std::filesystem::path& caminho) {
  // A copy of the controller's state, put back if the file is refused after its calculation has
  // begun.
  const TEstadoJanela antes = estado_;
  // Runs only when the document first reports progress: the controller enters the opening state,
  // the widgets follow it, and the progress window opens with the configured colours.
  TProgressoAbertura progresso(*progresso_, [this] {
    estado_.aoAbrir();
    aplicarEstado();
    progresso_->iniciar(documento_.configuracao().cores, this);
  });
  TAbertura r = documento_.abrir(caminho, progresso);
  // A file refused before any progress changed nothing on screen, so only its message is shown.
  if (!r.aberto) {
    if (progresso.comecou()) {
      // Refused after its calculation began: the window as it was.
      progresso_->close();
      estado_ = antes;
      aplicarEstado();
      tracarSecaoEMalha();
      tracarGraficoAtivo();
    }
    mostrarMensagem(r.erro);
    return false;
  }
  // A file accepted without any progress line still gets the window opened here, so
  // concluirProgresso always has a window to finish.
  progresso.comecar();
  tracarSecaoEMalha();
  // Kept until the progress window closes, when they are told.
  avisosAbertura_ = std::move(r.avisos);
  concluirProgresso();
  return true;
}

void TJanelaPrincipal::salvar() {
  if (const auto caminho = interacao_.escolherArquivoSalvar(this, pastaProjetos()))
    salvarProjeto(*caminho);
}

bool TJanelaPrincipal::salvarProjeto(const std::filesystem::path& caminho) {
  // An empty string means the file was written; the status note then stays for 5000 ms.
  const std::string erro = documento_.salvar(caminho);
  if (!erro.empty()) {
    mostrarMensagem(erro);
    return false;
  }
  statusBar()->showMessage(QStringLiteral("Projeto gravado em ") + qsCaminho(caminho), 5000);
  return true;
}

void TJanelaPrincipal::geometria() {
  // Gives nothing on cancel. The section and mesh are redrawn only when the confirmation rebuilt
  // the mesh.
  const auto aceita =
      geometria_->abrir(documento_.projeto().Geometria, documento_.geometriaConfirmada());
  if (!aceita) return;
  const TConfirmacao c = documento_.confirmarGeometria(aceita->geometria, aceita->alterou);
  estado_.aoConfirmarGeometria(aceita->alterou, c.malhaRefeita);
  aplicarEstado();
  if (c.malhaRefeita) tracarSecaoEMalha();
}

void TJanelaPrincipal::cores() {
  const auto aceitas =
      cores_->abrir(documento_.configuracao().cores, documento_.geometriaConfirmada());
  // Nothing changes unless the dialog was accepted with changes. The background and the redraw
  // each follow their own flag.
  if (!aceitas || !aceitas->alterou) return;
  // Kept in the configuration, which is written to the colour file at exit.
  documento_.configuracao().cores = aceitas->cores;
  if (aceitas->aplicarFundo) area_->aplicarCores(aceitas->cores);
  if (!aceitas->redesenhar) return;
  tracarSecaoEMalha();
  tracarGraficoAtivo();
}

void TJanelaPrincipal::calcular() {
  // The controller may refuse to start. Otherwise the calculation feeds the progress window, and
  // concluirProgresso then shows the banner.
  if (!estado_.iniciarCalculo()) return;
  aplicarEstado();
  progresso_->iniciar(documento_.configuracao().cores, this);
  documento_.calcular(*progresso_);
  concluirProgresso();
}

void TJanelaPrincipal::concluirProgresso() {
  // The banner comes from the session, along with whether the calculation was interrupted.
  progresso_->concluir(documento_.sessao().banner, documento_.calculoInterrompido());
}

void TJanelaPrincipal::grafico(TGrafico g) {
  // aplicarEstado runs even when the choice is refused, so the buttons match the controller; the
  // chart is redrawn only when it was accepted.
  const bool respondeu = estado_.selecionarGrafico(g);
  aplicarEstado();
  if (respondeu) tracarGraficoAtivo();
}

void TJanelaPrincipal::carregamentoAlterado(int k, bool marcado) {
  // The loading's tick goes to the controller, and the active chart is redrawn only when the
  // controller says so.
  const bool redesenhar = estado_.marcarCarregamento(k, marcado);
  aplicarEstado();
  if (redesenhar) tracarGraficoAtivo();
}

void TJanelaPrincipal::calculadora() {
  // An empty name means no calculator was started. That message lists the known ones and has no
  // timeout.
  const QString nome = iniciarCalculadora();
  if (nome.isEmpty())
    statusBar()->showMessage(QStringLiteral("Nenhuma calculadora encontrada (") +
                             calculadorasConhecidas().join(QStringLiteral(", ")) +
                             QStringLiteral(")."));
  else
    statusBar()->showMessage(QStringLiteral("Calculadora: ") + nome, 5000);
}

void TJanelaPrincipal::autores() {
  // A modal credits window on the stack, destroyed when exec returns.
  TJanelaCreditos creditos(this);
  creditos.exec();
}

}  // namespace galeria::ui
