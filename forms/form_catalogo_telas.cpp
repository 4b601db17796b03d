/*
 * Builds one grid row per catalogue entry, indices 0 to nTelas-1, from linhaGrade.
 */
#include "forms/form_catalogo_telas.h"

namespace galeria {

TGradeTelas gradeTelas(const TCatalogoTelas& catalogo) {
  TGradeTelas g;
  for (int i = 0; i < TCatalogoTelas::nTelas; ++i) g.linhas.push_back(catalogo.linhaGrade(i));
  return g;
}

}  // namespace galeria
