/*
 * Tests the geometry dialog: it is opened from a TGeometria with abrir, its boxes are edited
 * through campos, and confirmar returns either a TAviso or a TGeometriaAceita. A TAviso holds the
 * message lines and the 1-based box to focus; a TGeometriaAceita holds the record and the alterou
 * and refazerMalha flags. The checks run in a fixed order, so the first failing check picks the
 * message, and a refused confirmation leaves the boxes as typed. On acceptance each box is
 * rewritten with two decimals and the record holds the number of that text. The constant section
 * reads only boxes 1 to 3 and 7 and copies m and h into the others. The remaining tests cover the
 * limits on each side, cancelling back to the opening snapshot, and the captions of each section
 * type.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "forms/caixa_numerica.h"
#include "forms/form_geometria.h"

namespace galeria {
namespace {

using Caixas = std::array<std::string, nCaixasGeometria>;

// A dialog opened on the start geometry, with the given box texts typed.
TFormGeometria formCom(bool constante, const Caixas& caixas, bool confirmada = false) {
  // Starts from the default geometry and then overrides the radio choice and all nine texts.
  // confirmada says whether the project already had a confirmed geometry.
  TFormGeometria f = TFormGeometria::abrir(TGeometria{}, confirmada);
  f.campos.secaoConstante = constante;
  f.campos.caixas = caixas;
  return f;
}

// Returns the warning when confirmar refused, and nullopt otherwise.
std::optional<TAviso> avisoDe(const TConfirmacaoGeometria& r) {
  if (auto* a = std::get_if<TAviso>(&r)) return *a;
  return std::nullopt;
}
// Returns the accepted record when confirmar accepted, and nullopt otherwise.
std::optional<TGeometriaAceita> aceitaDe(const TConfirmacaoGeometria& r) {
  if (auto* a = std::get_if<TGeometriaAceita>(&r)) return *a;
  return std::nullopt;
}

// ---- every message, in its order ----

struct CasoAviso {
  const char* nome;
  bool constante;
  // bl, hl, mhc, mvc, mhb, mvb, hc, hp, hb. Each fixture also breaks every
  // check after the expected one, so that only the order picks the message.
  Caixas caixas;
  std::vector<std::string> linhas;
  int foco;
};

// Lets gtest print a failing case by its name instead of its bytes.
void PrintTo(const CasoAviso& c, std::ostream* os) { *os << c.nome; }

class MensagensGeometria : public ::testing::TestWithParam<CasoAviso> {};

// The snapshot is taken before confirmar, so the test can show that a refusal rewrites no box.
TEST_P(MensagensGeometria, PrimeiraFalhaComSeuFoco) {
  const CasoAviso& c = GetParam();
  TFormGeometria f = formCom(c.constante, c.caixas);
  const TCamposGeometria antes = f.campos;
  const TConfirmacaoGeometria r = f.confirmar();
  const auto a = avisoDe(r);
  ASSERT_TRUE(a.has_value()) << "accepted";
  EXPECT_EQ(a->linhas, c.linhas);
  EXPECT_EQ(a->foco, c.foco);
  EXPECT_EQ(f.campos, antes) << "a refused confirmation leaves the boxes as typed";
}

// "x" marks a box the section type does not read (constant section).
const CasoAviso casosConstante[] = {
    {"c_vazia_largura",
     true,
     {"", "", "", "x", "x", "x", "", "x", "x"},
     {"Entre com um valor para a largura livre."},
     1},
    {"c_vazia_altura",
     true,
     {"3,20", "", "", "x", "x", "x", "", "x", "x"},
     {"Entre com um valor para a altura livre."},
     2},
    {"c_vazia_misula",
     true,
     {"3,20", "2,20", "", "x", "x", "x", "", "x", "x"},
     {"Entre com um valor para a misula."},
     3},
    {"c_vazia_espessura",
     true,
     {"3,20", "2,20", "15", "x", "x", "x", "", "x", "x"},
     {"Entre com um valor para a espessura."},
     7},
    {"c_largura_misula",
     true,
     {"2,20", "2,20", "110", "", "", "", "11", "", ""},
     {"A largura livre deverá ser maior do que", " duas vezes a distância da misula."},
     1},
    {"c_altura_misula",
     true,
     {"4,51", "0,30", "15", "", "", "", "11", "", ""},
     {"A altura livre deverá ser maior do que", " duas vezes a distância da misula."},
     2},
    {"c_espessura",
     true,
     {"4,51", "4,01", "15", "", "", "", "11,99", "", ""},
     {"A espessura deverá ser maior ou igual a 12,00 cm."},
     7},
    {"c_largura_maxima",
     true,
     {"4,51", "4,01", "15", "", "", "", "12", "", ""},
     {"A largura livre deverá ser menor ou igual a 4,50 m."},
     1},
    {"c_altura_maxima",
     true,
     {"4,50", "4,01", "15", "", "", "", "12", "", ""},
     {"A altura livre deverá ser menor ou igual a 4,00 m."},
     2},
};

// For the variable section, each haunch check compares twice one leg with the span. In
// v_largura_mhc, 2 × 110 cm = 220 cm equals the 2,20 m width, which is not greater, so it is
// refused. In v_altura_misulas, mvc + mvb = 15 + 15 = 30 cm equals the 0,30 m height.
const CasoAviso casosVariavel[] = {
    {"v_vazia_largura",
     false,
     {"", "", "", "", "", "", "", "", ""},
     {"Entre com um valor para a largura livre."},
     1},
    {"v_vazia_altura",
     false,
     {"3,20", "", "", "", "", "", "", "", ""},
     {"Entre com um valor para a altura livre."},
     2},
    {"v_vazia_mhc",
     false,
     {"3,20", "2,20", "", "", "", "", "", "", ""},
     {"Entre com um valor para a misula horizontal no coroamento."},
     3},
    {"v_vazia_mvc",
     false,
     {"3,20", "2,20", "15", "", "", "", "", "", ""},
     {"Entre com um valor para a mísula vertical no coroamento."},
     4},
    {"v_vazia_mhb",
     false,
     {"3,20", "2,20", "15", "15", "", "", "", "", ""},
     {"Entre com um valor para a mísula horizontal na base."},
     5},
    {"v_vazia_mvb",
     false,
     {"3,20", "2,20", "15", "15", "15", "", "", "", ""},
     {"Entre com um valor para a mísula vertical na base."},
     6},
    {"v_vazia_hc",
     false,
     {"3,20", "2,20", "15", "15", "15", "15", "", "", ""},
     {"Entre com um valor para a espessura no coroamento."},
     7},
    {"v_vazia_hp",
     false,
     {"3,20", "2,20", "15", "15", "15", "15", "15", "", ""},
     {"Entre com um valor para a espessura no flanco."},
     8},
    {"v_vazia_hb",
     false,
     {"3,20", "2,20", "15", "15", "15", "15", "15", "15", ""},
     {"Entre com um valor para a espessura na base."},
     9},
    {"v_largura_mhc",
     false,
     {"2,20", "0,30", "110", "15", "110", "15", "11", "11", "11"},
     {"A largura livre deverá ser maior do que",
      " duas vezes a distância da misula horizontal no coroamento."},
     1},
    {"v_largura_mhb",
     false,
     {"2,20", "0,30", "15", "15", "110", "15", "11", "11", "11"},
     {"A largura livre deverá ser maior do que",
      " duas vezes a distância da misula horizontal na base."},
     1},
    {"v_altura_misulas",
     false,
     {"4,51", "0,30", "15", "15", "15", "15", "11", "11", "11"},
     {"A altura livre deverá ser maior do que soma das distâncias",
      " das misulas verticais na base e no coroamento."},
     2},
    {"v_espessura_coroamento",
     false,
     {"4,51", "4,01", "15", "15", "15", "15", "11,99", "11", "11"},
     {"A espessura do coroamento deverá", "ser maior ou igual a 12,00 cm."},
     7},
    {"v_espessura_flanco",
     false,
     {"4,51", "4,01", "15", "15", "15", "15", "12", "11,99", "11"},
     {"A espessura do flanco deverá", "ser maior ou igual a 12,00 cm."},
     8},
    {"v_espessura_base",
     false,
     {"4,51", "4,01", "15", "15", "15", "15", "12", "12", "11,99"},
     {"A espessura da base deverá", "ser maior ou igual a 12,00 cm."},
     9},
    {"v_largura_maxima",
     false,
     {"4,51", "4,01", "15", "15", "15", "15", "12", "12", "12"},
     {"A largura livre deverá ser menor ou igual a 4,50 m."},
     1},
    {"v_altura_maxima",
     false,
     {"4,50", "4,01", "15", "15", "15", "15", "12", "12", "12"},
     {"A altura livre deverá ser menor ou igual a 4,00 m."},
     2},
};

// Each instance is named after its case, so a failure names the broken check.
INSTANTIATE_TEST_SUITE_P(Constante, MensagensGeometria, ::testing::ValuesIn(casosConstante),
                         [](const auto& i) { return std::string(i.param.nome); });
INSTANTIATE_TEST_SUITE_P(Variavel, MensagensGeometria, ::testing::ValuesIn(casosVariavel),
                         [](const auto& i) { return std::string(i.param.nome); });

// A text that is no number counts as an empty box, with the empty-box message.
TEST(FormGeometria, TextoQueNaoEhNumeroContaComoVazio) {
  // A lone comma or dot, several commas, a minus sign, an exponent, a space and letters all count
  // as empty. Each one in box 4 gives the empty-mvc message.
  for (const char* texto : {",", ".", "1,2,3", "-5", "1e3", " ", "abc"}) {
    TFormGeometria f = formCom(false, {"3,20", "2,20", "15", texto, "15", "15", "15", "15", "15"});
    const auto a = avisoDe(f.confirmar());
    ASSERT_TRUE(a.has_value()) << texto;
    EXPECT_EQ(a->linhas,
              std::vector<std::string>{"Entre com um valor para a mísula vertical no coroamento."})
        << texto;
    EXPECT_EQ(a->foco, 4) << texto;
  }
}

TEST(FormGeometria, SecaoConstanteNaoLeAsCaixasDesabilitadas) {
  // Boxes 4 to 6, 8 and 9 hold "abc", "," or nothing, yet confirmar accepts. That shows the
  // constant section never parses them: m = 10 goes into all four haunch legs and h = 15 into all
  // three thicknesses.
  TFormGeometria f = formCom(true, {"3,20", "2,20", "10", "", "abc", "", "15", ",", ""});
  const auto a = aceitaDe(f.confirmar());
  ASSERT_TRUE(a.has_value());
  const TGeometria& g = a->geometria;
  for (double m : {g.mhc.valor, g.mvc.valor, g.mhb.valor, g.mvb.valor}) EXPECT_EQ(m, 10.0);
  for (double h : {g.hc.valor, g.hp.valor, g.hb.valor}) EXPECT_EQ(h, 15.0);
  // Boxes 4 to 6 show m and boxes 8 and 9 show h.
  EXPECT_EQ(f.campos.caixas, (Caixas{"3,20", "2,20", "10,00", "10,00", "10,00", "10,00", "15,00",
                                     "15,00", "15,00"}));
}

// ---- the limits, each side of them ----

struct CasoLimite {
  // One case on one side of a limit, with whether confirmar should accept it.
  const char* nome;
  bool constante;
  Caixas caixas;
  bool aceito;
};

void PrintTo(const CasoLimite& c, std::ostream* os) { *os << c.nome; }

class LimitesGeometria : public ::testing::TestWithParam<CasoLimite> {};

TEST_P(LimitesGeometria, AceitaOuRecusa) {
  const CasoLimite& c = GetParam();
  TFormGeometria f = formCom(c.constante, c.caixas);
  const TConfirmacaoGeometria r = f.confirmar();
  if (c.aceito) {
    // On an unexpected refusal, the first warning line is printed to show which check fired.
    EXPECT_TRUE(aceitaDe(r).has_value()) << avisoDe(r)->linhas[0];
  } else {
    EXPECT_TRUE(avisoDe(r).has_value());
  }
}

// Boundaries: 2 × 109,99 = 219,98 cm is under the 220 cm span, so it is accepted. The other edges
// are 11,99/12,00 cm for thickness, 4,50/4,51 m for width and 4,00/4,01 m for height. A 0,30 m
// height against 15 + 15 cm of vertical legs is refused, and 0,31 is accepted.
const CasoLimite casosLimite[] = {
    {"vao_220_misula_110", true, {"2,20", "2,20", "110", "", "", "", "15", "", ""}, false},
    {"vao_220_misula_10999", true, {"2,20", "2,20", "109,99", "", "", "", "15", "", ""}, true},
    {"espessura_1199_constante", true, {"3,20", "2,20", "15", "", "", "", "11,99", "", ""}, false},
    {"espessura_1200_constante", true, {"3,20", "2,20", "15", "", "", "", "12,00", "", ""}, true},
    {"espessura_1199_flanco",
     false,
     {"3,20", "2,20", "15", "15", "15", "15", "15", "11,99", "15"},
     false},
    {"espessura_1200_variavel",
     false,
     {"3,20", "2,20", "15", "15", "15", "15", "12", "12", "12"},
     true},
    {"vao_450", true, {"4,50", "2,20", "15", "", "", "", "15", "", ""}, true},
    {"vao_451", true, {"4,51", "2,20", "15", "", "", "", "15", "", ""}, false},
    {"altura_400", true, {"3,20", "4,00", "15", "", "", "", "15", "", ""}, true},
    {"altura_401", true, {"3,20", "4,01", "15", "", "", "", "15", "", ""}, false},
    {"misula_zero_constante", true, {"3,20", "2,20", "0", "", "", "", "15", "", ""}, true},
    {"misulas_zero_variavel", false, {"3,20", "2,20", "0", "0", "0", "0", "15", "15", "15"}, true},
    {"altura_030_misulas_15_15",
     false,
     {"3,20", "0,30", "15", "15", "15", "15", "15", "15", "15"},
     false},
    {"altura_031_misulas_15_15",
     false,
     {"3,20", "0,31", "15", "15", "15", "15", "15", "15", "15"},
     true},
    {"virgula_inicial", true, {"3,20", "2,20", ",5", "", "", "", "15", "", ""}, true},
};

INSTANTIATE_TEST_SUITE_P(Geometria, LimitesGeometria, ::testing::ValuesIn(casosLimite),
                         [](const auto& i) { return std::string(i.param.nome); });

// The span message has a second line, and that line starts with a space.
TEST(FormGeometria, MensagemDoVaoComMisulaDe110) {
  TFormGeometria f = formCom(true, {"2,20", "2,20", "110", "", "", "", "15", "", ""});
  const auto a = avisoDe(f.confirmar());
  ASSERT_TRUE(a.has_value());
  ASSERT_EQ(a->linhas.size(), 2u);
  EXPECT_EQ(a->linhas[1], " duas vezes a distância da misula.");
}

// ---- the accepted record ----

TEST(FormGeometria, PontoDigitadoViraVirgulaEConfirmadoTemDuasCasas) {
  // teclarNumero turns a typed '.' into ',', so the keys 2 . 2 give "2,2". Confirming rewrites
  // that as "2,20" both in the box and in the record, and the value is 2.2.
  TFormGeometria f = TFormGeometria::abrir(TGeometria{}, false);
  TTextoCaixa caixa;
  for (char32_t tecla : {U'2', U'.', U'2'}) caixa = teclarNumero(caixa, tecla).caixa;
  EXPECT_EQ(caixa.texto, "2,2");
  f.campos.caixa(TCaixaGeometria::bl) = caixa.texto;
  const auto a = aceitaDe(f.confirmar());
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ(f.campos.caixa(TCaixaGeometria::bl), "2,20");
  EXPECT_EQ(a->geometria.bl.texto, "2,20");
  EXPECT_EQ(a->geometria.bl.valor, 2.2);
}

// The record holds the number of its two-decimal text, and the checks judge
// that number: what is checked is what is calculated and saved.
TEST(FormGeometria, RegistroGuardaONumeroDasDuasCasas) {
  // "15,004" is kept as "15,00", giving 15. "15,456" is kept as "15,46", and its value is what
  // reading "15,46" gives, not 15.456. The test also expects the "2.2" in box 2 to be accepted.
  TFormGeometria f =
      formCom(false, {"3,2", "2.2", "15,004", "15", "15", "15", "15,456", "12,3", "20"});
  const auto a = aceitaDe(f.confirmar());
  ASSERT_TRUE(a.has_value());
  const TGeometria& g = a->geometria;
  EXPECT_EQ(g.mhc.valor, 15.0);
  EXPECT_EQ(g.mhc.texto, "15,00");
  EXPECT_EQ(g.hc.valor, *lerCaixaNumerica("15,46"));
  EXPECT_EQ(g.hc.texto, "15,46");
  EXPECT_EQ(g.hp.texto, "12,30");
  EXPECT_EQ(g.hb.texto, "20,00");
  EXPECT_FALSE(g.secaoConstante);

  // 109,996 cm is shown and kept as 110,00: twice that is the whole 2,20 m span.
  TFormGeometria vao = formCom(true, {"2,20", "2,20", "109,996", "", "", "", "15", "", ""});
  // 109,996 cm becomes 110,00, and 2 × 110 equals the 220 cm span, so rounding turns an apparent
  // pass into a refusal.
  EXPECT_TRUE(avisoDe(vao.confirmar()).has_value());
  // 11,996 cm is shown and kept as 12,00, which is enough.
  TFormGeometria esp = formCom(true, {"3,20", "2,20", "15", "", "", "", "11,996", "", ""});
  // 11,996 cm rounds up to 12,00, which meets the 12 cm minimum.
  const auto e = aceitaDe(esp.confirmar());
  ASSERT_TRUE(e.has_value());
  EXPECT_EQ(e->geometria.hc.valor, 12.0);
}

TEST(FormGeometria, EscolhasPassamAoRegistro) {
  // The two choices go into the record unchanged. The default geometry is a constant section.
  TFormGeometria f = TFormGeometria::abrir(TGeometria{}, false);
  f.campos.finalidade = 2;
  f.campos.comprimento = 3;
  const auto a = aceitaDe(f.confirmar());
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ(a->geometria.finalidade, 2);
  EXPECT_EQ(a->geometria.comprimento, 3);
  EXPECT_TRUE(a->geometria.secaoConstante);
}

// ---- snapshot, unchanged confirmation and mesh rebuild ----

TEST(FormGeometria, CancelarRepoeOInstantaneoMesmoDepoisDeUmaRecusa) {
  TGeometria g;
  g.finalidade = 2;
  // The opening snapshot shows the default values with two decimals. After edits to a box, the
  // radio and both choices, and a refused confirmation, cancelar brings back every field.
  TFormGeometria f = TFormGeometria::abrir(g, true);
  const TCamposGeometria aberto = f.campos;
  EXPECT_EQ(aberto.caixas, (Caixas{"3,20", "2,20", "15,00", "15,00", "15,00", "15,00", "15,00",
                                   "15,00", "15,00"}));
  f.campos.caixa(TCaixaGeometria::bl) = "";
  f.campos.secaoConstante = false;
  f.campos.finalidade = 1;
  f.campos.comprimento = 2;
  ASSERT_TRUE(avisoDe(f.confirmar()).has_value());
  f.cancelar();
  EXPECT_EQ(f.campos, aberto);
}

TEST(FormGeometria, PrimeiraConfirmacaoSemEdicaoRefazAMalha) {
  // With confirmada false, the first confirmation always reports a change and a mesh rebuild, even
  // with no edits.
  TFormGeometria f = TFormGeometria::abrir(TGeometria{}, false);
  const auto a = aceitaDe(f.confirmar());
  ASSERT_TRUE(a.has_value());
  EXPECT_TRUE(a->alterou);
  EXPECT_TRUE(a->refazerMalha);
  EXPECT_EQ(a->geometria.bl.valor, 3.2);
  EXPECT_EQ(a->geometria.hl.valor, 2.2);
}

TEST(FormGeometria, ConfirmarDuasVezesSemMudarNadaNaoAlteraNemRefaz) {
  TFormGeometria f1 = TFormGeometria::abrir(TGeometria{}, false);
  const auto a1 = aceitaDe(f1.confirmar());
  ASSERT_TRUE(a1.has_value());
  // Reopened on the accepted record as confirmed, an unedited confirmation reports neither flag.
  TFormGeometria f2 = TFormGeometria::abrir(a1->geometria, true);
  const auto a2 = aceitaDe(f2.confirmar());
  ASSERT_TRUE(a2.has_value());
  EXPECT_FALSE(a2->alterou);
  EXPECT_FALSE(a2->refazerMalha);
}

// editar changes the opened fields; the two flags are what confirmar should then report.
struct CasoMudanca {
  const char* nome;
  void (*editar)(TCamposGeometria&);
  bool alterou;
  bool refazerMalha;
};

void PrintTo(const CasoMudanca& c, std::ostream* os) { *os << c.nome; }

class MudancaGeometria : public ::testing::TestWithParam<CasoMudanca> {};

// The project has a confirmed variable section; the dialog is reopened on it.
TEST_P(MudancaGeometria, AlteraERefazConformeOQueMudou) {
  // All other values stay at the default of 15, and mvc is set to 20.
  TGeometria g;
  g.secaoConstante = false;
  g.mvc = 20.0;
  TFormGeometria f = TFormGeometria::abrir(g, true);
  GetParam().editar(f.campos);
  const auto a = aceitaDe(f.confirmar());
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ(a->alterou, GetParam().alterou);
  EXPECT_EQ(a->refazerMalha, GetParam().refazerMalha);
}

// A text that rounds to the same two decimals is not a change: "3,2" gives 3,20 and 15,001 gives
// 15,00, while 15,01 is a change. The purpose and length choices alter the record without
// rebuilding the mesh.
const CasoMudanca casosMudanca[] = {
    {"nada", [](TCamposGeometria&) {}, false, false},
    {"texto_reescrito_igual", [](TCamposGeometria& c) { c.caixas[0] = "3,2"; }, false, false},
    {"milesimo", [](TCamposGeometria& c) { c.caixas[6] = "15,001"; }, false, false},
    {"centesimo", [](TCamposGeometria& c) { c.caixas[6] = "15,01"; }, true, true},
    {"finalidade", [](TCamposGeometria& c) { c.finalidade = 2; }, true, false},
    {"comprimento", [](TCamposGeometria& c) { c.comprimento = 1; }, true, false},
    // The constant section takes m for every haunch leg: mvc goes from 20 to 15.
    {"radio_iguala_misulas", [](TCamposGeometria& c) { c.secaoConstante = true; }, true, true},
    {"largura", [](TCamposGeometria& c) { c.caixas[0] = "3,30"; }, true, true},
    {"espessura_base", [](TCamposGeometria& c) { c.caixas[8] = "16"; }, true, true},
};

INSTANTIATE_TEST_SUITE_P(Geometria, MudancaGeometria, ::testing::ValuesIn(casosMudanca),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST(FormGeometria, SoORadioMudaSemMudarNumeros) {
  // Every leg and thickness is already 15, so switching only the radio alters the record without
  // changing any number that the mesh depends on.
  TFormGeometria f = TFormGeometria::abrir(TGeometria{}, true);  // all legs and thicknesses 15
  f.campos.secaoConstante = false;
  const auto a = aceitaDe(f.confirmar());
  ASSERT_TRUE(a.has_value());
  EXPECT_TRUE(a->alterou);
  EXPECT_FALSE(a->refazerMalha);
}

// ---- the look for "Sim" and "Não" ----

TEST(FormGeometria, AparenciaDeSimENao) {
  // For the constant section only boxes 1, 2, 3 and 7 are enabled; the variable section enables
  // all nine. The captions differ only for boxes 3 and 7.
  const TAparenciaGeometria sim = aparenciaGeometria(true);
  const TAparenciaGeometria nao = aparenciaGeometria(false);
  EXPECT_EQ(sim.figura, "Secconstante.bmp");
  EXPECT_EQ(nao.figura, "secvariavel.bmp");
  const bool habilitadaSim[] = {true, true, true, false, false, false, true, false, false};
  for (int i = 0; i < nCaixasGeometria; ++i) {
    EXPECT_EQ(sim.caixas[i].habilitada, habilitadaSim[i]) << "box " << i + 1;
    EXPECT_TRUE(nao.caixas[i].habilitada) << "box " << i + 1;
  }
  EXPECT_EQ(sim.caixas[2].legenda, "m =                     Mísula (cm)");
  EXPECT_EQ(nao.caixas[2].legenda, "mhc =                 Mísula Horizontal na Cobertura (cm)");
  EXPECT_EQ(sim.caixas[6].legenda, "h =                      Espessura (cm)");
  EXPECT_EQ(nao.caixas[6].legenda, "h    =                   Espessura da Laje de Cobertura (cm)");
  // The subscript "c" shows only for the variable section; "p" and "b" follow their box.
  EXPECT_EQ(nao.caixas[6].subscrito, "c");
  EXPECT_TRUE(nao.caixas[6].subscritoVisivel);
  EXPECT_FALSE(sim.caixas[6].subscritoVisivel);
  EXPECT_EQ(sim.caixas[7].subscrito, "p");
  EXPECT_EQ(sim.caixas[8].subscrito, "b");
  // Captions that do not depend on the choice stay the same.
  for (int i : {0, 1, 3, 4, 5, 7, 8}) EXPECT_EQ(sim.caixas[i].legenda, nao.caixas[i].legenda);
  // Box 1 keeps the subscript "l" in both section types.
  EXPECT_EQ(sim.caixas[0].legenda, "b  =                    Largura Livre (m)");
  EXPECT_EQ(sim.caixas[0].subscrito, "l");
}

}  // namespace
}  // namespace galeria
