/*
 * Gives the seven text fields of the site record by address, in the order of the labels.
 */
#include "forms/form_obra.h"

namespace galeria {

std::array<std::string*, 7> textosObra(TObra& o) {
  return {&o.especificacao, &o.endereco, &o.numero, &o.bairro, &o.cidade, &o.estado, &o.cep};
}

}  // namespace galeria
