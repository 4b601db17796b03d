// The quantities table for spreadsheets: the values the cost dialog shows,
// one quantity a line, in the CSV form of the fill-height table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comum/documentos_teste.h"
#include "document/quantitativos_csv.h"
#include "project/numeros.h"

namespace galeria {
namespace {

// Splits at every occurrence of the separator, so n separators give n + 1 parts. Text ending in
// the separator gives a trailing empty part, and empty text gives one empty part.
std::vector<std::string> separar(const std::string& texto, const std::string& separador) {
  std::vector<std::string> partes;
  size_t inicio = 0;
  for (size_t p; (p = texto.find(separador, inicio)) != std::string::npos;
       inicio = p + separador.size())
    partes.push_back(texto.substr(inicio, p - inicio));
  partes.push_back(texto.substr(inicio));
  return partes;
}

// Item → (value, unit), with the shape of every line checked on the way.
struct TTabela {
  // Parallel vectors: index i of each holds the same row.
  std::vector<std::string> itens;
  std::vector<std::string> valores;
  std::vector<std::string> unidades;
  // Linear search returning the first match. A missing item records a non-fatal failure and yields
  // an empty string, so the test goes on.
  std::string valor(const std::string& item) const {
    for (size_t i = 0; i < itens.size(); ++i)
      if (itens[i] == item) return valores[i];
    ADD_FAILURE() << "sem a linha " << item;
    return {};
  }
};

TTabela lerCsv(const std::string& csv) {
  TTabela t;
  // rfind starting at position 0 tests only the prefix.
  EXPECT_EQ(csv.rfind("\xEF\xBB\xBF", 0), 0u) << "sem a marca de ordem de bytes";
  // The three byte-order-mark bytes are removed before splitting.
  std::vector<std::string> linhas = separar(csv.substr(3), "\r\n");
  // A final CR LF leaves an empty last part, which is then dropped.
  EXPECT_EQ(linhas.back(), "") << "a última linha termina em CR LF";
  linhas.pop_back();
  EXPECT_EQ(linhas.front(), "Item;Valor;Unidade");
  for (size_t i = 1; i < linhas.size(); ++i) {
    const std::vector<std::string> campos = separar(linhas[i], ";");
    EXPECT_EQ(campos.size(), 3u) << linhas[i];
    // Malformed rows are skipped so the three vectors stay aligned.
    if (campos.size() != 3) continue;
    // Values use a decimal comma and never a dot.
    EXPECT_EQ(campos[1].find('.'), std::string::npos) << "vírgula decimal: " << linhas[i];
    EXPECT_NE(campos[1].find(','), std::string::npos) << linhas[i];
    t.itens.push_back(campos[0]);
    t.valores.push_back(campos[1]);
    t.unidades.push_back(campos[2]);
  }
  return t;
}

// The value part of a cost dialog text ("12,34 Kg" → "12,34").
std::string numero(const std::string& texto) { return texto.substr(0, texto.find(' ')); }

TEST(QuantitativosCsv, LinhasComOsValoresDoDialogoDeCusto) {
  const TDocumento doc = teste::exemploAberto("galeria1.gal");
  ASSERT_TRUE(doc.resultadosValidos());
  const TResultadoCusto c = doc.custo(teste::precosPadrao);
  ASSERT_TRUE(c.valido);
  // The length argument feeds the "Comprimento da Galeria" row.
  const TTabela t = lerCsv(csvQuantitativos(c, doc.projeto().Geometria.comprimento));
  const std::vector<std::string> itens = {"Comprimento da Galeria",
                                          "Preço do aço CA 60",
                                          "Preço do aço CA 50",
                                          "Preço do concreto",
                                          "Quantidade de peças",
                                          "Concreto por peça",
                                          "Telas (CA-60) por peça",
                                          "Barras (CA-50) por peça",
                                          "Consumo de concreto",
                                          "Consumo de aço",
                                          "Taxa",
                                          "Custo"};
  EXPECT_EQ(t.itens, itens);
  // Index 3 is the concrete price row in the order checked above.
  EXPECT_EQ(t.unidades[3], "UM / m³");
  EXPECT_EQ(t.valor("Comprimento da Galeria"), "1,00");
  EXPECT_EQ(t.valor("Preço do aço CA 60"), "5,00");
  EXPECT_EQ(t.valor("Preço do concreto"), "170,00");
  // Dialog texts carry the unit after a space, which numero removes.
  EXPECT_EQ(t.valor("Consumo de concreto"), numero(c.consumoConcreto));
  EXPECT_EQ(t.valor("Consumo de aço"), numero(c.consumoAco));
  EXPECT_EQ(t.valor("Taxa"), numero(c.taxa));
  EXPECT_EQ(t.valor("Custo"), numero(c.custo));
  EXPECT_EQ(t.valor("Concreto por peça"), formatar4(c.volumeConcreto));
  EXPECT_EQ(t.valor("Telas (CA-60) por peça"), formatar4(c.pesoTelas));
}

// The consumptions and the cost follow the number of pieces, the rate and
// the per-piece quantities do not.
TEST(QuantitativosCsv, QuantidadeDePecasMultiplicaConsumosECusto) {
  const TDocumento doc = teste::exemploAberto("galeria1.gal");
  TValoresPrecos duas = teste::precosPadrao;
  // A fractional count is accepted and shown as "2,50".
  duas.quantidadePecas = 2.5;
  const TResultadoCusto um = doc.custo(teste::precosPadrao), dois = doc.custo(duas);
  const int comprimento = doc.projeto().Geometria.comprimento;
  const TTabela a = lerCsv(csvQuantitativos(um, comprimento));
  const TTabela b = lerCsv(csvQuantitativos(dois, comprimento));
  EXPECT_EQ(b.valor("Quantidade de peças"), "2,50");
  EXPECT_EQ(b.valor("Consumo de concreto"), formatar2(2.5 * um.volumeConcreto));
  // Steel consumption is the count times the sum of mesh and bar weights per piece.
  EXPECT_EQ(b.valor("Consumo de aço"), formatar2(2.5 * (um.pesoTelas + um.pesoBarras)));
  EXPECT_EQ(b.valor("Custo"), formatar2(2.5 * um.custoTotal));
  EXPECT_NE(b.valor("Custo"), a.valor("Custo"));
  // Per-piece values and the rate must not change with the count.
  for (const char* igual : {"Taxa", "Concreto por peça", "Barras (CA-50) por peça"})
    EXPECT_EQ(b.valor(igual), a.valor(igual)) << igual;
}

}  // namespace
}  // namespace galeria
