// The "Critério e Constantes" dialog: its 23 checks in order (and the upper
// ends the calculation sets), the automatic Ec, the support classes, the
// element length, the steel unit weight, the snapshot and the change detection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/form_criterio.h"
#include "forms/verificacao.h"
#include "project/numeros.h"
#include "tabela_verificacoes.h"

namespace galeria {
namespace {

// Values start at 1 so that each one is also the focus number of a warning; the caixas vector is
// indexed by value minus 1.
enum Caixa {
  fck = 1,
  pc,
  pa,
  Ec,
  kr,
  elsPP,
  elsSolo,
  psiFis,
  psiFad,
  eluPP,
  eluSolo,
  eluCM,
  eluAgua
};

// The shared pieces of the warnings; servico and ultimo are prefixes that get "maior que zero." or
// "menor ou igual a 10,00." appended.
const std::string coef = "Entre com um valor para o coeficiente de ponderação";
const std::string servico = "(Estado limite de serviço) deverá ser ";
const std::string ultimo = "(Estado limite de último) deverá ser ";

// The entries are in the order confirmar checks them: first the empty check of every box, then the
// fck range, then zero, then the upper ends. Each entry gives a name, the box texts to set, the
// expected warning lines and the focus box. pa and elsSolo have no entry here.
const std::vector<TVerificacaoEsperada> verificacoes = {
    {"fck_vazio",
     {{fck, ""}},
     {"Entre com um valor para a resistência", "característica do concreto."},
     fck},
    {"pesoConcreto_vazio",
     {{pc, ""}},
     {"Entre com um valor para o peso específico do concreto."},
     pc},
    {"Ec_vazio",
     {{Ec, ""}},
     {"Entre com um valor para o", "modulo de deformação longitudinal."},
     Ec},
    {"kr_vazio", {{kr, ""}}, {"Entre com um valor para o", "modulo de reação."}, kr},
    {"elsPP_vazio", {{elsPP, ""}}, {coef, "do peso próprio (Estado limite de serviço)."}, elsPP},
    {"psiFis_vazio", {{psiFis, ""}}, {coef, "da fissuração (Estado limite de serviço)."}, psiFis},
    {"psiFad_vazio", {{psiFad, ""}}, {coef, "da fadiga (Estado limite de serviço)."}, psiFad},
    {"eluPP_vazio", {{eluPP, ""}}, {coef, "do peso próprio (Estado limite de último)."}, eluPP},
    {"eluSolo_vazio", {{eluSolo, ""}}, {coef, "do aterro (Estado limite de último)."}, eluSolo},
    {"eluCM_vazio", {{eluCM, ""}}, {coef, "da carga móvel (Estado limite de último)."}, eluCM},
    {"eluAgua_vazio", {{eluAgua, ""}}, {coef, "da água (Estado limite de último)."}, eluAgua},
    {"fck_1499",
     {{fck, "14,99"}},
     {"A resistência caracteristica do concreto", "deverá ser maior ou igual a 15,00 MPa."},
     fck},
    {"fck_5001",
     {{fck, "50,01"}},
     {"A resistência caracteristica do concreto", "deverá ser menor ou igual a 50,00 MPa."},
     fck},
    {"pesoConcreto_zero",
     {{pc, "0"}},
     {"O peso específico do concreto", "deverá ser maior que zero."},
     pc},
    {"Ec_zero",
     {{Ec, "0"}},
     {"O módulo de deformação do concreto", "deverá ser maior que zero."},
     Ec},
    {"kr_zero", {{kr, "0"}}, {"O módulo de reação", "deverá ser maior que zero."}, kr},
    {"elsPP_zero",
     {{elsPP, "0"}},
     {"O coeficiente de ponderação do peso próprio", servico + "maior que zero."},
     elsPP},
    {"psiFis_zero",
     {{psiFis, "0"}},
     {"O coeficiente de ponderação da fissura", servico + "maior que zero."},
     psiFis},
    {"psiFad_zero",
     {{psiFad, "0"}},
     {"O coeficiente de ponderação da fadiga", servico + "maior que zero."},
     psiFad},
    {"eluPP_zero",
     {{eluPP, "0"}},
     {"O coeficiente de ponderação do peso próprio", ultimo + "maior que zero."},
     eluPP},
    {"eluSolo_zero",
     {{eluSolo, "0"}},
     {"O coeficiente de ponderação do aterro", ultimo + "maior que zero."},
     eluSolo},
    {"eluCM_zero",
     {{eluCM, "0"}},
     {"O coeficiente de ponderação da carga móvel", ultimo + "maior que zero."},
     eluCM},
    {"eluAgua_zero",
     {{eluAgua, "0"}},
     {"O coeficiente de ponderação da água", ultimo + "maior que zero."},
     eluAgua},
    // The upper ends of the ranges the calculation accepts.
    {"pesoConcreto_maximo",
     {{pc, "100,01"}},
     {"O peso específico do concreto", "deverá ser menor ou igual a 100,00 kN/m³."},
     pc},
    {"Ec_maximo",
     {{Ec, "100000,01"}},
     {"O módulo de deformação do concreto", "deverá ser menor ou igual a 100000,00 MPa."},
     Ec},
    {"kr_maximo",
     {{kr, "10000,01"}},
     {"O módulo de reação", "deverá ser menor ou igual a 10000,00 MPa/m."},
     kr},
    {"elsPP_maximo",
     {{elsPP, "10,01"}},
     {"O coeficiente de ponderação do peso próprio", servico + "menor ou igual a 10,00."},
     elsPP},
    {"psiFis_maximo",
     {{psiFis, "10,01"}},
     {"O coeficiente de ponderação da fissura", servico + "menor ou igual a 10,00."},
     psiFis},
    {"psiFad_maximo",
     {{psiFad, "10,01"}},
     {"O coeficiente de ponderação da fadiga", servico + "menor ou igual a 10,00."},
     psiFad},
    {"eluPP_maximo",
     {{eluPP, "10,01"}},
     {"O coeficiente de ponderação do peso próprio", ultimo + "menor ou igual a 10,00."},
     eluPP},
    {"eluSolo_maximo",
     {{eluSolo, "10,01"}},
     {"O coeficiente de ponderação do aterro", ultimo + "menor ou igual a 10,00."},
     eluSolo},
    {"eluCM_maximo",
     {{eluCM, "10,01"}},
     {"O coeficiente de ponderação da carga móvel", ultimo + "menor ou igual a 10,00."},
     eluCM},
    {"eluAgua_maximo",
     {{eluAgua, "10,01"}},
     {"O coeficiente de ponderação da água", ultimo + "menor ou igual a 10,00."},
     eluAgua},
};

// The parameter is an index into verificacoes.
class VerificacoesCriterio : public ::testing::TestWithParam<std::size_t> {};

TEST_P(VerificacoesCriterio, PrimeiraFalhaComSeuFoco) {
  const TVerificacaoEsperada& v = verificacoes[GetParam()];
  TFormCriterio f = TFormCriterio::abrir(TCriterio{});
  // The first run builds its boxes with comFalhasDesde from this index and the second with
  // comFalhaSo for this entry alone. Both must produce this entry's warning, which covers the
  // order of the checks and each check on its own.
  f.campos.caixas = comFalhasDesde(f.campos.caixas, verificacoes, GetParam());
  const TCamposCriterio digitado = f.campos;
  const auto r = f.confirmar();
  ASSERT_TRUE(std::holds_alternative<TAviso>(r));
  EXPECT_EQ(std::get<TAviso>(r), avisoEsperado(v));
  // A refused confirmation must leave every box exactly as typed.
  EXPECT_EQ(f.campos, digitado);

  TFormCriterio so = TFormCriterio::abrir(TCriterio{});
  so.campos.caixas = comFalhaSo(so.campos.caixas, v);
  const auto s = so.confirmar();
  ASSERT_TRUE(std::holds_alternative<TAviso>(s));
  EXPECT_EQ(std::get<TAviso>(s), avisoEsperado(v));
}

// One test per table entry, named by nome.
INSTANTIATE_TEST_SUITE_P(Criterio, VerificacoesCriterio,
                         ::testing::Range<std::size_t>(0, verificacoes.size()),
                         [](const auto& i) { return verificacoes[i.param].nome; });

TCriterioAceito aceitar(TFormCriterio& f) {
  const auto r = f.confirmar();
  // On a refusal, the first warning line is recorded before std::get throws
  // std::bad_variant_access, so the failure shows which check fired.
  if (const auto* a = std::get_if<TAviso>(&r)) ADD_FAILURE() << a->linhas[0];
  return std::get<TCriterioAceito>(r);
}

// Returns a reference, so tests can write the box text through it.
std::string& caixa(TFormCriterio& f, TCaixaCriterio c) { return f.campos.caixa(c); }

TEST(FormCriterio, FckNosLimites) {
  // "14,996" must pass even though "14,99" in the table fails the lower bound.
  for (const char* aceito : {"15", "50,00", "14,996"}) {
    TFormCriterio f = TFormCriterio::abrir(TCriterio{});
    caixa(f, TCaixaCriterio::fck) = aceito;
    EXPECT_TRUE(std::holds_alternative<TCriterioAceito>(f.confirmar())) << aceito;
  }
}

TEST(FormCriterio, FckQueComecaPeloSeparadorEhApagado) {
  TFormCriterio f = TFormCriterio::abrir(TCriterio{});
  // A text that starts with a separator, including a lone comma, is cleared on edit. "3,5" stays,
  // because the range is only checked on confirm.
  for (const char* texto : {",5", ".5", ","}) {
    caixa(f, TCaixaCriterio::fck) = texto;
    f.aoEditarFck();
    EXPECT_EQ(caixa(f, TCaixaCriterio::fck), "") << texto;
  }
  caixa(f, TCaixaCriterio::fck) = "3,5";
  f.aoEditarFck();
  EXPECT_EQ(caixa(f, TCaixaCriterio::fck), "3,5");
}

TEST(FormCriterio, EcAutomatico) {
  TFormCriterio f = TFormCriterio::abrir(TCriterio{});
  EXPECT_FALSE(aparenciaCriterio(f.campos).EcHabilitado);
  // With the default fck of 30 the switch is on, so Ec is computed and its box is disabled.
  EXPECT_EQ(caixa(f, TCaixaCriterio::Ec), "26071,59");

  caixa(f, TCaixaCriterio::fck) = "40,00";
  EXPECT_EQ(caixa(f, TCaixaCriterio::Ec), "26071,59") << "editing fck does not recompute Ec";
  // The return value is an optional warning, empty here. Switching off clears the Ec box and
  // enables it for typing.
  EXPECT_FALSE(f.alternarEcAutomatico(false));
  EXPECT_EQ(caixa(f, TCaixaCriterio::Ec), "");
  EXPECT_TRUE(aparenciaCriterio(f.campos).EcHabilitado);
  // Switching on recomputes Ec from the fck now in the box (40), not from the one at opening.
  EXPECT_FALSE(f.alternarEcAutomatico(true));
  EXPECT_EQ(caixa(f, TCaixaCriterio::Ec), "30104,88");
  EXPECT_FALSE(aparenciaCriterio(f.campos).EcHabilitado);

  // The Ec of fck 15 and 50.
  for (const auto& [fckTexto, ec] : {std::pair{"15", "18435,40"}, std::pair{"50", "33658,28"}}) {
    f.alternarEcAutomatico(false);
    caixa(f, TCaixaCriterio::fck) = fckTexto;
    f.alternarEcAutomatico(true);
    EXPECT_EQ(caixa(f, TCaixaCriterio::Ec), ec);
  }

  // With fck empty the switch is refused and nothing changes.
  f.alternarEcAutomatico(false);
  caixa(f, TCaixaCriterio::Ec) = "20000";
  caixa(f, TCaixaCriterio::fck) = "";
  const TCamposCriterio antes = f.campos;
  const auto aviso = f.alternarEcAutomatico(true);
  ASSERT_TRUE(aviso);
  EXPECT_EQ(
      *aviso,
      (TAviso{{"Entre com um valor para a resistência", "característica do concreto."}, fck}));
  EXPECT_EQ(f.campos, antes);
}

TEST(FormCriterio, EcAutomaticoConfirmadoGuardaOValorMostrado) {
  TCriterio k;
  k.EcAutomatico = false;
  k.Ec = 20000.0;
  TFormCriterio f = TFormCriterio::abrir(k);
  f.alternarEcAutomatico(true);
  // fck is edited after the switch, so the Ec shown stays that of fck 30, and confirm saves that
  // shown value.
  caixa(f, TCaixaCriterio::fck) = "35";  // after the switch: Ec stays that of 30
  const TCriterioAceito a = aceitar(f);
  EXPECT_TRUE(a.criterio.EcAutomatico);
  EXPECT_EQ(a.criterio.Ec.texto, "26071,59");
  // Exact equality holds because the stored value comes from the two-decimal text.
  EXPECT_EQ(a.criterio.Ec.valor, 26071.59);
  EXPECT_TRUE(a.alterou);
}

TEST(FormCriterio, ClassesDeApoioEKr) {
  TFormCriterio f = TFormCriterio::abrir(TCriterio{});
  // Class 3 fixes kr at 55,00 and disables the box, and class 2 fixes 25,00. Class 4 empties the
  // box and enables it, so confirm refuses until kr is typed.
  f.escolherApoio(3);
  EXPECT_EQ(caixa(f, TCaixaCriterio::kr), "55,00");
  EXPECT_FALSE(aparenciaCriterio(f.campos).krHabilitado);
  f.escolherApoio(2);
  EXPECT_EQ(caixa(f, TCaixaCriterio::kr), "25,00");
  f.escolherApoio(4);
  EXPECT_EQ(caixa(f, TCaixaCriterio::kr), "");
  EXPECT_TRUE(aparenciaCriterio(f.campos).krHabilitado);
  const auto r = f.confirmar();
  ASSERT_TRUE(std::holds_alternative<TAviso>(r));
  EXPECT_EQ(std::get<TAviso>(r), (TAviso{{"Entre com um valor para o", "modulo de reação."}, kr}));
  caixa(f, TCaixaCriterio::kr) = "40";
  const TCriterioAceito a = aceitar(f);
  EXPECT_EQ(a.criterio.apoio, 4);
  // The typed "40" is kept reformatted to two decimals.
  EXPECT_EQ(a.criterio.kr.texto, "40,00");
  EXPECT_TRUE(a.alterou);
}

TEST(FormCriterio, SoloDoElsSegueOPesoProprio) {
  TFormCriterio f = TFormCriterio::abrir(TCriterio{});
  caixa(f, TCaixaCriterio::elsPesoProprio) = "1,1";
  // The ELS self-weight is copied into the ELS soil box as typed. The confirmation below then
  // reformats it to "1,10".
  f.aoEditarElsPesoProprio();
  EXPECT_EQ(caixa(f, TCaixaCriterio::elsSolo), "1,1");
  const TCriterioAceito a = aceitar(f);
  EXPECT_EQ(caixa(f, TCaixaCriterio::elsSolo), "1,10");
  EXPECT_EQ(a.criterio.elsSolo.valor, 1.1);
  EXPECT_EQ(a.criterio.elsSolo.texto, "1,10");
}

TEST(FormCriterio, ComprimentoDoElemento) {
  TFormCriterio f = TFormCriterio::abrir(TCriterio{});
  EXPECT_EQ(legendaCompElemento(f.campos.compElemento), "20 cm");
  // definirCompElemento clamps to 5..30 cm: 4 becomes 5 and 31 becomes 30.
  f.definirCompElemento(4);
  EXPECT_EQ(f.campos.compElemento, 5);
  f.definirCompElemento(31);
  EXPECT_EQ(f.campos.compElemento, 30);
  f.definirCompElemento(10);
  EXPECT_EQ(legendaCompElemento(f.campos.compElemento), "10 cm");
  TCriterioAceito a = aceitar(f);
  EXPECT_EQ(a.criterio.compElemento, 10);
  EXPECT_TRUE(a.alterou);

  f = TFormCriterio::abrir(TCriterio{});
  f.definirCompElemento(10);
  // Cancelling puts back the opening length of 20.
  f.cancelar();
  EXPECT_EQ(f.campos.compElemento, 20);
}

TEST(FormCriterio, PesoDoAcoComoDigitadoSemInvalidar) {
  TFormCriterio f = TFormCriterio::abrir(TCriterio{});
  caixa(f, TCaixaCriterio::pesoAco) = "80";
  const TCriterioAceito a = aceitar(f);
  // The steel weight never counts as a change, and its text is kept as typed instead of being
  // reformatted.
  EXPECT_FALSE(a.alterou);
  EXPECT_EQ(a.criterio.pesoAco.valor, 80.0);
  EXPECT_EQ(a.criterio.pesoAco.texto, "80");
  EXPECT_EQ(caixa(f, TCaixaCriterio::pesoAco), "80") << "never rewritten";

  // Cancelling keeps it too, and puts back everything else.
  TCriterio k;
  k.pesoAco = 77.0;
  f = TFormCriterio::abrir(k);
  const TCamposCriterio aberto = f.campos;
  caixa(f, TCaixaCriterio::pesoAco) = "79,5";
  caixa(f, TCaixaCriterio::fck) = "35";
  f.escolherApoio(4);
  // cancelar returns the opening criterion except for the steel weight, which keeps the typed
  // 79,5. The boxes likewise return to their opening texts except pesoAco.
  const TCriterio cancelado = f.cancelar();
  EXPECT_EQ(cancelado.pesoAco.valor, 79.5);
  EXPECT_EQ(cancelado.fck.valor, 30.0);
  EXPECT_EQ(cancelado.apoio, 1);
  TCamposCriterio esperado = aberto;
  esperado.caixa(TCaixaCriterio::pesoAco) = "79,5";
  EXPECT_EQ(f.campos, esperado);

  // A box the calculation could not use leaves the weight on record.
  for (const char* texto : {"", ",", "0", "200,01"}) {
    f = TFormCriterio::abrir(k);
    caixa(f, TCaixaCriterio::pesoAco) = texto;
    EXPECT_EQ(aceitar(f).criterio.pesoAco.valor, 77.0) << texto;
    f = TFormCriterio::abrir(k);
    caixa(f, TCaixaCriterio::pesoAco) = texto;
    EXPECT_EQ(f.cancelar().pesoAco.valor, 77.0) << texto;
  }
}

TEST(FormCriterio, CancelarRepoeOInstantaneo) {
  TCriterio k;
  k.EcAutomatico = false;
  k.Ec = 21000.0;
  k.apoio = 4;
  k.kr = 33.0;
  k.compElemento = 12;
  TFormCriterio f = TFormCriterio::abrir(k);
  const TCamposCriterio aberto = f.campos;
  f.alternarEcAutomatico(true);
  f.escolherApoio(2);
  f.definirCompElemento(25);
  // Two boxes are emptied through their index c - 1, so the confirmation below is refused.
  for (int c : {elsPP, eluAgua}) f.campos.caixas[static_cast<std::size_t>(c - 1)] = "";
  ASSERT_TRUE(std::holds_alternative<TAviso>(f.confirmar()));
  // Cancelling after a refused confirm must undo the switch, the class and the length as well.
  f.cancelar();
  EXPECT_EQ(f.campos, aberto);
}

// Each decimal box moved by 0,01, the switch, the class and the length
// withdraw the results; retyping the same numbers does not.
TEST(FormCriterio, MudancaDeCadaCampo) {
  const TCriterio inicial;
  for (int c : {fck, pc, Ec, kr, elsPP, psiFis, psiFad, eluPP, eluSolo, eluCM, eluAgua}) {
    SCOPED_TRACE(c);
    TFormCriterio f = TFormCriterio::abrir(inicial);
    std::string& t = f.campos.caixas[static_cast<std::size_t>(c - 1)];
    // Reads the box's default text as a number so it can be moved by 0,01.
    const double v = *lerCaixa2(t);
    // kr can only be typed under class 4, since the other classes fix it.
    if (c == kr) f.escolherApoio(4);
    // For example fck 30,00 becomes "30,01", which is a change.
    t = formatar2(v + 0.01);
    EXPECT_TRUE(aceitar(f).alterou);

    TFormCriterio g = TFormCriterio::abrir(inicial);
    // Appending a zero, e.g. "30,000", keeps the same value, so this is no change.
    g.campos.caixas[static_cast<std::size_t>(c - 1)] = formatar2(v) + "0";
    EXPECT_FALSE(aceitar(g).alterou);
  }
  TFormCriterio f = TFormCriterio::abrir(inicial);
  f.alternarEcAutomatico(false);
  caixa(f, TCaixaCriterio::Ec) = "26071,59";
  // Switching off and retyping the same Ec still counts, because the switch itself changed.
  EXPECT_TRUE(aceitar(f).alterou) << "the switch alone";
  f = TFormCriterio::abrir(inicial);
  f.escolherApoio(4);
  caixa(f, TCaixaCriterio::kr) = "15";
  // Class 4 with kr 15 leaves kr at its opening value, so the class alone is no change.
  EXPECT_FALSE(aceitar(f).alterou) << "the class alone, same kr";
  f = TFormCriterio::abrir(inicial);
  f.escolherApoio(3);
  // Class 3 sets kr to 55,00, which is a change.
  EXPECT_TRUE(aceitar(f).alterou);
  f = TFormCriterio::abrir(inicial);
  EXPECT_FALSE(aceitar(f).alterou);
}

}  // namespace
}  // namespace galeria
