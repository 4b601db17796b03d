/*
 * Runs the whole "Calcular" sequence on a session. It clears the previous results, runs the
 * analysis, the minimum reinforcement and the default meshes, then the design and the checks, then
 * the requirement along the frame and the piece lengths, and ends with a sweep for values that are
 * not finite. Every stage shares one stop flag, projeto.estado.calculoInterrompido, through
 * references. Each design stage runs only while the flag is false, and a stage that logs a problem
 * sets it. The final flag decides the banner and resultadosValidos.
 */
#include "design/calculo.h"

#include <cmath>

#include "analysis/valores_finitos.h"
#include "design/armaduras.h"
#include "design/fadiga.h"
#include "design/flexao.h"

namespace galeria {

namespace {

// True only when every value is finite; an empty container counts as finite.
template <typename C>
bool finitos(const C& valores) {
  for (double v : valores)
    if (!std::isfinite(v)) return false;
  return true;
}

bool finitos(const Mreal& mm) {
  for (const Vreal& linha : mm)
    if (!finitos(linha)) return false;
  return true;
}

bool finitos(const TTabelaFissuracao& t) {
  for (const auto& linha : t)
    if (!finitos(linha)) return false;
  return true;
}

// Only these eight fields of a shear check are tested.
bool finitos(const TVerificacaoCortante& v) {
  return finitos(
      std::initializer_list<double>{v.Vsd, v.fctd, v.de, v.Ro1, v.Vrd1, v.Twd, v.Vc, v.Asw});
}

bool finitos(const TResultadoCortante& r) {
  return finitos(r.cortanteMisula) && finitos(r.cortanteParede) &&
         std::isfinite(r.distanciaCortante);
}

// The values the design reads from the record, in the units it computes with.
bool exigirEntradasDimensionamento(const TProjeto& p, TProgresso& progresso) {
  // The materials are derived first, so that the design strengths are tested as the design will
  // use them rather than as the record stores them.
  const TMateriaisFlexao mat = materiaisFlexao(p);
  const TArmadura& a = p.Armadura;
  return exigirFinitos({{"na resistência de cálculo do concreto (fck/γc)", mat.fcd},
                        {"na resistência de cálculo do aço (fyk/γs)", mat.fydCA60},
                        {"no cobrimento da armadura", a.cobrimento},
                        {"na abertura máxima da fissura (w)", a.w},
                        {"na resistência da armadura no coroamento", a.rfs / 10.0},
                        {"na resistência da armadura na quina superior", a.rfq / 10.0},
                        {"na variação na armadura (Abaixo)", a.varAbaixo},
                        {"na variação na armadura (Acima)", a.varAcima},
                        {"no espaçamento mínimo entre barras", a.espMin},
                        {"no espaçamento máximo entre barras", a.espMax}},
                       progresso);
}

// Steps 11 to 16: the design and the checks, each only while not stopped.
// True when the section design itself failed (its report is in the log).
bool dimensionarEVerificar(TSessao& s, const TCatalogoTelas& catalogo, TProgresso& progresso) {
  const TProjeto& p = s.projeto;
  const TModeloEF& m = s.analise.modelo;
  const TSecoesProjeto& secoes = s.analise.secoes;
  TDimensionamento& d = s.dimensionamento;
  // A reference, not a copy: setting it here stops the later stages, and executarCalculo reads the
  // same flag afterwards.
  bool& parado = s.projeto.estado.calculoInterrompido;

  if (!parado) {
    dimensionarFlexao(p, m, secoes, catalogo, d, parado, progresso);
    // Only a failure of the section design returns true. The caller then silences
    // calcularArmaduraAoLongo, so the same failure is not logged twice.
    if (parado) return true;
  }

  if (!parado) {
    montarAlternativasBarras(p, d);
    // A single location with an empty list stops the calculation, because every later stage reads
    // the chosen entry of each list.
    if (localSemAlternativas(d) != 0) {
      progresso.registrar("Não Foram encontradas barras para satisfazer o problema");
      progresso.registrar("");
      progresso.registrar("Aumente a espessura e recalcule");
      progresso.repintar();
      parado = true;
    }
  }

  if (!parado) {
    calcularAreaBarrasEscolhidas(d);
    // The message is logged once per position that exceeds the limit; n is taken once from the
    // returned list.
    for (size_t i = 0, n = verificarTaxasArmadura(secoes, d).size(); i < n; ++i) {
      progresso.registrar("");
      progresso.registrar("Taxa de armadura maior que 2,5%");
      progresso.registrar("");
      progresso.registrar("Aumente a espessura e recalcule");
      progresso.repintar();
      parado = true;
    }
  }

  if (!parado) {
    progresso.registrar("Verificando Fadiga (ELS)");
    progresso.repintar();
    // A false result from the fatigue check is reported as a value that is not finite.
    if (!verificarFadiga(p, m, secoes, d)) {
      relatarNaoFinito("Resultado não finito na verificação da fadiga", progresso);
      parado = true;
    }
  }

  if (!parado) {
    // The reinforcement in place is the same for the shear and the crack
    // checks. The shear check stops the calculation only on a number that is
    // not finite.
    const TArmaduraAdotada armadura = armaduraAdotada(d, catalogo);
    s.cortante = executarEtapaCortante(p, m, secoes, armadura, progresso);
    if (!finitos(s.cortante)) {
      relatarNaoFinito("Resultado não finito na verificação da força cortante", progresso);
      parado = true;
    }

    if (!parado) {
      progresso.registrar("");
      progresso.registrar("Verificando Fissuração (ELS)");
      progresso.repintar();
      s.fissuracao = verificarFissuracao(p, m, secoes, armadura);
      // Every position is tested, so each exceeded position adds its own message instead of
      // stopping at the first.
      for (int pos = 1; pos <= nPosicoes; ++pos) {
        if (fissuracaoExcedida(s.fissuracao, pos, p.Armadura.w)) {
          progresso.registrar("");
          progresso.registrar("Problemas de Fissuração (ELS)");
          progresso.repintar();
          parado = true;
        }
      }
    }
  }
  // A stop in any stage after the section design still returns false, so the caller keeps its log
  // open.
  return false;
}

}  // namespace

// Mesh diameters are filled only at the mesh locations. A choice outside its list gives diameter 0
// for the bars and for the two fatigue entries.
TArmaduraAdotada armaduraAdotada(const TDimensionamento& d, const TCatalogoTelas& catalogo) {
  TArmaduraAdotada a;
  a.areaTela = d.areaTela;
  for (int k : locaisComTela)
    a.diametroTela[static_cast<size_t>(k)] =
        catalogo.tela(d.telaEscolhida[static_cast<size_t>(k)]).diametroLongitudinal;
  a.asBarrasEscolhida = d.asBarrasEscolhida;
  for (int k = 1; k <= nLocais; ++k) {
    const size_t i = static_cast<size_t>(k);
    const TAlternativaBarras* alt =
        alternativaEscolhida(d.alternativasBarras[i], d.barraEscolhida[i]);
    a.diametroBarraEscolhida[i] = alt ? alt->diametro : 0.0;
  }
  a.asFadigaCoroamento = d.asFadigaCoroamento;
  a.asFadigaQuina = d.asFadigaQuina;
  // Slot 1 of the fatigue lists is the crown and slot 2 the upper corner.
  const TAlternativaBarras* coroamento =
      alternativaEscolhida(d.alternativasFadiga[1], d.fadigaEscolhida[1]);
  const TAlternativaBarras* quina =
      alternativaEscolhida(d.alternativasFadiga[2], d.fadigaEscolhida[2]);
  a.diametroFadigaCoroamento = coroamento ? coroamento->diametro : 0.0;
  a.diametroFadigaQuina = quina ? quina->diametro : 0.0;
  return a;
}

// The record stores bar choices from slot 0, so location k goes to slot k − 1; for example,
// location 1 goes to barraEscolhida[0].
void registrarEscolha(const TDimensionamento& d, TResultados& r) {
  r.telaEscolhida = telasParaArquivo(d);
  for (int k = 1; k <= nLocais; ++k)
    r.barraEscolhida[static_cast<size_t>(k - 1)] = d.barraEscolhida[static_cast<size_t>(k)];
  r.fadigaEscolhida = {d.fadigaEscolhida[1], d.fadigaEscolhida[2]};
}

// Slot 0 is left empty, as the lists of TListasAlternativas are indexed by location.
TListasAlternativas listasAlternativas(const TDimensionamento& d) {
  TListasAlternativas l;
  for (size_t k = 1; k <= nLocais; ++k) {
    l.alternativasBarras[k] = d.alternativasBarras[k];
    l.barraEscolhida[k] = d.barraEscolhida[k];
  }
  return l;
}

// Walks the analysis matrices, the envelope, the arching factor, the design arrays and the shear
// and crack tables, and returns false at the first value that is not finite.
bool resultadosFinitos(const TSessao& s) {
  const TModeloEF& m = s.analise.modelo;
  for (const Mreal* mm : {&m.cargaNodal, &m.deslocamento, &m.reacao, &m.normalIni, &m.normalFim,
                          &m.cortanteIni, &m.cortanteFim, &m.momentoIni, &m.momentoFim})
    if (!finitos(*mm)) return false;
  const TEnvoltoria& e = s.analise.envoltoria;
  if (!finitos(e.momentoEnvMax) || !finitos(e.momentoEnvMin)) return false;
  if (!std::isfinite(s.analise.cargas.fatorArqueamento)) return false;
  const TDimensionamento& d = s.dimensionamento;
  if (!finitos(d.asMinimaAdotada) || !finitos(d.asBarrasCalculada) || !finitos(d.nProjeto) ||
      !finitos(d.mProjeto) || !finitos(d.asPosicao) || !finitos(d.asBarrasEscolhida) ||
      !finitos(d.comprimentoBarra) || !finitos(d.comprimentoPeca) || !finitos(d.asExtAoLongo) ||
      !finitos(d.asIntAoLongo) || !std::isfinite(d.tensaoFadigaQuina) ||
      !std::isfinite(d.tensaoFadigaCoroamento) || !std::isfinite(d.asFadigaQuina) ||
      !std::isfinite(d.asFadigaCoroamento))
    return false;
  if (!finitos(s.cortante.cortanteMisula) || !finitos(s.cortante.cortanteParede) ||
      !std::isfinite(s.cortante.distanciaCortante))
    return false;
  return finitos(s.fissuracao.aberturaFissura) && finitos(s.fissuracao.tensaoAcoFissura);
}

void executarCalculo(TSessao& s, TProgresso& progresso) {
  TProjeto& p = s.projeto;
  bool& parado = p.estado.calculoInterrompido;
  // The flag is cleared and the results marked invalid first, so a run that ends early never
  // leaves the earlier results marked valid.
  parado = false;
  p.estado.resultadosValidos = false;
  s.banner.clear();
  // The case in design is the flexural design's own: it outlives the run.
  const int casoEmDimensionamento = s.dimensionamento.casoEmDimensionamento;
  // Every result record is replaced, so no list, choice or check survives from the previous run.
  s.dimensionamento = TDimensionamento{};
  s.dimensionamento.casoEmDimensionamento = casoEmDimensionamento;
  s.cortante = TResultadoCortante{};
  s.fissuracao = TFissuracao{};
  s.triagem = TTriagemAlternativas{};
  const TCatalogoTelas& catalogo = construirCatalogoTelas();

  // When the analysis returns false no design runs, and the banner follows whatever the flag then
  // holds.
  if (executarAnalise(p, s.analise, progresso, parado)) {
    const TModeloEF& m = s.analise.modelo;
    const TSecoesProjeto& secoes = s.analise.secoes;
    TDimensionamento& d = s.dimensionamento;
    bool materiaisFinitos = exigirEntradasDimensionamento(p, progresso);
    // The minimum steel and the default meshes are still computed when the inputs are not finite;
    // the flag is set instead, and the later stages are skipped.
    calcularArmaduraMinima(p, m, secoes, d);
    if (materiaisFinitos && !finitos(d.asMinima)) {
      relatarNaoFinito("Armadura mínima não finita", progresso);
      materiaisFinitos = false;
    }
    if (!materiaisFinitos) parado = true;
    escolherTelasPadrao(catalogo, d);

    const bool projetoFalhou = dimensionarEVerificar(s, catalogo, progresso);

    // The bar requirement along the frame and the piece lengths are wanted
    // after a stop too. When the section design has just failed, or its
    // materials gave numbers that are not finite, a failure here says nothing
    // new: it is not logged.
    TProgressoSilencioso mudo;
    // This step runs even after a stop, and a failure here can still set the flag.
    calcularArmaduraAoLongo(
        p, m, secoes, d, parado,
        projetoFalhou || !materiaisFinitos ? static_cast<TProgresso&>(mudo) : progresso);
    calcularComprimentosBarras(p, m, secoes, d);
    if (!finitos(d.comprimentoBarra) || !finitos(d.comprimentoPeca)) {
      relatarNaoFinito("Comprimento de barra não finito", progresso);
      parado = true;
    }
    // The choices are written to the file record even after a stop.
    registrarEscolha(d, p.Resultados);

    // The sweep runs only when no stage has stopped, so a stop already reported is not followed by
    // a second, vaguer message.
    if (!parado && !resultadosFinitos(s)) {
      progresso.registrar("Resultado numérico inválido no cálculo");
      registrarPar(progresso, "Verifique os dados de entrada e recalcule");
      parado = true;
    }
  }

  // The banner and resultadosValidos both follow the final value of the flag.
  s.banner = parado ? bannerInterrompido : bannerSucesso;
  progresso.repintar();
  p.estado.resultadosValidos = !parado;
}

}  // namespace galeria
