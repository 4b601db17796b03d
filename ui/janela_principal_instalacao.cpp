// The main window's handlers of the installation and handling dialog, with
// the installation type dialog reached from it, and of its lifting charts.
#include "ui/dialogo_instalacao.h"
#include "ui/grupo_icamento.h"
#include "ui/janela_principal.h"

namespace galeria::ui {

void TJanelaPrincipal::criarDialogoInstalacao() {
  instalacao_ = new TDialogoInstalacao(this, pastaPrograma_, interacao_);
  connect(instalacao_->grupoIcamento(), &TGrupoIcamento::graficoPedido, this,
          &TJanelaPrincipal::graficoIcamento);
}

void TJanelaPrincipal::instalacao() {
  const TFechamentoInstalacao f = instalacao_->abrir(documento_, estadoInstalacao_);
  if (f.aceita) {
    const TConfirmacao c = documento_.confirmarInstalacao(f.aceita->instalacao, f.aceita->alterou);
    estado_.aoConfirmarParametros(c.resultadosRetirados);
    aplicarEstado();
    return;
  }
  // Cancelled after the soil on record was removed from under its index:
  // the record names the soil now at that index, results untouched.
  if (f.restaurada) documento_.confirmarInstalacao(*f.restaurada, false);
}

void TJanelaPrincipal::aplicarEstadoIcamento() {
  if (instalacao_) instalacao_->grupoIcamento()->aplicarEstado(estado_.icamento());
}

void TJanelaPrincipal::graficoIcamento(TGraficoIcamento g) {
  const bool respondeu = estado_.selecionarGraficoIcamento(g);
  aplicarEstadoIcamento();
  if (respondeu) tracarIcamento();
}

void TJanelaPrincipal::tracarIcamento() {
  instalacao_->grupoIcamento()->desenhar(estado_.icamento(), documento_.sessao().analise.modelo,
                                         documento_.configuracao().cores);
}

}  // namespace galeria::ui
