// Whatever the model and results hold, every picture draws without handing a
// non-finite or absurd coordinate to the surface; a scale that would divide
// by zero (nothing moves, every force zero, members of no length) draws the
// members without curves.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "desenho_teste.h"
#include "drawing/graficos.h"
#include "drawing/secao.h"

namespace galeria {
namespace {

using teste::rgb;

// Quiet NaN and infinity, written into the model and envelope by the cases below.
const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// tipico uses the typical session's results, anel a 100 cm ring of three elements per side,
// anelSemTamanho the same ring of side 0 so every node sits at the origin, and vazio a default
// model.
enum class TBase { tipico, anel, anelSemTamanho, vazio };

struct TCasoDegenerado {
  const char* nome;
  TBase base;
  // May be null; otherwise it spoils the model or envelope after the base is built.
  std::function<void(TModeloEF&, TEnvoltoria&)> preparar;
  bool semCurvas;  // every chart draws its members (or frame) only
  // Size of the section, mesh and chart surfaces; the last two cases use 0 × 0 and −50 × −10.
  int largura = 600, altura = 300;
};

// Writes v into every entry of the seven case matrices, every row and every column.
void preencherCasos(TModeloEF& m, double v) {
  for (Mreal* mm : {&m.deslocamento, &m.normalIni, &m.normalFim, &m.cortanteIni, &m.cortanteFim,
                    &m.momentoIni, &m.momentoFim})
    for (Vreal& l : *mm)
      for (double& x : l) x = v;
}

// Every picture of the program on recording surfaces.
struct TTodasAsFiguras {
  TSuperficieGravacao secao, malha, grafico, icamento;
  // Held by pointer so the surfaces handed out by paineis() keep their addresses as the vector
  // grows, and so the lifting panels' subclass fits in the same list.
  std::vector<std::unique_ptr<teste::TPaineisGravacao>> paineis;

