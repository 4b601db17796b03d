// The cost dialog on the typical run: the quantities of the chosen
// reinforcement, the checks of the four boxes in their order with message
// and focus, the prices kept by "Voltar" and put back by "Cancela".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/documento_calculado.h"
#include "forms/form_custo.h"
#include "forms/form_resultados.h"
#include "project/numeros.h"

namespace galeria {
namespace {

using teste::documentoCalculadoValido;

void esperarMesmosTextos(const TResultadoCusto& a, const TResultadoCusto& b) {
  EXPECT_EQ(a.consumoConcreto, b.consumoConcreto);
  EXPECT_EQ(a.consumoAco, b.consumoAco);
  EXPECT_EQ(a.taxa, b.taxa);
  EXPECT_EQ(a.custo, b.custo);
}

TEST(Custo, AbrirCalculaComOsPrecosDaConfiguracao) {
  TDocumento d = documentoCalculadoValido();
  const TFormCusto f = TFormCusto::abrir(d);
  EXPECT_EQ(f.caixas(), (TPrecosCusto{"5,00", "4,00", "170,00", "1,00"}));
  EXPECT_EQ(f.titulo(), "Comprimento da Galeria = 1,00 m");
  EXPECT_EQ(f.avisoAbertura(), std::nullopt);

  const TResultadoCusto& r = f.resultado();
  ASSERT_TRUE(r.valido);
  // Outer width 350 cm; slabs and walls 15 cm, clear height 220 cm; four
  // haunch triangles of 15 × 15 cm; a piece of 1 m.
  const double area = 350.0 * 15 + 2 * 220.0 * 15 + 350.0 * 15 + 15.0 * 15 + 15.0 * 15;
  EXPECT_NEAR(r.volumeConcreto, area * 100.0 / 1e6, 1e-12);
  EXPECT_GT(r.pesoTelas, 0.0);
  EXPECT_GT(r.pesoBarras, 0.0);
  const double aco = r.pesoTelas + r.pesoBarras;
  EXPECT_EQ(r.consumoConcreto, formatar2(r.volumeConcreto) + " m³");
  EXPECT_EQ(r.consumoAco, formatar2(aco) + " Kg");
  EXPECT_EQ(r.taxa, formatar2(aco / r.volumeConcreto) + " Kg/m³");
  EXPECT_EQ(r.custo,
            formatar2(5.0 * r.pesoTelas + 4.0 * r.pesoBarras + 170.0 * r.volumeConcreto) + " UM");

  // The same numbers as the document gives the report.
  const TResultadoCusto doc = d.custo({5.0, 4.0, 170.0, 1.0});
  EXPECT_EQ(r.pesoTelas, doc.pesoTelas);
  EXPECT_EQ(r.pesoBarras, doc.pesoBarras);
  esperarMesmosTextos(r, doc);
}

// The quantities are those of the reinforcement chosen in the results dialog.
TEST(Custo, QuantidadesDaEscolhaDoResultado) {
  TDocumento d = documentoCalculadoValido();
  const double antes = TFormCusto::abrir(d).resultado().pesoBarras;
  TProgressoSilencioso mudo;
  TFormResultados resultados = TFormResultados::abrir(d, mudo);
  ASSERT_TRUE(resultados.escolherBarras(TComboBarras::ECI, 2));  // 7 d12,5 for 16 d8,0
  resultados.confirmar();
  const TFormCusto f = TFormCusto::abrir(d);
  EXPECT_GT(f.resultado().pesoBarras, antes);
  EXPECT_EQ(f.resultado().pesoBarras, d.custo({5.0, 4.0, 170.0, 1.0}).pesoBarras);
}

// ---- the checks in their order ----

struct CasoAviso {
  const char* nome;
  TPrecosCusto caixas;
  const char* mensagem;
  int foco;
};

void PrintTo(const CasoAviso& c, std::ostream* os) { *os << c.nome; }

class AvisosCusto : public ::testing::TestWithParam<CasoAviso> {};

// "Calcular" and "Voltar" refuse alike: the warning names the first failing
// box, the boxes stay as typed, the results and the configuration unchanged.
TEST_P(AvisosCusto, PrimeiraFalhaComSeuFoco) {
  const CasoAviso& c = GetParam();
  TDocumento d = documentoCalculadoValido();
  TFormCusto f = TFormCusto::abrir(d);
  const TResultadoCusto antes = f.resultado();
  f.caixas() = c.caixas;

  const std::optional<TAviso> calculo = f.calcular();
  ASSERT_TRUE(calculo.has_value());
  EXPECT_EQ(*calculo, (TAviso{{c.mensagem}, c.foco}));
  EXPECT_EQ(f.caixas(), c.caixas);
  esperarMesmosTextos(f.resultado(), antes);

  EXPECT_EQ(f.confirmar(), calculo) << "the dialog stays open";
  EXPECT_EQ(f.caixas(), c.caixas);
  EXPECT_EQ(d.configuracao().precos, TPrecosCusto{});
  EXPECT_EQ(d.precos(), (TValoresPrecos{5.0, 4.0, 170.0, 1.0}));
}

// Each case also breaks every later box, so that only the order picks the message.
INSTANTIATE_TEST_SUITE_P(
    Custo, AvisosCusto,
    ::testing::Values(
        CasoAviso{
            "ca60Vazio", {"", "", "", ""}, "Entre com um valor para o preço do aço CA 60.", 1},
        CasoAviso{
            "ca50Vazio", {"0", "", "", ""}, "Entre com um valor para o preço do aço CA 50.", 2},
        CasoAviso{
            "concretoVazio", {"0", "0", "", ""}, "Entre com um valor para o preço do concreto.", 3},
        CasoAviso{"pecasVazio",
                  {"0", "0", "0", ""},
                  "Entre com um valor para a quantidades de peças.",
                  4},
        CasoAviso{
            "ca60Zero", {"0", "0", "0", "0"}, "O preço do aço CA 60 deverá ser maior que zero.", 1},
        CasoAviso{"ca50Zero",
                  {"5,00", "0,00", "0", "0"},
                  "O preço do aço CA 50 deverá ser maior que zero.",
                  2},
        CasoAviso{"concretoZero",
                  {"5,00", "4,00", ",", "0"},
                  "O preço do concreto deverá ser maior que zero.",
                  3},
        CasoAviso{"pecasZero",
                  {"5,00", "4,00", "170,00", "0"},
                  "O número de unidades deverá ser maior que zero.",
                  4}),
    [](const auto& info) { return std::string(info.param.nome); });

// ---- accepted boxes ----

TEST(Custo, CalcularReescreveAsCaixasEMultiplicaPelasPecas) {
  TDocumento d = documentoCalculadoValido();
  TFormCusto f = TFormCusto::abrir(d);
  const TResultadoCusto uma = f.resultado();
  f.caixas() = {"5", "4.0", "170", "2,5"};
  EXPECT_EQ(f.calcular(), std::nullopt);
  EXPECT_EQ(f.caixas(), (TPrecosCusto{"5,00", "4,00", "170,00", "2,50"}));
  const TResultadoCusto& r = f.resultado();
  EXPECT_EQ(r.consumoConcreto, formatar2(2.5 * uma.volumeConcreto) + " m³");
  EXPECT_EQ(r.consumoAco, formatar2(2.5 * (uma.pesoTelas + uma.pesoBarras)) + " Kg");
  EXPECT_EQ(r.taxa, uma.taxa) << "the rate does not depend on the number of pieces";
  EXPECT_NEAR(r.custoTotal, 2.5 * uma.custoTotal, 1e-9 * uma.custoTotal);
  EXPECT_EQ(d.configuracao().precos, TPrecosCusto{}) << "only \"Voltar\" keeps the prices";
}

// "Voltar" keeps the prices in the configuration (written to Fabricante.ini
// at exit) and leaves the results as the last "Calcular" left them.
TEST(Custo, VoltarGuardaOsPrecosSemRecalcular) {
  TDocumento d = documentoCalculadoValido();
  TFormCusto f = TFormCusto::abrir(d);
  const TResultadoCusto antes = f.resultado();
  f.caixas() = {"6.5", "4", "180", "3"};
  EXPECT_EQ(f.confirmar(), std::nullopt);
  const TPrecosCusto esperado{"6,50", "4,00", "180,00", "3,00"};
  EXPECT_EQ(f.caixas(), esperado);
  EXPECT_EQ(d.configuracao().precos, esperado);
  EXPECT_EQ(d.precos(), (TValoresPrecos{6.5, 4.0, 180.0, 3.0}));
  esperarMesmosTextos(f.resultado(), antes);

  const TFormCusto reaberto = TFormCusto::abrir(d);
  EXPECT_EQ(reaberto.caixas(), esperado);
  esperarMesmosTextos(reaberto.resultado(), d.custo({6.5, 4.0, 180.0, 3.0}));
}

TEST(Custo, CancelaDevolveAsCaixasEMantemOUltimoCalculo) {
  TDocumento d = documentoCalculadoValido();
  TFormCusto f = TFormCusto::abrir(d);
  const TPrecosCusto abertura = f.caixas();
  f.caixas().precoConcreto = "200";
  ASSERT_EQ(f.calcular(), std::nullopt);
  const TResultadoCusto calculado = f.resultado();
  f.cancelar();
  EXPECT_EQ(f.caixas(), abertura);
  esperarMesmosTextos(f.resultado(), calculado);
  EXPECT_EQ(f.resultado().custo, d.custo({5.0, 4.0, 200.0, 1.0}).custo);
  EXPECT_EQ(d.configuracao().precos, abertura);
}

// A price line that no box accepts: opening shows the warning at once, with
// the focus in that box, and no results.
TEST(Custo, AbrirComPrecoVazioAvisa) {
  TDocumento d = documentoCalculadoValido();
  d.configuracao().precos.quantidadePecas = "";
  const TFormCusto f = TFormCusto::abrir(d);
  EXPECT_EQ(f.avisoAbertura(), (TAviso{{"Entre com um valor para a quantidades de peças."}, 4}));
  EXPECT_FALSE(f.resultado().valido);
  EXPECT_EQ(f.resultado().custo, "");
  EXPECT_EQ(f.titulo(), "Comprimento da Galeria = 1,00 m");
}

TEST(Custo, TituloComOComprimentoDaPeca) {
  TDocumento d = documentoCalculadoValido({{"Geometria.comprimento", "2"}});
  const TFormCusto f = TFormCusto::abrir(d);
  EXPECT_EQ(f.titulo(), "Comprimento da Galeria = 2,00 m");
  EXPECT_NEAR(f.resultado().volumeConcreto, 2.0 * 1.755, 1e-12);
}

}  // namespace
}  // namespace galeria
