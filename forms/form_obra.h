#pragma once
// The "Dados da Obra" dialog: seven free texts of the site. It checks
// nothing and keeps no snapshot: whichever button closes it, the texts typed
// stay in the project (the document's definirObra), and they never withdraw
// results.
#include <array>
#include <string>

#include "project/projeto.h"

namespace galeria {

struct TFormObra {
  TObra campos;  // bound to the widgets

  static TFormObra abrir(const TObra& o) { return {o}; }
  // "Confirma", "Cancela" or the close button alike.
  const TObra& fechar() const { return campos; }
};

// The boxes' labels, in order: especificacao, endereco, numero, bairro,
// cidade, estado, cep.
inline constexpr const char* tituloObra = "Dados da Obra";
inline constexpr std::array<const char*, 7> rotulosObra = {"Especificação dos Serviços Prestados:",
                                                           "Endereço:",
                                                           "Número:",
                                                           "Bairro:",
                                                           "Cidade:",
                                                           "Estado:",
                                                           "CEP:"};

// The record's texts in the order of the labels.
std::array<std::string*, 7> textosObra(TObra& o);

}  // namespace galeria
