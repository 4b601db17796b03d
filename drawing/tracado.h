#pragma once
// What every picture shares: rounding to whole pixels, a guard that keeps
// non-finite or absurd coordinates away from the surface, the colour table in
// surface colours, and safe reading of the frame model's nodes.
#include <string>

#include "analysis/modelo.h"
#include "drawing/superficie.h"
#include "project/cores.h"

namespace galeria {

// x rounded to the nearest integer, halves to the even one (2,5 -> 2; 3,5 -> 4).
double maisProximo(double x);

// No picture reaches this far outside its surface; a coordinate beyond it can
// only come from damaged results and is dropped with its primitive.
inline constexpr double limiteCoordenada = 1e6;
inline bool coordenadaValida(double v) { return v > -limiteCoordenada && v < limiteCoordenada; }
inline bool pontoValido(TPontoPx p) { return coordenadaValida(p.x) && coordenadaValida(p.y); }

// Draws on a surface through the guard: a primitive with a coordinate that is
// not finite (or beyond limiteCoordenada) is left out, so whatever the results
// hold, the surface only ever receives finite numbers.
class TTracado {
 public:
  explicit TTracado(Superficie& s) : s_(s) {}

  int largura() const { return s_.largura(); }
  int altura() const { return s_.altura(); }
  void limpar(TCorRGB fundo) { s_.preencher(fundo); }
  void caneta(int largura, TCorRGB cor) { s_.caneta(largura, cor); }
  void linha(TPontoPx de, TPontoPx ate);
  void linha(double x1, double y1, double x2, double y2) { linha({x1, y1}, {x2, y2}); }
  void circulo(TPontoPx canto1, TPontoPx canto2);
  // Circle of radius r about c: the box from c − r to c + r.
  void circulo(TPontoPx c, double r) { circulo({c.x - r, c.y - r}, {c.x + r, c.y + r}); }
  void texto(TPontoPx topoEsquerdo, const std::string& texto, const TFonte& fonte);

  // Primitives left out by the guard.
  int omitidas() const { return omitidas_; }

 private:
  Superficie& s_;
  int omitidas_ = 0;
};

// The colour table in surface colours. A negative entry of the table names a
// system colour of the old toolkit, which has no meaning here: the slot's
// default colour stands for it.
struct TPaleta {
  TCorRGB fundo, secao, cotas, elementos, apoio, carga, texto, sombra, solo, agua;
  TCorRGB vmaxHmin, vminHmax, vmaxHmax, hmenor, envoltoria;
  // Colour of load arrangement 1..3.
  TCorRGB carregamento(int k) const;
};
TPaleta paleta(const TCores& cores);
TCorRGB corDaTabela(const TCores& cores, int slot);

// Marker colours of the envelope, fixed and not in the colour table.
inline constexpr TCorRGB azulPuro{0, 0, 255};
inline constexpr TCorRGB vermelhoPuro{255, 0, 0};

// Coordinates (cm) of node `no` of the model; `noFecho` stands for node 1.
// A node the model does not hold gives NaN, which the guard then leaves out.
TPonto coordenadaNo(const TModeloEF& m, int no);
// `no` limited to 1 .. noFecho, so that a walk over a damaged model stays short.
int limitarNo(const TModeloEF& m, int no);
// Node number standing behind `no`: noFecho gives 1.
inline int noReal(const TModeloEF& m, int no) { return no == m.nNos + 1 ? 1 : no; }

// A number as printf "%<largura>.<casas>f" writes it, with a decimal comma and
// the leading blanks kept; never the process locale.
std::string formatarFixo(double valor, int largura, int casas);

}  // namespace galeria
