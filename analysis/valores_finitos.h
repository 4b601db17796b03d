#pragma once
// Numbers that are not finite in a calculation: a value read from the record
// that is not finite once in the units of the analysis (1e308 m of fill is an
// infinite number of centimetres), or a quantity a stage produced that
// overflowed. Either stops the run with a line naming it; nothing turns it
// into a plausible number the later stages would use.
#include <initializer_list>
#include <string>

#include "analysis/modelo.h"
#include "analysis/progresso.h"
#include "analysis/tipos.h"

namespace galeria {

// The advice after a value the calculation cannot use.
inline const char* const conselhoDadosEntrada = "Verifique os dados de entrada e recalcule";

// A value a stage reads, in the units it computes with, and the words that
// name it in the log after "Valor não finito " ("na altura de terra (hs)").
struct TValorLido {
  const char* nome;
  double valor;
};

// Logs "Valor não finito " + name for every value that is not finite, then
// the advice, an empty line and a repaint. True, logging nothing, when all
// are finite.
bool exigirFinitos(std::initializer_list<TValorLido> valores, TProgresso& progresso);

// Logs a line about a quantity a stage produced, then the advice, an empty
// line and a repaint.
void relatarNaoFinito(const std::string& linha, TProgresso& progresso);

// Every nodal load of a case is finite; otherwise the first one that is not
// is logged with its node and case (false).
bool exigirCargasFinitas(const TModeloEF& m, int caso, TProgresso& progresso);

bool todosFinitos(const Vreal& v);
bool todosFinitos(const Mreal& m);

}  // namespace galeria
