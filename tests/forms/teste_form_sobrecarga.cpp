// The "Sobrecarga" dialog: the checks of types 2 and 3 in order, the
// remembered texts across type switches and openings, the vehicle texts,
// the look of each type, the snapshot and the change detection.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/form_sobrecarga.h"
#include "tabela_verificacoes.h"

namespace galeria {
namespace {

using Caixas = std::array<std::string, nCaixasSobrecarga>;

// Sets only the type and keeps every other field at TSobrecarga's defaults. The tests below depend
// on those defaults: the load text reads "5,00", the class is 30, and a and b equal 0,5.
TSobrecarga doTipo(int tipo) {
  TSobrecarga s;
  s.tipoSobrecarga = tipo;
  return s;
}

// Type 2 rows in the order the dialog checks them. Each row gives a name, the boxes to type as
// (box number, text), the expected warning lines and a number that matches the edited box.
const std::vector<TVerificacaoEsperada> verificacoesDistribuida = {
    {"q_vazia", {{1, ""}}, {"Entre com um valor para a Carga Linearmente Distribuida."}, 1},
    {"q_zero", {{1, "0"}}, {"A Carga Linearmente Distribuida deverá ser maior que zero"}, 1},
    {"q_maxima",
     {{1, "1000,01"}},
     {"A Carga Linearmente Distribuida deverá ser menor ou igual a 1000,00 kN/m²"},
     1},
};

// Type 3 rows in check order. Q_zero types "0,004", so a positive text this small must still fail
// the greater-than-zero check. The maxima sit 0,01 above each limit: 10000,00 kN for Q and 100,00
// m for a and b.
const std::vector<TVerificacaoEsperada> verificacoesParcial = {
    {"Q_vazia", {{1, ""}}, {"Entre com um valor para a Força Parcialmente Distribuida."}, 1},
    {"Q_zero", {{1, "0,004"}}, {"A Força Parcialmente Distribuida deverá ser maior que zero"}, 1},
    {"a_vazia", {{2, ""}}, {"Entre com um valor para a distância \"a\"."}, 2},
    {"a_zero", {{2, "0"}}, {"A distância \"a\" deverá ser maior que zero"}, 2},
    {"b_vazia", {{3, ""}}, {"Entre com um valor para a distância \"b\"."}, 3},
    {"b_zero", {{3, "0"}}, {"A distância \"b\" deverá ser maior que zero"}, 3},
    {"Q_maxima",
     {{1, "10000,01"}},
     {"A Força Parcialmente Distribuida deverá ser menor ou igual a 10000,00 kN"},
     1},
    {"a_maxima", {{2, "100,01"}}, {"A distância \"a\" deverá ser menor ou igual a 100,00 m"}, 2},
    {"b_maxima", {{3, "100,01"}}, {"A distância \"b\" deverá ser menor ou igual a 100,00 m"}, 3},
};

// One parameter names a row of one table, and tipo picks the dialog type that table belongs to.
struct CasoTabela {
  int tipo;
  const std::vector<TVerificacaoEsperada>* tabela;
  std::size_t linha;
};

// Lets gtest print a failing case by its row name instead of raw bytes.
void PrintTo(const CasoTabela& c, std::ostream* os) { *os << (*c.tabela)[c.linha].nome; }

// Flattens both tables into one list: three type 2 rows, then nine type 3 rows, twelve cases in
// all.
std::vector<CasoTabela> casos() {
  std::vector<CasoTabela> v;
  for (std::size_t i = 0; i < verificacoesDistribuida.size(); ++i)
    v.push_back({2, &verificacoesDistribuida, i});
  for (std::size_t i = 0; i < verificacoesParcial.size(); ++i)
    v.push_back({3, &verificacoesParcial, i});
  return v;
}

class VerificacoesSobrecarga : public ::testing::TestWithParam<CasoTabela> {};

// Part one types the boxes comFalhasDesde builds from this row and the rows after it, and expects
// exactly this row's warning. Part two types the boxes comFalhaSo builds for this row alone and
// expects the same warning again.
TEST_P(VerificacoesSobrecarga, PrimeiraFalhaComSeuFoco) {
  const CasoTabela& c = GetParam();
  const TVerificacaoEsperada& v = (*c.tabela)[c.linha];
  TLembrancaSobrecarga lembranca;
  TFormSobrecarga f = TFormSobrecarga::abrir(doTipo(c.tipo), lembranca);
  f.campos.caixas = comFalhasDesde(f.campos.caixas, *c.tabela, c.linha);
  // Copy of the typed boxes, used to show that a refused confirmation leaves every box exactly as
  // typed.
  const TCamposSobrecarga digitado = f.campos;
  const auto r = f.confirmar(lembranca);
  ASSERT_TRUE(std::holds_alternative<TAviso>(r));
  EXPECT_EQ(std::get<TAviso>(r), avisoEsperado(v));
  EXPECT_EQ(f.campos, digitado);

  // The second opening reuses the lembranca that the refused confirmation above was given.
  TFormSobrecarga so = TFormSobrecarga::abrir(doTipo(c.tipo), lembranca);
  so.campos.caixas = comFalhaSo(so.campos.caixas, v);
  const auto s = so.confirmar(lembranca);
  ASSERT_TRUE(std::holds_alternative<TAviso>(s));
  EXPECT_EQ(std::get<TAviso>(s), avisoEsperado(v));
}

// The test names come from the rows' nome fields, so each must be unique and contain only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sobrecarga, VerificacoesSobrecarga, ::testing::ValuesIn(casos()),
                         [](const auto& i) { return (*i.param.tabela)[i.param.linha].nome; });

// A warning is reported as a non-fatal failure showing its first line. std::get then throws
// bad_variant_access, which ends that test.
TSobrecargaAceita aceita(const TConfirmacaoSobrecarga& r) {
  if (const auto* a = std::get_if<TAviso>(&r)) ADD_FAILURE() << a->linhas[0];
  return std::get<TSobrecargaAceita>(r);
}

// Opens as type 1 and switches, so type 1 is also checked after a round through escolherTipo. The
// junk boxes must still be accepted.
TEST(FormSobrecarga, TiposSemVerificacao) {
  for (int tipo : {1, 4}) {
    TLembrancaSobrecarga l;
    TFormSobrecarga f = TFormSobrecarga::abrir(doTipo(1), l);
    f.escolherTipo(tipo);
    f.campos.caixas = {"", ",", "x"};
    const TSobrecargaAceita a = aceita(f.confirmar(l));
    EXPECT_EQ(a.sobrecarga.tipoSobrecarga, tipo);
    // The load text stays at the default "5,00" even though box 1 holds junk, so types 1 and 4
    // never take the boxes into the record.
    EXPECT_EQ(a.sobrecarga.q.texto, "5,00") << "the intensities are kept";
  }
}

// 0,01 is the smallest load accepted. The box keeps the text as typed. alterou is true because the
// default load of 5,00 differs.
TEST(FormSobrecarga, DistribuidaMinimaAceita) {
  TLembrancaSobrecarga l;
  TFormSobrecarga f = TFormSobrecarga::abrir(doTipo(2), l);
  f.campos.caixa(TCaixaSobrecarga::carga) = "0,01";
  const TSobrecargaAceita a = aceita(f.confirmar(l));
  EXPECT_EQ(f.campos.caixa(TCaixaSobrecarga::carga), "0,01");
  EXPECT_EQ(a.sobrecarga.q.valor, 0.01);
  EXPECT_TRUE(a.alterou);
}

// Box 1 shows the record's load as "7,00", not the remembered "9,00". Boxes 2 and 3 are blank on
// screen, yet the snapshot still holds the remembered texts.
TEST(FormSobrecarga, AbrirDistribuidaEsvaziaAeBDepoisDoInstantaneo) {
  TSobrecarga s = doTipo(2);
  s.q = 7.0;
  TLembrancaSobrecarga l;
  l.textos = {"9,00", "1,10", "1,20"};
  TFormSobrecarga f = TFormSobrecarga::abrir(s, l);
  EXPECT_EQ(f.campos.caixas, (Caixas{"7,00", "", ""}));
  EXPECT_EQ(f.instantaneo.caixas, (Caixas{"7,00", "1,10", "1,20"}));
  // Accepted: boxes 2 and 3 get their remembered texts back.
  aceita(f.confirmar(l));
  EXPECT_EQ(f.campos.caixas, (Caixas{"7,00", "1,10", "1,20"}));
}

// A load typed under type 2 carries into box 1 after a switch to type 3. Confirming formats it as
// "12,00" in the record, while the lembranca keeps the raw "12". The label strings keep their
// exact spacing.
TEST(FormSobrecarga, CargaDigitadaComoQReapareceComoQMaiusculo) {
  TLembrancaSobrecarga l;
  l.textos = {"5,00", "0,80", "0,90"};
  TFormSobrecarga f = TFormSobrecarga::abrir(doTipo(2), l);
  f.campos.caixa(TCaixaSobrecarga::carga) = "12";
  f.escolherTipo(3);
  EXPECT_EQ(f.campos.caixas, (Caixas{"12", "0,80", "0,90"}));
  EXPECT_EQ(aparenciaSobrecarga(f).rotuloCarga, "Q =                    kN");
  const TSobrecargaAceita a = aceita(f.confirmar(l));
  EXPECT_EQ(a.sobrecarga.Q.texto, "12,00");
  EXPECT_EQ(a.sobrecarga.a.valor, 0.8);
  EXPECT_EQ(l.textos, (std::array<std::string, 3>{"12", "0,80", "0,90"}));

  // Back: the value typed as Q returns as q.
  TFormSobrecarga g = TFormSobrecarga::abrir(a.sobrecarga, l);
  // Reopening the accepted type 3 record and switching to type 2 blanks boxes 2 and 3 again.
  g.campos.caixa(TCaixaSobrecarga::carga) = "15,5";
  g.escolherTipo(2);
  EXPECT_EQ(g.campos.caixas, (Caixas{"15,5", "", ""}));
  EXPECT_EQ(aparenciaSobrecarga(g).rotuloCarga, "q =                     kN/m ²");
}

// A cancel still stores the opened record's texts, formatted with two decimals, in the lembranca.
// The fields go back to type 3.
TEST(FormSobrecarga, LembradosSobrevivemAoCancelamento) {
  TLembrancaSobrecarga l;
  TSobrecarga s = doTipo(3);
  s.Q = 20.0, s.a = 1.0, s.b = 2.0;
  TFormSobrecarga f = TFormSobrecarga::abrir(s, l);
  f.escolherTipo(1);
  f.cancelar(l);
  EXPECT_EQ(l.textos, (std::array<std::string, 3>{"20,00", "1,00", "2,00"}));
  EXPECT_EQ(f.campos.tipo, 3);
  // Reopened with type 1, a switch to type 2 shows the remembered load.
  TFormSobrecarga g = TFormSobrecarga::abrir(doTipo(1), l);
  g.escolherTipo(2);
  EXPECT_EQ(g.campos.caixa(TCaixaSobrecarga::carga), "20,00");
}

// Type 4 blanks all three boxes and disables them. The load label stays the one type 3 showed.
// Cancelling restores both the fields and the figure of the opened type.
TEST(FormSobrecarga, NulaECancelarRepoeOTipoAnterior) {
  TLembrancaSobrecarga l;
  TSobrecarga s = doTipo(3);
  s.Q = 20.0;
  TFormSobrecarga f = TFormSobrecarga::abrir(s, l);
  const TCamposSobrecarga aberto = f.campos;
  f.escolherTipo(4);
  EXPECT_EQ(f.campos.caixas, (Caixas{"", "", ""}));
  const TAparenciaSobrecarga nula = aparenciaSobrecarga(f);
  EXPECT_EQ(nula.figura, "nula.bmp");
  EXPECT_FALSE(nula.painelVeiculo) << "the entry panel shown before stays";
  EXPECT_FALSE(nula.painelHabilitado);
  EXPECT_EQ(nula.caixasHabilitadas, (std::array<bool, 3>{false, false, false}));
  EXPECT_EQ(nula.rotuloCarga, "Q =                    kN");
  f.cancelar(l);
  EXPECT_EQ(f.campos, aberto);
  EXPECT_EQ(aparenciaSobrecarga(f).figura, "parcialmente.bmp");

  // From the vehicle, type 4 keeps the vehicle panel.
  TFormSobrecarga g = TFormSobrecarga::abrir(doTipo(1), l);
  g.escolherTipo(4);
  EXPECT_TRUE(aparenciaSobrecarga(g).painelVeiculo);
  EXPECT_FALSE(aparenciaSobrecarga(g).botoesClasse);
}

// Walks types 1, 2 and 3 on one form. Only type 3 enables the note and the a and b boxes.
TEST(FormSobrecarga, AparenciaDeCadaTipo) {
  TLembrancaSobrecarga l;
  TFormSobrecarga f = TFormSobrecarga::abrir(doTipo(1), l);
  TAparenciaSobrecarga a = aparenciaSobrecarga(f);
  EXPECT_EQ(a.figura, "rodoviario.bmp");
  EXPECT_TRUE(a.botoesClasse && a.painelVeiculo && a.painelHabilitado);
  f.escolherTipo(2);
  a = aparenciaSobrecarga(f);
  EXPECT_EQ(a.figura, "distribuida.bmp");
  EXPECT_FALSE(a.botoesClasse || a.painelVeiculo || a.observacaoHabilitada);
  EXPECT_EQ(a.caixasHabilitadas, (std::array<bool, 3>{true, false, false}));
  f.escolherTipo(3);
  a = aparenciaSobrecarga(f);
  EXPECT_EQ(a.figura, "parcialmente.bmp");
  EXPECT_TRUE(a.observacaoHabilitada);
  EXPECT_EQ(a.caixasHabilitadas, (std::array<bool, 3>{true, true, true}));
}

// Class 30 gives 300,00 kN and class 45 gives 450,00 kN, ten times the class. b changes from 40 cm
// to 50 cm. The axle distance line is the same for both classes.
TEST(FormSobrecarga, TextosDoVeiculo) {
  EXPECT_EQ(textosVeiculo(30),
            (std::array<std::string, 5>{"Peso do veículo tipo (Q) =       300,00 kN",
                                        "Distância entre eixos (e   ) =         1,50 m",
                                        "Distancia entre rodas (e  ) =         2,00 m",
                                        "(a  ) = 20 cm", "(b  ) = 40 cm"}));
  const auto c45 = textosVeiculo(45);
  EXPECT_EQ(c45[0], "Peso do veículo tipo (Q) =       450,00 kN");
  EXPECT_EQ(c45[4], "(b  ) = 50 cm");
  EXPECT_EQ(c45[1], textosVeiculo(30)[1]);
}

// One change case: the type of the default record opened, the edit to make, and the alterou
// expected after acceptance.
struct CasoMudanca {
  const char* nome;
  int tipoAberto;
  std::function<void(TFormSobrecarga&)> editar;
  bool alterou;
};

void PrintTo(const CasoMudanca& c, std::ostream* os) { *os << c.nome; }

class MudancaSobrecarga : public ::testing::TestWithParam<CasoMudanca> {};

// Each case opens a fresh form with its own lembranca, so the cases cannot affect one another.
TEST_P(MudancaSobrecarga, RetiraResultadosConformeOTipo) {
  TLembrancaSobrecarga l;
  TFormSobrecarga f = TFormSobrecarga::abrir(doTipo(GetParam().tipoAberto), l);
  GetParam().editar(f);
  EXPECT_EQ(aceita(f.confirmar(l)).alterou, GetParam().alterou);
}

// Types into box 1, the load box, for the cases below.
void caixa1(TFormSobrecarga& f, const char* t) { f.campos.caixa(TCaixaSobrecarga::carga) = t; }

// "5", "0,5" and "0,500" count as no change because they read as the default values. A class
// change counts only under type 1. Switching away and back counts as no change, while picking type
// 4 on a type 1 record counts.
const CasoMudanca casosMudanca[] = {
    {"rodoviario_mesma_classe", 1, [](TFormSobrecarga& f) { f.escolherClasse(30); }, false},
    {"rodoviario_classe_45", 1, [](TFormSobrecarga& f) { f.escolherClasse(45); }, true},
    {"classe_sem_rodoviario", 2, [](TFormSobrecarga& f) { f.escolherClasse(45); }, false},
    {"distribuida_mesmo_q", 2, [](TFormSobrecarga& f) { caixa1(f, "5"); }, false},
    {"distribuida_outro_q", 2, [](TFormSobrecarga& f) { caixa1(f, "5,01"); }, true},
    {"parcial_mesmos", 3,
     [](TFormSobrecarga& f) {
       f.campos.caixas = {"5", "0,5", "0,500"};
     },
     false},
    {"parcial_outro_Q", 3, [](TFormSobrecarga& f) { caixa1(f, "4,99"); }, true},
    {"parcial_outro_a", 3, [](TFormSobrecarga& f) { f.campos.caixa(TCaixaSobrecarga::a) = "0,51"; },
     true},
    {"parcial_outro_b", 3, [](TFormSobrecarga& f) { f.campos.caixa(TCaixaSobrecarga::b) = "0,49"; },
     true},
    {"troca_de_tipo", 2, [](TFormSobrecarga& f) { f.escolherTipo(3); }, true},
    {"nula_escolhida_agora", 1, [](TFormSobrecarga& f) { f.escolherTipo(4); }, true},
    {"nula_ja_escolhida", 4, [](TFormSobrecarga&) {}, false},
    {"troca_e_volta", 1, [](TFormSobrecarga& f) { f.escolherTipo(2), f.escolherTipo(1); }, false},
};

INSTANTIATE_TEST_SUITE_P(Sobrecarga, MudancaSobrecarga, ::testing::ValuesIn(casosMudanca),
                         [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
}  // namespace galeria
