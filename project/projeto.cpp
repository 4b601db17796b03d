/*
 * Supplies the derived values and the commands that act on the project record: piece lengths and
 * fixed coefficients by list index, soil coefficients from φ, geometry in centimetres, the
 * constant-section rule and the "Novo" reset. aplicarSolo is the only place here that writes ka,
 * ko and mi, always from coeficientesSolo.
 */
#include "project/projeto.h"

#include <cmath>
#include <numbers>

namespace galeria {

double comprimentoPeca(int indice) {
  switch (indice) {
    case 1:
      return 1.50;
    case 2:
      return 2.00;
    case 3:
      return 2.50;
    // Any index outside 1..3, including out-of-range ones, gives 1,00 m.
    default:
      return 1.00;
  }
}

TCoeficientesSolo coeficientesSolo(double fiGraus) {
  const double fi = fiGraus * std::numbers::pi / 180.0;
  // With φ = 30°, t = tan 30° ≈ 0,57735, so ka = 0,3333, ko = 0,5 and mi = 0,5774, which are the
  // start values of TInstalacao.
  const double t = std::tan(std::numbers::pi / 4.0 - fi / 2.0);
  return {arredondar4(t * t), arredondar4(1.0 - std::sin(fi)), arredondar4(std::tan(fi))};
}

double moduloAutomatico(double fck) { return 4760.0 * std::sqrt(fck); }

double krDaClasse(int apoio) {
  switch (apoio) {
    case 1:
      return 15.0;
    case 2:
      return 25.0;
    case 3:
      return 55.0;
    // Class 4 and any unknown class give 0, leaving kr to the user's value.
    default:
      return 0.0;
  }
}

double rrDaClasse(int classeRecalque) {
  switch (classeRecalque) {
    case 1:
      return 1.0;
    case 2:
      return 0.5;
    case 3:
      return 0.3;
    // Class 4 and any unknown class give 0.
    default:
      return 0.0;
  }
}

double metrosParaCm(double metros) { return arredondar4(metros * 100.0); }

TValoresGeometricos valoresGeometricos(const TGeometria& g) {
  TValoresGeometricos v;
  v.blCm = metrosParaCm(g.bl);
  v.hlCm = metrosParaCm(g.hl);
  // Lengths in metres are converted, but the thicknesses are already in cm. With bl = 3,20 and hp
  // = 15, B = 320 + 30 = 350 cm. The constant-section rule is not applied here, so g is read as
  // given.
  v.larguraExterna = v.blCm + 2.0 * g.hp;
  v.alturaExterna = g.hb + v.hlCm + g.hc;
  v.somaMisulasVerticais = g.mvc + g.mvb;
  return v;
}

void igualarSecaoConstante(TGeometria& g) {
  if (!g.secaoConstante) return;
  // The chained assignment copies mhc into the other three haunch legs and hc into the other two
  // thicknesses.
  g.mvc = g.mhb = g.mvb = g.mhc;
  g.hp = g.hb = g.hc;
}

TGeometria geometriaEfetiva(TGeometria g) {
  igualarSecaoConstante(g);
  return g;
}

TProjeto projetoInicial() { return TProjeto{}; }

void aplicarSolo(TInstalacao& inst, int indice, double gamaS, double fi) {
  inst.solo = indice;
  inst.gamaS = gamaS;
  inst.fi = fi;
  const TCoeficientesSolo c = coeficientesSolo(fi);
  inst.ka = c.ka;
  inst.ko = c.ko;
  inst.mi = c.mi;
}

void redefinirResultados(TProjeto& p) { p.estado.resultadosValidos = false; }

void novoProjeto(TProjeto& p, double gamaSoloPadrao, double fiSoloPadrao) {
  redefinirResultados(p);
  p.Obra = TObra{};
  p.Cliente = TCliente{};

  // "Novo" differs from the start record only in the span and in the crack and
  // excess limits; the fields it leaves alone are carried over.
  TGeometria g;
  g.bl = 2.20;
  p.Geometria = g;

  TInstalacao inst;
  aplicarSolo(inst, 0, gamaSoloPadrao, fiSoloPadrao);
  p.Instalacao = inst;

  p.Tipo = TTipo{};

  p.Sobrecarga.tipoSobrecarga = 1;
  p.Sobrecarga.classe = 30;

  // The spacing limits are saved before the reset and put back afterwards, so they survive "Novo".
  const TDecimal espMin = p.Armadura.espMin, espMax = p.Armadura.espMax;
  p.Armadura = TArmadura{};
  p.Armadura.w = 0.25;
  p.Armadura.varAcima = TDecimal(15.0, "15,0");
  p.Armadura.espMin = espMin;
  p.Armadura.espMax = espMax;

  // Only the steel unit weight survives the reset of the criteria.
  const TDecimal pesoAco = p.Criterio.pesoAco;
  p.Criterio = TCriterio{};
  p.Criterio.pesoAco = pesoAco;

  // calculoInterrompido is left as it was; Resultados and the surcharge intensities are never
  // touched.
  p.estado.geometriaConfirmada = false;
  p.estado.resultadosValidos = false;
}

}  // namespace galeria
