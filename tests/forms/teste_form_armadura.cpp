// The "Armadura" dialog: its 21 checks in order (and the upper ends the
// calculation sets), the accepted boxes, the snapshot and the change detection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/form_armadura.h"
#include "forms/verificacao.h"
#include "project/numeros.h"
#include "tabela_verificacoes.h"

namespace galeria {
namespace {

// Numbers the eleven boxes from 1, in the same order as the caixas array checked in
// AceitaReescreveComDuasCasas.
enum Caixa { w = 1, red, rfs, rfq, coefC, coefA, espMin, espMax, cob, varAbaixo, varAcima };

// Rows follow the order in which confirmar checks: empty spacings and variations first, then the
// other empty boxes, then zeros, the 5 % floor and the upper limits. Each row gives a name, the
// box texts to type, the warning lines and the box the warning goes to. Texts such as "0,00" and
// "0,004" count as zero, since the value rounds to zero at two places.
const std::vector<TVerificacaoEsperada> verificacoes = {
    {"espMin_vazio",
     {{espMin, ""}},
     {"Entre com um valor para o espaçamento mínimo entre barras."},
     espMin},
    {"espMax_vazio",
     {{espMax, ""}},
     {"Entre com um valor para o espaçamento máximo entre barras."},
     espMax},
    {"varAbaixo_vazia",
     {{varAbaixo, ""}},
     {"Entre com um valor para a variação na armadura (Abaixo)."},
     varAbaixo},
    {"varAcima_vazia",
     {{varAcima, ""}},
     {"Entre com um valor para a variação na armadura (Acima)."},
     varAcima},
    {"varAbaixo_zero",
     {{varAbaixo, "0"}},
     {"A variação na armadura (Abaixo) deverá ser maior que zero."},
     varAbaixo},
    {"varAcima_zero",
     {{varAcima, "0"}},
     {"A variação na armadura (Acima) deverá ser maior que zero."},
     varAcima},
    {"w_vazio", {{w, ""}}, {"Entre com um valor para a abertura máxima da fissura."}, w},
    {"red_vazia", {{red, ""}}, {"Entre com um valor para a redução de rigidez."}, red},
    {"rfs_vazia",
     {{rfs, ""}},
     {"Entre com um valor para a resistência", "da armadura no coroamento."},
     rfs},
    {"rfq_vazia",
     {{rfq, ""}},
     {"Entre com um valor para a resistência", "da armadura na quina superior."},
     rfq},
    {"coefC_vazio",
     {{coefC, ""}},
     {"Entre com um valor para o coeficiente", "de ponderação do concreto."},
     coefC},
    {"coefA_vazio",
     {{coefA, ""}},
     {"Entre com um valor para o coeficiente", "de ponderação do aço."},
     coefA},
    {"cobrimento_vazio", {{cob, ""}}, {"Entre com um valor para o cobrimento da armadura."}, cob},
    {"w_zero", {{w, "0"}}, {"A abertura máxima da fissura deverá ser maior que zero."}, w},
    {"red_zero", {{red, "0,00"}}, {"A redução de rigidez deverá ser maior que zero."}, red},
    {"rfs_zero",
     {{rfs, "0"}},
     {"A resistência da armadura no coroamento", "deverá ser maior que zero."},
     rfs},
    {"rfq_zero",
     {{rfq, "0"}},
     {"A resistência da armadura na quina superior", "deverá ser maior que zero."},
     rfq},
    {"coefC_zero",
     {{coefC, "0"}},
     {"O coeficiente de ponderação do concreto", "deverá ser maior que zero."},
     coefC},
    {"coefA_zero",
     {{coefA, "0,004"}},
     {"O coeficiente de ponderação do aço", "deverá ser maior que zero."},
     coefA},
    {"cobrimento_zero",
     {{cob, "0"}},
     {"O cobrimento da armadura", "deverá ser maior que zero."},
     cob},
    {"varAbaixo_499",
     {{varAbaixo, "4,99"}},
     {"A variação entre a área calculada e a área efetiva", "deverá ser maior que 5,00 %."},
     varAbaixo},
    // The upper ends of the ranges the calculation accepts.
    {"w_maximo",
     {{w, "10,01"}},
     {"A abertura máxima da fissura", "deverá ser menor ou igual a 10,00 mm."},
     w},
    {"red_maximo",
     {{red, "1,01"}},
     {"A redução de rigidez", "deverá ser menor ou igual a 1,00."},
     red},
    {"rfs_maximo",
     {{rfs, "1000,01"}},
     {"A resistência da armadura no coroamento", "deverá ser menor ou igual a 1000,00 MPa."},
     rfs},
    {"rfq_maximo",
     {{rfq, "1000,01"}},
     {"A resistência da armadura na quina superior", "deverá ser menor ou igual a 1000,00 MPa."},
     rfq},
    {"coefC_maximo",
     {{coefC, "10,01"}},
     {"O coeficiente de ponderação do concreto", "deverá ser menor ou igual a 10,00."},
     coefC},
    {"coefA_maximo",
     {{coefA, "10,01"}},
     {"O coeficiente de ponderação do aço", "deverá ser menor ou igual a 10,00."},
     coefA},
    {"cobrimento_maximo",
     {{cob, "20,01"}},
     {"O cobrimento da armadura", "deverá ser menor ou igual a 20,00 cm."},
     cob},
    {"espMin_maximo",
     {{espMin, "100,01"}},
     {"O espaçamento mínimo entre barras", "deverá ser menor ou igual a 100,00 cm."},
     espMin},
    {"espMax_maximo",
     {{espMax, "100,01"}},
     {"O espaçamento máximo entre barras", "deverá ser menor ou igual a 100,00 cm."},
     espMax},
    {"varAbaixo_maximo",
     {{varAbaixo, "100,01"}},
     {"A variação na armadura (Abaixo)", "deverá ser menor ou igual a 100,00 %."},
     varAbaixo},
    {"varAcima_maximo",
     {{varAcima, "10000,01"}},
     {"A variação na armadura (Acima)", "deverá ser menor ou igual a 10000,00 %."},
     varAcima},
};

class VerificacoesArmadura : public ::testing::TestWithParam<std::size_t> {};

TEST_P(VerificacoesArmadura, PrimeiraFalhaComSeuFoco) {
  const TVerificacaoEsperada& v = verificacoes[GetParam()];
  TFormArmadura f = TFormArmadura::abrir(TArmadura{});
  // The boxes come from comFalhasDesde for this row's index, and the first warning must be this
  // row's. Its twin below types only this row's failure, through comFalhaSo, and must get the same
  // warning.
  f.campos.caixas = comFalhasDesde(f.campos.caixas, verificacoes, GetParam());
  const TCamposArmadura digitado = f.campos;
  const auto r = f.confirmar();
  ASSERT_TRUE(std::holds_alternative<TAviso>(r));
  EXPECT_EQ(std::get<TAviso>(r), avisoEsperado(v));
  // Unlike an accepted confirmation, a refused one must not rewrite the boxes to two decimals.
  EXPECT_EQ(f.campos, digitado) << "a refused confirmation leaves the boxes as typed";

  // Alone, the same failure gives the same warning.
  TFormArmadura so = TFormArmadura::abrir(TArmadura{});
  so.campos.caixas = comFalhaSo(so.campos.caixas, v);
  const auto s = so.confirmar();
  ASSERT_TRUE(std::holds_alternative<TAviso>(s));
  EXPECT_EQ(std::get<TAviso>(s), avisoEsperado(v));
}

// One case per row, each named after the row's nome.
INSTANTIATE_TEST_SUITE_P(Armadura, VerificacoesArmadura,
                         ::testing::Range<std::size_t>(0, verificacoes.size()),
                         [](const auto& i) { return verificacoes[i.param].nome; });

// A refusal is reported with the warning's first line. std::get then throws bad_variant_access,
// which ends that test.
TArmaduraAceita aceitar(TFormArmadura& f) {
  const auto r = f.confirmar();
  if (const auto* a = std::get_if<TAviso>(&r)) ADD_FAILURE() << a->linhas[0];
  return std::get<TArmaduraAceita>(r);
}

TEST(FormArmadura, LimitesDaPropriaListaDeVerificacoes) {
  TFormArmadura f = TFormArmadura::abrir(TArmadura{});
  // Spacing only needs a number: 0 and a minimum above the maximum pass;
  // 5,00 % below is the least accepted.
  f.campos.caixa(TCaixaArmadura::espMin) = "0";
  // Both spacings at 0 pass, and 5 is the smallest variation below that is accepted.
  f.campos.caixa(TCaixaArmadura::espMax) = "0";
  f.campos.caixa(TCaixaArmadura::varAbaixo) = "5";
  TArmaduraAceita a = aceitar(f);
  EXPECT_EQ(a.armadura.espMin.texto, "0,00");
  EXPECT_EQ(a.armadura.varAbaixo.valor, 5.0);

  f = TFormArmadura::abrir(TArmadura{});
  f.campos.caixa(TCaixaArmadura::espMin) = "40";
  f.campos.caixa(TCaixaArmadura::espMax) = "10";
  f.campos.caixa(TCaixaArmadura::varAbaixo) = "4,995";  // shown as 5,00
  a = aceitar(f);
  EXPECT_EQ(a.armadura.espMin.valor, 40.0);
  // After acceptance the box shows the rounded text rather than what was typed.
  EXPECT_EQ(f.campos.caixa(TCaixaArmadura::varAbaixo), "5,00");
}

TEST(FormArmadura, AceitaReescreveComDuasCasas) {
  TFormArmadura f = TFormArmadura::abrir(TArmadura{});
  // Accepting rewrites every box to two decimals with a comma, not only the edited one; varAcima's
  // start text shows this.
  EXPECT_EQ(f.campos.caixa(TCaixaArmadura::varAcima), "1000");  // the start text
  f.campos.caixa(TCaixaArmadura::w) = "0,2";
  const TArmaduraAceita a = aceitar(f);
  EXPECT_EQ(f.campos.caixas, (std::array<std::string, nCaixasArmadura>{
                                 "0,20", "0,50", "180,00", "110,00", "1,30", "1,15", "5,00",
                                 "35,00", "3,00", "5,00", "1000,00"}));
  EXPECT_EQ(a.armadura.w.texto, "0,20");
  EXPECT_EQ(a.armadura.w.valor, 0.2);
  // True because 0,20 differs from the w of the default-built record.
  EXPECT_TRUE(a.alterou);
}

TEST(FormArmadura, CancelarRepoeOInstantaneoDepoisDeUmaRecusa) {
  TArmadura inicial;
  inicial.w = 0.25;
  TFormArmadura f = TFormArmadura::abrir(inicial);
  const TCamposArmadura aberto = f.campos;
  // Blanking every box makes the refusal certain. cancelar then restores the boxes as they were at
  // abrir, so 0.25 appears again as 0,25.
  for (std::string& c : f.campos.caixas) c = "";
  ASSERT_TRUE(std::holds_alternative<TAviso>(f.confirmar()));
  f.cancelar();
  EXPECT_EQ(f.campos, aberto);
  EXPECT_EQ(f.campos.caixa(TCaixaArmadura::w), "0,25");
}

// Each box moved by 0,01 withdraws the results; retyping the same number
// does not; a record number within 0,001 of its two-decimal text is unchanged.
TEST(FormArmadura, MudancaDeCadaCaixa) {
  const TArmadura inicial;
  for (int k = 1; k <= nCaixasArmadura; ++k) {
    SCOPED_TRACE(k);
    TFormArmadura f = TFormArmadura::abrir(inicial);
    // k runs from 1 to 11, and each box's text is read as a two-decimal number. Adding 0,01 to it
    // must withdraw the results.
    std::string& caixa = f.campos.caixas[static_cast<std::size_t>(k - 1)];
    const double v = *lerCaixa2(caixa);
    caixa = formatar2(v + 0.01);
    EXPECT_TRUE(aceitar(f).alterou);

    TFormArmadura g = TFormArmadura::abrir(inicial);
    // A trailing zero gives a different text for the same number, so alterou must stay false.
    g.campos.caixas[static_cast<std::size_t>(k - 1)] = formatar2(v) + "0";
    EXPECT_FALSE(aceitar(g).alterou);
  }
  TArmadura comMaisCasas;
  comMaisCasas.w = TDecimal(0.1805, "0,1805");  // shown 0,18 again: 0,0005 away
  TFormArmadura f = TFormArmadura::abrir(comMaisCasas);
  EXPECT_FALSE(aceitar(f).alterou);
  comMaisCasas.w = TDecimal(0.1789, "0,1789");  // 0,0011 away from 0,18
  f = TFormArmadura::abrir(comMaisCasas);
  EXPECT_TRUE(aceitar(f).alterou);
}

}  // namespace
}  // namespace galeria
