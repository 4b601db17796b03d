// The installation type and arching dialog: its checks for a trench and for
// an embankment, the decision it records even when refused, the control
// states and class rows, the remembered text, the snapshot and the change
// that makes the installation dialog withdraw the results.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/form_tipo.h"

namespace galeria {
namespace {

// The installation dialog of a 2,20 m span with 15 cm walls (B = 250 cm),
// soil 0 (ka 0,3333, μ 0,5774), 3,00 m of fill typed; the type dialog
// opened from it on the record `tipo`.
struct Aberto {
  // estado is declared first so that it exists before inst and f are opened against it. Both forms
  // are default-constructed and then assigned in the constructor body.
  TEstadoDialogosInstalacao estado;
  TFormInstalacao inst;
  TFormTipo f;

  // hs is typed into the installation box but never confirmed there. The type dialog still reads
  // it: it gives ht "3,00" and hsDecisao 300.
  explicit Aberto(const TTipo& tipo = {}, const std::string& hs = "3,00") {
    TProjeto p;
    p.Geometria.bl = 2.20;
    p.estado.geometriaConfirmada = true;
    inst = TFormInstalacao::abrir(p, catalogoSolosPadrao(), estado);
    inst.campos.caixa(TCaixaInstalacao::hs) = hs;
    f = TFormTipo::abrir(tipo, inst, estado);
  }
  TConfirmacaoTipo confirmar() { return f.confirmar(estado); }
};

// An unreadable width gives the value 0 but keeps the raw text, which the checks then see.
TTipo vala(const char* bv) {
  TTipo t;
  t.arqueamento = true;
  t.tipoInstalacao = 1;
  t.bv = TDecimal(lerNumero(bv).value_or(0.0), bv);
  return t;
}

// With rr left at "", the value is 0 and the text is empty. The change cases use this.
TTipo aterro(int classe, const char* rr = "") {
  TTipo t;
  t.arqueamento = true;
  t.tipoInstalacao = 2;
  t.classeRecalque = classe;
  t.rr = TDecimal(lerNumero(rr).value_or(0.0), rr);
  return t;
}

// Same pattern as elsewhere: log the warning's first line, then let std::get throw to end the
// test.
TTipoAceito aceito(const TConfirmacaoTipo& r) {
  if (const auto* a = std::get_if<TAviso>(&r)) ADD_FAILURE() << a->linhas[0];
  return std::get<TTipoAceito>(r);
}

// ---- the checks ----

struct CasoTipo {
  // One refused confirmation: how to type, the warning lines, the focus box, and the text expected
  // in that box afterwards.
  const char* nome;
  std::function<void(TFormTipo&)> digitar;
  std::vector<std::string> linhas;
  int foco;
  std::string caixaDepois;  // the checked box after the warning
};

void PrintTo(const CasoTipo& c, std::ostream* os) { *os << c.nome; }

class VerificacoesTipo : public ::testing::TestWithParam<CasoTipo> {};

// The box compared is chosen by focus: 1 means the trench width, anything else the settlement
// ratio.
TEST_P(VerificacoesTipo, AvisoFocoECaixa) {
  const CasoTipo& c = GetParam();
  Aberto a(vala("3,50"));
  c.digitar(a.f);
  const auto r = a.confirmar();
  ASSERT_TRUE(std::holds_alternative<TAviso>(r));
  EXPECT_EQ(std::get<TAviso>(r), (TAviso{c.linhas, c.foco}));
  EXPECT_EQ(c.foco == 1 ? a.f.campos.bv : a.f.campos.rr, c.caixaDepois);
  // The decision is recorded even though the dialog stays open.
  EXPECT_TRUE(a.estado.arqueamentoDecidido);
  // 300 is the typed 3,00 m of fill in centimetres.
  EXPECT_EQ(a.estado.hsDecisao, 300.0);
  EXPECT_FALSE(a.estado.tipoAlterado);
}

void bv(TFormTipo& f, const char* t) { f.campos.bv = t; }
// Switches to an embankment and class 4 first, because only class 4 leaves the ratio box open for
// typing.
void rrClasse4(TFormTipo& f, const char* t) {
  f.escolherTipo(2);
  f.escolherClasse(4);
  f.campos.rr = t;
}

// The minimum trench width 3,10 m is B = 250 cm plus 60 cm. The ratios 0,30, 0,50 and 1,00 are
// refused with a note naming the soil they suit, and the box is emptied. Other refusals keep the
// typed text. "-1" is treated as not a number.
const CasoTipo casosTipo[] = {
    {"vala_vazia",
     [](TFormTipo& f) { bv(f, ""); },
     {"Entre com um valor para a largura da vala"},
     1,
     ""},
    {"vala_sem_numero",
     [](TFormTipo& f) { bv(f, ","); },
     {"Entre com um valor para a largura da vala"},
     1,
     ","},
    {"vala_309",
     [](TFormTipo& f) { bv(f, "3,09"); },
     {"A largura da vala deverá ser maior que a largura total da galeria",
      "mais 60 cm, totalizando um mínimo de 3,10 m."},
     1,
     "3,09"},
    {"vala_maxima",
     [](TFormTipo& f) { bv(f, "100,01"); },
     {"A largura da vala deverá ser menor ou igual a 100,00 m."},
     1,
     "100,01"},
    {"aterro_vazio",
     [](TFormTipo& f) { rrClasse4(f, ""); },
     {"Entre com um valor para a razão de recalque"},
     2,
     ""},
    {"aterro_negativo_nao_eh_numero",
     [](TFormTipo& f) { rrClasse4(f, "-1"); },
     {"Entre com um valor para a razão de recalque"},
     2,
     "-1"},
    {"aterro_030",
     [](TFormTipo& f) { rrClasse4(f, "0,3"); },
     {"Este valor é recomendado para ", "solo pouco compactado"},
     2,
     ""},
    {"aterro_050",
     [](TFormTipo& f) { rrClasse4(f, "0,50"); },
     {"Este valor é recomendado para ", "solo natural comum"},
     2,
     ""},
    {"aterro_100",
     [](TFormTipo& f) { rrClasse4(f, "1"); },
     {"Este valor é recomendado para ", "rocha ou laje de concreto"},
     2,
     ""},
    {"aterro_maximo",
     [](TFormTipo& f) { rrClasse4(f, "10,01"); },
     {"A razão de recalque deverá ser menor ou igual a 10,00."},
     2,
     "10,01"},
};

INSTANTIATE_TEST_SUITE_P(Tipo, VerificacoesTipo, ::testing::ValuesIn(casosTipo),
                         [](const auto& i) { return std::string(i.param.nome); });

// Exactly 3,10 m passes, and the box itself is rewritten as "3,10".
TEST(FormTipo, LarguraMinimaDaValaEhAceita) {
  Aberto a(vala("3,50"));
  a.f.campos.bv = "3,1";
  const TTipoAceito r = aceito(a.confirmar());
  EXPECT_EQ(a.f.campos.bv, "3,10");
  EXPECT_EQ(r.tipo.bv.valor, 3.10);
  EXPECT_EQ(r.tipo.bv.texto, "3,10");
  EXPECT_TRUE(r.tipo.arqueamento);
  EXPECT_EQ(r.tipo.tipoInstalacao, 1);
}

// 0,31, 0 and 10 are accepted under class 4, including both ends of the range. Class 2 forces the
// ratio to 0,50 whatever was typed.
TEST(FormTipo, RazoesAceitas) {
  for (const char* rr : {"0,31", "0", "10"}) {
    Aberto a(aterro(4, "0,40"));
    a.f.campos.rr = rr;
    const TTipoAceito r = aceito(a.confirmar());
    EXPECT_EQ(r.tipo.rr.texto, formatar2(*lerNumero(rr)));
    EXPECT_EQ(r.tipo.classeRecalque, 4);
  }
  Aberto a(aterro(4, "0,40"));
  a.f.escolherClasse(2);
  const TTipoAceito r = aceito(a.confirmar());
  EXPECT_EQ(r.tipo.rr.texto, "0,50");
  EXPECT_EQ(r.tipo.rr.valor, 0.5);
}

// Arching is off in a default record, so the junk width is never checked and nothing counts as
// changed. The decision and the fill height are still recorded.
TEST(FormTipo, SemArqueamentoSoRegistraADecisao) {
  Aberto a;
  EXPECT_FALSE(a.f.campos.arqueamento);
  a.f.campos.bv = "lixo";  // disabled; no check reads it
  const TTipoAceito r = aceito(a.confirmar());
  EXPECT_FALSE(r.tipo.arqueamento);
  EXPECT_FALSE(r.alterou);
  EXPECT_TRUE(a.estado.arqueamentoDecidido);
  EXPECT_EQ(a.estado.hsDecisao, 300.0);
}

// ---- the states and the class rows ----

TEST(FormTipo, EstadosDosControles) {
  // With arching off, only the trench figure is shown and every flag in the appearance is false.
  Aberto a;
  EXPECT_EQ(aparenciaTipo(a.f.campos), (TAparenciaTipo{"vala.bmp"}));

  a.f.considerar();
  EXPECT_EQ(a.f.campos.ht, "3,00");
  // 0,15396 rounded to four decimals.
  EXPECT_EQ(a.f.campos.kami, "0,1540");  // 0,80 · 0,3333 · 0,5774
  TAparenciaTipo valaLigada{"vala.bmp"};
  valaLigada.botoesTipo = valaLigada.rotulosDados = valaLigada.bvHabilitada = true;
  EXPECT_EQ(aparenciaTipo(a.f.campos), valaLigada);

  // Switching to an embankment clears ht and kami, and class 1 takes over its range and ratio.
  a.f.escolherTipo(2);
  EXPECT_EQ(a.f.campos.ht, "");
  EXPECT_EQ(a.f.campos.kami, "");
  EXPECT_EQ(a.f.campos.faixa, "rr > 1,00");
  EXPECT_EQ(a.f.campos.rr, "1,00");
  TAparenciaTipo aterroFixo{"positivo.bmp"};
  aterroFixo.botoesTipo = aterroFixo.botoesClasse = aterroFixo.painelFaixa = true;
  aterroFixo.rotuloRr = aterroFixo.rotulosFaixa = true;
  EXPECT_EQ(aparenciaTipo(a.f.campos), aterroFixo);

  // Class 4 blanks the range text and enables the ratio box, but keeps the ratio already shown.
  a.f.escolherClasse(4);
  EXPECT_EQ(a.f.campos.faixa, "");
  EXPECT_EQ(a.f.campos.rr, "1,00") << "class 4 leaves the ratio";
  TAparenciaTipo aterroLivre = aterroFixo;
  aterroLivre.rotulosFaixa = false;
  aterroLivre.rrHabilitada = true;
  EXPECT_EQ(aparenciaTipo(a.f.campos), aterroLivre);
}

// Opened on class 4 with 0,77, so class 4 must keep that text while classes 1 to 3 overwrite it
// with their fixed ratio.
TEST(FormTipo, LinhasDasClasses) {
  const char* faixas[] = {"rr > 1,00", "0,50 > rr > 0,80", "0 > rr > 0,50", ""};
  const char* razoes[] = {"1,00", "0,50", "0,30", "0,77"};
  for (int classe = 1; classe <= 4; ++classe) {
    Aberto a(aterro(4, "0,77"));
    a.f.escolherClasse(classe);
    EXPECT_EQ(a.f.campos.faixa, faixas[classe - 1]);
    EXPECT_EQ(a.f.campos.rr, razoes[classe - 1]);
    EXPECT_EQ(aparenciaTipo(a.f.campos).rrHabilitada, classe == 4);
  }
}

// The width is hidden, not lost, on the switch to an embankment. In the second part, the "4" typed
// as a width moves into lembrado, and the class 4 ratio 0,45 survives the round trip.
TEST(FormTipo, TextoLembradoAtravessaATrocaDeTipo) {
  Aberto a(vala("3,50"));
  EXPECT_EQ(a.f.campos.bv, "3,50");
  a.f.escolherTipo(2);
  EXPECT_EQ(a.f.campos.bv, "");
  a.f.escolherTipo(1);
  EXPECT_EQ(a.f.campos.bv, "3,50");

  // A ratio typed under class 4 survives the other way.
  Aberto b(aterro(4, "0,45"));
  b.f.escolherTipo(1);
  b.f.campos.bv = "4";
  b.f.escolherTipo(2);
  EXPECT_EQ(b.f.campos.rr, "0,45");
  EXPECT_EQ(b.f.lembrado, "4");
}

// Switching arching off clears every input. Switching it back on refills only derived texts: ht
// from the fill, and for classes 1 to 3 the class ratio, but never a typed width or a class 4
// ratio.
TEST(FormTipo, DesconsiderarEsvaziaEConsiderarNaoRepoe) {
  Aberto a(vala("3,50"));
  a.f.desconsiderar();
  EXPECT_EQ(a.f.campos.bv, "");
  EXPECT_EQ(a.f.campos.ht, "");
  EXPECT_EQ(a.f.campos.kami, "");
  a.f.considerar();
  EXPECT_EQ(a.f.campos.bv, "");
  EXPECT_EQ(a.f.campos.ht, "3,00");

  Aberto b(aterro(4, "0,45"));
  b.f.desconsiderar();
  EXPECT_EQ(b.f.campos.rr, "");
  EXPECT_EQ(b.f.campos.faixa, "");
  b.f.considerar();
  EXPECT_EQ(b.f.campos.rr, "");
  Aberto c(aterro(3));
  c.f.desconsiderar();
  c.f.considerar();
  EXPECT_EQ(c.f.campos.rr, "0,30");
}

// The ratio box gets focus (2) only for a class 4 embankment. Every other case returns 0.
TEST(FormTipo, FocoNaRazaoComClasse4) {
  EXPECT_EQ(Aberto(aterro(4, "0,45")).f.focoAoAbrir(), 2);
  EXPECT_EQ(Aberto(aterro(2)).f.focoAoAbrir(), 0);
  EXPECT_EQ(Aberto(vala("3,5")).f.focoAoAbrir(), 0);
}

// After a refused confirmation, cancel restores the opened fields. The remembered text is the
// opened trench width, not the ratio typed later, and no change is flagged.
TEST(FormTipo, CancelarRepoeOInstantaneoEGuardaOLembrado) {
  Aberto a(vala("3,50"));
  const TCamposTipo aberto = a.f.campos;
  a.f.escolherTipo(2);
  a.f.escolherClasse(4);
  a.f.campos.rr = "0,3";
  ASSERT_TRUE(std::holds_alternative<TAviso>(a.confirmar()));
  a.f.cancelar(a.estado);
  EXPECT_EQ(a.f.campos, aberto);
  EXPECT_EQ(a.estado.lembradoTipo, "3,50");
  EXPECT_FALSE(a.estado.tipoAlterado);

  // The next opening finds the remembered text.
  TFormTipo outro = TFormTipo::abrir(aterro(1), a.inst, a.estado);
  outro.escolherTipo(1);
  EXPECT_EQ(outro.campos.bv, "3,50");
}

// ---- the change the installation dialog counts ----

struct CasoMudanca {
  // One change case: the record opened, the edit to make, and whether the installation dialog must
  // count a change.
  const char* nome;
  TTipo aberto;
  std::function<void(TFormTipo&)> editar;
  bool alterou;
};

void PrintTo(const CasoMudanca& c, std::ostream* os) { *os << c.nome; }

class MudancaTipo : public ::testing::TestWithParam<CasoMudanca> {};

// The change must show both in the result and in the shared estado the installation dialog reads.
TEST_P(MudancaTipo, AlteraConformeOInstantaneo) {
  Aberto a(GetParam().aberto);
  GetParam().editar(a.f);
  const TTipoAceito r = aceito(a.confirmar());
  EXPECT_EQ(r.alterou, GetParam().alterou);
  EXPECT_EQ(a.estado.tipoAlterado, GetParam().alterou);
}

// Texts that read as the same number ("3,5" against "3,50", "0,4" against "0,40") are not changes.
// An empty ratio counts as 0, so typing "0" changes nothing.
const CasoMudanca casosMudanca[] = {
    {"desligado_sem_mudanca", TTipo{}, [](TFormTipo&) {}, false},
    {"ligar", TTipo{}, [](TFormTipo& f) { f.considerar(), f.campos.bv = "3,5"; }, true},
    {"desligar", vala("3,50"), [](TFormTipo& f) { f.desconsiderar(); }, true},
    {"vala_mesma_largura", vala("3,50"), [](TFormTipo& f) { f.campos.bv = "3,5"; }, false},
    {"vala_outra_largura", vala("3,50"), [](TFormTipo& f) { f.campos.bv = "3,51"; }, true},
    {"vala_para_aterro", vala("3,50"), [](TFormTipo& f) { f.escolherTipo(2); }, true},
    {"aterro_para_vala", aterro(1), [](TFormTipo& f) { f.escolherTipo(1), f.campos.bv = "4"; },
     true},
    {"aterro_mesma_classe", aterro(2, "0,50"), [](TFormTipo&) {}, false},
    {"aterro_outra_classe", aterro(2, "0,50"), [](TFormTipo& f) { f.escolherClasse(3); }, true},
    {"aterro_mesma_razao", aterro(4, "0,40"), [](TFormTipo& f) { f.campos.rr = "0,4"; }, false},
    {"aterro_outra_razao", aterro(4, "0,40"), [](TFormTipo& f) { f.campos.rr = "0,41"; }, true},
    {"aterro_vazia_conta_zero", aterro(4, ""), [](TFormTipo& f) { f.campos.rr = "0"; }, false},
};

// The names come from nome, so they must stay unique gtest identifiers.
INSTANTIATE_TEST_SUITE_P(Tipo, MudancaTipo, ::testing::ValuesIn(casosMudanca),
                         [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
}  // namespace galeria
