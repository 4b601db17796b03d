/*
 * Returns pointers into the given record in label order; they stay valid only while that record
 * lives.
 */
#include "forms/form_cliente.h"

namespace galeria {

std::array<std::string*, 10> textosCliente(TCliente& c) {
  return {&c.nome,   &c.endereco, &c.numero,   &c.bairro,  &c.cidade,
          &c.estado, &c.cep,      &c.telefone, &c.celular, &c.email};
}

}  // namespace galeria
