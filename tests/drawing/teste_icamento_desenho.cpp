// The lifting charts of the installation dialog: case 4 alone, at its own
// scales (15 px for the displacement, 20 px for the forces), with the lifting
// arrows and the moment's signs for every quantity.
#include <gtest/gtest.h>

#include "desenho_teste.h"
#include "drawing/ajuste.h"
#include "drawing/graficos.h"

namespace galeria {
namespace {

using teste::rgb;

const TCorRGB hmenor = rgb(128, 0, 0);

// Typical nodes (335 × 235 cm) in the 279 × 143 pane: A = 195,3, B = 100,1,
// s = 100,1/235, mx = nearest((195,3 − 142,70)/2) = 26, my = 0: node 1 at
// (nearest(41,85 + 26), nearest(143 − 21,45)) = (68, 122).
TEST(IcamentoDeslocamentos, AjusteEscalaDeQuinzePixelsESetasNosPontosDeIcamento) {
  const TModeloEF& m = teste::sessaoTipica().analise.modelo;
  TSuperficieGravacao s(279, 143);
  icamentoDeslocamentos(s, m, TCores{});
  const auto nos = teste::comCor(s, TTipoPrimitiva::circulo, rgb(0, 0, 128));
  ASSERT_EQ(nos.size(), static_cast<size_t>(m.nNos));
  EXPECT_EQ(descrever(nos[0]), "circulo 66 120 70 124");

  double u = 0;
  for (int g = 1; g <= 3 * m.nNos; ++g)
    if (g % 3 != 0) u = std::max(u, std::fabs(m.deslocamento[g][casoIcamento]));
  ASSERT_GT(u, 0);
  const double escala = 15 / u;
  const std::vector<TPontoPx> q = pixelsDosNos(m, ajustar(pontosDosNos(m), 279, 143));
  const auto deslocado = [&](int no) {
    return TPontoPx{q[size_t(no)].x + maisProximo(escala * m.deslocamento[3 * no - 2][4]),
                    q[size_t(no)].y - maisProximo(escala * m.deslocamento[3 * no - 1][4])};
  };
  const auto linhas = teste::linhasCor(s, hmenor);
  ASSERT_EQ(linhas.size(), static_cast<size_t>(m.nNos) + 6);
  for (int k = 1; k <= m.nNos; ++k) EXPECT_EQ(linhas[size_t(k - 1)].a, deslocado(k)) << k;
  // One arrow up at each lifting node's displaced position.
  ASSERT_GT(m.noIcamentoDir, m.noSupDir);
  const TPontoPx d = deslocado(m.noIcamentoDir);
  const std::vector<TPrimitiva> seta(linhas.end() - 6, linhas.end() - 3);
  EXPECT_EQ(
      teste::descricoes(seta),
      (std::vector<std::string>{
          descrever({TTipoPrimitiva::linha, d, {d.x, d.y - 18}, 1, hmenor, {}, {}}),
          descrever(
              {TTipoPrimitiva::linha, {d.x, d.y - 18}, {d.x - 3, d.y - 11}, 1, hmenor, {}, {}}),
          descrever(
              {TTipoPrimitiva::linha, {d.x, d.y - 18}, {d.x + 3, d.y - 11}, 1, hmenor, {}, {}})}));
  EXPECT_EQ(linhas.back().a,
            (TPontoPx{deslocado(m.noIcamentoEsq).x, deslocado(m.noIcamentoEsq).y - 18}));
  // No arrangement of the main window is drawn here.
  for (int k = 1; k <= 3; ++k)
    EXPECT_TRUE(teste::linhasCor(s, paleta(TCores{}).carregamento(k)).empty());
}

// The 100 cm ring in the lifting panels (126 × 56, 56 × 126): k = 1,134,
// slab nodes at x 6 and 120 (y 28), wall nodes at y 120 and 6 (x 28). A value
// of 100 at every element end of case 4 is drawn 20 px long with the signs
// +1, +1, −1, −1 whatever the quantity; arrangement 1 holds a larger value
// that must not change the lifting scale.
std::string nomeDoCaso(const ::testing::TestParamInfo<TEsforco>& i) {
  return i.param == TEsforco::normal     ? "normal"
         : i.param == TEsforco::cortante ? "cortante"
                                         : "momento";
}

class SinalIcamento : public ::testing::TestWithParam<TEsforco> {};

TEST_P(SinalIcamento, VinteMaisMaisMenosMenos) {
  TModeloEF m = teste::anelQuadrado(100, 1);
  for (Mreal* v :
       {&m.normalIni, &m.normalFim, &m.cortanteIni, &m.cortanteFim, &m.momentoIni, &m.momentoFim})
    for (int e = 1; e <= 4; ++e) (*v)[e][casoIcamento] = 100, (*v)[e][1] = 1000;
  teste::TPaineisIcamento p;
  icamentoEsforco(GetParam(), p.paineis(), m, TCores{});
  const auto d = [&](TMembro membro) {
    return teste::descricoes(teste::linhasCor(p[membro], hmenor));
  };
  EXPECT_EQ(d(lajeInferior), (std::vector<std::string>{"linha 6 48 120 48", "linha 6 28 6 48",
                                                       "linha 120 28 120 48"}));
  EXPECT_EQ(d(paredeDireita), (std::vector<std::string>{"linha 48 120 48 6", "linha 28 120 48 120",
                                                        "linha 28 6 48 6"}));
  EXPECT_EQ(d(lajeSuperior),
            (std::vector<std::string>{"linha 120 8 6 8", "linha 120 28 120 8", "linha 6 28 6 8"}));
  EXPECT_EQ(d(paredeEsquerda),
            (std::vector<std::string>{"linha 8 6 8 120", "linha 28 6 8 6", "linha 28 120 8 120"}));
  EXPECT_TRUE(teste::linhasCor(p.inferior, rgb(255, 128, 64)).empty());
}

INSTANTIATE_TEST_SUITE_P(Tabela, SinalIcamento,
                         ::testing::Values(TEsforco::normal, TEsforco::cortante, TEsforco::momento),
                         nomeDoCaso);

// Typical run: the largest lifting moment is drawn 20 px long.
TEST(IcamentoMomento, TipicoMaiorMomentoComVintePixels) {
  const TModeloEF& m = teste::sessaoTipica().analise.modelo;
  int eMax = 1;
  for (int e = 1; e <= m.nNos; ++e)
    if (std::fabs(m.momentoIni[e][4]) > std::fabs(m.momentoIni[eMax][4])) eMax = e;
  teste::TPaineisIcamento p;
  icamentoEsforco(TEsforco::momento, p.paineis(), m, TCores{});
  const TMembro membro = eMax < m.noInfDir   ? lajeInferior
                         : eMax < m.noSupDir ? paredeDireita
                         : eMax < m.noSupEsq ? lajeSuperior
                                             : paredeEsquerda;
  const TPontoPx no = mapearMembros(m, 126, 56, 56, 126).pixel(m, membro, eMax);
  const double o = (m.momentoIni[eMax][4] > 0 ? 20 : -20) * (membro <= paredeDireita ? 1 : -1);
  const TPontoPx ponta = horizontal(membro) ? TPontoPx{no.x, no.y + o} : TPontoPx{no.x + o, no.y};
  EXPECT_TRUE(teste::temLinha(teste::linhasCor(p[membro], hmenor), no, ponta)) << eMax;
}

struct TCasoIcamento {
  TGraficoIcamento g;
  const char* titulo;
  bool paineis;
};
void PrintTo(const TCasoIcamento& c, std::ostream* os) { *os << c.titulo; }

class DesenharIcamento : public ::testing::TestWithParam<TCasoIcamento> {};

TEST_P(DesenharIcamento, TituloEPaineis) {
  const TModeloEF& m = teste::sessaoTipica().analise.modelo;
  TSuperficieGravacao painel(279, 143);
  teste::TPaineisIcamento p;
  const TGraficoDesenhado r = desenharIcamento(GetParam().g, {painel, p.paineis()}, m, TCores{});
  EXPECT_EQ(r.titulo, GetParam().titulo);
  EXPECT_EQ(r.paineisLaterais, GetParam().paineis);
  EXPECT_FALSE(r.maximos.habilitado);
  EXPECT_EQ(painel.primitivas().size() == 1, GetParam().paineis);
  EXPECT_EQ(p.inferior.primitivas().empty(), !GetParam().paineis);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, DesenharIcamento,
    ::testing::Values(TCasoIcamento{TGraficoIcamento::deslocamentos, "DESLOCAMENTOS", false},
                      TCasoIcamento{TGraficoIcamento::normal, "FORÇA NORMAL", true},
                      TCasoIcamento{TGraficoIcamento::cortante, "FORÇA CORTANTE", true},
                      TCasoIcamento{TGraficoIcamento::momento, "MOMENTO FLETOR", true}));

}  // namespace
}  // namespace galeria
