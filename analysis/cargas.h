#pragma once
// Earth, water, self-weight and traffic loads of the nine analysis cases.
#include "analysis/modelo.h"
#include "analysis/progresso.h"
#include "project/projeto.h"

namespace galeria {

struct TCargasCalculo {
  double fatorArqueamento = 1.0;
  double alturaEquivalente = 0.0;  // cm: fill plus pavement as fill of equal weight
};

// Arching factor of the fill; a failed bisection, or a value it reads or a
// factor it forms that is not finite, logs its lines and sets
// calculoInterrompido (the fill then acts with its own weight).
void calcularArqueamento(const TProjeto& p, const TModeloEF& m, TCargasCalculo& cargas,
                         TProgresso& progresso, bool& calculoInterrompido);
// Own weight of the top slab, fill, pavement, water and uniform surcharge.
// A value it reads that is not finite is named in the log and nothing is
// loaded (false).
bool cargasPermanentes(const TProjeto& p, TModeloEF& m, TCargasCalculo& cargas,
                       TProgresso& progresso);
// Road vehicle, partial load (adds to the matrix cargasPermanentes built).
void cargasSobrecarga(const TProjeto& p, TModeloEF& m, const TCargasCalculo& cargas);
// The loads of the nine cases: the two above, then every nodal load checked.
// False when a value read or a load formed is not finite: it is named in the
// log and the nine cases are left without loads.
bool montarCargas(const TProjeto& p, TModeloEF& m, TCargasCalculo& cargas, TProgresso& progresso);

}  // namespace galeria
