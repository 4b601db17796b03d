/*
 * Turns a culvert's cross-section and reinforcement choice into weights, volume and cost for one
 * piece and for the number of pieces priced. entradaCustoDoProjeto fills the input from the
 * project's geometry and mesh choice, and calcularCusto reads it. Mesh steel comes from fixed unit
 * weights by list position, bar steel from each chosen bar option over its piece length, and
 * concrete from the section area times the piece length. The result texts are written only when
 * the volume is positive and every total is finite.
 */
#include "design/custo.h"

#include <array>
#include <cmath>
#include <numbers>

#include "project/numeros.h"

namespace galeria {

double pesoUnitarioTela(int indice) {
  // kg/m² by list position, whatever the catalogue holds at that position.
  static constexpr std::array<double, 11> pesos = {1.21, 1.47, 1.69, 2.09, 2.62, 3.00,
                                                   3.48, 3.91, 4.77, 5.84, 7.03};
  // Any index outside 0..10, including a negative one, weighs 0, so that mesh adds no steel.
  return indice >= 0 && indice < static_cast<int>(pesos.size()) ? pesos[static_cast<size_t>(indice)]
                                                                : 0.0;
}

std::string tituloCusto(int comprimento) {
  return "Comprimento da Galeria = " + formatar2(comprimentoPeca(comprimento)) + " m";
}

TEntradaCusto entradaCustoDoProjeto(const TProjeto& p, const TValoresPrecos& precos) {
  TEntradaCusto e;
  const TGeometria& g = p.Geometria;
  const TValoresGeometricos v = valoresGeometricos(g);
  e.precos = precos;
  e.comprimento = g.comprimento;
  e.larguraExterna = v.larguraExterna;
  e.hb = g.hb;
  e.hl = v.hlCm;
  e.hp = g.hp;
  e.hc = g.hc;
  e.mhb = g.mhb;
  e.mvb = g.mvb;
  e.mhc = g.mhc;
  e.mvc = g.mvc;
  e.pesoAco = p.Criterio.pesoAco;
  const auto& t = p.Resultados.telaEscolhida;  // locations 9, 5, 1, 10, 6, 2
  // With file order 9, 5, 1, 10, 6, 2 this gives BE = location 1, BI = 2, FE = 5, FI = 6, CE = 9
  // and CI = 10.
  e.telas = {t[2], t[5], t[1], t[4], t[0], t[3]};
  return e;
}

namespace {

// A vector shorter than the index reads as 0, so a missing length adds no weight instead of
// reading past the end.
double em(const Vreal& v, size_t i) { return i < v.size() ? v[i] : 0.0; }

// Bars that weigh: a count and a diameter that are numbers. The fatigue
// fall-back for an area beyond any count has an infinite count.
bool barrasUtilizaveis(const TAlternativaBarras& a) {
  return std::isfinite(a.quantidade) && a.quantidade >= 0.0 && std::isfinite(a.diametro) &&
         a.diametro >= 0.0;
}

}  // namespace

TResultadoCusto calcularCusto(const TEntradaCusto& e) {
  TResultadoCusto r;
  r.precos = e.precos;
  // The binding follows the field order of TValoresPrecos: CA-60 price, CA-50 price, concrete
  // price, number of pieces.
  const auto [precoCA60, precoCA50, precoConcreto, quantidade] = e.precos;

  const double Lp = comprimentoPeca(e.comprimento);
  const double Lc = 100.0 * Lp;
  auto peca = [&e](size_t i) { return em(e.comprimentoPeca, i); };
  auto barra = [&e](size_t i) { return em(e.comprimentoBarra, i); };

  // Meshes: walls twice (both walls), slabs once; kg/m² times cm² / 10 000.
  const TTelasCusto& t = e.telas;
  // Lengths in cm times kg/m². For example, peca(8) = 100 cm with BI at index 0 (1,21 kg/m²) and
  // Lp = 1,00 m gives 100 × 1,21 × 100 × 0,0001 = 1,21 kg.
  const double areaPonderada =
      (2 * peca(6) + peca(5)) * pesoUnitarioTela(t.BE) + peca(8) * pesoUnitarioTela(t.BI) +
      2 * (peca(1) + peca(2) + peca(3)) * pesoUnitarioTela(t.FE) +
      2 * peca(7) * pesoUnitarioTela(t.FI) + (2 * peca(4) + peca(5)) * pesoUnitarioTela(t.CE) +
      peca(8) * pesoUnitarioTela(t.CI);
  r.pesoTelas = areaPonderada * Lc * 0.0001;

  // Bars: n per metre, k pieces of length L across the section, over Lp metres.
  struct TListaCusto {
    const TAlternativaBarras* barras;
    const char* nome;
    double k;
    double L;
  };
  const TBarrasCusto& b = e.barras;
  const TListaCusto listas[] = {
      {&b.EBE, "EBE", 1, barra(11)},
      {&b.EBI, "EBI", 1, barra(12)},
      {&b.EQIE, "EQIE", 2, barra(1) + barra(2)},
      {&b.EQII, "EQII", 2, barra(3) + barra(4) + barra(5)},
      {&b.EFE, "EFE", 2, barra(13)},
      {&b.EFI, "EFI", 2, barra(14)},
      {&b.EQSE, "EQSE", 2, barra(6) + barra(7)},
      {&b.EQSI, "EQSI", 2, barra(8) + barra(9) + barra(10)},
      {&b.ECE, "ECE", 1, barra(11)},
      {&b.ECI, "ECI", 1, barra(12)},
      {&b.Efs, "Efs", 1, barra(12)},
      {&b.Efq, "Efq", 2, barra(6) + barra(7)},
  };
  r.pesoBarras = 0.0;
  for (const TListaCusto& l : listas) {
    const TAlternativaBarras& a = *l.barras;
    // An explicit "no bars" choice is skipped silently. Only unreadable numbers raise a warning.
    if (a.forma == TFormaAlternativa::semBarras) continue;
    if (!barrasUtilizaveis(a)) {
      // Worded as the batch command has always reported such a choice.
      r.avisos.push_back(std::string("A opção de barras \"") + textoAlternativa(a) +
                         "\" da lista " + l.nome +
                         " não pôde ser lida e não entrou no consumo de aço.");
      continue;
    }
    const double n = a.quantidade;                                                // bars per metre
    const double d = a.diametro / 10;                                             // cm
    // For example, 5 bars per metre of Ø10 mm (0,785 cm²), k = 1, L = 100 cm and Lp = 1 give 392,7
    // cm³. With pesoAco 78 that is 392,7 × 78 × 100 / 1 000 000 ≈ 3,06 kg.
    const double volume = n * l.k * (std::numbers::pi * d * d / 4.0) * l.L * Lp;  // cm³
    r.pesoBarras += volume * e.pesoAco * 100.0 / 1000000.0;
  }

  const double area = e.larguraExterna * e.hb + 2 * e.hl * e.hp + e.larguraExterna * e.hc +
                      e.mhb * e.mvb + e.mhc * e.mvc;  // cm²
  // Area in cm² times Lp × 100 cm gives cm³, and dividing by 1 000 000 gives m³.
  r.volumeConcreto = area * Lp * 100.0 / 1000000.0;   // m³

  const double custoPeca =
      precoCA60 * r.pesoTelas + precoCA50 * r.pesoBarras + precoConcreto * r.volumeConcreto;
  r.custoTotal = quantidade * custoPeca;
  const double aco = r.pesoTelas + r.pesoBarras;

  // The negated comparison also catches NaN. custoTotal and the weights are still set in r when
  // this returns.
  if (!(r.volumeConcreto > 0.0) || !std::isfinite(r.volumeConcreto)) {
    r.mensagem = "O volume de concreto da peça não é positivo; confira a geometria.";
    return r;
  }
  // quantidade × aco is checked on its own because the product can overflow even when both factors
  // are finite.
  if (!std::isfinite(r.custoTotal) || !std::isfinite(aco) || !std::isfinite(quantidade * aco)) {
    r.mensagem = "Os consumos e o custo não puderam ser calculados com estes valores.";
    return r;
  }
  r.consumoConcreto = formatar2(quantidade * r.volumeConcreto) + " m³";
  r.consumoAco = formatar2(quantidade * aco) + " Kg";
  // The steel rate is per piece, so it does not depend on the number of pieces.
  r.taxa = formatar2(aco / r.volumeConcreto) + " Kg/m³";
  r.custo = formatar2(r.custoTotal) + " UM";
  r.titulo = tituloCusto(e.comprimento);
  r.valido = true;
  return r;
}

}  // namespace galeria
