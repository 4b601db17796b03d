#pragma once
// Quantities and cost of the designed culvert: concrete volume, weight of the
// welded meshes (CA-60) and of the bars (CA-50), steel rate and the cost of a
// number of pieces at the prices of the cost dialog. The prices arrive as
// numbers, already checked by whoever read them.
#include <string>
#include <vector>

#include "analysis/tipos.h"
#include "design/alternativa_barras.h"
#include "project/fabricante.h"
#include "project/projeto.h"

namespace galeria {

// List index (0-based) of the mesh chosen in each of the six mesh lists.
struct TTelasCusto {
  int BE = 0;  // bottom slab, external
  int BI = 0;  // bottom slab, internal
  int FE = 0;  // wall, external
  int FI = 0;  // wall, internal
  int CE = 0;  // top slab, external
  int CI = 0;  // top slab, internal
};

// The option chosen in each of the twelve bar lists; the hyphen line (the
// default) stands for no bars.
struct TBarrasCusto {
  TAlternativaBarras EBE, EBI;    // bottom mid-span, external / internal
  TAlternativaBarras EQIE, EQII;  // lower corner, external / internal
  TAlternativaBarras EFE, EFI;    // wall, external / internal
  TAlternativaBarras EQSE, EQSI;  // upper corner, external / internal
  TAlternativaBarras ECE, ECI;    // top mid-span, external / internal
  TAlternativaBarras Efs, Efq;    // fatigue bars: top mid-span internal, upper corner external
};

struct TEntradaCusto {
  TValoresPrecos precos;  // the four boxes as numbers
  int comprimento = 0;    // list index of the piece length Lp (1,00 / 1,50 / 2,00 / 2,50 m)
  // Cross-section, cm.
  double larguraExterna = 0, hb = 0, hl = 0, hp = 0, hc = 0, mhb = 0, mvb = 0, mhc = 0, mvc = 0;
  double pesoAco = 78.0;  // kN/m³
  TTelasCusto telas;
  TBarrasCusto barras;
  Vreal comprimentoBarra;  // [1..14], cm, the bar piece lengths
  Vreal comprimentoPeca;   // [1..8], cm, the same in the order of the cost dialog
};

// The geometry, the steel weight, the piece length and the mesh choice of the
// project (telaEscolhida in file order 9, 5, 1, 10, 6, 2); bars and lengths
// are left for the caller.
TEntradaCusto entradaCustoDoProjeto(const TProjeto& p, const TValoresPrecos& precos);

struct TResultadoCusto {
  bool valido = false;
  std::string mensagem;  // why no cost could be computed

  TValoresPrecos precos;            // the prices and the number of pieces used
  double volumeConcreto = 0;        // Vc, m³ per piece
  double pesoTelas = 0;             // Wtela, kg per piece
  double pesoBarras = 0;            // Wbarra, kg per piece
  double custoTotal = 0;            // UM for all pieces
  std::string consumoConcreto;      // "... m³"
  std::string consumoAco;           // "... Kg"
  std::string taxa;                 // "... Kg/m³"
  std::string custo;                // "... UM"
  std::string titulo;               // "Comprimento da Galeria = 1,00 m"
  std::vector<std::string> avisos;  // bar choices whose numbers are unusable (counted as no steel)
};

// Unit weight (kg/m²) of the mesh at a list position, fixed by the position
// (index 0..10); 0 beyond the eleventh.
double pesoUnitarioTela(int indice);

// "Comprimento da Galeria = " + the listed length + " m".
std::string tituloCusto(int comprimento);

// The quantities and the four result texts for prices the cost dialog has
// accepted. `valido` is false, with the message, when the section has no
// concrete volume or the quantities are too large to be finite; the caller
// then keeps the previous result texts.
TResultadoCusto calcularCusto(const TEntradaCusto& e);

}  // namespace galeria
