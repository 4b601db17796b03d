/*
 * Follows the progress window through one run: iniciar, terminar with its outcome and banner, then
 * a close request followed by aoFechar. The window can only be closed after the run ends, and a
 * close yields an outcome only once per request.
 */
#include <gtest/gtest.h>

#include "forms/janela_progresso.h"

namespace galeria {
namespace {

TEST(JanelaProgresso, DuranteOCalculoNaoFecha) {
  TJanelaProgresso j;
  j.iniciar();
  EXPECT_FALSE(j.voltarHabilitado);
  EXPECT_EQ(j.faixa, "");
  // While the run is going, a close request is refused, so aoFechar has no outcome to give.
  EXPECT_FALSE(j.pedirFechamento()) << "Alt+F4 during the run";
  EXPECT_EQ(j.aoFechar(), std::nullopt);
}

TEST(JanelaProgresso, FaixaECorPeloDesfecho) {
  struct Caso {
    bool interrompido;
    TCor cor;
  };
  for (const Caso c : {Caso{false, corRGB(0, 128, 0)}, Caso{true, corRGB(255, 0, 0)}}) {
    TJanelaProgresso j;
    j.iniciar();
    j.terminar(c.interrompido, "FAIXA");
    EXPECT_EQ(j.faixa, "FAIXA");
    EXPECT_EQ(j.corFaixa, c.cor);
    EXPECT_TRUE(j.voltarHabilitado);
    EXPECT_TRUE(j.pedirFechamento());
    // aoFechar gives true for a run that finished and false for one that was interrupted, and
    // disables the back button.
    EXPECT_EQ(j.aoFechar(), !c.interrompido);
    EXPECT_FALSE(j.voltarHabilitado);
  }
}

TEST(JanelaProgresso, FechamentoSemPedidoNaoDaDesfecho) {
  TJanelaProgresso j;
  j.iniciar();
  j.terminar(false, "x");
  // A close without pedirFechamento first gives no outcome and leaves the back button enabled.
  EXPECT_EQ(j.aoFechar(), std::nullopt) << "a programmatic close";
  EXPECT_TRUE(j.voltarHabilitado);
  ASSERT_TRUE(j.pedirFechamento());
  ASSERT_EQ(j.aoFechar(), true);
  EXPECT_EQ(j.aoFechar(), std::nullopt) << "the mark is spent";
  // Showing the window again for a new run clears everything.
  j.iniciar();
  EXPECT_EQ(j.faixa, "");
  EXPECT_FALSE(j.fechamentoPedido);
}

}  // namespace
}  // namespace galeria
