// Which confirmed edits withdraw the results: numbers within 0,001 count as
// unchanged, choices compare exactly, each dialog its own fields.
#include <gtest/gtest.h>

#include <cmath>

#include "forms/invalidacao.h"
#include "project/projeto.h"

namespace galeria {
namespace {

// The third argument of geometriaInvalida is false on the first confirmation, and then even
// identical geometries give true. instalacaoInvalida with true gives true on identical records, so
// only the false case compares fields.
TEST(Invalidacao, ComparaComToleranciaDeUmMilesimo) {
  TGeometria a;
  TGeometria b = a;
  EXPECT_TRUE(geometriaInvalida(a, b, false));  // first confirmation
  EXPECT_FALSE(geometriaInvalida(a, b, true));
  // The test expects 3,2009 to stay within 0,001 of the default bl and 3,2011 to pass it, so the
  // boundary sits between them.
  b.bl = 3.2009;
  EXPECT_FALSE(geometriaInvalida(a, b, true));
  b.bl = 3.2011;
  EXPECT_TRUE(geometriaInvalida(a, b, true));

  TInstalacao i;
  TInstalacao j = i;
  EXPECT_TRUE(instalacaoInvalida(i, j, true));
  j.solo = 2;
  // The soil is an integer choice, so any change counts, even with the flag false.
  EXPECT_TRUE(instalacaoInvalida(i, j, false));

  TSobrecarga s;
  TSobrecarga t = s;
  // With the default surcharge type, q is not compared, so even a change of several units leaves
  // the results standing.
  t.q = 9.0;  // q only matters with type 2
  EXPECT_FALSE(sobrecargaInvalida(s, t));
  t.tipoSobrecarga = 2;
  EXPECT_TRUE(sobrecargaInvalida(s, t));
  // Both records now have type 2 and only q differs, by more than 0,001, so the results are
  // withdrawn; once q is equal again they are not.
  s.tipoSobrecarga = 2;
  EXPECT_TRUE(sobrecargaInvalida(s, t));
  t.q = s.q;
  EXPECT_FALSE(sobrecargaInvalida(s, t));

  TCriterio k;
  TCriterio l = k;
  l.EcAutomatico = false;
  EXPECT_TRUE(criterioInvalido(k, l));
  TArmadura x;
  TArmadura y = x;
  y.espMax = 30.0;
  EXPECT_TRUE(armaduraInvalida(x, y));
}

// Every field each dialog compares, moved by just over and just under the
// tolerance of 0,001; and the fields it does not compare, moved a lot.
TEST(Invalidacao, CadaCampoComparadoEOsQueNaoContam) {
  using DG = TDecimal TGeometria::*;
  // A pointer to member walks every decimal field of the dialog. Each field is moved 0,0009 (kept)
  // and then 0,0011 (withdrawn) from its own default, so one loop covers all nine fields.
  for (DG campo :
       {&TGeometria::bl, &TGeometria::hl, &TGeometria::mhc, &TGeometria::mvc, &TGeometria::mhb,
        &TGeometria::mvb, &TGeometria::hc, &TGeometria::hp, &TGeometria::hb}) {
    const TGeometria a;
    TGeometria d = a;
    d.*campo = (a.*campo).valor + 0.0009;
    EXPECT_FALSE(geometriaInvalida(a, d, true));
    d.*campo = (a.*campo).valor + 0.0011;
    EXPECT_TRUE(geometriaInvalida(a, d, true));
  }
  {
    const TGeometria a;
    TGeometria d = a;
    // The flag, the length choice and the purpose are not decimals, so they are compared exactly.
    // The comma expressions reset d to a before each change.
    d.secaoConstante = false;
    EXPECT_TRUE(geometriaInvalida(a, d, true));
    d = a, d.comprimento = 3;
    EXPECT_TRUE(geometriaInvalida(a, d, true));
    d = a, d.finalidade = 2;
    EXPECT_TRUE(geometriaInvalida(a, d, true));
  }

  using DI = TDecimal TInstalacao::*;
  for (DI campo : {&TInstalacao::hs, &TInstalacao::hpav, &TInstalacao::fcj,
                   &TInstalacao::coefImpacto, &TInstalacao::dica}) {
    const TInstalacao a;
    TInstalacao d = a;
    // The installation fields are moved downward, and with the flag false, because true would
    // withdraw the results even when nothing changes.
    d.*campo = (a.*campo).valor - 0.0009;
    EXPECT_FALSE(instalacaoInvalida(a, d, false));
    d.*campo = (a.*campo).valor - 0.0011;
    EXPECT_TRUE(instalacaoInvalida(a, d, false));
  }

  using DA = TDecimal TArmadura::*;
  for (DA campo :
       {&TArmadura::w, &TArmadura::redRigidez, &TArmadura::rfs, &TArmadura::rfq, &TArmadura::coefC,
        &TArmadura::coefA, &TArmadura::cobrimento, &TArmadura::varAbaixo, &TArmadura::varAcima,
        &TArmadura::espMin, &TArmadura::espMax}) {
    const TArmadura a;
    TArmadura d = a;
    d.*campo = (a.*campo).valor + 0.0009;
    EXPECT_FALSE(armaduraInvalida(a, d));
    d.*campo = (a.*campo).valor + 0.0011;
    EXPECT_TRUE(armaduraInvalida(a, d));
  }

  using DC = TDecimal TCriterio::*;
  for (DC campo : {&TCriterio::fck, &TCriterio::pesoConcreto, &TCriterio::Ec, &TCriterio::kr,
                   &TCriterio::elsPesoProprio, &TCriterio::psi1Fissuracao, &TCriterio::psi1Fadiga,
                   &TCriterio::eluPesoProprio, &TCriterio::eluSolo, &TCriterio::eluCargaMovel,
                   &TCriterio::eluAgua}) {
    const TCriterio a;
    TCriterio d = a;
    d.*campo = (a.*campo).valor + 0.0009;
    EXPECT_FALSE(criterioInvalido(a, d));
    d.*campo = (a.*campo).valor + 0.0011;
    EXPECT_TRUE(criterioInvalido(a, d));
  }
  {
    const TCriterio a;
    TCriterio d = a;
    // compElemento is compared exactly: 21 differs from the default and withdraws the results.
    d.compElemento = 21;
    EXPECT_TRUE(criterioInvalido(a, d));
    // The steel unit weight and the support class by itself are not compared.
    d = a, d.pesoAco = 70.0, d.apoio = 4;
    EXPECT_FALSE(criterioInvalido(a, d));
  }

  // The surcharge compares the type, and the values of the type chosen only.
  struct CasoSobrecarga {
    int tipo;
    // The test changes one decimal field by 1,0, well past the tolerance, or the class when the
    // pointer is null.
    TDecimal TSobrecarga::*campo;  // nullptr: the class
    bool invalida;
  };
  // The rows show which changes count for each surcharge type. The class counts only under type 1,
  // q only under type 2, and Q, a and b only under type 3. Nothing counts under type 4.
  const CasoSobrecarga casos[] = {
      {1, nullptr, true},          {1, &TSobrecarga::q, false}, {1, &TSobrecarga::Q, false},
      {1, &TSobrecarga::a, false}, {2, &TSobrecarga::q, true},  {2, nullptr, false},
      {2, &TSobrecarga::Q, false}, {2, &TSobrecarga::b, false}, {3, &TSobrecarga::Q, true},
      {3, &TSobrecarga::a, true},  {3, &TSobrecarga::b, true},  {3, &TSobrecarga::q, false},
      {3, nullptr, false},         {4, nullptr, false},         {4, &TSobrecarga::q, false},
      {4, &TSobrecarga::Q, false}, {4, &TSobrecarga::a, false}, {4, &TSobrecarga::b, false},
  };
  for (const CasoSobrecarga& c : casos) {
    TSobrecarga a;
    a.tipoSobrecarga = c.tipo;
    TSobrecarga d = a;
    if (c.campo)
      d.*c.campo = (a.*c.campo).valor + 1.0;
    else
      d.classe = 45;
    EXPECT_EQ(sobrecargaInvalida(a, d), c.invalida) << c.tipo;
  }
  // All 16 pairs of types are tried: the 12 with a change of type withdraw the results and the 4
  // without one do not.
  for (int de = 1; de <= 4; ++de) {
    for (int para = 1; para <= 4; ++para) {
      TSobrecarga a;
      a.tipoSobrecarga = de;
      TSobrecarga d = a;
      d.tipoSobrecarga = para;
      EXPECT_EQ(sobrecargaInvalida(a, d), de != para) << de << " -> " << para;
    }
  }
}

}  // namespace
}  // namespace galeria
