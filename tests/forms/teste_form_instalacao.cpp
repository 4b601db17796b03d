// The "Instalação e Manuseio" dialog: its checks in order, the speed button
// "T", the arching question flow with the installation type dialog, the
// lifting-distance limit, the soil list and the snapshot, the change detection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/malha.h"
#include "forms/form_instalacao.h"
#include "forms/form_tipo.h"
#include "tabela_verificacoes.h"

namespace galeria {
namespace {

// The boxes are numbered from 1, in the order hs, hpav, fcj, coef, dica. That is the order of the
// five-string array checked in the last test, whose defaults are 0,30, 0,20, 20,00, 1,20 and
// 30,00.
enum Caixa { hs = 1, hpav, fcj, coef, dica };

// A confirmed section 2,20 × 2,20 m with 15 cm members: B = 250 cm. Its top
// slab divides into 14 elements from the top-right corner: two of 11,25 cm
// along the haunch, ten of 19 cm, two of 11,25 cm. With k = 14, u = 7, the
// lifting point may cover the first 6: S = 2·11,25 + 4·19 = 98,5 cm, and
// diça at most 7,5 + 98,5 = 106 cm.
TProjeto projeto220() {
  // A default project, so only the width and the confirmation below differ from the defaults.
  TProjeto p;
  // 2,20 m plus the two 15 cm members gives B = 250 cm, which is the width the arching rules
  // compare hs against.
  p.Geometria.bl = 2.20;
  // Without a confirmed geometry the dialog never asks the arching question (see
  // SemGeometriaConfirmadaNaoPergunta), so this flag is what lets the 2,51 m cases ask.
  p.estado.geometriaConfirmada = true;
  return p;
}

// Rows are in the order the dialog runs its checks: empty boxes, then lower bounds, the soil-cover
// pairs, the upper bounds, and last the lifting limit. The test for row i expects row i's warning
// and that row's focus box, even though the later rows' failures are also typed.
const std::vector<TVerificacaoEsperada> verificacoes = {
    {"fcj_vazio", {{fcj, ""}}, {"Entre com um valor para a resistência do concreto."}, fcj},
    {"coef_vazio", {{coef, ""}}, {"Entre com um valor para o coeficiente de impacto."}, coef},
    {"dica_vazia", {{dica, ""}}, {"Entre com um valor para a distância de içamento."}, dica},
    {"hs_vazia", {{hs, ""}}, {"Entre com um valor para a altura de terra."}, hs},
    {"hpav_vazia", {{hpav, ""}}, {"Entre com um valor para a espessura do pavimento."}, hpav},
    {"fcj_999",
     {{fcj, "9,99"}},
     {"A resistência do concreto na data de içamento ", "deverá ser maior ou igual a 10,00 MPa."},
     fcj},
    {"fcj_4001",
     {{fcj, "40,01"}},
     {"A resistência do concreto na data de içamento ", "deverá ser menor ou igual a 40,00 MPa."},
     fcj},
    {"coef_zero", {{coef, "0"}}, {"O coeficiente de impacto deverá ser maior que zero."}, coef},
    {"dica_zero", {{dica, "0,00"}}, {"A distância de içamento deverá ser maior que zero."}, dica},
    {"hs_029_sem_pavimento",
     {{hs, "0,29"}, {hpav, "0"}},
     {"Se a espessura do pavimento for igual a zero,",
      "a altura de terra não poderá ser menor que 0,30 m."},
     hs},
    {"hpav_021_sem_terra",
     {{hs, "0"}, {hpav, "0,21"}},
     {"Se a altura de terra for igual a zero,",
      "a espessura do pavimento não poderá ser menor que 0,22 m."},
     hpav},
    // The upper ends of the ranges the calculation accepts.
    {"hs_maxima",
     {{hs, "100,01"}},
     {"A altura de terra deverá ser menor ou igual a 100,00 m."},
     hs},
    {"hpav_maxima",
     {{hpav, "10,01"}},
     {"A espessura do pavimento deverá ser menor ou igual a 10,00 m."},
     hpav},
    {"coef_maximo",
     {{coef, "10,01"}},
     {"O coeficiente de impacto deverá ser menor ou igual a 10,00."},
     coef},
    {"dica_maxima",
     {{dica, "1000,01"}},
     {"A distância de içamento deverá ser menor ou igual a 1000,00 cm."},
     dica},
    // Then, below the arching question, the lifting-distance limit.
    {"dica_alem_do_meio_vao",
     {{dica, "106,01"}},
     {"A distancia de içamento deve ser menor ou igual a 106,00 cm."},
     dica},
};

// The parameter is the row index rather than the row, because comFalhasDesde needs the whole table
// and the position in it.
class VerificacoesInstalacao : public ::testing::TestWithParam<std::size_t> {};

TEST_P(VerificacoesInstalacao, PrimeiraFalhaComSeuFoco) {
  const TVerificacaoEsperada& v = verificacoes[GetParam()];
  TEstadoDialogosInstalacao estado;
  TFormInstalacao f = TFormInstalacao::abrir(projeto220(), catalogoSolosPadrao(), estado);
  f.campos.caixas = comFalhasDesde(f.campos.caixas, verificacoes, GetParam());
  // A copy of the typed boxes, so that a refused confirmation can be shown not to rewrite them.
  const TCamposInstalacao digitado = f.campos;
  const auto r = f.confirmar(estado);
  ASSERT_TRUE(std::holds_alternative<TAviso>(r));
  EXPECT_EQ(std::get<TAviso>(r), avisoEsperado(v));
  // The lifting limit is checked after the accepted boxes have been rewritten with two decimals,
  // so on that row the boxes may no longer match what was typed.
  if (v.nome != "dica_alem_do_meio_vao") {  // only the lifting limit comes after the rewrite
    EXPECT_EQ(f.campos, digitado) << "a refused confirmation leaves the boxes as typed";
  }

  // A second, fresh form carries only this row's failure, so the same warning must also come from
  // the check alone and not just from its place in the order.
  TFormInstalacao so = TFormInstalacao::abrir(projeto220(), catalogoSolosPadrao(), estado);
  so.campos.caixas = comFalhaSo(so.campos.caixas, v);
  const auto s = so.confirmar(estado);
  ASSERT_TRUE(std::holds_alternative<TAviso>(s));
  EXPECT_EQ(std::get<TAviso>(s), avisoEsperado(v));
}

// One instance per row, named by the row's nome, so a failing check is reported under its own
// name.
INSTANTIATE_TEST_SUITE_P(Instalacao, VerificacoesInstalacao,
                         ::testing::Range<std::size_t>(0, verificacoes.size()),
                         [](const auto& i) { return verificacoes[i.param].nome; });

// Opens a dialog on a project with its own dialog state and soil catalogue. estado and solos are
// declared before f so that they are already built when f's initializer passes them to abrir.
struct Aberto {
  TEstadoDialogosInstalacao estado;
  TCatalogoSolos solos = catalogoSolosPadrao();
  TFormInstalacao f;

