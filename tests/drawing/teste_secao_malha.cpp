// The fit of the drawing points, the section pane with its outer dimensions,
// and the mesh pane with springs, pressure sketches and load arrows, against
// pixel values worked by hand from the fit's formulas.
#include <gtest/gtest.h>

#include "desenho_teste.h"
#include "drawing/secao.h"

namespace galeria {
namespace {

using teste::comCor;
using teste::rgb;

TModeloEF malhaDe(TProjeto p) {
  TModeloEF m;
  aplicarRegrasDosDialogos(p);
  confirmarGeometria(p, m);
  return m;
}

// Typical section (outer 350 × 250 cm) in 600 × 300: A = 420, B = 210,
// s = min(420/350, 210/250) = 0,84, mx = (420 − 294)/2 = 63, my = 0, so
// px = 153 + 0,84·x and py = 255 − 0,84·y.
TEST(Ajuste, SecaoTipicaEmSeiscentosPorTrezentos) {
  const TModeloEF m = malhaDe(teste::projetoTipico());
  const TAjuste a = ajusteDaSecao(m, 600, 300);
  EXPECT_NEAR(a.escala, 0.84, 1e-12);
  EXPECT_EQ(a.mx, 63);
  EXPECT_EQ(a.my, 0);
  EXPECT_EQ(a.pixel({0, 0}), (TPontoPx{153, 255}));
  EXPECT_EQ(a.pixel({350, 250}), (TPontoPx{447, 45}));
  EXPECT_EQ(a.pixel({15, 30}), (TPontoPx{166, 230}));  // 165,6 and 229,8
}

// Variable section (outer 230 × 195 cm) in 460 × 400: A = 322, B = 280,
// s = min(1,4, 1,4359) = 1,4, mx = 0, my = (280 − 273)/2 = 3,5 -> 4, so
// px = 69 + 1,4·x and py = 336 − 1,4·y.
TEST(Ajuste, SecaoVariavelLimitadaPelaLargura) {
  const TModeloEF m = malhaDe(teste::projetoVariavel());
  const TAjuste a = ajusteDaSecao(m, 460, 400);
  EXPECT_NEAR(a.escala, 1.4, 1e-12);
  EXPECT_EQ(a.mx, 0);
  EXPECT_EQ(a.my, 4);
  EXPECT_EQ(a.pixel({230, 195}), (TPontoPx{391, 63}));
}

TEST(Ajuste, SemExtensaoNumaDirecaoAOutraDecide) {
  const std::vector<TPonto> vertical = {{5, 0}, {5, 100}};
  const TAjuste a = ajustar(vertical, 200, 100);  // B/dy = 0,7; no limit across
  EXPECT_NEAR(a.escala, 0.7, 1e-12);
  EXPECT_EQ(a.mx, 70);  // all of A = 140 is margin
  EXPECT_EQ(a.pixel({5, 0}), (TPontoPx{100, 85}));
  const std::vector<TPonto> ponto = {{5, 5}, {5, 5}};
  const TAjuste b = ajustar(ponto, 200, 100);
  EXPECT_EQ(b.escala, 0);
  EXPECT_EQ(b.pixel({5, 5}), (TPontoPx{100, 50}));
}

const std::vector<std::string> cabecalhoSecao = {
    "preencher 254,254,254", "texto 2 2 15 negrito 1,1,1 Seção Transversal",
    "texto 2 287 15 normal 1,1,1 OBS: Cota externa", "caneta 2 255,0,0"};

TEST(PainelSecao, TipicaContornoECotasExternas) {
  const TModeloEF m = malhaDe(teste::projetoTipico());
  TSuperficieGravacao s(600, 300);
  tracarSecao(s, m, ajusteDaSecao(m, 600, 300), paleta(TCores{}));
  // Inner outline (hp = hb = hc = 15, legs 15): x 15, 30, 320, 335 -> 166, 178,
  // 422, 434; y 15, 30, 220, 235 -> 242, 230, 70, 58.
  std::vector<std::string> esperadas = cabecalhoSecao;
  for (const char* l : {"linha 153 255 447 255", "linha 447 255 447 45",
                        "linha 447 45 153 45",   "linha 153 45 153 255",
                        "linha 166 230 178 242", "linha 178 242 422 242",
                        "linha 422 242 434 230", "linha 434 230 434 70",
                        "linha 434 70 422 58",   "linha 422 58 178 58",
                        "linha 178 58 166 70",   "linha 166 70 166 230",
                        "caneta 2 0,128,128",    "texto 265 257 10 normal 0,128,128       3,50 m",
                        "linha 153 271 447 271", "linha 153 266 153 276",
                        "linha 447 266 447 276", "texto 453 144 10 normal 0,128,128       2,50 m",
                        "linha 467 255 467 45",  "linha 462 255 472 255",
                        "linha 462 45 472 45"})
    esperadas.push_back(l);
  EXPECT_EQ(s.linhas(), esperadas);
}

TEST(PainelSecao, VariavelContornoComMisulasDesiguais) {
  const TModeloEF m = malhaDe(teste::projetoVariavel());
  TSuperficieGravacao s(460, 400);
  tracarSecao(s, m, ajusteDaSecao(m, 460, 400), paleta(TCores{}));
  const std::vector<TPrimitiva> contorno = teste::linhasCor(s, rgb(255, 0, 0));
  // Inner points: (15,40) (45,25) (185,25) (215,40) (215,165) (195,175) (35,175) (15,165).
  EXPECT_EQ(teste::descricoes(contorno),
            (std::vector<std::string>{
                "linha 69 336 391 336", "linha 391 336 391 63", "linha 391 63 69 63",
                "linha 69 63 69 336", "linha 90 280 132 301", "linha 132 301 328 301",
                "linha 328 301 370 280", "linha 370 280 370 105", "linha 370 105 342 91",
                "linha 342 91 118 91", "linha 118 91 90 105", "linha 90 105 90 280"}));
  const auto textos = teste::descricoes(comCor(s, TTipoPrimitiva::texto, rgb(0, 128, 128)));
  EXPECT_EQ(textos, (std::vector<std::string>{"texto 195 338 10 normal 0,128,128       2,30 m",
                                              "texto 397 194 10 normal 0,128,128       1,95 m"}));
}

// The typical mesh: 19 + 14 + 19 + 14 = 66 nodes, noInfDir 20, noSupDir 34,
// noSupEsq 53; node 1 at (7,5; 7,5) cm -> (159, 249) px, the right corners at
// x 342,5 -> 441 px, the top at y 242,5 -> 51 px.
class PainelMalhaTipica : public ::testing::Test {
 protected:
  void SetUp() override {
    m = malhaDe(teste::projetoTipico());
    tracarMalha(s, m, ajusteDaSecao(m, 600, 300), 20, paleta(TCores{}));
  }
  TModeloEF m;
  TSuperficieGravacao s{600, 300};
};

TEST_F(PainelMalhaTipica, TituloNotaSombraNosEElementos) {
  ASSERT_EQ(m.nNos, 66);
  ASSERT_EQ(m.noInfDir, 20);
  ASSERT_EQ(m.noSupDir, 34);
  ASSERT_EQ(m.noSupEsq, 53);
  const std::vector<std::string> l = s.linhas();
  EXPECT_EQ(l[1], "texto 2 2 15 negrito 1,1,1 Elementos Finitos");
  EXPECT_EQ(l[2], "texto 2 287 15 normal 1,1,1 OBS: Maior comprimento = 20,00 cm");
  EXPECT_EQ(l[3], "caneta 1 192,192,192");
  EXPECT_EQ(teste::linhasCor(s, rgb(192, 192, 192)).size(), 12u);
  const auto nos = comCor(s, TTipoPrimitiva::circulo, rgb(0, 0, 128));
  const auto elementos = teste::linhasCor(s, rgb(0, 0, 128));
  ASSERT_EQ(nos.size(), 66u);
  ASSERT_EQ(elementos.size(), 66u);
  EXPECT_EQ(descrever(nos[0]), "circulo 157 247 161 251");
  EXPECT_EQ(nos[0].larguraCaneta, 2);
  EXPECT_EQ(elementos.back().b, (TPontoPx{159, 249}));  // the ring closes on node 1
}

TEST_F(PainelMalhaTipica, UmaMolaEmCadaNoDaLajeInferiorCantosInclusive) {
  const auto molas = teste::linhasCor(s, rgb(0, 255, 0));
  ASSERT_EQ(molas.size(), 20u * 8);
  const std::vector<std::string> primeira = {"linha 159 251 159 254", "linha 159 254 154 257",
                                             "linha 154 257 164 260", "linha 164 260 154 263",
                                             "linha 154 263 164 266", "linha 164 266 159 269",
                                             "linha 159 269 159 272", "linha 154 272 164 272"};
  EXPECT_EQ(teste::descricoes({molas.begin(), molas.begin() + 8}), primeira);
  EXPECT_EQ(molas[19 * 8].a, (TPontoPx{441, 251}));  // the spring of noInfDir
  EXPECT_EQ(molas[0].larguraCaneta, 1);
}

TEST_F(PainelMalhaTipica, TerraEAguaNasParedesSetasNaLajeSuperior) {
  const auto solo = teste::linhasCor(s, rgb(128, 128, 0));
  const auto agua = teste::linhasCor(s, rgb(0, 255, 255));
  const auto aguaCirculos = comCor(s, TTipoPrimitiva::circulo, rgb(0, 255, 255));
  const auto cargas = teste::linhasCor(s, rgb(255, 0, 255));
  // 15 wall nodes each side: outline + a stroke and a bar per node.
  ASSERT_EQ(solo.size(), 2u * (1 + 2 * 15));
  ASSERT_EQ(agua.size(), 2u * (1 + 15));
  ASSERT_EQ(aguaCirculos.size(), 2u * 15);
  ASSERT_EQ(cargas.size(), 20u * 3);  // nodes 34..53
  // Right wall: earth reaches 60 px beyond the node at the bottom, 10 at the top.
  EXPECT_EQ(descrever(solo[0]), "linha 501 249 451 51");
  EXPECT_EQ(descrever(solo[1]), "linha 446 249 501 249");
  EXPECT_EQ(descrever(solo[2]), "linha 446 244 446 254");
  EXPECT_EQ(descrever(solo[29]), "linha 446 51 451 51");
  // Left wall, from noSupEsq (f = 0) down to node 1 (f = 1).
  EXPECT_EQ(descrever(solo[31]), "linha 99 249 149 51");
  EXPECT_EQ(descrever(solo[32]), "linha 154 51 149 51");
  EXPECT_EQ(descrever(solo.back()), "linha 154 244 154 254");
  EXPECT_EQ(descrever(solo[solo.size() - 2]), "linha 154 249 99 249");
  // Water: 30 and 10 px inside the wall line.
  EXPECT_EQ(descrever(agua[0]), "linha 411 249 431 51");
  EXPECT_EQ(descrever(agua[1]), "linha 431 249 411 249");
  EXPECT_EQ(descrever(aguaCirculos[0]), "circulo 431 246 438 252");
  EXPECT_EQ(descrever(agua[16]), "linha 189 249 169 51");
  EXPECT_EQ(descrever(aguaCirculos.back()), "circulo 162 246 169 252");
  EXPECT_EQ(descrever(agua.back()), "linha 169 249 189 249");
  // The arrow over the top-right corner.
  EXPECT_EQ(teste::descricoes({cargas.begin(), cargas.begin() + 3}),
            (std::vector<std::string>{"linha 441 26 441 46", "linha 441 46 438 37",
                                      "linha 441 46 444 37"}));
  // Right-wall strokes grow linearly with depth: 10 + nearest(50·f).
  for (int k = m.noInfDir, i = 1; k <= m.noSupDir; ++k, i += 2) {
    const double f = (solo[static_cast<size_t>(i)].a.y - 51) / (249.0 - 51);
    EXPECT_EQ(solo[static_cast<size_t>(i)].b.x, 441 + 10 + maisProximo(50 * f)) << k;
  }
}

TEST(PainelMalha, VariavelTemMolasEmTodosOsNosDaLajeInferior) {
  const TModeloEF m = malhaDe(teste::projetoVariavel());
  TSuperficieGravacao secao(460, 400), malha(460, 400);
  const TProjeto p = teste::projetoVariavel();
  tracarSecaoEMalha(secao, malha, p, m, TCores{});
  // Bottom slab: 37,5 + 140 + 37,5 cm -> 2 + 7 + 2 = 11 elements, 12 nodes.
  ASSERT_EQ(m.noInfDir, 12);
  EXPECT_EQ(teste::linhasCor(malha, rgb(0, 255, 0)).size(), 12u * 8);
  EXPECT_EQ(comCor(malha, TTipoPrimitiva::circulo, rgb(0, 0, 128)).size(),
            static_cast<size_t>(m.nNos));
  // Node 1 at (7,5; 12,5) cm -> (79,5 -> 80; 318,5 -> 318) px.
  EXPECT_EQ(teste::linhasCor(malha, rgb(0, 255, 0))[0].a, (TPontoPx{80, 320}));
}

}  // namespace
}  // namespace galeria
