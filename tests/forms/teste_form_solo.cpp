// The soil dialogs: "Adicionar Terreno" with its checks in order, and the
// removal of the selected soil; both edit the installation's catalogue at
// once, whatever the installation dialog does afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/form_instalacao.h"
#include "forms/form_solo.h"

namespace galeria {
namespace {

// Three soils with their texts already at two decimals. Index 0 is the standard soil, which the
// removal tests rely on.
TCatalogoSolos tresSolos() {
  return {{{"Solo Padrão", "18,00", "30,00"},
           {"Areia", "17,00", "28,00"},
           {"Argila", "19,00", "25,00"}}};
}

// One refused entry: the three typed texts (name, weight, angle), the expected warning lines and
// the focus box (1 to 3).
struct CasoSolo {
  const char* nome;
  TCamposSolo campos;
  std::vector<std::string> linhas;
  int foco;
};

void PrintTo(const CasoSolo& c, std::ostream* os) { *os << c.nome; }

class VerificacoesSolo : public ::testing::TestWithParam<CasoSolo> {};

// Every refused case must leave the catalogue equal to a fresh tresSolos() and the fields exactly
// as typed.
TEST_P(VerificacoesSolo, PrimeiraFalhaComSeuFoco) {
  TCatalogoSolos solos = tresSolos();
  TFormAdicionarSolo f = TFormAdicionarSolo::abrir();
  f.campos = GetParam().campos;
  const auto r = f.confirmar(solos);
  ASSERT_TRUE(std::holds_alternative<TAviso>(r));
  EXPECT_EQ(std::get<TAviso>(r), (TAviso{GetParam().linhas, GetParam().foco}));
  EXPECT_EQ(solos, tresSolos()) << "nothing added";
  EXPECT_EQ(f.campos, GetParam().campos) << "the dialog stays open as typed";
}

// The checks run name, then weight, then angle. A lone "," and "-30" are handled like empty boxes.
// "89,996" is refused the same as "90".
const CasoSolo casosSolo[] = {
    {"nome_vazio", {"", "", ""}, {"Entre com o Nome do Solo."}, 1},
    {"peso_vazio", {"Saibro", "", "90"}, {"Entre com o Peso Específico."}, 2},
    {"peso_sem_numero", {"Saibro", ",", ""}, {"Entre com o Peso Específico."}, 2},
    {"angulo_vazio", {"Saibro", "18", ""}, {"Entre com o Ângulo de Atrito."}, 3},
    {"angulo_sem_numero", {"Saibro", "18", "-30"}, {"Entre com o Ângulo de Atrito."}, 3},
    // Added: past 90° the tangent turns negative.
    {"angulo_90",
     {"Saibro", "18", "90"},
     {"O Ângulo de Atrito deverá ser menor que 90,00 graus."},
     3},
    {"angulo_89996",
     {"Saibro", "18", "89,996"},
     {"O Ângulo de Atrito deverá ser menor que 90,00 graus."},
     3},
};

// The names come from nome, so they must stay unique gtest identifiers.
INSTANTIATE_TEST_SUITE_P(Solo, VerificacoesSolo, ::testing::ValuesIn(casosSolo),
                         [](const auto& i) { return std::string(i.param.nome); });

// The new soil is appended and its index, 3, is returned, with the texts rewritten to two
// decimals. At 30° the derived values match (1−sinφ)/(1+sinφ) = 0,3333, 1−sinφ = 0,5000 and tanφ =
// 0,5774.
TEST(FormSolo, AdicionaComDuasCasasESelecionaNoDialogoDeInstalacao) {
  TCatalogoSolos solos = tresSolos();
  TEstadoDialogosInstalacao estado;
  TProjeto p;
  TFormInstalacao inst = TFormInstalacao::abrir(p, solos, estado);
  TFormAdicionarSolo f = TFormAdicionarSolo::abrir();
  f.campos = {"Saibro", "18", "30"};
  const auto r = f.confirmar(solos);
  ASSERT_TRUE(std::holds_alternative<int>(r));
  EXPECT_EQ(std::get<int>(r), 3);
  EXPECT_EQ(solos.solos.back(), (TSolo{"Saibro", "18,00", "30,00"}));
  inst.selecionarSolo(solos, std::get<int>(r));
  EXPECT_EQ(inst.campos.solo, 3);
  EXPECT_EQ(inst.solo.ka, "0,3333");
  EXPECT_EQ(inst.solo.ko, "0,5000");
  EXPECT_EQ(inst.solo.mi, "0,5774");

  // Cancelling the installation dialog keeps the new soil in the catalogue.
  inst.cancelar(solos);
  EXPECT_EQ(inst.campos.solo, 0);
  EXPECT_EQ(solos.tamanho(), 4);
}

// A name of blanks is accepted as is. At 0° the same formulas give ka = ko = 1 and μ = 0.
TEST(FormSolo, NomeDeBrancosEAnguloZero) {
  TCatalogoSolos solos = tresSolos();
  TFormAdicionarSolo f = TFormAdicionarSolo::abrir();
  f.campos = {"   ", "20,5", "0"};
  const auto r = f.confirmar(solos);
  ASSERT_TRUE(std::holds_alternative<int>(r));
  EXPECT_EQ(solos.solos.back(), (TSolo{"   ", "20,50", "0,00"}));
  TEstadoDialogosInstalacao estado;
  TFormInstalacao inst = TFormInstalacao::abrir(TProjeto{}, solos, estado);
  inst.selecionarSolo(solos, std::get<int>(r));
  EXPECT_EQ(inst.solo.ka, "1,0000");
  EXPECT_EQ(inst.solo.ko, "1,0000");
  EXPECT_EQ(inst.solo.mi, "0,0000");
}

// The dialog opens empty, and cancelling clears whatever was typed.
TEST(FormSolo, CancelarEsvaziaENaoAdiciona) {
  TFormAdicionarSolo f = TFormAdicionarSolo::abrir();
  EXPECT_EQ(f.campos, TCamposSolo{});
  f.campos = {"Saibro", "18", "30"};
  f.cancelar();
  EXPECT_EQ(f.campos, TCamposSolo{});
}

// Index 0 brings a warning instead of a question. The removal itself refuses too, returning 0 and
// leaving the catalogue untouched.
TEST(FormSolo, SoloPadraoNaoSeRemove) {
  TCatalogoSolos solos = tresSolos();
  const auto r = pedidoRemocaoSolo(solos, 0);
  ASSERT_TRUE(std::holds_alternative<TAviso>(r));
  EXPECT_EQ(std::get<TAviso>(r).linhas,
            std::vector<std::string>{"Não é permitido excluir o Solo Padrão."});
  EXPECT_EQ(removerSoloDoCatalogo(solos, 0), 0);
  EXPECT_EQ(solos, tresSolos());
}

// The question quotes the soil's name. Closing the window answers Não, while Alt+F4 answers Sim.
TEST(FormSolo, PerguntaAntesDeRemover) {
  const auto r = pedidoRemocaoSolo(tresSolos(), 1);
  ASSERT_TRUE(std::holds_alternative<TPergunta>(r));
  const TPergunta& p = std::get<TPergunta>(r);
  EXPECT_EQ(p.linhas, std::vector<std::string>{"Deseja remover o solo \"Areia\"?"});
  EXPECT_EQ(p.botoes, (std::vector<TResposta>{TResposta::Sim, TResposta::Nao}));
  EXPECT_EQ(p.respostaAoFechar, TResposta::Nao);
  EXPECT_EQ(p.respostaAltF4, TResposta::Sim);
}

// The returned index is the soil before the removed one, so removing 2 gives 1 and removing 1
// gives 0.
TEST(FormSolo, RemoverSelecionaOAnterior) {
  TCatalogoSolos solos = tresSolos();
  EXPECT_EQ(removerSoloDoCatalogo(solos, 2), 1);
  EXPECT_EQ(solos.tamanho(), 2);
  solos = tresSolos();
  EXPECT_EQ(removerSoloDoCatalogo(solos, 1), 0);
  EXPECT_EQ(solos.solos[1].nome, "Argila") << "later soils move up";

  // Through the installation dialog: the list and the read-only boxes follow.
  solos = tresSolos();
  TEstadoDialogosInstalacao estado;
  TFormInstalacao inst = TFormInstalacao::abrir(TProjeto{}, solos, estado);
  inst.selecionarSolo(solos, 2);
  inst.removerSolo(solos);
  EXPECT_EQ(inst.campos.solo, 1);
  EXPECT_EQ(inst.solo.peso, "17,00");
  EXPECT_EQ(inst.solo.angulo, "28,00");
}

}  // namespace
}  // namespace galeria