  // Draws every picture once: section and mesh, five charts sharing the one chart surface, then
  // four lifting charts sharing the lifting surface. Entries 0 to 4 of paineis are the charts and
  // 5 to 8 the lifting charts.
  TTodasAsFiguras(const TModeloEF& m, const TEnvoltoria& env, int W, int H)
      : secao(W, H), malha(W, H), grafico(W, H), icamento(279, 143) {
    // The section always comes from the typical project, whatever model m holds.
    tracarSecaoEMalha(secao, malha, teste::projetoTipico(), m, TCores{});
    for (TGrafico g : {TGrafico::deslocamentos, TGrafico::normal, TGrafico::cortante,
                       TGrafico::momento, TGrafico::envoltoria}) {
      paineis.push_back(std::make_unique<teste::TPaineisGravacao>());
      desenharGrafico(g, {grafico, paineis.back()->paineis()}, {m, env, TCores{}});
    }
    for (TGraficoIcamento g : {TGraficoIcamento::deslocamentos, TGraficoIcamento::normal,
                               TGraficoIcamento::cortante, TGraficoIcamento::momento}) {
      paineis.push_back(std::make_unique<teste::TPaineisIcamento>());
      desenharIcamento(g, {icamento, paineis.back()->paineis()}, m, TCores{});
    }
  }
  // The four main surfaces, then each panel set's surfaces for every member in membros.
  std::vector<const TSuperficieGravacao*> todas() {
    std::vector<const TSuperficieGravacao*> v = {&secao, &malha, &grafico, &icamento};
    for (auto& p : paineis)
      for (TMembro membro : membros) v.push_back(&(*p)[membro]);
    return v;
  }
};

void PrintTo(const TCasoDegenerado& c, std::ostream* os) { *os << c.nome; }

class Degenerados : public ::testing::TestWithParam<TCasoDegenerado> {};

TEST_P(Degenerados, DesenhaSemCoordenadaNaoFinita) {
  const TCasoDegenerado& c = GetParam();
  TModeloEF m;
  TEnvoltoria env;
  switch (c.base) {
    case TBase::tipico:
      m = teste::sessaoTipica().analise.modelo;
      env = teste::sessaoTipica().analise.envoltoria;
      break;
    case TBase::anel:
      m = teste::anelQuadrado(100, 3);
      // The ring's case matrices are all zero, so the envelope is built from zeros too.
      calcularEnvoltoria(m, env);
      break;
    case TBase::anelSemTamanho:
      m = teste::anelQuadrado(0, 3);
      calcularEnvoltoria(m, env);
      break;
    case TBase::vazio:
      break;
  }
  if (c.preparar) c.preparar(m, env);
  TTodasAsFiguras f(m, env, c.largura, c.altura);
  // Finiteness and the 1e6 bound are checked on every case, with or without curves.
  for (const TSuperficieGravacao* s : f.todas()) EXPECT_TRUE(teste::coordenadasFinitas(*s));
  // Cases that still have real curves stop here; only the semCurvas cases check that no curve
  // colour appears.
  if (!c.semCurvas) return;
  const TPaleta cores = paleta(TCores{});
  for (const TSuperficieGravacao* s : f.todas())
    for (TCorRGB curva :
         {cores.vmaxHmin, cores.vminHmax, cores.vmaxHmax, cores.hmenor, cores.envoltoria})
      EXPECT_TRUE(teste::linhasCor(*s, curva).empty());
  // The members (or the frame) are still drawn.
  if (m.nNos > 0) {
    // For the three-per-side rings nNos is 12, so 12 element circles are expected on the shared
    // chart surface.
    EXPECT_EQ(teste::comCor(f.grafico, TTipoPrimitiva::circulo, cores.elementos).size(),
              static_cast<size_t>(m.nNos));
    for (size_t i = 0; i < f.paineis.size(); ++i) {
      if (i == 0 || i == 5) continue;  // the displacement charts leave the panels alone
      for (TMembro membro : membros)
        EXPECT_FALSE(
            teste::comCor((*f.paineis[i])[membro], TTipoPrimitiva::circulo, cores.elementos)
                .empty());
    }
  }
}

// Each case spoils one thing; semCurvas is true only where a scale would divide by zero or every
// value is unusable.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Degenerados,
    ::testing::Values(
        TCasoDegenerado{"ResultadosTodosZero", TBase::anel, nullptr, true},
        TCasoDegenerado{"ModeloVazio", TBase::vazio, nullptr, true},
        TCasoDegenerado{"MembrosSemComprimento", TBase::anelSemTamanho,
                        [](TModeloEF& m, TEnvoltoria& e) {
                          // Forces are filled with 5 and the envelope built from them, then rows 1
                          // to 3·nNos of columns 1 to 10 of the displacements are zeroed, leaving
                          // forces on members of zero length.
                          preencherCasos(m, 5);
                          calcularEnvoltoria(m, e);
                          for (int g = 1; g <= 3 * m.nNos; ++g)
                            for (int c = 1; c <= 10; ++c) m.deslocamento[g][c] = 0;
                        },
                        true},
        TCasoDegenerado{"ValoresMinusculos", TBase::anel,
                        [](TModeloEF& m, TEnvoltoria&) { preencherCasos(m, 1e-320); }, true},
        TCasoDegenerado{"ValoresInfinitos", TBase::anel,
                        [](TModeloEF& m, TEnvoltoria&) { preencherCasos(m, inf); }, true},
        TCasoDegenerado{"ValoresNaN", TBase::anel,
                        [](TModeloEF& m, TEnvoltoria& e) {
                          preencherCasos(m, nan);
                          e.momentoEnvMax.assign(e.momentoEnvMax.size(), nan);
                          e.momentoEnvMin.assign(e.momentoEnvMin.size(), nan);
                        },
                        true},
        TCasoDegenerado{"UmMomentoNaNUmDeslocamentoInfinito", TBase::tipico,
                        [](TModeloEF& m, TEnvoltoria& e) {
                          // Single bad entries in otherwise real results: the rest of the curves
                          // must still draw.
                          m.momentoIni[5][1] = nan;
                          m.momentoFim[9][2] = -inf;
                          m.deslocamento[7][3] = inf;
                          m.deslocamento[7][4] = nan;
                          e.momentoEnvMax[3] = inf;
                        },
                        false},
        TCasoDegenerado{"ValoresEnormes", TBase::tipico,
                        [](TModeloEF& m, TEnvoltoria& e) {
                          m.momentoIni[2][1] = 1e300;
                          m.momentoFim[2][1] = -1e300;
                          m.deslocamento[4][2] = -1e308;
                          m.normalFim[3][4] = 1e308;
                          e.momentoEnvMin[2] = -1e300;
                        },
                        false},
        TCasoDegenerado{"CoordenadaDeNoNaN", TBase::tipico,
                        [](TModeloEF& m, TEnvoltoria&) {
                          m.xNo[3] = nan;
                          m.yNo[m.noSupDir] = inf;
                          m.pontosDesenho[2].x = nan;
                        },
                        false},
        TCasoDegenerado{"CantosForaDoAnel", TBase::tipico,
                        [](TModeloEF& m, TEnvoltoria&) {
                          // Corner and lifting node indices far outside 1..nNos, zero and negative
                          // included.
                          m.noInfDir = 100000;
                          m.noSupDir = -3;
                          m.noIcamentoDir = 0;
                          m.noIcamentoEsq = 1 << 30;
                        },
                        false},
        TCasoDegenerado{"EnvoltoriaEMatrizesVazias", TBase::tipico,
                        [](TModeloEF& m, TEnvoltoria& e) {
                          // An empty envelope with one NaN written into it, a missing matrix and a
                          // shortened one.
                          e = TEnvoltoria{};
                          e.momentoEnvMaxLado[1] = nan;
                          m.momentoFim.clear();
                          m.deslocamento.resize(5);
                        },
                        false},
        TCasoDegenerado{"SuperficiesSemTamanho", TBase::tipico, nullptr, false, 0, 0},
        TCasoDegenerado{"SuperficiesNegativas", TBase::tipico, nullptr, false, -50, -10}),
    [](const ::testing::TestParamInfo<TCasoDegenerado>& i) { return std::string(i.param.nome); });

// A lifting chart with nothing moving still shows where the piece hangs.
TEST(Degenerados, IcamentoSemDeslocamentoTemSetasNosNos) {
  // Sixteen nodes; the lifting nodes 10 and 12 lie on the ring and nothing moves.
  TModeloEF m = teste::anelQuadrado(100, 4);
  m.noIcamentoDir = 10;
  m.noIcamentoEsq = 12;
  TSuperficieGravacao s(279, 143);
  icamentoDeslocamentos(s, m, TCores{});
  // The arrows are drawn in dark red, six lines in all.
  const auto setas = teste::linhasCor(s, rgb(128, 0, 0));
  ASSERT_EQ(setas.size(), 6u);
  const auto nos = teste::comCor(s, TTipoPrimitiva::circulo, rgb(0, 0, 128));
  // The first arrow starts 2 px right of and below the tenth node circle, which is node 10 when
  // circles come in node order.
  EXPECT_EQ(setas[0].a.x, nos[9].a.x + 2);
  EXPECT_EQ(setas[0].a.y, nos[9].a.y + 2);
}

}  // namespace
}  // namespace galeria
