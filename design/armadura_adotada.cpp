/*
 * Copies each location's chosen bar entry into the reinforcement record the checks read. A 1-based
 * location selects the list, and that list's 0-based choice selects the entry.
 */
#include "design/armadura_adotada.h"

namespace galeria {

const TAlternativaBarras* alternativaEscolhida(const TListasAlternativas& listas, int local) {
  if (local < 1 || local > nLocais) return nullptr;
  const auto k = static_cast<size_t>(local);
  return alternativaEscolhida(listas.alternativasBarras[k], listas.barraEscolhida[k]);
}

void aplicarEscolhaBarras(const TListasAlternativas& listas, TArmaduraAdotada& armadura) {
  for (int k = 1; k <= nLocais; ++k) {
    const TAlternativaBarras* alt = alternativaEscolhida(listas, k);
    // A location without a valid choice gets area 0 and diameter 0, the same as the hyphen line.
    armadura.asBarrasEscolhida[static_cast<size_t>(k)] = alt ? alt->areaPorMetro : 0.0;
    armadura.diametroBarraEscolhida[static_cast<size_t>(k)] = alt ? alt->diametro : 0.0;
  }
}

}  // namespace galeria
