/*
 * Checks the record's geometry and then the generated mesh, and only then runs the analysis stages
 * in a fixed order over one TModeloEF, writing each stage's heading to the progress log. Only the
 * first problem found by the two checks is logged. Each later stage reads what the stages before
 * it left in the model or in the loads, so the order of calls matters. confirmarGeometria rebuilds
 * the mesh that executarAnalise later checks.
 */
#include "analysis/analise.h"

#include <cmath>

#include "analysis/estados_limites.h"
#include "analysis/malha.h"
#include "analysis/valores_finitos.h"

namespace galeria {

void registrarPar(TProgresso& progresso, const std::string& linha) {
  progresso.registrar(linha);
  progresso.registrar("");
  progresso.repintar();
}

std::string problemaDaGeometria(const TGeometria& geometria) {
  // The effective geometry is judged rather than the raw record, so the thicknesses tested are the
  // ones the analysis takes.
  const TGeometria g = geometriaEfetiva(geometria);
  const TValoresGeometricos v = valoresGeometricos(g);
  // Each test is written as !(x > 0), so a NaN fails it just as zero or a negative value does.
  if (!(v.blCm > 0.0) || !(v.hlCm > 0.0))
    return "Largura ou altura livre da seção inválida para o cálculo";
  if (!(g.hc > 0.0) || !(g.hp > 0.0) || !(g.hb > 0.0))
    return "Espessura da seção inválida para o cálculo";
  // Each horizontal haunch leg appears on both sides of the free width, but the two vertical legs
  // share the free height. For example, bl = 200 cm accepts mhc only below 100.
  if (!(g.mhc >= 0.0) || !(g.mvc >= 0.0) || !(g.mhb >= 0.0) || !(g.mvb >= 0.0) ||
      !(v.blCm > 2 * g.mhc) || !(v.blCm > 2 * g.mhb) || !(v.hlCm > g.mvc + g.mvb))
    return "Mísulas incompatíveis com a largura e a altura livres da seção";
  return {};
}

std::string problemaDaMalha(const TModeloEF& m) {
  // Corner nodes must run strictly in ring order, 1 < noInfDir < noSupDir < noSupEsq ≤ nNos, with
  // 4 to limiteNos nodes.
  if (m.nNos < 4 || m.nNos > limiteNos || m.noInfDir <= 1 || m.noSupDir <= m.noInfDir ||
      m.noSupEsq <= m.noSupDir || m.nNos < m.noSupEsq)
    return "Malha de elementos finitos inválida para estas dimensões";
  // Node arrays are indexed from 1, so slot 0 is never read.
  for (int k = 1; k <= m.nNos; ++k) {
    if (!std::isfinite(m.xNo[k]) || !std::isfinite(m.yNo[k]))
      return "Coordenadas dos nós inválidas";
    if (!(m.espessura[k] > 0.0) || !std::isfinite(m.espessura[k]))
      return "Espessura de elemento nula ou inválida";
  }
  return {};
}

namespace {

// The modulus the element properties take, and the properties made of it.
bool exigirPropriedadesFinitas(const TProjeto& p, const TModeloEF& m, TProgresso& progresso) {
  // Ec is checked divided by 10, which is the value the element properties are formed from.
  if (!exigirFinitos({{"no módulo de deformação longitudinal (Ec)", p.Criterio.Ec / 10.0}},
                     progresso))
    return false;
  for (int e = 1; e <= m.nNos; ++e) {
    const auto i = static_cast<size_t>(e);
    for (double v : {m.compElem[i], m.cosElem[i], m.senElem[i], m.area[i], m.inercia[i]}) {
      // The first property that is not finite names its element and ends the check.
      if (std::isfinite(v)) continue;
      relatarNaoFinito("Propriedade não finita no elemento " + std::to_string(e), progresso);
      return false;
    }
  }
  return true;
}

// What the lifting analysis reads from the record. Its own walk takes any
// distance; here one that is not a number stops the run instead.
bool exigirEntradasIcamento(const TProjeto& p, TProgresso& progresso) {
  return exigirFinitos({{"no coeficiente de impacto", p.Instalacao.coefImpacto},
                        {"no peso específico do concreto", p.Criterio.pesoConcreto / 1e6},
                        {"na distância de içamento", p.Instalacao.dica}},
                       progresso);
}

}  // namespace

bool executarAnalise(const TProjeto& p, TAnalise& a, TProgresso& progresso,
                     bool& calculoInterrompido) {
  TModeloEF& m = a.modelo;
  progresso.registrar("");
  progresso.registrar("***** INICIALIZANDO CÁLCULOS *****");
  progresso.registrar("");
  registrarPar(progresso, "Reservando Memória Para os Vetores e Matrizes");

  std::string problema = problemaDaGeometria(p.Geometria);
  // The mesh is only checked when the geometry passes, so the log gets a single reason.
  if (problema.empty()) problema = problemaDaMalha(m);
  if (!problema.empty()) {
    // Dimensions no dialog accepts (a damaged file, a batch value) cannot
    // form a frame: say so instead of analysing garbage.
    progresso.registrar(problema);
    registrarPar(progresso, "Verifique a geometria e o comprimento dos elementos");
    calculoInterrompido = true;
    return false;
  }
  // The model is allocated only after both checks pass, so a rejected run leaves the model's
  // arrays as they were.
  alocarModelo(m);
  iniciarModelo(m);
  // The lifting nodes are cleared, so a run that stops before analisarIcamento keeps none from an
  // earlier run.
  m.noIcamentoDir = m.noIcamentoEsq = 0;

  registrarPar(progresso, "Colhendo Caracteristica dos Materiais");
  calcularPropriedades(p, m);
  // A property that is not finite only sets the flag. The later stages still run and make their
  // own checks.
  if (!exigirPropriedadesFinitas(p, m, progresso)) calculoInterrompido = true;

  registrarPar(progresso, "Calculando Área de Influencia de Cada Nó");
  calcularInfluencia(p, m);

  registrarPar(progresso, "Verifica o efeito de arqueamento");
  calcularArqueamento(p, m, a.cargas, progresso, calculoInterrompido);

  // Loads are built after arching because cargasPermanentes reads fatorArqueamento from the same
  // TCargasCalculo.
  if (!montarCargas(p, m, a.cargas, progresso)) calculoInterrompido = true;
  if (!analisarEstadosLimites(p, m, progresso)) calculoInterrompido = true;

  registrarPar(progresso, "Analisando Içamento");
  // The || short-circuits, so analisarIcamento is not called when its inputs are not finite.
  if (!exigirEntradasIcamento(p, progresso) || !analisarIcamento(p, m, progresso))
    calculoInterrompido = true;

  registrarPar(progresso, "Calculando Envoltória de Esforços");
  // The envelope and sections are formed even after a stop, and true means only that the mesh
  // could be analysed.
  calcularEnvoltoria(m, a.envoltoria);
  a.secoes = calcularSecoesProjeto(p, m);
  return true;
}

}  // namespace galeria

namespace galeria {

void confirmarGeometria(TProjeto& p, TModeloEF& m) {
  // The section is equalised before meshing so the new mesh uses the equal values.
  igualarSecaoConstante(p.Geometria);
  gerarMalha(p, m);
  p.estado.geometriaConfirmada = true;
  // Earlier results belong to the old mesh.
  redefinirResultados(p);
  const double hsCm = metrosParaCm(p.Instalacao.hs);
  const double B = valoresGeometricos(p.Geometria).larguraExterna;
  // hs is in metres and converted before comparing with the outer width and 100 cm. For example,
  // hs = 1.5 m gives 150 cm, which keeps arching only when B < 150. A NaN also switches it off.
  if (!(hsCm > B) || !(hsCm > 100.0)) p.Tipo.arqueamento = false;
}

}  // namespace galeria
