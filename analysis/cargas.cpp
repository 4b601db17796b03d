// Own weight of the top slab, fill and pavement, water inside the cell and the
// uniform surcharge as nodal forces of the nine analysis cases.
#include "analysis/cargas.h"

#include "analysis/cargas_auxiliares.h"
#include "analysis/valores_finitos.h"
#include "project/numeros.h"

namespace galeria {

// Factors are listed in the TFatoresCaso field order. The Vmax cases weight own weight, fill and
// surcharge, while the Vmin cases take 1 for own weight and fill and nothing for surcharge or
// water. Hmin uses ka with factor 1 and no wall surcharge, and Hmax uses ko with the horizontal
// factors. Any other case, the lifting case among them, gets all zeros.
TFatoresCaso fatoresCaso(const TProjeto& p, int caso) {
  const TCriterio& c = p.Criterio;
  const double ka = arredondar4(p.Instalacao.ka);
  const double ko = arredondar4(p.Instalacao.ko);
  const double gElu = c.eluPesoProprio, sElu = c.eluSolo;
  const double qElu = c.eluCargaMovel;
  // A service gallery carries no water at the ultimate limit state.
  const double aElu = p.Geometria.finalidade == 2 ? 0.0 : c.eluAgua.valor;
  const double els = c.elsPesoProprio;
  // The cracking and fatigue cases share the service own-weight factor and differ only in the ψ1
  // applied to the surcharge.
  const double fis = c.psi1Fissuracao, fad = c.psi1Fadiga;
  switch (caso) {
    case casoEluVmaxHmin:
      return {gElu, sElu, qElu, aElu, 1.0, ka, 0.0};
    case casoEluVminHmax:
      return {1.0, 1.0, 0.0, 0.0, sElu, ko, qElu};
    case casoEluVmaxHmax:
      return {gElu, sElu, qElu, 0.0, sElu, ko, qElu};
    case casoFissVmaxHmin:
      return {els, els, fis, els, 1.0, ka, 0.0};
    case casoFissVminHmax:
      return {1.0, 1.0, 0.0, 0.0, els, ko, fis};
    case casoFissVmaxHmax:
      return {els, els, fis, 0.0, els, ko, fis};
    case casoFadVmaxHmin:
      return {els, els, fad, els, 1.0, ka, 0.0};
    case casoFadVminHmax:
      return {1.0, 1.0, 0.0, 0.0, els, ko, fad};
    case casoFadVmaxHmax:
      return {els, els, fad, 0.0, els, ko, fad};
    default:
      return {};
  }
}

double calcularAlturaEquivalente(const TProjeto& p) {
  const double h = p.Instalacao.hs * 100.0;
  const double pavimento = p.Instalacao.hpav * 100.0;
  const double gamaSolo = p.Instalacao.gamaS / 1'000'000.0;
  // Pavement of 25 kN/m³ counted as fill of the same weight.
  const double pavimentoComoSolo = gamaSolo > 0.0 ? pavimento * 0.000025 / gamaSolo : pavimento;
  return arredondar2(h + pavimentoComoSolo);
}

bool exigirAterroFinito(const TProjeto& p, TProgresso& progresso) {
  const TInstalacao& i = p.Instalacao;
  // The values are checked after scaling, so an overflow caused by the conversion is caught too.
  if (!exigirFinitos({{"na altura de terra (hs)", i.hs * 100.0},
                      {"na espessura do pavimento (hpav)", i.hpav * 100.0},
                      {"no peso específico do solo", i.gamaS / 1'000'000.0}},
                     progresso))
    return false;
  // Even with all inputs finite, the sum can still overflow, so the result is checked as well.
  return exigirFinitos({{"na altura equivalente de terra", calcularAlturaEquivalente(p)}},
                       progresso);
}

bool modeloDimensionado(const TModeloEF& m) {
  const int n = m.nNos;
  // Unlike problemaDaMalha, this check allows equal corner numbers, since it only guards indexing.
  if (n < 1 ||
      !(1 <= m.noInfDir && m.noInfDir <= m.noSupDir && m.noSupDir <= m.noSupEsq && m.noSupEsq <= n))
    return false;
  // Arrays are 1-based, so holding index minimo takes minimo + 1 entries.
  const auto tamanho = [](const auto& v, int minimo) {
    return v.size() >= static_cast<size_t>(minimo) + 1;
  };
  // Influence arrays need slot n + 1 for the ring's closing node. cargaNodal needs three rows per
  // node.
  if (!tamanho(m.xNo, n) || !tamanho(m.yNo, n) || !tamanho(m.inflDireita, n + 1) ||
      !tamanho(m.inflSuperior, n + 1) || !tamanho(m.inflEsquerda, n + 1) ||
      !tamanho(m.cargaNodal, 3 * n))
    return false;
  // Every row past 0 must hold a column for each case up to nCasos.
  for (size_t linha = 1; linha < m.cargaNodal.size(); ++linha)
    if (!tamanho(m.cargaNodal[linha], nCasos)) return false;
  return true;
}

namespace {

// The values the load builders read, besides the fill, in the units they
// compute with; the partial load only when it acts.
bool exigirEntradasCargas(const TProjeto& p, const TCargasCalculo& cargas, TProgresso& progresso) {
  const TCriterio& c = p.Criterio;
  const TSobrecarga& s = p.Sobrecarga;
  const TFatoresCaso elu = fatoresCaso(p, casoEluVmaxHmin);
  // The partial load values are checked only for type 3, and q only for type 2. Otherwise a 0
  // stands in their place.
  const bool parcial = s.tipoSobrecarga == 3;
  return exigirFinitos({{"no peso específico do concreto", c.pesoConcreto / 1'000'000.0},
                        {"no peso específico da água", s.gamaAgua / 1'000'000.0},
                        {"na espessura no coroamento (hc)", p.Geometria.hc},
                        {"no coeficiente de empuxo ativo (ka)", arredondar4(p.Instalacao.ka)},
                        {"no coeficiente de empuxo em repouso (ko)", arredondar4(p.Instalacao.ko)},
                        {"no coeficiente de ponderação do peso próprio (ELU)", c.eluPesoProprio},
                        {"no coeficiente de ponderação do solo (ELU)", c.eluSolo},
                        {"no coeficiente de ponderação da carga móvel (ELU)", c.eluCargaMovel},
                        {"no coeficiente de ponderação da água (ELU)", elu.agua},
                        {"no coeficiente de ponderação do peso próprio (ELS)", c.elsPesoProprio},
                        {"no coeficiente de ponderação da fissuração (ψ1)", c.psi1Fissuracao},
                        {"no coeficiente de ponderação da fadiga (ψ1,fad)", c.psi1Fadiga},
                        {"na carga distribuída (q)", s.tipoSobrecarga == 2 ? s.q / 10'000.0 : 0.0},
                        {"na carga parcial (Q)", parcial ? s.Q.valor : 0.0},
                        {"na dimensão a da carga parcial", parcial ? s.a * 100.0 : 0.0},
                        {"na dimensão b da carga parcial", parcial ? s.b * 100.0 : 0.0},
                        {"no fator de arqueamento", cargas.fatorArqueamento}},
                       progresso);
}

void zerarCargas(TModeloEF& m) {
  // Only the nine load-case columns are cleared, so the lifting column and row 0 stay as they
  // were.
  for (const int c : casosComCargas)
    for (size_t g = 1; g < m.cargaNodal.size(); ++g) m.cargaNodal[g][static_cast<size_t>(c)] = 0.0;
}

}  // namespace

bool cargasPermanentes(const TProjeto& p, TModeloEF& m, TCargasCalculo& cargas,
                       TProgresso& progresso) {
  progresso.registrar("Montando Vetores de Forças Nodais (ELU e ELS)");
  progresso.registrar("");
  progresso.repintar();

  // Nothing is loaded from a value that is not finite; a fill that is not
  // is not taken at all.
  const bool aterroFinito = exigirAterroFinito(p, progresso);
  // A rejected fill leaves alturaEquivalente at 0, so nothing downstream reads a value that is not
  // finite.
  cargas.alturaEquivalente = aterroFinito ? calcularAlturaEquivalente(p) : 0.0;
  if (!aterroFinito || !exigirEntradasCargas(p, cargas, progresso)) return false;
  // An undersized model is not a value problem. It returns true without writing, and montarCargas
  // then skips the other builders too.
  if (!modeloDimensionado(m)) return true;

  const double gamaConcreto = p.Criterio.pesoConcreto / 1'000'000.0;
  const double gamaSolo = p.Instalacao.gamaS / 1'000'000.0;
  const double gamaAgua = p.Sobrecarga.gamaAgua / 1'000'000.0;
  const double hc = p.Geometria.hc;
  const double qs = p.Sobrecarga.tipoSobrecarga == 2 ? p.Sobrecarga.q / 10'000.0 : 0.0;
  const double heq = cargas.alturaEquivalente;
  // The arching factor scales the fill and the surcharge but never the slab's own weight.
  const double fa = cargas.fatorArqueamento;
  // Index nNos + 1 stands for node 1 where the left wall closes the ring.
  const int noFecho = m.nNos + 1;

  for (const int c : casosComCargas) {
    const TFatoresCaso f = fatoresCaso(p, c);

    // Each top-slab node gets its vertical force in row 3w−1, the second of its three degrees of
    // freedom, and the force is negative.
    for (int w = m.noSupDir; w <= m.noSupEsq; ++w) {
      const double infl = m.inflSuperior[w] * 100.0;
      const double pesoLaje = gamaConcreto * hc * infl;
      const double solo = gamaSolo * heq * infl;
      const double sobrecarga = qs * infl;
      m.cargaNodal[3 * w - 1][c] = -(f.pesoProprio * pesoLaje + fa * f.soloVertical * solo +
                                     fa * f.sobrecargaVertical * sobrecarga);
    }

    // Horizontal pressure on a wall node, positive outwards: water pushes out,
    // earth and surcharge push in.
    const auto pressaoParede = [&](double z, double infl) {
      const double agua = gamaAgua * z * infl * 100.0;
      const double solo = gamaSolo * (heq + z) * infl * 100.0;
      const double sobrecarga = qs * infl * 100.0;
      return f.agua * agua - fa * f.soloHorizontal * f.empuxo * solo -
             fa * f.sobrecargaHorizontal * f.empuxo * sobrecarga;
    };
    for (int a = m.noInfDir; a <= m.noSupDir; ++a) {
      // Depth is measured from the right top corner, so z is 0 at noSupDir and greatest at
      // noInfDir.
      const double z = m.yNo[m.noSupDir] - m.yNo[a];
      m.cargaNodal[3 * a - 2][c] = pressaoParede(z, m.inflDireita[a]);
    }
    // The left wall runs from its top corner to the closing node, whose force lands on node 1 but
    // whose influence comes from slot nNos + 1. The sign is flipped so that outward still points
    // away from the cell.
    for (int b = m.noSupEsq; b <= noFecho; ++b) {
      const int no = b == noFecho ? 1 : b;
      const double z = m.yNo[m.noSupEsq] - m.yNo[no];
      m.cargaNodal[3 * no - 2][c] = -pressaoParede(z, m.inflEsquerda[b]);
    }
  }
  return true;
}

bool montarCargas(const TProjeto& p, TModeloEF& m, TCargasCalculo& cargas, TProgresso& progresso) {
  bool finitas = cargasPermanentes(p, m, cargas, progresso);
  // Traffic loads are added only onto a matrix that cargasPermanentes actually filled.
  if (finitas && modeloDimensionado(m)) {
    cargasSobrecarga(p, m, cargas);
    for (const int c : casosComCargas)
      if (finitas) finitas = exigirCargasFinitas(m, c, progresso);
  }
  // Loads of which one overflowed are not analysed: a stopped run keeps none.
  if (!finitas && modeloDimensionado(m)) zerarCargas(m);
  return finitas;
}

}  // namespace galeria
