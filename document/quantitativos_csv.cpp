/*
 * Builds the quantities CSV from one cost result: a fixed list of rows, each an item label, a
 * formatted value and a unit, is written after a byte-order mark and a header line, with fields
 * split by semicolons.
 */
#include "document/quantitativos_csv.h"

#include <vector>

#include "document/tabela_aterros_csv.h"
#include "project/numeros.h"
#include "project/projeto.h"

namespace galeria {

namespace {

struct TLinhaQuantitativo {
  const char* item;
  std::string valor;
  const char* unidade;
};

}  // namespace

// The consumption rows multiply per-piece values by the piece count, so 10 pieces of 0.5 m³ give 5
// m³ of concrete. "Taxa" is one piece's steel over its concrete, so it does not depend on the
// count.
std::string csvQuantitativos(const TResultadoCusto& c, int comprimento) {
  const double pecas = c.precos.quantidadePecas;
  // The per-piece quantities with four decimals (a piece holds well under a
  // cubic metre); prices and totals with two, as the cost dialog shows them.
  const std::vector<TLinhaQuantitativo> linhas = {
      {"Comprimento da Galeria", formatar2(comprimentoPeca(comprimento)), "m"},
      {"Preço do aço CA 60", formatar2(c.precos.precoCA60), "UM / Kg"},
      {"Preço do aço CA 50", formatar2(c.precos.precoCA50), "UM / Kg"},
      {"Preço do concreto", formatar2(c.precos.precoConcreto), "UM / m³"},
      {"Quantidade de peças", formatar2(pecas), "unidades"},
      {"Concreto por peça", formatar4(c.volumeConcreto), "m³"},
      {"Telas (CA-60) por peça", formatar4(c.pesoTelas), "Kg"},
      {"Barras (CA-50) por peça", formatar4(c.pesoBarras), "Kg"},
      {"Consumo de concreto", formatar2(pecas * c.volumeConcreto), "m³"},
      {"Consumo de aço", formatar2(pecas * (c.pesoTelas + c.pesoBarras)), "Kg"},
      {"Taxa", formatar2((c.pesoTelas + c.pesoBarras) / c.volumeConcreto), "Kg/m³"},
      {"Custo", formatar2(c.custoTotal), "UM"},
  };
  // The mark must come first so spreadsheets read the text as UTF-8. Every line, the header
  // included, ends in CR LF.
  std::string saida = marcaOrdemBytes;
  saida += "Item;Valor;Unidade\r\n";
  for (const TLinhaQuantitativo& l : linhas)
    saida += std::string(l.item) + ";" + l.valor + ";" + l.unidade + "\r\n";
  return saida;
}

}  // namespace galeria
