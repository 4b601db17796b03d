#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "design/armadura_adotada.h"
#include "design/armaduras.h"
#include "design/calculo.h"
#include "design/fadiga.h"
#include "design/flexao.h"

namespace galeria {
namespace {

// The area and the diameter the crack check takes from each form of entry.
TEST(ArmaduraAdotada, AreaEDiametroDeCadaEntrada) {
  const auto& tabela = TBitolasCA50::todas();
  using F = TFormaAlternativa;
  struct Caso {
    TAlternativaBarras alternativa;
    double area, diametro;
  };
  const Caso casos[] = {
      {alternativaBarras(F::acima, 10, tabela[0], 3.9), 10 * 0.3117, 6.3},
      {alternativaBarras(F::abaixo, 3, tabela[0], 0.0), 3 * 0.3117, 6.3},
      {alternativaBarras(F::acima, 4, tabela[2], 4.71), 4 * 0.7853, 10.0},
      {alternativaBarras(F::acimaSeparada, 3, tabela[3], 22.71), 3 * 1.2271, 12.5},
      {alternativaBarras(F::minima, 3, tabela[0]), 3 * 0.3117, 6.3},
      {TAlternativaBarras{}, 0, 0},  // the hyphen line
  };
  for (const auto& c : casos) {
    TListasAlternativas listas;
    listas.alternativasBarras[1] = {c.alternativa};
    listas.barraEscolhida[1] = 0;
    TArmaduraAdotada a;
    aplicarEscolhaBarras(listas, a);
    EXPECT_DOUBLE_EQ(a.asBarrasEscolhida[1], c.area) << textoAlternativa(c.alternativa);
    EXPECT_DOUBLE_EQ(a.diametroBarraEscolhida[1], c.diametro) << textoAlternativa(c.alternativa);
  }
}

TEST(ArmaduraAdotada, EscolhaForaDaListaNaoDaBarras) {
  TListasAlternativas listas;
  const auto& tabela = TBitolasCA50::todas();
  listas.alternativasBarras[3] = {alternativaBarras(TFormaAlternativa::acima, 5, tabela[0], 0.55),
                                  alternativaBarras(TFormaAlternativa::abaixo, 3, tabela[1], 2.72)};
  listas.barraEscolhida[3] = 1;
  listas.barraEscolhida[5] = -1;
  listas.barraEscolhida[7] = 4;
  TArmaduraAdotada a;
  a.asBarrasEscolhida[5] = 7.0;  // stale values are replaced
  a.diametroBarraEscolhida[7] = 9.0;
  aplicarEscolhaBarras(listas, a);
  EXPECT_DOUBLE_EQ(a.asBarrasEscolhida[3], 3 * 0.5026);
  EXPECT_DOUBLE_EQ(a.diametroBarraEscolhida[3], 8.0);
  EXPECT_DOUBLE_EQ(a.asBarrasEscolhida[5], 0.0);
  EXPECT_DOUBLE_EQ(a.diametroBarraEscolhida[7], 0.0);
  EXPECT_EQ(alternativaEscolhida(listas, 0), nullptr);
  EXPECT_EQ(alternativaEscolhida(listas, 11), nullptr);
}

// The crack check and the chosen areas read the same entry the same way,
// and its text shows the count and diameter it stands for: for every entry
// the bar selection and the fatigue check write.
TEST(ArmaduraAdotada, EntradasGeradasLidasDeUmSoModo) {
  TArmadura arm = projetoInicial().Armadura;
  const std::regex forma(R"(^(\d+) d(\d+,\d) -  ?\(((\d+(,\d+)?)% (acima|abaixo)|minima)\)$)");
  int lidas = 0;
  for (double t = 0.05; t < 20.0; t += 0.173) {
    for (const TListaBarras& lista :
         {alternativasParaArea(t, arm, false), alternativasFadigaParaArea(t, arm)}) {
      for (const TAlternativaBarras& a : lista) {
        const std::string texto = textoAlternativa(a);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(texto, m, forma)) << texto;
        EXPECT_EQ(m[1].str(), std::to_string(static_cast<long long>(a.quantidade))) << texto;
        std::string bitola;
        for (const TBitola& b : TBitolasCA50::todas())
          if (b.diametroMm == a.diametro) bitola = b.diametro;
        EXPECT_EQ(m[2].str(), bitola) << texto;

        TDimensionamento d;
        d.alternativasBarras[4] = {a};
        d.barraEscolhida[4] = 0;
        calcularAreaBarrasEscolhidas(d);
        TArmaduraAdotada lida;
        aplicarEscolhaBarras(listasAlternativas(d), lida);
        EXPECT_EQ(lida.asBarrasEscolhida[4], a.areaPorMetro) << texto;
        EXPECT_EQ(d.asBarrasEscolhida[4], a.areaPorMetro) << texto;
        EXPECT_EQ(lida.diametroBarraEscolhida[4], a.diametro) << texto;
        EXPECT_EQ(a.areaPorMetro, a.quantidade * a.areaBarra) << texto;
        ++lidas;
      }
    }
  }
  EXPECT_GT(lidas, 200);
  EXPECT_EQ(textoAlternativa(TAlternativaBarras{}), textoSemBarras);
}

// What the pipeline hands to the shear and crack-width checks: the meshes of
// the chosen catalogue rows, the chosen bars, and the fatigue bars of the
// crown (list 1) and of the upper corner (list 2).
TEST(ArmaduraAdotada, MontadaDoDimensionamento) {
  const TCatalogoTelas& catalogo = construirCatalogoTelas();
  TDimensionamento d;
  const int telas[] = {0, 0, 1, 0, 0, 6, 3, 0, 0, 8, 10};  // by location; corners unused
  for (int k : locaisComTela) d.telaEscolhida[static_cast<size_t>(k)] = telas[k];
  atualizarAreaTela(catalogo, d);
  TArmadura arm = projetoInicial().Armadura;
  for (size_t k = 1; k <= nLocais; ++k)
    d.alternativasBarras[k] = alternativasParaArea(3.0, arm, false);
  d.alternativasBarras[2] = alternativasParaArea(0.0, arm, false);  // the hyphen line
  d.barraEscolhida = {0, 0, 0, 1, 2, 3, 0, 1, 2, 3, 0};
  calcularAreaBarrasEscolhidas(d);
  d.asFadigaCoroamento = 0.3;
  d.asFadigaQuina = 0.7;
  d.alternativasFadiga[1] = alternativasFadigaParaArea(0.0, arm);
  d.alternativasFadiga[2] = alternativasFadigaParaArea(3.0, arm);
  d.fadigaEscolhida = {0, 0, 2};

  const TArmaduraAdotada a = armaduraAdotada(d, catalogo);
  EXPECT_EQ(a.areaTela, d.areaTela);
  EXPECT_DOUBLE_EQ(a.areaTela[7], 3.35 + 5.03);  // wall + top slab external
  const double fios[] = {0, 3.8, 4.2, 0, 0, 8.0, 5.0, 0, 0, 8.0, 10.0};
  for (size_t k = 1; k <= nLocais; ++k) EXPECT_DOUBLE_EQ(a.diametroTela[k], fios[k]) << k;
  EXPECT_EQ(a.asBarrasEscolhida, d.asBarrasEscolhida);
  // 3,0 cm²/m: "10 d6,3", "6 d8,0", "4 d10,0", "3 d12,5".
  const double barras[] = {0, 6.3, 0, 8.0, 10.0, 12.5, 6.3, 8.0, 10.0, 12.5, 6.3};
  const double areas[] = {0,     3.117,  0,      3.0156, 3.1412, 3.6813,
                          3.117, 3.0156, 3.1412, 3.6813, 3.117};
  for (size_t k = 1; k <= nLocais; ++k) {
    EXPECT_DOUBLE_EQ(a.diametroBarraEscolhida[k], barras[k]) << k;
    EXPECT_NEAR(a.asBarrasEscolhida[k], areas[k], 1e-12) << k;
  }
  EXPECT_DOUBLE_EQ(a.asFadigaCoroamento, 0.3);
  EXPECT_DOUBLE_EQ(a.asFadigaQuina, 0.7);
  EXPECT_DOUBLE_EQ(a.diametroFadigaCoroamento, 0.0);  // hyphen line
  EXPECT_DOUBLE_EQ(a.diametroFadigaQuina, 10.0);      // third entry, "4 d10,0"

  // The bar lists as the screening reads them: same entries, same choice.
  const TListasAlternativas l = listasAlternativas(d);
  for (size_t k = 1; k <= nLocais; ++k) {
    ASSERT_EQ(l.alternativasBarras[k].size(), d.alternativasBarras[k].size()) << k;
    EXPECT_EQ(l.barraEscolhida[k], d.barraEscolhida[k]) << k;
    for (size_t i = 0; i < d.alternativasBarras[k].size(); ++i)
      EXPECT_EQ(l.alternativasBarras[k][i], d.alternativasBarras[k][i]) << k << " " << i;
  }
  TArmaduraAdotada b;
  aplicarEscolhaBarras(l, b);
  EXPECT_EQ(b.asBarrasEscolhida, a.asBarrasEscolhida);
  EXPECT_EQ(b.diametroBarraEscolhida, a.diametroBarraEscolhida);
}

}  // namespace
}  // namespace galeria
