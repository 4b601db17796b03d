/*
 * passoDescarte decides what happens to unsaved changes before the project is left. An unchanged
 * project proceeds, and a changed one with no answer yet asks. Não proceeds, Cancelar stays, and
 * Sim opens the save dialog. Once the dialog has answered, only Gravado proceeds, while Cancelado
 * and Falhou stay. The question offers Sim, Não and Cancelar in that order.
 */
#include <gtest/gtest.h>

#include <optional>

#include "forms/alteracoes.h"

namespace galeria {
namespace {

using P = TPassoDescarte;
using R = TResposta;
using S = TSalvamento;

struct CasoDescarte {
  bool alterado;
  std::optional<R> resposta;
  std::optional<S> salvamento;
  P passo;
};

TEST(Alteracoes, TabelaDeDecisao) {
  const CasoDescarte casos[] = {
      {false, std::nullopt, std::nullopt, P::Prosseguir},
      {true, std::nullopt, std::nullopt, P::Perguntar},
      {true, R::Nao, std::nullopt, P::Prosseguir},
      {true, R::Cancelar, std::nullopt, P::Ficar},
      {true, R::Sim, std::nullopt, P::AbrirDialogoSalvar},
      {true, R::Sim, S::Cancelado, P::Ficar},
      {true, R::Sim, S::Falhou, P::Ficar},
      {true, R::Sim, S::Gravado, P::Prosseguir},
  };
  // On failure, the message shows the case: the flag, the answer's caption and the save result as
  // an int, with - or -1 where absent.
  for (const auto& c : casos)
    EXPECT_EQ(passoDescarte(c.alterado, c.resposta, c.salvamento), c.passo)
        << c.alterado << " " << (c.resposta ? legendaResposta(*c.resposta) : "-") << " "
        << (c.salvamento ? static_cast<int>(*c.salvamento) : -1);
}

TEST(Alteracoes, Pergunta) {
  const TPergunta p = perguntaSalvarAlteracoes();
  EXPECT_EQ(p.linhas, std::vector<std::string>{"Deseja salvar as alterações do projeto?"});
  ASSERT_EQ(p.botoes.size(), 3u);
  EXPECT_STREQ(legendaResposta(p.botoes[0]), "Sim");
  EXPECT_STREQ(legendaResposta(p.botoes[1]), "Não");
  EXPECT_STREQ(legendaResposta(p.botoes[2]), "Cancelar");
  // Closing the box by its frame must not lose the changes.
  EXPECT_EQ(passoDescarte(true, p.respostaAoFechar), P::Ficar);
}

}  // namespace
}  // namespace galeria
