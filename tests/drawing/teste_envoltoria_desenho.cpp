// The moment envelope member by member: its scale, curves, the markers at
// each member's extremes, and the value lines of the maximum-moment panel.
#include <gtest/gtest.h>

#include <limits>

#include "desenho_teste.h"
#include "drawing/graficos.h"
#include "project/numeros.h"

namespace galeria {
namespace {

using teste::rgb;

// A 100 cm square ring with two elements per member (corners 1, 3, 5, 7) and
// an envelope set by hand. A lifting moment of 200 kN·cm, larger than any
// envelope value, sets the scale: s = 40/200 = 0,2 px per kN·cm.
// Slab nodes at x 12, 118, 224 (y 48); wall nodes at y 224, 118, 12 (x 48).
class EnvoltoriaAnel : public ::testing::Test {
 protected:
  void SetUp() override {
    m = teste::anelQuadrado(100, 2);
    m.momentoIni[3][casoIcamento] = 200;
    m.momentoIni[1][1] = 100;
    env.momentoEnvMax = {0, 100, 0, 99.998, 50, 60.0005, 0, 60, 50, 100};
    env.momentoEnvMin = {0, 0, -100, 0, -25, 0, -80, 0, -25, 0};
    env.momentoEnvMaxLado = {0, 100, 99.998, 60.0005, 100};
    env.momentoEnvMinLado = {0, -100, -25, -80, -25};
    linhas = graficoEnvoltoria(p.paineis(), m, env, TCores{});
  }
  std::vector<std::string> marcadores(TMembro membro, TCorRGB cor) {
    std::vector<std::string> v;
    for (const TPrimitiva& q : teste::comCor(p[membro], TTipoPrimitiva::circulo, cor)) {
      EXPECT_EQ(q.larguraCaneta, 3);
      v.push_back(descrever(q));
    }
    return v;
  }
  TModeloEF m;
  TEnvoltoria env;
  teste::TPaineisGravacao p;
  std::array<std::string, 8> linhas;
};

TEST_F(EnvoltoriaAnel, LajeInferiorCurvasEMarcadores) {
  const std::vector<std::string> l = p.inferior.linhas();
  // Fill, then the member (pen, 3 circles, 3 lines), then the envelope.
  const std::vector<std::string> envoltoria(l.begin() + 8, l.end());
  EXPECT_EQ(
      envoltoria,
      (std::vector<std::string>{
          "caneta 1 0,128,192", "linha 12 48 12 68", "linha 12 68 118 48", "linha 118 48 224 68",
          "linha 12 48 118 28", "linha 118 28 224 48", "linha 224 48 224 68",
          // node 3 is 0,002 below the member's largest: no marker
          "caneta 3 0,0,255", "circulo 10 66 14 70", "caneta 3 255,0,0", "circulo 116 26 120 30"}));
}

TEST_F(EnvoltoriaAnel, ParedesELajeSuperiorComSeusSinais) {
  // Right wall (+1): the largest to the right; node 3 is this member's largest.
  EXPECT_TRUE(teste::temLinha(teste::linhasCor(p.direito, rgb(0, 128, 192)), {68, 224}, {58, 118}));
  EXPECT_EQ(marcadores(paredeDireita, azulPuro), std::vector<std::string>{"circulo 66 222 70 226"});
  EXPECT_EQ(marcadores(paredeDireita, vermelhoPuro),
            std::vector<std::string>{"circulo 41 116 45 120"});
  // Top slab (−1): the largest above; 60 is within 0,001 of 60,0005.
  EXPECT_TRUE(
      teste::temLinha(teste::linhasCor(p.superior, rgb(0, 128, 192)), {224, 36}, {118, 48}));
  EXPECT_EQ(marcadores(lajeSuperior, azulPuro),
            (std::vector<std::string>{"circulo 222 34 226 38", "circulo 10 34 14 38"}));
  EXPECT_EQ(marcadores(lajeSuperior, vermelhoPuro),
            std::vector<std::string>{"circulo 116 62 120 66"});
  // Left wall (−1): ends on node 1's values.
  EXPECT_TRUE(
      teste::temLinha(teste::linhasCor(p.esquerdo, rgb(0, 128, 192)), {38, 118}, {28, 224}));
  EXPECT_EQ(marcadores(paredeEsquerda, azulPuro),
            std::vector<std::string>{"circulo 26 222 30 226"});
  EXPECT_EQ(marcadores(paredeEsquerda, vermelhoPuro),
            std::vector<std::string>{"circulo 51 116 55 120"});
}

TEST_F(EnvoltoriaAnel, LinhasDoPainelDeMaximos) {
  EXPECT_EQ(linhas,
            (std::array<std::string, 8>{"Mext= 1,00 kN.m", "Mint=  1,00 kN.m", "Mext= 1,00 kN.m",
                                        "Mint=  0,25 kN.m", "Mext= 0,60 kN.m", "Mint=  0,80 kN.m",
                                        "Mext= 1,00 kN.m", "Mint=  0,25 kN.m"}));
}

struct TCasoLinha {
  double maximo, minimo;
  const char* externa;
  const char* interna;
};
void PrintTo(const TCasoLinha& c, std::ostream* os) { *os << c.maximo << " " << c.minimo; }

class LinhasMaximos : public ::testing::TestWithParam<TCasoLinha> {};

TEST_P(LinhasMaximos, MagnitudesEmKNmComDuasCasas) {
  TEnvoltoria env;
  env.momentoEnvMaxLado[3] = GetParam().maximo;
  env.momentoEnvMinLado[3] = GetParam().minimo;
  const std::array<std::string, 8> l = linhasMaximos(env);
  EXPECT_EQ(l[4], GetParam().externa);  // "Coroamento"
  EXPECT_EQ(l[5], GetParam().interna);
  EXPECT_EQ(l[0], "Mext= 0,00 kN.m");
  EXPECT_EQ(l[1], "Mint=  0,00 kN.m");
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, LinhasMaximos,
    ::testing::Values(TCasoLinha{-1234.6, 0, "Mext= 12,35 kN.m", "Mint=  0,00 kN.m"},
                      TCasoLinha{123456.7, -5000, "Mext= 1234,57 kN.m", "Mint=  50,00 kN.m"},
                      TCasoLinha{0.4, -0.6, "Mext= 0,00 kN.m", "Mint=  0,01 kN.m"},
                      TCasoLinha{std::numeric_limits<double>::quiet_NaN(),
                                 -std::numeric_limits<double>::infinity(), "", ""}));

// Typical run: scale from the largest momentoIni of all ten cases; a blue
// marker at every node within 0,001 of its member's largest envelope value,
// placed at that value's ordinate; the panel lines from the member extremes.
TEST(EnvoltoriaTipica, MarcadoresNosExtremosDeCadaMembro) {
  const TSessao& s = teste::sessaoTipica();
  const TModeloEF& m = s.analise.modelo;
  const TEnvoltoria& env = s.analise.envoltoria;
  double maior = 0;
  for (int c = 1; c <= 10; ++c)
    for (int e = 1; e <= m.nNos; ++e) maior = std::max(maior, std::fabs(m.momentoIni[e][c]));
  const double escala = 40 / maior;
  teste::TPaineisGravacao p;
  const std::array<std::string, 8> linhas = graficoEnvoltoria(p.paineis(), m, env, TCores{});
  const TMapeamentoMembros mp = mapearMembros(m, 236, 96, 96, 236);
  for (TMembro membro : membros) {
    const TFaixaNos f = nosDoMembro(m, membro);
    const int sinal = membro <= paredeDireita ? 1 : -1;
    std::vector<std::string> esperados;
    for (int no = f.primeiro; no <= f.ultimo; ++no) {
      const double v = env.momentoEnvMax[static_cast<size_t>(no)];
      if (std::fabs(v - env.momentoEnvMaxLado[static_cast<size_t>(membro)]) > 0.001) continue;
      TPontoPx c = mp.pixel(m, membro, no);
      (horizontal(membro) ? c.y : c.x) += maisProximo(sinal * escala * v);
      esperados.push_back("circulo " + std::to_string(int(c.x - 2)) + " " +
                          std::to_string(int(c.y - 2)) + " " + std::to_string(int(c.x + 2)) + " " +
                          std::to_string(int(c.y + 2)));
    }
    ASSERT_FALSE(esperados.empty());
    EXPECT_EQ(teste::descricoes(teste::comCor(p[membro], TTipoPrimitiva::circulo, azulPuro)),
              esperados)
        << membro;
    EXPECT_FALSE(teste::comCor(p[membro], TTipoPrimitiva::circulo, vermelhoPuro).empty());
    const size_t i = static_cast<size_t>(2 * (membro - 1));
    EXPECT_EQ(
        linhas[i],
        "Mext= " + formatar2(std::fabs(env.momentoEnvMaxLado[size_t(membro)]) / 100) + " kN.m");
    EXPECT_EQ(
        linhas[i + 1],
        "Mint=  " + formatar2(std::fabs(env.momentoEnvMinLado[size_t(membro)]) / 100) + " kN.m");
    // Two closing lines and a polyline each for the largest and the smallest.
    EXPECT_EQ(teste::linhasCor(p[membro], rgb(0, 128, 192)).size(),
              2 + 2 * static_cast<size_t>(f.ultimo - f.primeiro));
  }
}

TEST(EnvoltoriaTipica, NaoDependeDosCarregamentosMarcados) {
  const TSessao& s = teste::sessaoTipica();
  TSuperficieGravacao a(700, 360), b(700, 360);
  teste::TPaineisGravacao pa, pb;
  desenharGrafico(TGrafico::envoltoria, {a, pa.paineis()},
                  {s.analise.modelo, s.analise.envoltoria, TCores{}, todosCarregamentos});
  desenharGrafico(TGrafico::envoltoria, {b, pb.paineis()},
                  {s.analise.modelo, s.analise.envoltoria, TCores{}, {false, false, false}});
  for (TMembro membro : membros) EXPECT_EQ(pa[membro].linhas(), pb[membro].linhas());
}

}  // namespace
}  // namespace galeria
