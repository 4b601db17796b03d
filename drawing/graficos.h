#pragma once
// The charts of the main window (displaced shape, normal force, shear force,
// bending moment, moment envelope) and the lifting charts of the installation
// dialog, drawn from the frame model and the envelope.
#include <array>
#include <string>

#include "analysis/envoltoria.h"
#include "analysis/modelo.h"
#include "drawing/membros.h"
#include "drawing/superficie.h"
#include "project/cores.h"

namespace galeria {

// Whether load arrangements 1, 2, 3 (VmaxHmin, VminHmax, VmaxHmax) are drawn:
// entry k − 1 for arrangement k.
using TCarregamentosMostrados = std::array<bool, 3>;
inline constexpr TCarregamentosMostrados todosCarregamentos{true, true, true};

enum class TEsforco { normal, cortante, momento };
enum class TGrafico { deslocamentos, normal, cortante, momento, envoltoria };
// The lifting charts: the same but for the envelope.
enum class TGraficoIcamento { deslocamentos, normal, cortante, momento };

// What the charts read; the chart itself keeps nothing.
struct TDadosGrafico {
  const TModeloEF& modelo;
  const TEnvoltoria& envoltoria;
  const TCores& cores;
  TCarregamentosMostrados mostrar = todosCarregamentos;
};

// The chart pane and its four side panels.
struct TSuperficiesGrafico {
  Superficie& painel;
  TPaineis laterais;
};

// The maximum-moment panel: its title and captions enabled or not, and the
// eight value lines in the order Base, Flanco Direito, Coroamento, Flanco
// Esquerdo, each external (blue) then internal (red).
struct TPainelMaximos {
  bool habilitado = false;
  std::array<std::string, 8> linhas;
};

// What the window shows around a chart once it is drawn.
struct TGraficoDesenhado {
  std::string titulo;            // text of the chart title line, in corTexto
  bool paineisLaterais = false;  // the four side panels shown
  TPainelMaximos maximos;
};

// "DESLOCAMENTOS", "FORÇA NORMAL", "FORÇA CORTANTE", "MOMENTO FLETOR", "ENVOLTORIA".
const char* tituloGrafico(TGrafico g);

// A chart of the main window as its button draws it: the displacement chart
// on the chart pane, the force charts on the side panels with the chart pane
// cleared; the maximum-moment panel filled by the envelope only.
TGraficoDesenhado desenharGrafico(TGrafico g, const TSuperficiesGrafico& s, const TDadosGrafico& d);

// The charts one by one. The displacement chart clears its pane; the force
// charts clear the four side panels and draw on them only.
void graficoDeslocamentos(Superficie& painel, const TModeloEF& m, const TCores& cores,
                          TCarregamentosMostrados mostrar);
void graficoEsforco(TEsforco q, const TPaineis& p, const TModeloEF& m, const TCores& cores,
                    TCarregamentosMostrados mostrar);
// Returns the eight value lines of the maximum-moment panel.
std::array<std::string, 8> graficoEnvoltoria(const TPaineis& p, const TModeloEF& m,
                                             const TEnvoltoria& env, const TCores& cores);
// The value lines alone: "Mext= " / "Mint=  " + |moment| / 100 + " kN.m" per
// member; a value that is not finite leaves its line empty.
std::array<std::string, 8> linhasMaximos(const TEnvoltoria& env);

// The lifting charts (case 4 only) on the installation dialog's chart pane
// and side panels; the force charts clear the pane and the panels.
TGraficoDesenhado desenharIcamento(TGraficoIcamento g, const TSuperficiesGrafico& s,
                                   const TModeloEF& m, const TCores& cores);
void icamentoDeslocamentos(Superficie& painel, const TModeloEF& m, const TCores& cores);
void icamentoEsforco(TEsforco q, const TPaineis& p, const TModeloEF& m, const TCores& cores);

}  // namespace galeria
