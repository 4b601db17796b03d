// "Relatório": the preview of the calculation report. Each painting runs
// prepararRelatorio afresh with the manufacturer data and the cost boxes as
// they stand; what a generation settles (the manufacturer's fields without
// leading blanks, the cost boxes with two decimals) is kept from then on.
#include "forms/precos_custo.h"
#include "report/data_hora.h"
#include "report/preparar.h"
#include "ui/dialogo_relatorio.h"
#include "ui/interacao.h"
#include "ui/janela_principal.h"

namespace galeria::ui {

void TJanelaPrincipal::abrirRelatorio() {
  if (!documento_.resultadosValidos() || documento_.calculoInterrompido()) return;
  // The cost computation of every generation checks the cost boxes; a
  // refusal is told once, and the cost band keeps the last computed texts.
  const TVerificacaoPrecos precos = verificarPrecosCusto(documento_.configuracao().precos);
  if (!precos.aceitos) mostrarMensagem(precos.mensagem);

  auto gerador = [this] {
    TConfiguracao& c = documento_.configuracao();
    const TDataHora agora = dataHoraLocal();
    TRelatorioPreparado r = prepararRelatorio(documento_, c.fabricante, c.precos, agora,
                                              relatorioAnterior_ ? &*relatorioAnterior_ : nullptr);
    c.fabricante = r.fabricante;
    if (r.precos.aceitos) c.precos = r.precos.caixas;
    relatorioAnterior_ = r.relatorio;
    return std::move(r.relatorio);
  };
  TDialogoRelatorio previa(this, pastaPrograma_, documento_.sessao().analise.modelo,
                           documento_.configuracao().cores, gerador, interacao_,
                           pastaProjetos() / "relatorio.pdf");
  previa.exec();
}

}  // namespace galeria::ui
