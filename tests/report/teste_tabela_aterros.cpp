// The appendix "Tabela de Aterros": present only when the document holds a
// table marked for the report, its rows in four tables cut into page-sized
// bands, each fitting on its page.
#include <gtest/gtest.h>

#include <memory>

#include "relatorio_teste.h"
#include "report/faixas.h"
#include "report/paginacao.h"

namespace galeria {
namespace {

using teste::TCenario;

// Builds a calculated, passing row whose every cell follows from hsCm, so the tables below can be
// checked by hand. With hsCm = 30 the meshes are "Q 130" to "Q 135", the bars "B1/30" to "B10/30",
// and the steel and cost figures 40 + 30 = 70 and 300 + 30 = 330.
TLinhaAterro linhaQuePassa(int hsCm) {
  TLinhaAterro l;
  l.hsCm = hsCm;
  l.calculada = true;
  TResumoCalculo& r = l.resumo;
  r.passa = true;
  r.fatorArqueamento = 1.0;
  for (size_t i = 0; i < 6; ++i)
    r.telaEscolhida[i] = "Q " + std::to_string(100 + hsCm + static_cast<int>(i));
  for (size_t k = 0; k < 10; ++k)
    r.barraEscolhida[k] = "B" + std::to_string(k + 1) + "/" + std::to_string(hsCm);
  r.fadigaEscolhida = {"F1", "F2"};
  // Parsed as (hsCm / 10) % 2. For 30 cm this gives 3 % 2 = 1, so there is no shear reinforcement.
  // For 40 cm it gives 0, so there is shear reinforcement and Asw is 2,5.
  r.armaduraCortante = hsCm / 10 % 2 == 0;
  r.aswMaximo = r.armaduraCortante ? 2.5 : 0.0;
  r.aberturaMaxima = 0.1234;
  r.aberturaLimite = 0.2;
  r.custo = {true, "", false, 40.0 + hsCm, 300.0 + hsCm};
  return l;
}

// Row i gets hsCm = 30 + 10·i, so 98 rows run from 30 cm to 1000 cm.
TTabelaAterros tabelaDe(int linhas) {
  TTabelaAterros t;
  for (int i = 0; i < linhas; ++i) t.linhas.push_back(linhaQuePassa(30 + 10 * i));
  return t;
}

// Attaches the table to the typical document through incluirTabelaNoRelatorio, then prepares the
// report with the sample manufacturer and no cost prices.
TRelatorioPreparado relatorioCom(const TTabelaAterros& tabela) {
  TDocumento doc = teste::documento(TCenario::tipico);
  doc.incluirTabelaNoRelatorio(std::make_shared<const TTabelaAterros>(tabela));
  return prepararRelatorio(doc, teste::fabricanteExemplo(), {}, teste::momentoExemplo);
}

// The pointers point into r.faixas, so they are only valid while that report lives.
std::vector<const TFaixa*> apendice(const TRelatorio& r) {
  std::vector<const TFaixa*> a;
  for (const TFaixa& f : r.faixas)
    if (f.id == TFaixaRelatorio::tabelaAterros) a.push_back(&f);
  return a;
}

TEST(ApendiceTabelaAterros, SoQuandoODocumentoTemUmaTabela) {
  EXPECT_TRUE(apendice(teste::relatorioDe(TCenario::tipico).relatorio).empty());
  const TRelatorioPreparado r = relatorioCom(tabelaDe(3));
  // Three rows fit in one band per table, so the report holds the fixed bands plus exactly four
  // appendix bands.
  ASSERT_EQ(r.relatorio.faixas.size(), static_cast<size_t>(nFaixasRelatorio) + 4);
  // After every fixed band; each of the four tables starts a page.
  for (size_t i = 0; i < r.relatorio.faixas.size(); ++i)
    EXPECT_EQ(r.relatorio.faixas[i].id == TFaixaRelatorio::tabelaAterros,
              i >= static_cast<size_t>(nFaixasRelatorio));
  for (const TFaixa* f : apendice(r.relatorio)) EXPECT_TRUE(f->iniciaPagina);
  // The title and subtitle belong only to the first table's band.
  EXPECT_EQ(textosDaFaixa(*apendice(r.relatorio)[0]),
            (std::vector<std::string>{"Tabela de Aterros", "Resultado por altura de terra"}));
}

TEST(ApendiceTabelaAterros, CelulasDasQuatroTabelas) {
  TTabelaAterros t = tabelaDe(2);
  // A location without bars shows the lists' run of dashes: one dash in a cell.
  t.linhas[1].resumo.barraEscolhida[5] = std::string(47, '-');
  t.linhas[1].resumo.fadigaEscolhida[0] = std::string(47, '-');
  // A row that was calculated but failed has only its reason and arching factor set. Every other
  // result cell must print empty.
  TLinhaAterro falha;
  falha.hsCm = 0;
  falha.calculada = true;
  falha.resumo.motivo = "Problemas de Fissuração (ELS)";
  falha.resumo.fatorArqueamento = 0.875;
  t.linhas.push_back(falha);
  // A reason longer than its cell: cut to 50 characters, accents whole.
  TLinhaAterro longa = falha;
  longa.hsCm = 10;
  longa.resumo.motivo =
      "Se a espessura do pavimento for igual a zero, a altura de terra não poderá ser menor "
      "que 0,30 m.";
  t.linhas.push_back(longa);
  // This row is never marked calculated, so it must not reach any table.
  TLinhaAterro naoCalculada;
  naoCalculada.hsCm = 990;
  t.linhas.push_back(naoCalculada);
  // Called directly on the table, without a document. The five input rows fit in a single band per
  // table.
  const auto faixas = relatorio::faixasTabelaAterros(t);
  ASSERT_EQ(faixas.size(), 4u);
  std::vector<std::vector<std::vector<std::string>>> celulas;
  for (const TFaixa& f : faixas) {
    const auto tabelas = tabelasDaFaixa(f);
    ASSERT_EQ(tabelas.size(), 1u);
    const TItemTabela& tab = *tabelas[0];
    // The widths are doubles, so they are compared to larguraUtil within a tolerance.
    double soma = 0;
    for (double l : tab.larguras) soma += l;
    EXPECT_NEAR(soma, relatorio::larguraUtil, 1e-9) << "the columns fill the page width";
    EXPECT_EQ(tab.larguras.size(), tab.cabecalho.size());
    for (const auto& linha : tab.linhas) EXPECT_EQ(linha.size(), tab.cabecalho.size());
    // Indexed as celulas[table][row][column], with row 0 being the heading.
    celulas.push_back(celulasDaTabela(tab));
  }
  // The row not calculated (a cancelled table) is left out.
  for (const auto& c : celulas) ASSERT_EQ(c.size(), 1u + 4u);
  // The text is cut at 47 characters and "..." is added, which makes 47 + 3 = 50.
  EXPECT_EQ(celulas[0][4][1], "Se a espessura do pavimento for igual a zero, a...");
  EXPECT_EQ(textosDaFaixa(faixas[1]),
            (std::vector<std::string>{
                "Telas e barras de fadiga por altura de terra",
                "Locais: 1 e 2 Meio Inferior, 3 e 4 Quina Inferior, 5 e 6 Meio Parede, 7 e 8 "
                "Quina Superior, 9 e 10 Meio Superior.",
                "Número ímpar: armadura externa; número par: armadura interna."}));

  EXPECT_EQ(celulas[0][0],
            (std::vector<std::string>{"hs (m)", "Passa / motivo", "Arqueamento", "Asw (cm²/m)",
                                      "Abertura / limite (mm)", "Aço (kg/m)", "Custo (UM/m)"}));
  // The 30 cm row: 30 cm prints as "0,30" m, and 30 / 10 = 3 is odd, so the shear column says
  // "Não".
  EXPECT_EQ(celulas[0][1], (std::vector<std::string>{"0,30", "Sim", "1,0000", "Não",
                                                     "0,1234 / 0,20", "70,00", "330,00"}));
  // The 40 cm row: 40 / 10 = 4 is even, so Asw = 2,5 prints with two decimals.
  EXPECT_EQ(celulas[0][2][3], "2,50");
  EXPECT_EQ(celulas[0][3], (std::vector<std::string>{"0,00", "Problemas de Fissuração (ELS)",
                                                     "0,8750", "", "", "", ""}));
  // telaEscolhida[0..5] fill these columns in order, followed by fadigaEscolhida[0] and [1].
  EXPECT_EQ(celulas[1][0],
            (std::vector<std::string>{"hs (m)", "Tela 1", "Tela 2", "Tela 5", "Tela 6", "Tela 9",
                                      "Tela 10", "Fadiga 10", "Fadiga 7"}));
  // The bar locations are split across two tables: 1 to 5 in the third table, 6 to 10 in the
  // fourth.
  EXPECT_EQ(celulas[3][0].back(), "Barras 10");
  EXPECT_EQ(celulas[1][1], (std::vector<std::string>{"0,30", "Q 130", "Q 131", "Q 132", "Q 133",
                                                     "Q 134", "Q 135", "F1", "F2"}));
  EXPECT_EQ(celulas[1][3], (std::vector<std::string>{"0,00", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(celulas[2][2],
            (std::vector<std::string>{"0,40", "B1/40", "B2/40", "B3/40", "B4/40", "B5/40"}));
  // The run of 47 dashes in barraEscolhida[5] collapses to a single "-".
  EXPECT_EQ(celulas[3][2],
            (std::vector<std::string>{"0,40", "-", "B7/40", "B8/40", "B9/40", "B10/40"}));
  EXPECT_EQ(celulas[1][2], (std::vector<std::string>{"0,40", "Q 140", "Q 141", "Q 142", "Q 143",
                                                     "Q 144", "Q 145", "-", "F2"}));
}

// 98 rows, the default table: each table in three bands of at most 45 rows,
// the heading repeated, every band whole on its page.
TEST(ApendiceTabelaAterros, TabelaLongaEmFaixasQueCabemNaPagina) {
  // 98 rows split into bands of 45, 45 and 8 rows, so each of the four tables takes three bands.
  const TRelatorioPreparado r = relatorioCom(tabelaDe(98));
  const auto a = apendice(r.relatorio);
  ASSERT_EQ(a.size(), 4u * 3u);
  size_t linhas = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    const TItemTabela& tab = *tabelasDaFaixa(*a[i])[0];
    EXPECT_EQ(tab.cabecalho.front().texto.simples(), "hs (m)");
    // Only the first band of each table forces a new page.
    EXPECT_EQ(a[i]->iniciaPagina, i % 3 == 0);
    linhas += tab.linhas.size();
    // Only the middle band of each table is checked for the "(continuação)" title.
    if (i % 3 == 1) {
      EXPECT_NE(textosDaFaixa(*a[i]).front().find("(continuação)"), std::string::npos);
    }
  }
  // Each of the four tables lists every row exactly once across its bands.
  EXPECT_EQ(linhas, 4u * 98u);

  const TPaginaRelatorio pagina;
  for (const TPaginaMontada& p : paginar(r.relatorio))
    for (const TFaixaColocada& c : p.faixas) {
      const TFaixa& f = r.relatorio.faixas[static_cast<size_t>(c.faixa)];
      if (f.id != TFaixaRelatorio::tabelaAterros) continue;
      // c.topo is where the band is placed on the page. The whole band must end within the page's
      // usable height.
      EXPECT_LE(c.topo + f.altura, pagina.alturaUtil()) << "band " << c.faixa;
    }
}

}  // namespace
}  // namespace galeria
