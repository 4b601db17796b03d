/*
 * Prepares the PDF calculation report in memory and appends it to arquivos for the caller to
 * write. A stopped calculation only adds a warning. With Qt, it builds the report from the
 * document, the manufacturer data, the prices and the local time, then renders it. Without Qt,
 * valid results still end with status 3.
 */
#include "relatorio_saida.h"

#include <iostream>

#if GALERIA_SAIDA_QT
#include "forms/precos_custo.h"
#include "project/configuracao.h"
#include "report/data_hora.h"
#include "report/preparar.h"
#include "ui/saida/aplicacao_sem_tela.h"
#include "ui/saida/relatorio_pdf.h"
#endif

namespace galeria {

std::optional<int> prepararRelatorioPdf(const TDocumento& doc,
                                        const std::filesystem::path& pastaPrograma,
                                        const std::filesystem::path& destino,
                                        std::vector<TArquivoSaida>& arquivos,
                                        std::vector<std::string>& avisos) {
  constexpr int saidaArquivo = 3;
  if (doc.calculoInterrompido() || !doc.resultadosValidos()) {
    avisos.push_back("O relatório não foi gravado: o cálculo foi interrompido.");
    return std::nullopt;
  }
#if GALERIA_SAIDA_QT
  const TConfiguracao& c = doc.configuracao();
  const TRelatorioPreparado r = prepararRelatorio(doc, c.fabricante, c.precos, dataHoraLocal());
  // Refused prices stop the report with status 3. The message names Fabricante.ini, as
  // precosDaInstalacao does.
  if (!r.precos.aceitos) {
    std::cerr << r.precos.mensagem << " (preços de \"" << arquivoFabricante.generic_string()
              << "\")\n";
    return saidaArquivo;
  }
  // An undefined cost is only a warning: the report is still made, without consumption figures.
  if (!r.custo.valido) avisos.push_back("O relatório sai sem consumos: " + r.custo.mensagem);
  const ui::TAplicacaoSemTela aplicacao;
  const ui::TPdfRelatorio pdf =
      ui::gerarPdfRelatorio(r.relatorio, pastaPrograma, doc.sessao().analise.modelo, c.cores);
  if (!pdf.ok) {
    std::cerr << pdf.erro << '\n';
    return saidaArquivo;
  }
  // Missing figure files do not stop the report. Each one becomes a warning naming its path under
  // Figuras/.
  for (const std::string& f : pdf.figurasAusentes)
    avisos.push_back("Figura ausente no relatório: Figuras/" + f + ".");
  arquivos.push_back({destino, pdf.bytes, "Relatório gravado", "relatorio"});
  return std::nullopt;
#else
  (void)pastaPrograma;
  (void)destino;
  (void)arquivos;
  std::cerr << "Este galeria-calc foi compilado sem Qt e não grava relatórios.\n";
  return saidaArquivo;
#endif
}

}  // namespace galeria
