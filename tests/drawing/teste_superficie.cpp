// The recording surface, the guard in front of every surface, whole-pixel
// rounding, the colour table in surface colours and fixed-width numbers.
#include <gtest/gtest.h>

#include <limits>

#include "desenho_teste.h"
#include "drawing/tracado.h"

namespace galeria {
namespace {

using teste::rgb;

// The recording surface writes one text line per call and keeps the pen of the last caneta call.
// That is why the circle at index 3 carries the red set before it, and the line at index 2 carries
// width 2. Coordinates are recorded as given: 30.5 keeps its decimal point and is not rounded to a
// whole pixel. Fill and pen calls also take a line of their own, so the first primitive drawn is
// the third line.
TEST(Superficie, GravacaoDescreveUmaLinhaPorPrimitivaComACanetaEmVigor) {
  TSuperficieGravacao s(200, 100);
  s.preencher(rgb(254, 254, 254));
  s.caneta(2, rgb(255, 0, 0));
  s.linha({1, 2}, {30.5, 4});
  s.circulo({8, 18}, {12, 22});
  s.texto({2, 87}, "OBS: Cota externa", {15, TEstiloFonte::normal, rgb(1, 1, 1)});
  s.texto({2, 2}, "Seção Transversal", {15, TEstiloFonte::negrito, rgb(1, 1, 1)});
  const std::vector<std::string> esperadas = {"preencher 254,254,254",
                                              "caneta 2 255,0,0",
                                              "linha 1 2 30.5 4",
                                              "circulo 8 18 12 22",
                                              "texto 2 87 15 normal 1,1,1 OBS: Cota externa",
                                              "texto 2 2 15 negrito 1,1,1 Seção Transversal"};
  EXPECT_EQ(s.linhas(), esperadas);
  EXPECT_EQ(s.primitivas()[2].larguraCaneta, 2);
  EXPECT_EQ(s.primitivas()[3].cor, rgb(255, 0, 0));
  EXPECT_EQ(s.largura(), 200);
  EXPECT_EQ(s.altura(), 100);
}

// TTracado checks each call before it reaches the surface and counts what it drops. The five drops
// are the NaN line, the −∞ line, the 2e6 line, the NaN circle and the ∞ text. The call with radius
// 2 at (5,5) is recorded as the box 3 3 7 7. Text with a default style comes out as size 10,
// normal weight, colour 0,0,0.
TEST(Superficie, GuardaDeixaDeForaCoordenadasNaoFinitasOuAbsurdas) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  TSuperficieGravacao s(100, 100);
  TTracado t(s);
  t.linha(0, 0, 10, 10);
  t.linha(nan, 0, 10, 10);
  t.linha(0, 0, 10, -inf);
  // The value is finite but is still left out, so the guard rejects large coordinates as well as
  // non-finite ones.
  t.linha(0, 0, 2e6, 0);
  t.circulo({nan, 1}, 2);
  t.circulo({5, 5}, 2);
  t.texto({inf, 0}, "x", {});
  t.texto({0, 0}, "y", {});
  EXPECT_EQ(t.omitidas(), 5);
  EXPECT_EQ(s.linhas(), (std::vector<std::string>{"linha 0 0 10 10", "circulo 3 3 7 7",
                                                  "texto 0 0 10 normal 0,0,0 y"}));
}

// esperado is a double so it compares directly with maisProximo's result. PrintTo makes a failing
// case show only its x.
struct TCasoArredondamento {
  double x, esperado;
};
void PrintTo(const TCasoArredondamento& c, std::ostream* os) { *os << c.x; }

class MaisProximo : public ::testing::TestWithParam<TCasoArredondamento> {};

// Exact halves go to the even neighbour: 0,5 → 0, 2,5 → 2, −2,5 → −2, −3,5 → −4. Values just off a
// half, such as 1,4999 and 2,5001, go to the nearer integer.
TEST_P(MaisProximo, MetadesVaoParaOPar) {
  EXPECT_EQ(maisProximo(GetParam().x), GetParam().esperado) << GetParam().x;
}
INSTANTIATE_TEST_SUITE_P(
    Tabela, MaisProximo,
    ::testing::Values(TCasoArredondamento{0.5, 0}, TCasoArredondamento{1.5, 2},
                      TCasoArredondamento{2.5, 2}, TCasoArredondamento{3.5, 4},
                      TCasoArredondamento{-2.5, -2}, TCasoArredondamento{-3.5, -4},
                      TCasoArredondamento{1.4999, 1}, TCasoArredondamento{2.5001, 3},
                      TCasoArredondamento{-0.7, -1}, TCasoArredondamento{31.7014, 32}));

// A default TCores must give these colours, including the three load cases at indices 1 to 3.
TEST(Paleta, PadroesDaTabelaEUmaCorDeSistemaVoltaAoPadraoDoSeuLugar) {
  TCores cores;
  const TPaleta p = paleta(cores);
  EXPECT_EQ(p.fundo, rgb(254, 254, 254));
  EXPECT_EQ(p.secao, rgb(255, 0, 0));
  EXPECT_EQ(p.cotas, rgb(0, 128, 128));
  EXPECT_EQ(p.elementos, rgb(0, 0, 128));
  EXPECT_EQ(p.apoio, rgb(0, 255, 0));
  EXPECT_EQ(p.carga, rgb(255, 0, 255));
  EXPECT_EQ(p.texto, rgb(1, 1, 1));
  EXPECT_EQ(p.sombra, rgb(192, 192, 192));
  EXPECT_EQ(p.solo, rgb(128, 128, 0));
  EXPECT_EQ(p.agua, rgb(0, 255, 255));
  EXPECT_EQ(p.carregamento(1), rgb(255, 128, 64));
  EXPECT_EQ(p.carregamento(2), rgb(204, 204, 0));
  EXPECT_EQ(p.carregamento(3), rgb(0, 0, 255));
  EXPECT_EQ(p.hmenor, rgb(128, 0, 0));
  EXPECT_EQ(p.envoltoria, rgb(0, 128, 192));

  // Only the two changed fields are checked afterwards: an RGB value set for solo is carried over
  // unchanged.
  cores.corSolo = corRGB(10, 20, 30);
  // With this value, paleta gives water its default colour back instead of using the value as a
  // colour.
  cores.corAgua = -2147483643;  // a system colour of the old toolkit
  const TPaleta q = paleta(cores);
  EXPECT_EQ(q.solo, rgb(10, 20, 30));
  EXPECT_EQ(q.agua, rgb(0, 255, 255));
}

// The width is a minimum. 20,00 is five characters against a width of 4 and is not cut. Rounding
// goes to two places with a comma, so 12,346 becomes "     12,35", padded on the left to 10.
TEST(FormatoFixo, LarguraComBrancosAEsquerdaEVirgula) {
  EXPECT_EQ(formatarFixo(3.5, 10, 2), "      3,50");
  EXPECT_EQ(formatarFixo(20, 4, 2), "20,00");
  EXPECT_EQ(formatarFixo(5, 4, 2), "5,00");
  EXPECT_EQ(formatarFixo(12.346, 10, 2), "     12,35");
}

}  // namespace
}  // namespace galeria
