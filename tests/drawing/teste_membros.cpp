// The members in the side panels and the diagrams along them: the common
// mapping, the sign of each quantity on each member, the scale.
#include <gtest/gtest.h>

#include "desenho_teste.h"
#include "drawing/graficos.h"

namespace galeria {
namespace {

using teste::rgb;

// Typical frame: L = 342,5 − 7,5 = 335, Hf = 242,5 − 7,5 = 235 cm. Panels
// 236 × 96 and 96 × 236: a = b = 212,4, k = a/L = 0,63403, ox = 0,
// oy = nearest((212,4 − 149,0)/2) = 32. Slab nodes at x 12..224 px, y 48;
// wall nodes at x 48, y 236 − nearest(11,8 + 32 + k·Δy) = 192..43.
TEST(MapeamentoMembros, TipicoNosPaineisDaJanela) {
  const TModeloEF& m = teste::sessaoTipica().analise.modelo;
  const TMapeamentoMembros mp = mapearMembros(m, 236, 96, 96, 236);
  EXPECT_TRUE(mp.valido);
  EXPECT_NEAR(mp.k, 212.4 / 335, 1e-12);
  EXPECT_EQ(mp.ox, 0);
  EXPECT_EQ(mp.oy, 32);
  EXPECT_EQ(mp.pixel(m, lajeInferior, 1), (TPontoPx{12, 48}));
  EXPECT_EQ(mp.pixel(m, lajeInferior, m.noInfDir), (TPontoPx{224, 48}));
  EXPECT_EQ(mp.pixel(m, paredeDireita, m.noInfDir), (TPontoPx{48, 192}));
  EXPECT_EQ(mp.pixel(m, paredeDireita, m.noSupDir), (TPontoPx{48, 43}));
  EXPECT_EQ(mp.pixel(m, lajeSuperior, m.noSupDir), (TPontoPx{224, 48}));
  EXPECT_EQ(mp.pixel(m, lajeSuperior, m.noSupEsq), (TPontoPx{12, 48}));
  EXPECT_EQ(mp.pixel(m, paredeEsquerda, m.noSupEsq), (TPontoPx{48, 43}));
  EXPECT_EQ(mp.pixel(m, paredeEsquerda, m.noFecho), (TPontoPx{48, 192}));
}

// Lifting panels 126 × 56 and 56 × 126: a = b = 113,4, k = 113,4/335,
// oy = nearest((113,4 − 79,55)/2) = 17.
TEST(MapeamentoMembros, TipicoNosPaineisDoIcamento) {
  const TModeloEF& m = teste::sessaoTipica().analise.modelo;
  const TMapeamentoMembros mp = mapearMembros(m, 126, 56, 56, 126);
  EXPECT_EQ(mp.oy, 17);
  EXPECT_EQ(mp.pixel(m, lajeInferior, 1), (TPontoPx{6, 28}));
  EXPECT_EQ(mp.pixel(m, lajeInferior, m.noInfDir), (TPontoPx{120, 28}));
  EXPECT_EQ(mp.pixel(m, paredeDireita, m.noInfDir), (TPontoPx{28, 103}));
  EXPECT_EQ(mp.pixel(m, paredeDireita, m.noSupDir), (TPontoPx{28, 23}));
}

// Variable frame: L = 222,5 − 7,5 = 215, Hf = 185 − 12,5 = 172,5 cm;
// k = 212,4/215, oy = nearest((212,4 − 170,41)/2) = 21.
TEST(MapeamentoMembros, VariavelLimitadoPelaLargura) {
  const TModeloEF& m = teste::sessaoVariavel().analise.modelo;
  const TMapeamentoMembros mp = mapearMembros(m, 236, 96, 96, 236);
  EXPECT_NEAR(mp.k, 212.4 / 215, 1e-12);
  EXPECT_EQ(mp.oy, 21);
  EXPECT_EQ(mp.pixel(m, lajeInferior, m.noInfDir), (TPontoPx{224, 48}));
  EXPECT_EQ(mp.pixel(m, paredeDireita, m.noInfDir), (TPontoPx{48, 203}));
  EXPECT_EQ(mp.pixel(m, paredeDireita, m.noSupDir), (TPontoPx{48, 33}));
}

TEST(Membros, CadaPainelTemSeuMembroComCirculosLinhasEORetorno) {
  const TSessao& s = teste::sessaoTipica();
  const TModeloEF& m = s.analise.modelo;
  teste::TPaineisGravacao p;
  graficoEsforco(TEsforco::momento, p.paineis(), m, TCores{}, {false, false, false});
  const TCorRGB elementos = rgb(0, 0, 128);
  for (TMembro membro : membros) {
    const TFaixaNos f = nosDoMembro(m, membro);
    const size_t nos = static_cast<size_t>(f.ultimo - f.primeiro + 1);
    EXPECT_EQ(p[membro].primitivas().front().tipo, TTipoPrimitiva::preencher);
    EXPECT_EQ(teste::comCor(p[membro], TTipoPrimitiva::circulo, elementos).size(), nos);
    const auto linhas = teste::linhasCor(p[membro], elementos);
    ASSERT_EQ(linhas.size(), nos);  // nos − 1 elements and the line back
    EXPECT_EQ(linhas.back().a, linhas[nos - 2].b);
    EXPECT_EQ(linhas.back().b, linhas.front().a);
    EXPECT_EQ(linhas.front().larguraCaneta, 2);
    EXPECT_EQ(p[membro].primitivas().size(), 1 + 1 + 2 * nos) << "no curve when none is ticked";
  }
}

// A square ring of 100 cm, one element per member, the same value 100 at
// both ends of every element in arrangement 1: the scale makes it 40 px.
// Nodes at x 12..224 (slabs) and y 224..12 (walls).
struct TCasoSinal {
  TEsforco q;
  int inferior, direita, superior, esquerda;  // +1: ordinate down (slabs) or right (walls)
};

const char* nomeEsforco(TEsforco q) {
  return q == TEsforco::normal ? "normal" : q == TEsforco::cortante ? "cortante" : "momento";
}
void PrintTo(const TCasoSinal& c, std::ostream* os) { *os << nomeEsforco(c.q); }
std::string nomeDoCaso(const ::testing::TestParamInfo<TEsforco>& i) { return nomeEsforco(i.param); }

class SinalDosDiagramas : public ::testing::TestWithParam<TCasoSinal> {};

TEST_P(SinalDosDiagramas, ValorPositivoDeCadaLadoDoMembro) {
  const TCasoSinal c = GetParam();
  TModeloEF m = teste::anelQuadrado(100, 1);
  Mreal& ini = c.q == TEsforco::normal     ? m.normalIni
               : c.q == TEsforco::cortante ? m.cortanteIni
                                           : m.momentoIni;
  Mreal& fim = c.q == TEsforco::normal     ? m.normalFim
               : c.q == TEsforco::cortante ? m.cortanteFim
                                           : m.momentoFim;
  for (int e = 1; e <= 4; ++e) ini[e][1] = fim[e][1] = 100;
  teste::TPaineisGravacao p;
  graficoEsforco(c.q, p.paineis(), m, TCores{}, todosCarregamentos);
  const TCorRGB cor = rgb(255, 128, 64);
  auto linhas = [&](TMembro membro) { return teste::descricoes(teste::linhasCor(p[membro], cor)); };
  const auto h = [](int a, int b, int y) {  // slab from x a to x b at y 48
    const std::string o = std::to_string(48 + 40 * y);
    return std::vector<std::string>{
        "linha " + std::to_string(a) + " " + o + " " + std::to_string(b) + " " + o,
        "linha " + std::to_string(a) + " 48 " + std::to_string(a) + " " + o,
        "linha " + std::to_string(b) + " 48 " + std::to_string(b) + " " + o};
  };
  const auto v = [](int a, int b, int x) {  // wall from y a to y b at x 48
    const std::string o = std::to_string(48 + 40 * x);
    return std::vector<std::string>{
        "linha " + o + " " + std::to_string(a) + " " + o + " " + std::to_string(b),
        "linha 48 " + std::to_string(a) + " " + o + " " + std::to_string(a),
        "linha 48 " + std::to_string(b) + " " + o + " " + std::to_string(b)};
  };
  EXPECT_EQ(linhas(lajeInferior), h(12, 224, c.inferior));
  EXPECT_EQ(linhas(paredeDireita), v(224, 12, c.direita));
  EXPECT_EQ(linhas(lajeSuperior), h(224, 12, c.superior));
  EXPECT_EQ(linhas(paredeEsquerda), v(12, 224, c.esquerda));
}

// A positive moment tensions the outer face and is drawn outside on every
// member; a tension is drawn up and to the left, a positive shear down and to
// the right, on every member.
INSTANTIATE_TEST_SUITE_P(Tabela, SinalDosDiagramas,
                         ::testing::Values(TCasoSinal{TEsforco::momento, +1, +1, -1, -1},
                                           TCasoSinal{TEsforco::normal, -1, -1, -1, -1},
                                           TCasoSinal{TEsforco::cortante, +1, +1, +1, +1}));

TMembro membroDoElemento(const TModeloEF& m, int e) {
  return e < m.noInfDir   ? lajeInferior
         : e < m.noSupDir ? paredeDireita
         : e < m.noSupEsq ? lajeSuperior
                          : paredeEsquerda;
}

// On the typical run the corners hog and the slabs sag: the moment at the
// top-right corner is positive (outer face in tension) and is drawn above the
// top slab; at mid-span of the top slab it is negative and drawn below.
TEST(DiagramaMomento, TipicoCantoParaForaMeioDoVaoParaDentro) {
  const TModeloEF& m = teste::sessaoTipica().analise.modelo;
  const int canto = m.noSupDir, meio = m.noSupDir + (m.noSupEsq - m.noSupDir) / 2;
  ASSERT_GT(m.momentoIni[canto][1], 0);
  ASSERT_LT(m.momentoIni[meio][1], 0);
  teste::TPaineisGravacao p;
  graficoEsforco(TEsforco::momento, p.paineis(), m, TCores{}, {true, false, false});
  const TMapeamentoMembros mp = mapearMembros(m, 236, 96, 96, 236);
  const auto linhas = teste::linhasCor(p.superior, rgb(255, 128, 64));
  const auto ordenada = [&](int no) {
    const TPontoPx q = mp.pixel(m, lajeSuperior, no);
    for (const TPrimitiva& l : linhas)
      if (l.a == q && l.b.x == q.x) return l.b.y - q.y;
    return 0.0;
  };
  EXPECT_LT(ordenada(canto), 0);
  EXPECT_GT(ordenada(meio), 0);
}

// The largest start value of the three arrangements is drawn 40 px long, on
// its outer or inner side as its sign says, whichever arrangement it is in.
class EscalaDosEsforcos : public ::testing::TestWithParam<TEsforco> {};

TEST_P(EscalaDosEsforcos, MaiorValorInicialComQuarentaPixels) {
  const TEsforco q = GetParam();
  const TModeloEF& m = teste::sessaoTipica().analise.modelo;
  const Mreal& ini = q == TEsforco::normal     ? m.normalIni
                     : q == TEsforco::cortante ? m.cortanteIni
                                               : m.momentoIni;
  int eMax = 1, cMax = 1;
  for (int c = 1; c <= 3; ++c)
    for (int e = 1; e <= m.nNos; ++e)
      if (std::fabs(ini[e][c]) > std::fabs(ini[eMax][cMax])) eMax = e, cMax = c;
  teste::TPaineisGravacao p;
  graficoEsforco(q, p.paineis(), m, TCores{}, todosCarregamentos);
  const TMembro membro = membroDoElemento(m, eMax);
  // The member's sign: normal −1 on all, shear +1 on all, moment +1, +1, −1, −1.
  const int sinal = q == TEsforco::normal     ? -1
                    : q == TEsforco::cortante ? 1
                    : membro <= paredeDireita ? 1
                                              : -1;
  const TPontoPx no = mapearMembros(m, 236, 96, 96, 236).pixel(m, membro, eMax);
  const double o = 40.0 * (ini[eMax][cMax] > 0 ? 1 : -1) * sinal;
  const TPontoPx ponta = horizontal(membro) ? TPontoPx{no.x, no.y + o} : TPontoPx{no.x + o, no.y};
  const TPaleta cores = paleta(TCores{});
  EXPECT_TRUE(teste::temLinha(teste::linhasCor(p[membro], cores.carregamento(cMax)), no, ponta))
      << "element " << eMax << " case " << cMax;
}

INSTANTIATE_TEST_SUITE_P(Tabela, EscalaDosEsforcos,
                         ::testing::Values(TEsforco::normal, TEsforco::cortante, TEsforco::momento),
                         nomeDoCaso);

TEST(DiagramaMomento, DesmarcarUmCarregamentoTiraSoAsSuasCurvasSemMudarEscala) {
  const TModeloEF& m = teste::sessaoTipica().analise.modelo;
  teste::TPaineisGravacao todos, semDois;
  graficoEsforco(TEsforco::momento, todos.paineis(), m, TCores{}, todosCarregamentos);
  graficoEsforco(TEsforco::momento, semDois.paineis(), m, TCores{}, {true, false, true});
  const TPaleta c = paleta(TCores{});
  for (TMembro membro : membros) {
    const TFaixaNos f = nosDoMembro(m, membro);
    const size_t elementos = static_cast<size_t>(f.ultimo - f.primeiro);
    for (int k = 1; k <= 3; ++k)
      EXPECT_EQ(teste::linhasCor(todos[membro], c.carregamento(k)).size(), 3 * elementos);
    EXPECT_TRUE(teste::linhasCor(semDois[membro], c.carregamento(2)).empty());
    for (int k : {1, 3})
      EXPECT_EQ(teste::descricoes(teste::linhasCor(semDois[membro], c.carregamento(k))),
                teste::descricoes(teste::linhasCor(todos[membro], c.carregamento(k))));
  }
}

}  // namespace
}  // namespace galeria
