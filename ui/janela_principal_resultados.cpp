// The main window's results commands: "Resumo" opens the results dialog on
// the document, whose confirmation or bar change makes "Custo" and
// "Relatório" available; "Custo" opens the cost dialog, whose accepted
// prices the configuration keeps ("Fabricante.ini" is written at exit).
#include "ui/dialogo_custo.h"
#include "ui/dialogo_resultados.h"
#include "ui/janela_principal.h"

namespace galeria::ui {

void TJanelaPrincipal::criarDialogosResultados() {
  resultados_ = new TDialogoResultados(this, pastaPrograma_, interacao_);
  custo_ = new TDialogoCusto(this, interacao_);
  connect(resultados_, &TDialogoResultados::barrasEscolhidas, this,
          &TJanelaPrincipal::habilitarCustoRelatorio);
}

void TJanelaPrincipal::habilitarCustoRelatorio() {
  estado_.habilitarCustoRelatorio();
  aplicarEstado();
}

void TJanelaPrincipal::resumo() {
  if (resultados_->abrir(documento_)) habilitarCustoRelatorio();
}

void TJanelaPrincipal::custo() { custo_->abrir(documento_); }

}  // namespace galeria::ui
