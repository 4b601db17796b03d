/*
 * Tests the colour dialog model: the legend list and which slots can be edited, that a choice only
 * touches the working swatches, and what confirming reports for each mix of change and confirmed
 * geometry. Each test opens a TFormCores from a table with abrir, which keeps that table in
 * aoAbrir and a working copy in amostras. It then edits amostras through escolher or
 * restaurarPadrao and ends with cancelar or confirmar. confirmar decides alterou by comparing
 * amostras with aoAbrir, so choosing a colour back to its opening value counts as no change.
 */
#include <gtest/gtest.h>

#include "forms/form_cores.h"

namespace galeria {
namespace {

// A table far from the defaults in every slot, so that "Default" shows in each.
TCores tabelaPropria() {
  TCores c;
  // Slot i gets (10+i, 20+i, 30+i), e.g. slot 0 is (10,20,30) and slot 14 is (24,34,44), so every
  // slot holds its own colour.
  for (int i = 0; i < TCores::nCores; ++i) c[i] = corRGB(10 + i, 20 + i, 30 + i);
  return c;
}

TEST(FormCores, LegendasNaOrdemDaTabelaEASlotOcultoEOIcamento) {
  const auto& l = legendasCores();
  EXPECT_EQ(l[0], "Fundo da Tela");
  EXPECT_EQ(l[6], "Texto");
  // The hidden slot can be written by index, and c[slotCorOculta] is the same storage as
  // corHmenor.
  EXPECT_EQ(l[slotCorOculta], "Hmenor (Hmax e Vmin)");
  EXPECT_EQ(l[14], "Envoltória de esfórços");
  TCores c;
  c[slotCorOculta] = corRGB(1, 2, 3);
  EXPECT_EQ(c.corHmenor, corRGB(1, 2, 3));
  int editaveis = 0;
  for (int i = 0; i < TCores::nCores; ++i) editaveis += corEditavel(i) ? 1 : 0;
  // Both out-of-range indices must be refused rather than indexed.
  EXPECT_EQ(editaveis, 14);
  EXPECT_FALSE(corEditavel(-1));
  EXPECT_FALSE(corEditavel(TCores::nCores));
}

TEST(FormCores, EscolhaVaiSoParaAAmostraEOSlotOcultoNaoMuda) {
  const TCores tabela = tabelaPropria();
  TFormCores f = TFormCores::abrir(tabela);
  EXPECT_TRUE(f.escolher(1, corRGB(9, 9, 9)));
  EXPECT_EQ(f.amostras.corSecao, corRGB(9, 9, 9));
  EXPECT_EQ(f.aoAbrir, tabela);
  // A choice in the hidden slot is refused with false, and amostras keeps the opening colour.
  EXPECT_FALSE(f.escolher(slotCorOculta, corRGB(9, 9, 9)));
  EXPECT_EQ(f.amostras.corHmenor, tabela.corHmenor);
}

TEST(FormCores, DefaultECancelaDeixamTudoComoEstava) {
  const TCores tabela = tabelaPropria();
  TFormCores f = TFormCores::abrir(tabela);
  f.restaurarPadrao();
  EXPECT_EQ(f.amostras, TCores{});
  // cancelar copies the opening table back over the defaults, so confirming afterwards reports no
  // change even with a geometry confirmed.
  f.cancelar();
  EXPECT_EQ(f.amostras, tabela);
  EXPECT_FALSE(f.confirmar(true).alterou);
}

TEST(FormCores, DefaultEConfirmaGuardaOsPadroesComOOculto) {
  TFormCores f = TFormCores::abrir(tabelaPropria());
  f.restaurarPadrao();
  const TCoresAceitas r = f.confirmar(true);
  EXPECT_TRUE(r.alterou);
  EXPECT_EQ(r.cores, TCores{});
  // The defaults include the hidden slot, so "Default" also resets Hmenor.
  EXPECT_EQ(r.cores.corHmenor, corRGB(128, 0, 0));
  EXPECT_EQ(r.cores.corFundo, corRGB(254, 254, 254));
  EXPECT_TRUE(r.aplicarFundo);
  EXPECT_TRUE(r.redesenhar);
}

// What the window is told, by whether a swatch differs from the opening and
// whether a geometry has been confirmed.
struct CasoConfirma {
  const char* nome;
  bool mudar;
  bool voltarAoOriginal;  // changed, then chosen back: no change after all
  bool geometriaConfirmada;
  // The expected outputs of confirmar for this case.
  bool alterou, aplicarFundo, redesenhar;
};

class ConfirmaCores : public testing::TestWithParam<CasoConfirma> {};

TEST_P(ConfirmaCores, DizOQueGuardarERedesenhar) {
  const CasoConfirma& c = GetParam();
  const TCores tabela = tabelaPropria();
  TFormCores f = TFormCores::abrir(tabela);
  // Slot 14 is corEnvoltoria, as the check at the end shows.
  if (c.mudar) f.escolher(14, corRGB(1, 2, 3));
  if (c.voltarAoOriginal) f.escolher(14, tabela.corEnvoltoria);
  const TCoresAceitas r = f.confirmar(c.geometriaConfirmada);
  EXPECT_EQ(r.alterou, c.alterou);
  EXPECT_EQ(r.aplicarFundo, c.aplicarFundo);
  EXPECT_EQ(r.redesenhar, c.redesenhar);
  // The returned table is only meaningful when something changed.
  if (r.alterou) {
    TCores esperado = tabela;
    esperado.corEnvoltoria = corRGB(1, 2, 3);
    EXPECT_EQ(r.cores, esperado);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ConfirmaCores,
    testing::Values(CasoConfirma{"semMudanca", false, false, true, false, false, false},
                    CasoConfirma{"mudouEVoltou", true, true, true, false, false, false},
                    CasoConfirma{"mudouComGeometria", true, false, true, true, true, true},
                    CasoConfirma{"mudouSemGeometria", true, false, false, true, true, false}),
    [](const testing::TestParamInfo<CasoConfirma>& i) { return std::string(i.param.nome); });

}  // namespace
}  // namespace galeria
