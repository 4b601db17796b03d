#pragma once
// Choice of the welded meshes and of the CA-50 bars, and the steel
// quantities: bar area of the chosen entries, the requirement along the
// frame and the lengths of the bar pieces.
#include <cstddef>  // analysis/tipos.h uses size_t
#include <vector>

#include "analysis/envoltoria.h"
#include "analysis/modelo.h"
#include "analysis/progresso.h"
#include "design/dimensionamento.h"
#include "project/catalogo_telas.h"
#include "project/projeto.h"

namespace galeria {

// Default mesh of each slot: the lightest of L113..L636 whose section
// exceeds asMinimaAdotada, else L785. Also refreshes areaTela.
void escolherTelasPadrao(const TCatalogoTelas& catalogo, TDimensionamento& d);

// Bar area to provide at a location: the designed bars, or what the mesh
// lacks of the minimum; a positive need is at least three 6,3 mm bars.
double necessidadeBarras(double asBarrasCalculada, double areaTela, double asMinimaAdotada);

// The entries that cover the area t (cm²/m) with one diameter each, thinnest
// first, within the tolerances varAbaixo / varAcima (%) and the spacing
// limits espMin / espMax (cm). t <= 0,001 gives the hyphen line alone.
// separadorDuplo writes every "% acima" entry in the form with two blanks
// (the fatigue lists); otherwise only the entries falling back from n bars
// whose spacing is outside the limits have it.
TListaBarras alternativasParaArea(double t, const TArmadura& armadura, bool separadorDuplo);

// Fills asNecessariaBarras, alternativasBarras, numAlternativas and puts
// every barraEscolhida back to the first entry.
void montarAlternativasBarras(const TProjeto& p, TDimensionamento& d);

// The first location (1..10) whose list is empty, 0 when all have entries.
int localSemAlternativas(const TDimensionamento& d);

// asBarrasEscolhida: the area per metre of the chosen entries (0 when no
// entry is chosen).
void calcularAreaBarrasEscolhidas(TDimensionamento& d);

// Steel on the tensioned face of each check position: the meshes present
// there plus the chosen bars of the locations whose bars reach it.
double armaduraTracionadaPosicao(const TDimensionamento& d, int posicao);

// Reinforcement ratio of each check position, As/(100·d) with As the
// tensioned steel of the position and d = h − d' of its design section,
// rounded to four decimals (0 where d <= 0). Returns the positions whose
// ratio is greater than 0,025, in position order.
std::vector<int> verificarTaxasArmadura(const TSecoesProjeto& s, TDimensionamento& d);

// CA-50 bar area needed at every node from noSecao[1] to noSecao[9] for the
// chosen meshes, cases 1-4. A design failure logs its lines, sets the flag
// and ends the scan.
void calcularArmaduraAoLongo(const TProjeto& p, const TModeloEF& m, const TSecoesProjeto& s,
                             TDimensionamento& d, bool& calculoInterrompido, TProgresso& progresso);

// Lengths of the bar pieces from the chosen areas and the requirement along
// the frame (recomputes the chosen areas first).
void calcularComprimentosBarras(const TProjeto& p, const TModeloEF& m, const TSecoesProjeto& s,
                                TDimensionamento& d);

}  // namespace galeria
