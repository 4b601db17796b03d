// "Salvar figura..." of the main window's panes: the picture on show written
// as PNG or SVG at the pane's size, by the same drawing as the pane.
#include <QStatusBar>

#include "ui/area_desenho.h"
#include "ui/interacao.h"
#include "ui/janela_principal.h"
#include "ui/painel.h"
#include "ui/saida/figura.h"
#include "ui/saida/texto_qt.h"

namespace galeria::ui {

void TJanelaPrincipal::pedirFigura(TPainelFigura painel) {
  const std::optional<TFigura> f = figuraNoPainel(estado_, painel);
  if (!f) return;
  if (const auto caminho =
          interacao_.escolherArquivoFigura(this, pastaProjetos(), nomePropostoFigura(*f)))
    salvarFigura(painel, *caminho);
}

bool TJanelaPrincipal::salvarFigura(TPainelFigura painel, const std::filesystem::path& caminho) {
  const std::optional<TFigura> f = figuraNoPainel(estado_, painel);
  if (!f) return false;
  const QSize tamanho = area_->painelFigura(painel)->size().expandedTo(QSize(1, 1));
  const TDadosFigura dados{documento_.sessao(),
                           documento_.configuracao().cores,
                           {estado_.mostrarCarregamento(1), estado_.mostrarCarregamento(2),
                            estado_.mostrarCarregamento(3)}};
  const std::string erro = gravarFigura(caminho, *f, tamanho.width(), tamanho.height(), dados);
  if (!erro.empty()) {
    mostrarMensagem(erro);
    return false;
  }
  statusBar()->showMessage(QStringLiteral("Figura gravada em ") + qsCaminho(caminho), 5000);
  return true;
}

}  // namespace galeria::ui
