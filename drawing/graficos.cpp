// What every chart does around its drawing: the title line, which panes it
// clears, whether the side panels show, and the maximum-moment panel.
#include "drawing/graficos.h"

namespace galeria {

namespace {

// Every chart other than normal and cortante, deslocamentos and envoltoria included, maps to
// momento; only force charts are passed here.
TEsforco esforcoDe(TGrafico g) {
  return g == TGrafico::normal     ? TEsforco::normal
         : g == TGrafico::cortante ? TEsforco::cortante
                                   : TEsforco::momento;
}

// Each lifting chart maps to the main chart of the same name, so both share titles and esforcoDe.
TGrafico graficoDe(TGraficoIcamento g) {
  switch (g) {
    case TGraficoIcamento::deslocamentos:
      return TGrafico::deslocamentos;
    case TGraficoIcamento::normal:
      return TGrafico::normal;
    case TGraficoIcamento::cortante:
      return TGrafico::cortante;
    case TGraficoIcamento::momento:
      break;
  }
  return TGrafico::momento;
}

}  // namespace

const char* tituloGrafico(TGrafico g) {
  switch (g) {
    case TGrafico::deslocamentos:
      return "DESLOCAMENTOS";
    case TGrafico::normal:
      return "FORÇA NORMAL";
    case TGrafico::cortante:
      return "FORÇA CORTANTE";
    case TGrafico::momento:
      return "MOMENTO FLETOR";
    case TGrafico::envoltoria:
      break;
  }
  // envoltoria, and any value outside the enum, falls through to this title.
  return "ENVOLTORIA";
}

TGraficoDesenhado desenharGrafico(TGrafico g, const TSuperficiesGrafico& s,
                                  const TDadosGrafico& d) {
  TGraficoDesenhado r;
  r.titulo = tituloGrafico(g);
  // The displacement chart leaves r at its defaults: side panels hidden and the maximum-moment
  // panel disabled.
  if (g == TGrafico::deslocamentos) {
    graficoDeslocamentos(s.painel, d.modelo, d.cores, d.mostrar);
    return r;
  }
  r.paineisLaterais = true;
  // The chart pane is cleared because the force charts draw only on the side panels.
  s.painel.preencher(paleta(d.cores).fundo);  // the chart pane stays empty
  if (g == TGrafico::envoltoria) {
    r.maximos.habilitado = true;
    // Only the envelope enables the maximum-moment panel and fills its eight lines.
    r.maximos.linhas = graficoEnvoltoria(s.laterais, d.modelo, d.envoltoria, d.cores);
  } else {
    graficoEsforco(esforcoDe(g), s.laterais, d.modelo, d.cores, d.mostrar);
  }
  return r;
}

TGraficoDesenhado desenharIcamento(TGraficoIcamento g, const TSuperficiesGrafico& s,
                                   const TModeloEF& m, const TCores& cores) {
  TGraficoDesenhado r;
  r.titulo = tituloGrafico(graficoDe(g));
  if (g == TGraficoIcamento::deslocamentos) {
    icamentoDeslocamentos(s.painel, m, cores);
    return r;
  }
  // Lifting never enables the maximum-moment panel.
  r.paineisLaterais = true;
  s.painel.preencher(paleta(cores).fundo);
  icamentoEsforco(esforcoDe(graficoDe(g)), s.laterais, m, cores);
  return r;
}

}  // namespace galeria
