#pragma once
// Documents used by the tests of the layers above the engine: one calculated
// as the main window does after "Calcular", and an example project of a fresh
// installation opened as "Abrir" does. Both carry the installation's prices
// as the cost dialog accepts them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "design/exemplos.h"
#include "document/documento.h"
#include "project/configuracao.h"
#include "project/pasta_temporaria.h"

namespace galeria::teste {

// The prices of a fresh installation, as the cost dialog accepts them.
inline const TValoresPrecos precosPadrao{5.0, 4.0, 170.0, 1.0};

// The geometry confirmed as the dialog does, fields set first as the batch
// command's --definir sets them, then "Calcular".
inline TDocumento documentoCalculado(
    const std::vector<std::pair<std::string, std::string>>& definicoes = {}) {
  TDocumento d;
  d.definirPrecos(precosPadrao);
  EXPECT_EQ(d.definirCampos(definicoes), "");
  d.confirmarGeometria(d.projeto().Geometria, true);
  TRegistroMemoria registro;
  d.calcular(registro);
  return d;
}

inline TDocumento exemploAberto(const std::string& nome) {
  TPastaTemporaria pasta;
  EXPECT_TRUE(instalarPadrao(pasta.caminho()).empty());
  EXPECT_TRUE(gravarExemplos(pasta.caminho(), catalogoSolosPadrao()).empty());
  TDocumento doc(lerConfiguracao(pasta.caminho()).configuracao);
  doc.definirPrecos(precosPadrao);
  TRegistroMemoria registro;
  EXPECT_TRUE(doc.abrir(pasta / "Arquivos" / nome, registro).aberto);
  return doc;
}

}  // namespace galeria::teste
