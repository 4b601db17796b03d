#pragma once
// A document as the main window holds it after "Calcular": the geometry
// confirmed as the dialog does, fields set first as the batch command's
// --definir sets them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "comum/documentos_teste.h"
#include "document/documento.h"

namespace galeria::teste {

// A calculation the tests need to have succeeded.
inline TDocumento documentoCalculadoValido(
    const std::vector<std::pair<std::string, std::string>>& definicoes = {}) {
  TDocumento d = documentoCalculado(definicoes);
  EXPECT_TRUE(d.resultadosValidos()) << d.sessao().banner;
  return d;
}

// 3,00 m of fill: the top haunch needs stirrups, and the bottom slab's inner
// face has options on both sides of the crack limit.
inline TDocumento documentoAterroAlto() {
  return documentoCalculadoValido({{"Instalacao.hs", "3,00"}});
}

}  // namespace galeria::teste
