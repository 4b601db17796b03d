// The design studies of the main window: the fill-height table and the
// least-cost section. Each runs on a priced copy of the project in its own
// modal window; only "Aplicar" of the least-cost section changes the project.
#include "forms/form_secao_economica.h"
#include "ui/interacao.h"
#include "ui/janela_calcular.h"
#include "ui/janela_principal.h"
#include "ui/janela_secao_economica.h"
#include "ui/janela_tabela_aterros.h"

namespace galeria::ui {

std::optional<TDocumento> TJanelaPrincipal::documentoDoEstudo() {
  TDocumento estudo;
  if (const auto aviso = galeria::documentoDoEstudo(documento_, estudo)) {
    interacao_.avisar(this, aviso->linhas);
    return std::nullopt;
  }
  return estudo;
}

void TJanelaPrincipal::tabelaAterros() {
  const std::optional<TDocumento> estudo = documentoDoEstudo();
  if (!estudo) return;
  TJanelaTabelaAterros janela(this, interacao_, pastaProjetos());
  if (auto tabela = janela.abrir(*estudo)) documento_.incluirTabelaNoRelatorio(std::move(tabela));
}

void TJanelaPrincipal::secaoEconomica() {
  const std::optional<TDocumento> estudo = documentoDoEstudo();
  if (!estudo) return;
  TJanelaSecaoEconomica janela(this);
  if (const auto secao = janela.abrir(*estudo)) aplicarSecaoEconomica(*secao);
}

void TJanelaPrincipal::aplicarSecaoEconomica(const TSecaoEconomica& secao) {
  if (!estado_.aoAplicarSecao()) return;
  aplicarEstado();
  progresso_->iniciar(documento_.configuracao().cores, this);
  const std::string erro = galeria::aplicarSecaoEconomica(documento_, secao, *progresso_);
  tracarSecaoEMalha();
  if (!erro.empty()) {
    // The project is as it was; the run is reported as one that stopped.
    progresso_->registrar(erro);
    progresso_->concluir(bannerInterrompido, true);
    return;
  }
  concluirProgresso();
}

}  // namespace galeria::ui
