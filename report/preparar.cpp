/*
 * Builds the report from a document. It strips leading spaces from the manufacturer fields, checks
 * the cost prices, computes the cost when the prices are accepted, then collects the bands in
 * print order. The context for the band builders is made from the result's own manufacturer, price
 * and cost fields after these are settled, so the bands see the stripped names and checked prices.
 * Bands that depend on an arrangement are added once for each of arrangements 1 to 3.
 */
#include "report/preparar.h"

#include "report/faixas.h"

namespace galeria {

using namespace relatorio;

TRelatorioPreparado prepararRelatorio(const TDocumento& documento,
                                      const TDadosFabricante& fabricante,
                                      const TPrecosCusto& precos, const TDataHora& agora,
                                      const TRelatorio* anterior) {
  TRelatorioPreparado r;
  r.fabricante = fabricante;
  TDadosFabricante& f = r.fabricante;
  for (std::string* campo :
       {&f.nome, &f.endereco, &f.numero, &f.bairro, &f.cidade, &f.estado, &f.telefone, &f.email})
    *campo = semBrancosIniciais(*campo);

  // "Calcular" of the cost dialog with the prices in its boxes.
  r.precos = verificarPrecosCusto(precos);
  // When the prices are refused, custo keeps the value it had when r was created.
  if (r.precos.aceitos) r.custo = documento.custo(r.precos.valores);

  const TContexto c{documento.sessao(),
                    documento.configuracao(),
                    r.fabricante,
                    agora,
                    anterior,
                    r.precos,
                    r.custo};
  std::vector<TFaixa>& b = r.relatorio.faixas;
  b.push_back(faixaCabecalho());
  b.push_back(faixaTitulo(c));
  b.push_back(faixaGeracao(c));
  b.push_back(faixaObra(c));
  b.push_back(faixaCliente(c));
  b.push_back(faixaGeometria(c));
  b.push_back(faixaSolo(c));
  b.push_back(faixaManuseio(c));
  b.push_back(faixaSobrecarga(c));
  b.push_back(faixaApoio(c));
  b.push_back(faixaArqueamento(c));
  b.push_back(faixaFissura(c));
  b.push_back(faixaFadiga(c));
  b.push_back(faixaCobrimento(c));
  b.push_back(faixaCoeficientesMateriais(c));
  b.push_back(faixaCoeficientesAcoes(c));
  b.push_back(faixaDetalhamento(c));
  b.push_back(faixaComprimentos(c));
  b.push_back(faixaEstribos(c));
  b.push_back(faixaGrafico(c, TGraficoRelatorio::normal));
  b.push_back(faixaGrafico(c, TGraficoRelatorio::cortante));
  b.push_back(faixaGrafico(c, TGraficoRelatorio::momento));
  for (int arranjo = 1; arranjo <= 3; ++arranjo) b.push_back(faixaEsforcos(c, arranjo));
  b.push_back(faixaCortante(c));
  b.push_back(faixaFlexaoNota());
  b.push_back(faixaFlexao(c));
  b.push_back(faixaFissuraNota());
  for (int arranjo = 1; arranjo <= 3; ++arranjo) b.push_back(faixaFissuras(c, arranjo));
  b.push_back(faixaCusto(c));
  // The aterros table bands are added last, and only when the document supplies a table for the
  // report.
  if (const TTabelaAterros* tabela = documento.tabelaNoRelatorio())
    for (TFaixa& f : faixasTabelaAterros(*tabela)) b.push_back(std::move(f));
  return r;
}

}  // namespace galeria
