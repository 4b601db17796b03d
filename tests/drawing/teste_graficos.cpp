// The displacement chart and what each chart of the main window does around
// its drawing: title, panes cleared, side panels, maximum-moment panel.
#include <gtest/gtest.h>

#include "desenho_teste.h"
#include "drawing/ajuste.h"
#include "drawing/graficos.h"

namespace galeria {
namespace {

using teste::rgb;

// Typical nodes span 335 × 235 cm; in 700 × 360: A = 490, B = 252,
// s = min(1,4627, 1,0723) = 252/235, mx = nearest((490 − 359,23)/2) = 65,
// my = 0: node 1 at (105 + 65, 360 − 54) = (170, 306), the top-right corner
// at (nearest(529,23), 54).
TEST(GraficoDeslocamentos, AjusteDosNosNoPainelDoGrafico) {
  const TModeloEF& m = teste::sessaoTipica().analise.modelo;
  TSuperficieGravacao s(700, 360);
  graficoDeslocamentos(s, m, TCores{}, todosCarregamentos);
  // The frame's nodes are the circles in 0,0,128, one per node, each 4 px across, so node 1 at
  // (170, 306) gives the box 168 304 172 308.
  const auto nos = teste::comCor(s, TTipoPrimitiva::circulo, rgb(0, 0, 128));
  ASSERT_EQ(nos.size(), static_cast<size_t>(m.nNos));
  EXPECT_EQ(descrever(nos[0]), "circulo 168 304 172 308");
  // The vector is zero-based, so node noSupDir sits at index noSupDir − 1; its box starts 2 px up
  // and left of (529, 54).
  EXPECT_EQ(nos[static_cast<size_t>(m.noSupDir - 1)].a, (TPontoPx{527, 52}));
  // One element line per node: the ring's elements plus the one closing it back to node 1.
  EXPECT_EQ(teste::linhasCor(s, rgb(0, 0, 128)).size(), static_cast<size_t>(m.nNos));
  // The pane is filled before anything is drawn on it.
  EXPECT_EQ(s.primitivas().front().tipo, TTipoPrimitiva::preencher);
}

// The largest displacement of the three arrangements is drawn 35 px long.
TEST(GraficoDeslocamentos, MaiorDeslocamentoComTrintaECincoPixels) {
  const TModeloEF& m = teste::sessaoTipica().analise.modelo;
  // Starting at degree 1 of arrangement 1 means an all-zero model still leaves a valid pair to
  // read below.
  int grauMax = 1, casoMax = 1;
  // Degrees come three per node; the third of each is skipped, so only the first (x) and second
  // (y) compete for the largest.
  for (int c = 1; c <= 3; ++c)
    for (int g = 1; g <= 3 * m.nNos; ++g)
      if (g % 3 != 0 &&
          std::fabs(m.deslocamento[g][c]) > std::fabs(m.deslocamento[grauMax][casoMax]))
        grauMax = g, casoMax = c;
  // Degrees 3n − 2 and 3n − 1 both map back to node n: degree 4 gives (4 + 2)/3 = 2, degree 5
  // gives 7/3 = 2.
  const int no = (grauMax + 2) / 3;
  const double u = m.deslocamento[grauMax][casoMax];
  TSuperficieGravacao s(700, 360);
  graficoDeslocamentos(s, m, TCores{}, todosCarregamentos);
  // q is indexed by node number, while the arrangement's lines are zero-based, hence no − 1 when
  // reading them.
  const std::vector<TPontoPx> q = pixelsDosNos(m, ajustar(pontosDosNos(m), 700, 360));
  const TPontoPx p = q[static_cast<size_t>(no)];
  const TPaleta c = paleta(TCores{});
  const auto linhas = teste::linhasCor(s, c.carregamento(casoMax));
  ASSERT_EQ(linhas.size(), static_cast<size_t>(m.nNos));
  // Each displaced line starts at its node's displaced position, so its start point carries the 35
  // px offset.
  const TPontoPx deslocado = linhas[static_cast<size_t>(no - 1)].a;
  if (grauMax % 3 == 1)
    EXPECT_EQ(deslocado.x - p.x, u > 0 ? 35 : -35);
  else
    EXPECT_EQ(deslocado.y - p.y, u > 0 ? -35 : 35);  // y up in the frame, down on screen
  // No displaced node of any arrangement moves more than 35 px either way,
  // and the lines run node to node round the ring.
  for (int k = 1; k <= 3; ++k) {
    const auto l = teste::linhasCor(s, c.carregamento(k));
    for (int i = 1; i <= m.nNos; ++i) {
      const TPrimitiva& li = l[static_cast<size_t>(i - 1)];
      EXPECT_LE(std::fabs(li.a.x - q[static_cast<size_t>(i)].x), 35);
      EXPECT_LE(std::fabs(li.a.y - q[static_cast<size_t>(i)].y), 35);
      // i % nNos wraps the last node's line onto the first: with 12 nodes, i = 12 reads index 0,
      // closing the ring.
      EXPECT_EQ(li.b, l[static_cast<size_t>(i % m.nNos)].a);
    }
  }
}

TEST(GraficoDeslocamentos, SemCarregamentosSoOPorticoESemMudarAEscala) {
  const TModeloEF& m = teste::sessaoTipica().analise.modelo;
  TSuperficieGravacao nenhum(700, 360), so3(700, 360), todos(700, 360);
  graficoDeslocamentos(nenhum, m, TCores{}, {false, false, false});
  graficoDeslocamentos(so3, m, TCores{}, {false, false, true});
  graficoDeslocamentos(todos, m, TCores{}, todosCarregamentos);
  const TPaleta c = paleta(TCores{});
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(teste::linhasCor(nenhum, c.carregamento(k)).empty());
  // With nothing ticked only the frame itself is drawn, still one element line per node.
  EXPECT_EQ(teste::linhasCor(nenhum, c.elementos).size(), static_cast<size_t>(m.nNos));
  EXPECT_EQ(teste::descricoes(teste::linhasCor(so3, c.carregamento(3))),
            teste::descricoes(teste::linhasCor(todos, c.carregamento(3))));
  EXPECT_TRUE(teste::linhasCor(so3, c.carregamento(1)).empty());
}

struct TCasoGrafico {
  TGrafico g;
  const char* titulo;
  bool paineis;
  bool maximos;
};

void PrintTo(const TCasoGrafico& c, std::ostream* os) { *os << c.titulo; }

class DesenharGrafico : public ::testing::TestWithParam<TCasoGrafico> {};

TEST_P(DesenharGrafico, TituloPaineisEPainelDeMaximos) {
  const TCasoGrafico c = GetParam();
  const TSessao& sessao = teste::sessaoTipica();
  TSuperficieGravacao painel(700, 360);
  teste::TPaineisGravacao p;
  const TDadosGrafico d{sessao.analise.modelo, sessao.analise.envoltoria, TCores{}};
  const TGraficoDesenhado r = desenharGrafico(c.g, {painel, p.paineis()}, d);
  EXPECT_EQ(r.titulo, c.titulo);
  EXPECT_EQ(r.paineisLaterais, c.paineis);
  EXPECT_EQ(r.maximos.habilitado, c.maximos);
  // Each of the eight panel lines is filled exactly when the panel is enabled, and empty
  // otherwise.
  for (const std::string& l : r.maximos.linhas) EXPECT_EQ(l.empty(), !c.maximos);
  if (c.paineis) {
    // The chart pane is only cleared; the panels are cleared and drawn on.
    EXPECT_EQ(painel.linhas(), std::vector<std::string>{"preencher 254,254,254"});
    for (TMembro membro : membros) {
      EXPECT_EQ(p[membro].linhas().front(), "preencher 254,254,254");
      EXPECT_GT(p[membro].primitivas().size(), 1u);
    }
  } else {
    // Charts without side panels draw on the main pane and leave every panel untouched.
    EXPECT_GT(painel.primitivas().size(), 1u);
    for (TMembro membro : membros) EXPECT_TRUE(p[membro].primitivas().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, DesenharGrafico,
    ::testing::Values(TCasoGrafico{TGrafico::deslocamentos, "DESLOCAMENTOS", false, false},
                      TCasoGrafico{TGrafico::normal, "FORÇA NORMAL", true, false},
                      TCasoGrafico{TGrafico::cortante, "FORÇA CORTANTE", true, false},
                      TCasoGrafico{TGrafico::momento, "MOMENTO FLETOR", true, false},
                      TCasoGrafico{TGrafico::envoltoria, "ENVOLTORIA", true, true}));

TEST(DesenharGrafico, CoresDaTabelaChegamASuperficie) {
  const TSessao& sessao = teste::sessaoTipica();
  TCores cores;
  cores.corFundo = corRGB(10, 10, 10);
  cores.corVminHmax = corRGB(1, 2, 3);
  cores.corElementos = corRGB(4, 5, 6);
  TSuperficieGravacao painel(700, 360);
  teste::TPaineisGravacao p;
  desenharGrafico(TGrafico::cortante, {painel, p.paineis()},
                  {sessao.analise.modelo, sessao.analise.envoltoria, cores});
  // The background colour from the table is the pane's first fill.
  EXPECT_EQ(painel.linhas().front(), "preencher 10,10,10");
  // Both table colours must reach the right wall's panel of the shear chart.
  EXPECT_FALSE(teste::linhasCor(p.direito, rgb(1, 2, 3)).empty());
  EXPECT_FALSE(teste::linhasCor(p.direito, rgb(4, 5, 6)).empty());
  // This colour must not show up once the table's colours are set.
  EXPECT_TRUE(teste::linhasCor(p.direito, rgb(204, 204, 0)).empty());
}

}  // namespace
}  // namespace galeria
