#pragma once
// The "Dados do Cliente" dialog: ten free texts of the client. It checks
// nothing and keeps no snapshot: whichever button closes it, the texts typed
// stay in the project (the document's definirCliente), and they never
// withdraw results.
#include <array>
#include <string>

#include "project/projeto.h"

namespace galeria {

struct TFormCliente {
  TCliente campos;  // bound to the widgets

  static TFormCliente abrir(const TCliente& c) { return {c}; }
  // "Confirma", "Cancela" or the close button alike.
  const TCliente& fechar() const { return campos; }
};

inline constexpr const char* tituloCliente = "Dados do Cliente";
inline constexpr std::array<const char*, 10> rotulosCliente = {
    "Nome do Cliente:", "Endereço:", "Número:",   "Bairro:",  "Cidade:",
    "Estado:",          "CEP:",      "Telefone:", "Celular:", "E- mail:"};

// The record's texts in the order of the labels.
std::array<std::string*, 10> textosCliente(TCliente& c);

}  // namespace galeria
