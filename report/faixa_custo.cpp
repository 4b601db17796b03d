// Band 33: quantities of the cost computation the report ran.
#include <string>
#include <vector>

#include "report/faixas.h"

namespace galeria::relatorio {

TFaixa faixaCusto(const TContexto& c) {
  std::vector<std::string> linhas;
  if (c.precos.aceitos && c.custo.valido) {
    linhas = {"Quantidade de peças = " + c.precos.caixas.quantidadePecas + " unidade(s)",
              "Consumo de concreto = " + c.custo.consumoConcreto,
              "Consumo de aço = " + c.custo.consumoAco, "Taxa = " + c.custo.taxa};
  } else {
    // A refused computation leaves the texts of the last one that succeeded.
    if (c.anterior) {
      linhas = textosDaFaixa(c.anterior->faixa(TFaixaRelatorio::custo));
      if (!linhas.empty()) linhas.erase(linhas.begin());  // the title
    }
    linhas.resize(4);
  }
  TMontadorFaixa m(TFaixaRelatorio::custo);
  double y = m.titulo(0.0, "Custo e consumo");
  for (std::string& l : linhas) {
    m.campo(0.0, y, larguraUtil, std::move(l));
    y += alturaLinha;
  }
  TFaixa f = m.terminar();
  f.iniciaPagina = true;
  return f;
}

}  // namespace galeria::relatorio