  // Defaults to the confirmed 2,20 m section, with B = 250 cm.
  explicit Aberto(const TProjeto& p = projeto220()) : f(TFormInstalacao::abrir(p, solos, estado)) {}
  TConfirmacaoInstalacao confirmar() { return f.confirmar(estado); }
  std::string& caixa(TCaixaInstalacao c) { return f.campos.caixa(c); }
};

// Turns a warning or a question into a test failure that shows its text. std::get then throws on a
// non-accepted result, which gtest also reports as a failure.
TInstalacaoAceita aceita(const TConfirmacaoInstalacao& r) {
  if (const auto* a = std::get_if<TAviso>(&r)) ADD_FAILURE() << a->linhas[0];
  if (std::holds_alternative<TPergunta>(r)) ADD_FAILURE() << "asked";
  return std::get<TInstalacaoAceita>(r);
}

// ---- the edges of the checks ----

struct CasoAceite {
  const char* nome;
  std::vector<TAlteracaoCaixa> caixas;
  // Whether confirming with only these boxes changed must be accepted.
  bool aceito;
};

// Lets gtest print a case by its name in failure messages.
void PrintTo(const CasoAceite& c, std::ostream* os) { *os << c.nome; }

class LimitesInstalacao : public ::testing::TestWithParam<CasoAceite> {};

// Starts from a default form and changes only the case's boxes, passed as an unnamed expected row
// with no lines and no focus.
TEST_P(LimitesInstalacao, AceitaOuRecusa) {
  Aberto a;
  a.f.campos.caixas = comFalhaSo(a.f.campos.caixas, {"", GetParam().caixas, {}, 0});
  const auto r = a.confirmar();
  EXPECT_EQ(std::holds_alternative<TInstalacaoAceita>(r), GetParam().aceito);
}

// Bounds are inclusive. hs 0,29 is refused only when hpav is zero. 106,004 passes because it is
// read to two decimals as 106,00, which equals the 106,00 cm limit of the 2,20 m section.
const CasoAceite casosLimite[] = {
    {"fcj_10", {{fcj, "10,00"}}, true},
    {"fcj_40", {{fcj, "40,00"}}, true},
    {"fcj_999", {{fcj, "9,99"}}, false},
    {"fcj_4001", {{fcj, "40,01"}}, false},
    {"hs_029_hpav_0", {{hs, "0,29"}, {hpav, "0"}}, false},
    {"hs_029_hpav_001", {{hs, "0,29"}, {hpav, "0,01"}}, true},
    {"hs_0_hpav_021", {{hs, "0"}, {hpav, "0,21"}}, false},
    {"hs_0_hpav_022", {{hs, "0"}, {hpav, "0,22"}}, true},
    {"dica_106", {{dica, "106"}}, true},
    {"dica_10601", {{dica, "106,01"}}, false},
    {"dica_10604_lido_10600", {{dica, "106,004"}}, true},
};

INSTANTIATE_TEST_SUITE_P(Instalacao, LimitesInstalacao, ::testing::ValuesIn(casosLimite),
                         [](const auto& i) { return std::string(i.param.nome); });

// ---- the lifting-distance limit ----

// A straight top slab of k elements of lengths 1, 2, 3, ... cm from the top-right corner.
TModeloEF lajeSuperior(int k) {
  // A model built by hand, so that the reach depends only on the element lengths and not on the
  // mesh generator.
  TModeloEF m;
  m.noSupDir = 3;
  // k elements need k + 1 nodes, from noSupDir to noSupEsq.
  m.noSupEsq = m.noSupDir + k;
  m.nNos = m.noSupEsq + 2;
  // Sized nNos + 1 so that node numbers 1..nNos index directly, with slot 0 unused.
  m.xNo.assign(static_cast<std::size_t>(m.nNos) + 1, 0.0);
  // The same y for every node makes the slab straight.
  m.yNo.assign(static_cast<std::size_t>(m.nNos) + 1, 50.0);
  double x = 1000.0;
  // x starts at 1000 and drops by 1, 2, 3, ... For example, node 3 is at 1000, node 4 at 999 and
  // node 5 at 997, so the j-th element from the corner is j cm long.
  for (int no = m.noSupDir; no <= m.noSupEsq; ++no) {
    m.xNo[static_cast<std::size_t>(no)] = x;
    x -= no - m.noSupDir + 1;
  }
  return m;
}

TEST(LimiteIcamento, ElementosAteAntesDoMeioDoVao) {
  // k = 10: u = 5, the first 4 elements; k = 9: u = 4 (4,5 to the even), the
  // first 4; k = 11: u = 6 (5,5 to the even), the first 6.
  EXPECT_DOUBLE_EQ(alcanceIcamento(lajeSuperior(10)), 1 + 2 + 3 + 4);
  // For odd k, u = k/2 rounded to the even integer, and the first u elements count. For even k
  // only the first u − 1 count, which keeps the point before mid-span.
  EXPECT_DOUBLE_EQ(alcanceIcamento(lajeSuperior(9)), 1 + 2 + 3 + 4);
  EXPECT_DOUBLE_EQ(alcanceIcamento(lajeSuperior(11)), 1 + 2 + 3 + 4 + 5 + 6);
  EXPECT_DOUBLE_EQ(alcanceIcamento(lajeSuperior(13)), 1 + 2 + 3 + 4 + 5 + 6);  // u = 6
  EXPECT_DOUBLE_EQ(alcanceIcamento(lajeSuperior(2)), 0.0);                     // u = 1
  EXPECT_DOUBLE_EQ(alcanceIcamento(lajeSuperior(1)), 0.0);                     // u = 0
  // A model with no top slab has no reach.
  EXPECT_DOUBLE_EQ(alcanceIcamento(TModeloEF{}), 0.0);
}

TEST(LimiteIcamento, MalhaDaSecaoMedidaPelasPropriedadesDosElementos) {
  // The limit agrees with the element lengths the analysis computes.
  for (double bl : {2.20, 3.20, 4.50}) {
    for (int comp : {5, 10, 20, 30}) {
      SCOPED_TRACE(std::to_string(bl) + " " + std::to_string(comp));
      TProjeto p;
      p.Geometria.bl = bl;
      p.Criterio.compElemento = comp;
      TModeloEF m;
      // The three calls run in this order so that compElem is filled before the sums read it.
      gerarMalha(p, m);
      alocarModelo(m);
      calcularPropriedades(p, m);
      const int k = m.noSupEsq - m.noSupDir;
      // The same rule as above written with integers. For example, k = 14 gives 6; k = 19 gives 9,
      // which is odd, so 10.
      const int elementos = k % 2 == 0 ? (k / 2) - 1 : ((k / 2) % 2 == 0 ? k / 2 : k / 2 + 1);
      double s = 0.0;
      // Element e is counted from the top-right node, so the sum covers the first elementos
      // elements from that corner.
      for (int e = m.noSupDir; e < m.noSupDir + elementos; ++e)
        s += m.compElem[static_cast<std::size_t>(e)];
      const TLimiteIcamento l = limiteIcamento(p);
      EXPECT_NEAR(l.alcance, s, 1e-9);
      EXPECT_EQ(l.hp, 15.0);
      // The maximum is always 7,5 cm beyond the reach, for every width and element length tried.
      EXPECT_EQ(l.maximo(), 7.5 + l.alcance);
    }
  }
  // 3,20 m: 19 elements, u = 10 (9,5 to the even), the first 10:
  // 2·11,25 + 8·19,333 cm, a little past mid-span.
  TProjeto p;
  // The default project is the 3,20 m section: 7,5 + 22,5 + 464/3 ≈ 184,67 cm.
  EXPECT_NEAR(limiteIcamento(p).maximo(), 7.5 + 22.5 + 8.0 * 58.0 / 3.0, 1e-9);
}

// ---- "T" and the arching question ----

TEST(FormInstalacao, BotaoTSoComAterroAcimaDaLarguraEDeUmMetro) {
  Aberto a;
  // 2,50 m equals B = 250 cm, and hs ≤ B already means no arching, so "T" answers with this
  // warning instead of opening.
  a.caixa(TCaixaInstalacao::hs) = "2,50";
  const auto aviso = a.f.botaoTipo();
  ASSERT_TRUE(aviso);
  EXPECT_EQ(aviso->linhas, (std::vector<std::string>{
                               "Para altura de terra menor ou igual que a largura da galeria ",
                               "ou para altura de terra menor ou igual que 1,00 m não se",
                               "considera o efeito de arqueamento do solo."}));
  // One centimetre above B, and above 1,00 m, so no warning.
  a.caixa(TCaixaInstalacao::hs) = "2,51";
  EXPECT_FALSE(a.f.botaoTipo());

  TProjeto estreito = projeto220();
  // With B = 80 cm the width test no longer decides, so the 1,00 m test does: 1,00 warns and 1,01
  // does not.
  estreito.Geometria.bl = 0.50;  // B = 80 cm
  Aberto b(estreito);
  b.caixa(TCaixaInstalacao::hs) = "1,00";
  EXPECT_TRUE(b.f.botaoTipo());
  b.caixa(TCaixaInstalacao::hs) = "1,01";
  EXPECT_FALSE(b.f.botaoTipo());
}

TEST(FormInstalacao, AterroIgualALarguraNaoPergunta) {
  Aberto a;
  // An hs equal to the width is accepted without the question. Its text comes back as "2,50" and
  // no decision is recorded.
  a.caixa(TCaixaInstalacao::hs) = "2,5";
  const TInstalacaoAceita r = aceita(a.confirmar());
  EXPECT_EQ(r.instalacao.hs.texto, "2,50");
  EXPECT_FALSE(a.estado.arqueamentoDecidido);
}

TEST(FormInstalacao, PerguntaDeArqueamentoENao) {
  Aberto a;
  // 2,51 m is above both B and 1,00 m, so confirming stops with a Sim/Não question and leaves the
  // box as typed.
  a.caixa(TCaixaInstalacao::hs) = "2,51";
  auto r = a.confirmar();
  ASSERT_TRUE(std::holds_alternative<TPergunta>(r));
  const TPergunta& p = std::get<TPergunta>(r);
  EXPECT_EQ(p.linhas, (std::vector<std::string>{
                          "Quando a altura de terra (2,51 m) for maior do que a largura da",
                          "galeria (2,50 m) e a altura de terra for maior que 1,00 m, deve-se",
                          "considerar o efeito de arqueamento do solo. Deseja considera-lo?"}));
  EXPECT_EQ(p.botoes, (std::vector<TResposta>{TResposta::Sim, TResposta::Nao}));
  EXPECT_EQ(a.caixa(TCaixaInstalacao::hs), "2,51");

  // Não returns false, meaning no type dialog to open, and records the decision at the height in
  // cm, 251.
  EXPECT_FALSE(a.f.responderArqueamento(TResposta::Nao, a.estado));
  EXPECT_TRUE(a.estado.arqueamentoDecidido);
  EXPECT_EQ(a.estado.hsDecisao, 251.0);
  // Confirming again at the same height closes.
  EXPECT_TRUE(a.f.geometriaConfirmada);
  EXPECT_EQ(aceita(a.confirmar()).instalacao.hs.valor, 2.51);
  // A new height asks again.
  a.caixa(TCaixaInstalacao::hs) = "2,6";
  r = a.confirmar();
  ASSERT_TRUE(std::holds_alternative<TPergunta>(r));
  EXPECT_EQ(std::get<TPergunta>(r).linhas[0],
            "Quando a altura de terra (2,60 m) for maior do que a largura da");
}

TEST(FormInstalacao, SemGeometriaConfirmadaNaoPergunta) {
  TProjeto p = projeto220();
  p.estado.geometriaConfirmada = false;
  Aberto a(p);
  // 3 m is above B, yet with no confirmed geometry the confirmation is accepted at once.
  a.caixa(TCaixaInstalacao::hs) = "3";
  EXPECT_TRUE(std::holds_alternative<TInstalacaoAceita>(a.confirmar()));
}

TEST(FormInstalacao, AberturaRegistraAAlturaDeTerraDaDecisao) {
  TProjeto p = projeto220();
  p.Instalacao.hs = 3.00;
  TEstadoDialogosInstalacao estado;
  estado.arqueamentoDecidido = true;
  estado.hsDecisao = 999.0;
  estado.tipoAlterado = true;
  // Opening replaces hsDecisao with the project's hs in cm (3,00 m gives 300) and clears
  // tipoAlterado. arqueamentoDecidido is kept.
  TFormInstalacao f = TFormInstalacao::abrir(p, catalogoSolosPadrao(), estado);
  EXPECT_EQ(estado.hsDecisao, 300.0);
  EXPECT_FALSE(estado.tipoAlterado);
  // Decided before, unchanged height: no question.
  EXPECT_TRUE(std::holds_alternative<TInstalacaoAceita>(f.confirmar(estado)));
  // Never decided: the question, even at the same height.
  estado.arqueamentoDecidido = false;
  EXPECT_TRUE(std::holds_alternative<TPergunta>(f.confirmar(estado)));
}

// "Sim" opens the installation type dialog; its confirmation records the
// decision and the change, which the installation dialog's confirmation
// then counts.
TEST(FormInstalacao, SimAbreOTipoQueDecideEAltera) {
  TProjeto p = projeto220();
  p.Instalacao.hs = 2.51;
  Aberto a(p);
  ASSERT_TRUE(std::holds_alternative<TPergunta>(a.confirmar()));
  const TEstadoDialogosInstalacao antes = a.estado;
  // Sim only returns true, to open the type dialog; the state changes only when that dialog is
  // confirmed.
  EXPECT_TRUE(a.f.responderArqueamento(TResposta::Sim, a.estado));
  EXPECT_EQ(a.estado, antes) << "the answer Sim alone decides nothing";

  TFormTipo t = TFormTipo::abrir(p.Tipo, a.f, a.estado);
  t.considerar();
  t.campos.bv = "3,1";
  // Confirming the type dialog after a change records the decision at 251 and sets tipoAlterado.
  const auto rt = t.confirmar(a.estado);
  ASSERT_TRUE(std::holds_alternative<TTipoAceito>(rt));
  EXPECT_TRUE(std::get<TTipoAceito>(rt).alterou);
  EXPECT_TRUE(a.estado.arqueamentoDecidido);
  EXPECT_EQ(a.estado.hsDecisao, 251.0);
  EXPECT_TRUE(a.estado.tipoAlterado);

  // The installation confirmation reports a change because of tipoAlterado, though every box still
  // holds its opening number.
  const TInstalacaoAceita r = aceita(a.confirmar());
  EXPECT_TRUE(r.alterou) << "no number changed, but the installation type did";
}

TEST(FormInstalacao, TipoConfirmadoSemMudancaNaoAltera) {
  TProjeto p = projeto220();
  p.Instalacao.hs = 3.00;
  TEstadoDialogosInstalacao estado;
  estado.arqueamentoDecidido = true;
  TCatalogoSolos solos = catalogoSolosPadrao();
  TFormInstalacao f = TFormInstalacao::abrir(p, solos, estado);
  // At 3,00 m above B, "T" gives no warning, so the type dialog may open.
  ASSERT_FALSE(f.botaoTipo());
  TFormTipo t = TFormTipo::abrir(p.Tipo, f, estado);
  // A type confirmation with nothing changed leaves tipoAlterado false, and so the installation
  // reports no change.
  ASSERT_TRUE(std::holds_alternative<TTipoAceito>(t.confirmar(estado)));
  EXPECT_FALSE(estado.tipoAlterado);
  EXPECT_FALSE(aceita(f.confirmar(estado)).alterou);
}

// ---- soils ----

TEST(FormInstalacao, SoloEscolhidoMostraSeusDadosEInvalida) {
  Aberto a;
  // The opening soil's data are shown as text: weight and angle with two decimals, the
  // coefficients with four.
  EXPECT_EQ(a.f.solo.peso, "18,00");
  EXPECT_EQ(a.f.solo.angulo, "30,00");
  EXPECT_EQ(a.f.solo.ka, "0,3333");
  EXPECT_EQ(a.f.solo.ko, "0,5000");
  EXPECT_EQ(a.f.solo.mi, "0,5774");
  // Selecting a soil updates the index and every shown value from the catalogue.
  a.f.selecionarSolo(a.solos, 2);  // "Areia compacta", 19,00 kN/m³, 35°
  EXPECT_EQ(a.f.campos.solo, 2);
  EXPECT_EQ(a.f.solo.peso, "19,00");
  EXPECT_EQ(a.f.solo.angulo, "35,00");
  EXPECT_EQ(a.f.solo.ka, formatar4(coeficientesSolo(35.0).ka));
  const TInstalacaoAceita r = aceita(a.confirmar());
  // A new soil counts as a change even though no number box changed.
  EXPECT_TRUE(r.alterou);
  EXPECT_EQ(r.instalacao.solo, 2);
  EXPECT_EQ(r.instalacao.gamaS, 19.0);
  EXPECT_EQ(r.instalacao.fi, 35.0);
  EXPECT_EQ(r.instalacao.ka, coeficientesSolo(35.0).ka);
}

TEST(FormInstalacao, CancelarRepoeCaixasESoloComSeusDados) {
  Aberto a;
  const TCamposInstalacao aberto = a.f.campos;
  const TSoloSelecionado soloAberto = a.f.solo;
  a.f.selecionarSolo(a.solos, 3);
  for (std::string& c : a.f.campos.caixas) c = "1";
  a.caixa(TCaixaInstalacao::fcj) = "";
  // A refused confirmation leaves the form open with the typed state.
  ASSERT_TRUE(std::holds_alternative<TAviso>(a.confirmar()));
  // cancelar returns no record when the record's soil is unchanged, and restores the boxes and the
  // soil shown on opening.
  EXPECT_FALSE(a.f.cancelar(a.solos)) << "the record's soil is as it was";
  EXPECT_EQ(a.f.campos, aberto);
  EXPECT_EQ(a.f.solo.peso, soloAberto.peso);
  EXPECT_EQ(a.f.solo.angulo, soloAberto.angulo);
  EXPECT_EQ(a.f.solo.ka, soloAberto.ka);
}

// Soils removed while the dialog is open stay removed; cancelling restores
// the index shown on opening, now another soil, whose data the record takes.
TEST(FormInstalacao, CancelarDepoisDeRemoverUmSoloAnterior) {
  TProjeto p = projeto220();
  TCatalogoSolos solos = catalogoSolosPadrao();
  // The record starts on soil 2, so the dialog opens showing index 2.
  selecionarSolo(solos, 2, p.Instalacao);
  TEstadoDialogosInstalacao estado;
  TFormInstalacao f = TFormInstalacao::abrir(p, solos, estado);
  f.selecionarSolo(solos, 1);
  ASSERT_TRUE(std::holds_alternative<TPergunta>(f.pedirRemocaoSolo(solos)));
  // Removing the selected soil drops the selection to 0 and shrinks the catalogue to 5 entries.
  f.removerSolo(solos);
  EXPECT_EQ(f.campos.solo, 0);
  EXPECT_EQ(solos.tamanho(), 5);
  // Cancelling puts back index 2, which now points at the next soil. The returned record takes
  // that soil's data and keeps the opening boxes.
  const auto registro = f.cancelar(solos);
  EXPECT_EQ(f.campos.solo, 2);
  EXPECT_EQ(f.solo.peso, "18,00");  // "Silte arenoso" moved up to index 2
  EXPECT_EQ(f.solo.angulo, "27,00");
  ASSERT_TRUE(registro);
  EXPECT_EQ(registro->solo, 2);
  EXPECT_EQ(registro->fi, 27.0);
  EXPECT_EQ(registro->ka, coeficientesSolo(27.0).ka);
  EXPECT_EQ(registro->hs.texto, p.Instalacao.hs.texto);
  EXPECT_EQ(solos.tamanho(), 5) << "the removal stays";
}

// ---- change detection ----

struct CasoMudanca {
  const char* nome;
  std::vector<TAlteracaoCaixa> caixas;
  bool alterou;
};

void PrintTo(const CasoMudanca& c, std::ostream* os) { *os << c.nome; }

class MudancaInstalacao : public ::testing::TestWithParam<CasoMudanca> {};

// A change is counted only when a value as read differs, not when the text differs.
TEST_P(MudancaInstalacao, RetiraResultadosSoQuandoUmNumeroMuda) {
  Aberto a;
  a.f.campos.caixas = comFalhaSo(a.f.campos.caixas, {"", GetParam().caixas, {}, 0});
  EXPECT_EQ(aceita(a.confirmar()).alterou, GetParam().alterou);
}

// 30,004 reads as 30,00, so the second row equals the defaults in every box.
const CasoMudanca casosMudanca[] = {
    {"nada", {}, false},
    {"mesmos_numeros_escritos_de_outro_modo",
     {{hs, "0,3"}, {hpav, "0,200"}, {fcj, "20"}, {coef, "1,2"}, {dica, "30,004"}},
     false},
    {"hs", {{hs, "0,31"}}, true},
    {"hpav", {{hpav, "0,19"}}, true},
    {"fcj", {{fcj, "20,01"}}, true},
    {"coef", {{coef, "1,21"}}, true},
    {"dica", {{dica, "29,99"}}, true},
};

INSTANTIATE_TEST_SUITE_P(Instalacao, MudancaInstalacao, ::testing::ValuesIn(casosMudanca),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST(FormInstalacao, AceitaReescreveComDuasCasas) {
  Aberto a;
  // A point as the decimal mark is accepted and written back with a comma and two decimals.
  a.caixa(TCaixaInstalacao::hs) = "0.4";
  // 25,456 rounds to 25,46 in the box, in the record's text and in its value alike.
  a.caixa(TCaixaInstalacao::fcj) = "25,456";
  const TInstalacaoAceita r = aceita(a.confirmar());
  EXPECT_EQ(a.f.campos.caixas,
            (std::array<std::string, nCaixasInstalacao>{"0,40", "0,20", "25,46", "1,20", "30,00"}));
  EXPECT_EQ(r.instalacao.hs.valor, 0.4);
  EXPECT_EQ(r.instalacao.fcj.texto, "25,46");
  EXPECT_EQ(r.instalacao.fcj.valor, 25.46);
}

}  // namespace
}  // namespace galeria
