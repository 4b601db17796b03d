// The cost dialog's four boxes: the eight checks in their order, each with
// its message and the box that gets the focus, and the boxes rewritten with
// two decimals once they pass.
#include <gtest/gtest.h>

#include "forms/precos_custo.h"

namespace galeria {
namespace {

TEST(PrecosCusto, ValidacoesNaOrdemComSuasMensagens) {
  struct Caso {
    TPrecosCusto precos;
    const char* mensagem;
    TCampoCusto campo;
  };
  // Every box is first checked for being empty, in order; only after that is each checked for
  // being above zero.
  const Caso casos[] = {
      {{"", "", "", ""}, "Entre com um valor para o preço do aço CA 60.", TCampoCusto::precoCA60},
      {{"0", "", "1", "1"},
       "Entre com um valor para o preço do aço CA 50.",
       TCampoCusto::precoCA50},
      {{"0", "0", "", ""},
       "Entre com um valor para o preço do concreto.",
       TCampoCusto::precoConcreto},
      {{"0", "0", "0", ""},
       "Entre com um valor para a quantidades de peças.",
       TCampoCusto::quantidadePecas},
      {{"0", "0", "0", "0"},
       "O preço do aço CA 60 deverá ser maior que zero.",
       TCampoCusto::precoCA60},
      {{"5", "0,00", "0", "0"},
       "O preço do aço CA 50 deverá ser maior que zero.",
       TCampoCusto::precoCA50},
      {{"5", "4", "0", "0"},
       "O preço do concreto deverá ser maior que zero.",
       TCampoCusto::precoConcreto},
      {{"5", "4", "170", "0"},
       "O número de unidades deverá ser maior que zero.",
       TCampoCusto::quantidadePecas},
      {{",", "4", "170", "1"},
       "O preço do aço CA 60 deverá ser maior que zero.",
       TCampoCusto::precoCA60},
  };
  for (const Caso& c : casos) {
    const TVerificacaoPrecos r = verificarPrecosCusto(c.precos);
    EXPECT_FALSE(r.aceitos);
    EXPECT_EQ(r.mensagem, c.mensagem);
    EXPECT_EQ(r.campo, c.campo);
    // A refusal leaves every value at its default.
    EXPECT_EQ(r.valores, TValoresPrecos{});  // nothing to compute with
  }
}

TEST(PrecosCusto, CaixasReescritasComDuasCasas) {
  // Both comma and dot are accepted as the decimal mark, and each box is written back with a comma
  // and two decimals.
  const TVerificacaoPrecos r = verificarPrecosCusto({"5", "1.5", "170,5", "2,5"});
  ASSERT_TRUE(r.aceitos) << r.mensagem;
  EXPECT_EQ(r.mensagem, "");
  EXPECT_EQ(r.campo, TCampoCusto::nenhum);
  EXPECT_EQ(r.caixas, (TPrecosCusto{"5,00", "1,50", "170,50", "2,50"}));
  EXPECT_EQ(r.valores, (TValoresPrecos{5.0, 1.5, 170.5, 2.5}));
}

}  // namespace
}  // namespace galeria
