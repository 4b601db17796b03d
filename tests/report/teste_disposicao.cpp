// Placement: every item inside its band and inside the page's usable width,
// tables whose columns and rows add up, the geometry band's fixed
// placements, the diagram surfaces' sizes, and the bands' order and flags.
#include "relatorio_teste.h"

namespace galeria::teste {
namespace {

// Each TEST_P below runs once for every scenario listed in INSTANTIATE_TEST_SUITE_P, and GetParam
// returns that scenario.
class DisposicaoDasFaixas : public ::testing::TestWithParam<TCenario> {};

TEST_P(DisposicaoDasFaixas, ItensDentroDaFaixaEDaLarguraUtil) {
  const TRelatorioPreparado r = relatorioDe(GetParam());
  const double largura = r.relatorio.pagina.larguraUtil();
  // The usable area is A4 less its margins: 210 − 14 − 10 = 186 mm wide and 297 − 10 − 10 = 277 mm
  // tall.
  EXPECT_DOUBLE_EQ(largura, 210.0 - 14.0 - 10.0);
  EXPECT_DOUBLE_EQ(r.relatorio.pagina.alturaUtil(), 297.0 - 10.0 - 10.0);
  for (const TFaixa& f : r.relatorio.faixas) {
    SCOPED_TRACE(static_cast<int>(f.id));
    EXPECT_GT(f.altura, 0.0);
    EXPECT_LE(f.altura, r.relatorio.pagina.alturaUtil());
    for (const TItemRelatorio& item : f.itens) {
      // std::visit reads caixa from whichever alternative the item holds, so every item type in
      // TItemRelatorio needs a caixa member.
      const TRetanguloMm c = std::visit([](const auto& i) { return i.caixa; }, item);
      EXPECT_GE(c.x, 0.0);
      EXPECT_GE(c.y, 0.0);
      // The 1e-9 slack lets through boxes that end exactly at the edge after floating-point sums
      // of positions and widths.
      EXPECT_LE(c.x + c.largura, largura + 1e-9);
      EXPECT_LE(c.y + c.altura, f.altura + 1e-9);
    }
    for (const TItemTabela* t : tabelasDaFaixa(f)) {
      double soma = 0.0;
      for (double l : t->larguras) soma += l;
      EXPECT_NEAR(soma, t->caixa.largura, 1e-9);
      // The header counts as one more row, so a table of 5 rows at 4 mm per row must be 24 mm
      // tall.
      EXPECT_NEAR(t->caixa.altura, t->alturaLinha * static_cast<double>(t->linhas.size() + 1),
                  1e-9);
      EXPECT_EQ(t->cabecalho.size(), t->larguras.size());
      for (size_t i = 0; i < t->linhas.size(); ++i) {
        ASSERT_EQ(t->linhas[i].size(), t->larguras.size());
        for (size_t j = 0; j < t->linhas[i].size(); ++j) {
          const TCelula& c = t->linhas[i][j];
          // A joined cell covers exactly the cells below it, which are empty.
          for (int k = 1; k < c.linhas; ++k) {
            ASSERT_LT(i + static_cast<size_t>(k), t->linhas.size());
            EXPECT_EQ(t->linhas[i + static_cast<size_t>(k)][j].linhas, 0);
            EXPECT_EQ(t->linhas[i + static_cast<size_t>(k)][j].texto.simples(), "");
          }
        }
      }
    }
  }
}

TEST_P(DisposicaoDasFaixas, OrdemEMarcasDasFaixas) {
  const TRelatorioPreparado r = relatorioDe(GetParam());
  // There must be exactly one band for each id, with ids 1, 2, 3 and so on following the vector's
  // order.
  ASSERT_EQ(r.relatorio.faixas.size(), static_cast<size_t>(nFaixasRelatorio));
  for (size_t i = 0; i < r.relatorio.faixas.size(); ++i) {
    const TFaixa& f = r.relatorio.faixas[i];
    EXPECT_EQ(static_cast<int>(f.id), static_cast<int>(i) + 1);
    // Only the header repeats on every page, only the title is limited to the first page, and only
    // the cost band starts a new page.
    EXPECT_EQ(f.todasPaginas, f.id == TFaixaRelatorio::cabecalho);
    EXPECT_EQ(f.somentePrimeiraPagina, f.id == TFaixaRelatorio::titulo);
    EXPECT_EQ(f.iniciaPagina, f.id == TFaixaRelatorio::custo);
  }
}

INSTANTIATE_TEST_SUITE_P(Relatorio, DisposicaoDasFaixas,
                         ::testing::Values(TCenario::tipico, TCenario::vala, TCenario::distribuida,
                                           TCenario::maior),
                         [](const auto& info) { return std::string(nomeCenario(info.param)); });

// The dimension lines 23 units apart; a constant section starts them lower
// (103 instead of 43) with its picture further right (85 instead of 25),
// and the lines begin 379 units right of the picture's left edge.
TEST(DisposicaoDaGeometria, LinhasDeCotaNasPosicoesFixas) {
  struct TCaso {
    TCenario cenario;
    double esquerdaFigura, primeiraLinha;
  };
  for (const TCaso& c : {TCaso{TCenario::tipico, 85.0, 103.0}, TCaso{TCenario::vala, 25.0, 43.0}}) {
    SCOPED_TRACE(nomeCenario(c.cenario));
    const TRelatorioPreparado r = relatorioDe(c.cenario);
    const TFaixa& f = r.relatorio.faixa(TFaixaRelatorio::geometria);
    const TItemFigura* figura = nullptr;
    std::vector<const TItemTexto*> linhas;
    for (const TItemRelatorio& item : f.itens) {
      if (const auto* x = std::get_if<TItemFigura>(&item)) figura = x;
      if (const auto* t = std::get_if<TItemTexto>(&item); t && t->tipo == TTipoTexto::campo)
        linhas.push_back(t);
    }
    ASSERT_NE(figura, nullptr);
    ASSERT_GE(linhas.size(), 9u);
    // This converts report units at 96 per inch into millimetres, about 0.2646 mm per unit.
    const double u = 25.4 / 96.0;
    EXPECT_NEAR(figura->caixa.x, c.esquerdaFigura * u, 1e-9);
    for (size_t i = 0; i < 9; ++i) {
      // For the typical case, every line starts at (85 + 379) × u = 464 × u ≈ 122.77 mm.
      EXPECT_NEAR(linhas[i]->caixa.x, (c.esquerdaFigura + 379.0) * u, 1e-9) << i;
      // Line i sits 23 units below line i − 1. For the typical case, i = 2 gives (103 + 46) × u =
      // 149 × u ≈ 39.42 mm.
      EXPECT_NEAR(linhas[i]->caixa.y, (c.primeiraLinha + 23.0 * static_cast<double>(i)) * u, 1e-9)
          << i;
    }
  }
}

// Bands 20 to 22: the displacement chart on 480 × 240, each force chart on
// the four members' surfaces, 240 × 100 for the slabs and 100 × 240 for the
// walls, shown at one report unit per pixel.
TEST(DisposicaoDosGraficos, SuperficiesDosDiagramas) {
  const TRelatorioPreparado r = relatorioDe(TCenario::tipico);
  struct TCaso {
    TFaixaRelatorio faixa;
    TGraficoRelatorio grafico;
    size_t diagramas;
  };
  // The normal-force band holds five diagrams: the displacement chart plus the four member charts.
  // The shear and moment bands hold only the four member charts.
  for (const TCaso& c : {TCaso{TFaixaRelatorio::graficoNormal, TGraficoRelatorio::normal, 5},
                         TCaso{TFaixaRelatorio::graficoCortante, TGraficoRelatorio::cortante, 4},
                         TCaso{TFaixaRelatorio::graficoMomento, TGraficoRelatorio::momento, 4}}) {
    const auto d = diagramasDaFaixa(r.relatorio.faixa(c.faixa));
    ASSERT_EQ(d.size(), c.diagramas);
    std::vector<int> membrosVistos;
    for (const TItemDiagrama* x : d) {
      EXPECT_NEAR(x->caixa.largura, x->larguraPx * 25.4 / 96.0, 1e-9);
      EXPECT_NEAR(x->caixa.altura, x->alturaPx * 25.4 / 96.0, 1e-9);
      if (x->grafico == TGraficoRelatorio::deslocamentos) {
        EXPECT_EQ(x->larguraPx, 480);
        EXPECT_EQ(x->alturaPx, 240);
        continue;
      }
      EXPECT_EQ(x->grafico, c.grafico);
      membrosVistos.push_back(x->membro);
      const bool laje = x->membro == lajeInferior || x->membro == lajeSuperior;
      EXPECT_EQ(x->larguraPx, laje ? 240 : 100);
      EXPECT_EQ(x->alturaPx, laje ? 100 : 240);
    }
    std::sort(membrosVistos.begin(), membrosVistos.end());
    // Each of the four member ids, 1 to 4, must appear exactly once among the force diagrams.
    EXPECT_EQ(membrosVistos, (std::vector<int>{1, 2, 3, 4}));
  }
}

TEST(DisposicaoDoCabecalho, NumeroDaPaginaEscritoPorPagina) {
  const TRelatorioPreparado r = relatorioDe(TCenario::tipico);
  const TFaixa& cabecalho = r.relatorio.faixa(TFaixaRelatorio::cabecalho);
  // faixaDaPagina writes the given page number into the header's page text.
  EXPECT_EQ(textosDaFaixa(faixaDaPagina(cabecalho, 7)),
            (std::vector<std::string>{
                "Programa para Cálculo de Esforços e Dimensionamento de Galerias", "Página 7"}));
  // A rule across the page under the title.
  bool regua = false;
  for (const TItemRelatorio& item : cabecalho.itens)
    if (const auto* t = std::get_if<TItemTraco>(&item))
      regua = t->tipo == TTipoTraco::linha && t->caixa.largura == r.relatorio.pagina.larguraUtil();
  EXPECT_TRUE(regua);
}

}  // namespace
}  // namespace galeria::teste
