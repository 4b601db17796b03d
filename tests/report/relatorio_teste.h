#pragma once
// Calculated documents of the example projects and variants of them, built
// once per test program, and independent number forms to check the
// report's texts against.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "comum/projetos_teste.h"
#include "design/exemplos.h"
#include "document/documento.h"
#include "project/numeros.h"
#include "report/preparar.h"

namespace galeria::teste {

using TDefinicoes = std::vector<std::pair<std::string, std::string>>;

// The documents the tests read.
enum class TCenario {
  tipico,       // galeria1: constant section, class 30, no arching, low support
  vala,         // variable section in a trench with arching, class 45, 1,50 m pieces
  distribuida,  // service gallery under a uniform surcharge, 2,00 m pieces
  parcial,      // the typical run under a partial load, support defined by the user
  aterro,       // the trench example on a positive-projection embankment, no surcharge
  robusta,      // thick members under shallow fill without surcharge: no element cracks
  maior,        // the largest section the dialogs allow, 5 cm elements
};

inline const char* nomeCenario(TCenario c) {
  switch (c) {
    case TCenario::tipico:
      return "tipico";
    case TCenario::vala:
      return "vala";
    case TCenario::distribuida:
      return "distribuida";
    case TCenario::parcial:
      return "parcial";
    case TCenario::aterro:
      return "aterro";
    case TCenario::robusta:
      return "robusta";
    case TCenario::maior:
      return "maior";
  }
  return "";
}

// The example's inputs confirmed dialog by dialog, as a user would, then
// the given fields set and the document calculated.
inline TDocumento documentoDoExemplo(const std::string& arquivo, const TDefinicoes& definicoes) {
  TDocumento doc;
  bool achado = false;
  for (const TProjetoExemplo& e : projetosExemplo(doc.configuracao().solos)) {
    if (e.arquivo != arquivo) continue;
    achado = true;
    const TProjeto& p = e.projeto;
    doc.definirObra(p.Obra);
    doc.definirCliente(p.Cliente);
    doc.confirmarGeometria(p.Geometria, true);
    doc.confirmarInstalacao(p.Instalacao, true);
    doc.confirmarTipo(p.Tipo);
    doc.confirmarSobrecarga(p.Sobrecarga, true);
    doc.confirmarArmadura(p.Armadura, true);
    doc.confirmarCriterio(p.Criterio, true);
  }
  EXPECT_TRUE(achado) << arquivo;
  EXPECT_EQ(doc.definirCampos(definicoes), "");
  TRegistroMemoria registro;
  doc.calcular(registro);
  EXPECT_TRUE(doc.resultadosValidos()) << arquivo;
  return doc;
}

inline TDocumento documentoDoCenario(TCenario c) {
  switch (c) {
    case TCenario::tipico: {
      TDocumento d = documentoDoExemplo("galeria1.gal", {});
      d.definirObra({"Galeria de drenagem da Avenida Brasil", "Avenida Brasil", "1500",
                     "Jardim América", "São José dos Campos", "SP", "12230-000"});
      d.definirCliente({"Prefeitura Municipal", "Rua Sete de Setembro", "10", "Centro",
                        "São José dos Campos", "SP", "12210-000", "(12) 3947-8000",
                        "(12) 99876-5432", "obras@exemplo.gov.br"});
      return d;
    }
    case TCenario::vala:
      return documentoDoExemplo("secao_variavel_vala.gal", {});
    case TCenario::distribuida:
      return documentoDoExemplo("sobrecarga_distribuida.gal", {});
    case TCenario::parcial:
      return documentoDoExemplo("galeria1.gal", {{"Sobrecarga.tipoSobrecarga", "3"},
                                                 {"Sobrecarga.Q", "50"},
                                                 {"Sobrecarga.a", "0,6"},
                                                 {"Sobrecarga.b", "0,4"},
                                                 {"Criterio.apoio", "4"},
                                                 {"Criterio.kr", "40"}});
    case TCenario::aterro:
      return documentoDoExemplo("secao_variavel_vala.gal", {{"Tipo.tipoInstalacao", "2"},
                                                            {"Tipo.classeRecalque", "2"},
                                                            {"Sobrecarga.tipoSobrecarga", "4"},
                                                            {"Criterio.apoio", "2"}});
    case TCenario::robusta:
      return documentoDoExemplo("galeria1.gal", {{"Geometria.bl", "1,5"},
                                                 {"Geometria.hl", "1,5"},
                                                 {"Geometria.hc", "25"},
                                                 {"Sobrecarga.tipoSobrecarga", "4"},
                                                 {"Criterio.fck", "50"}});
    case TCenario::maior: {
      TDocumento d;
      const TProjeto maior = projetoMaior();
      d.confirmarGeometria(maior.Geometria, true);
      d.confirmarCriterio(maior.Criterio, true);
      TRegistroMemoria registro;
      d.calcular(registro);
      EXPECT_TRUE(d.resultadosValidos());
      return d;
    }
  }
  return TDocumento{};
}

// Each scenario's document, calculated once for the whole program and
// only read afterwards.
inline const TDocumento& documento(TCenario c) {
  static std::map<TCenario, TDocumento> documentos;
  auto it = documentos.find(c);
  if (it == documentos.end()) it = documentos.emplace(c, documentoDoCenario(c)).first;
  return it->second;
}

inline TDadosFabricante fabricanteExemplo() {
  TDadosFabricante f;
  f.nome = "  Pré-Moldados Exemplo Ltda.";
  f.cpfCnpj = "00.000.000/0001-00";
  f.endereco = " Rodovia dos Tamoios";
  f.numero = "  km 12";
  f.bairro = "Distrito Industrial";
  f.cidade = " Jacareí";
  f.estado = "SP";
  f.cep = "12300-000";
  f.telefone = "(12) 3951-0000";
  f.celular = "(12) 98888-7777";
  f.email = "  vendas@exemplo.com.br";
  f.logotipo = std::string("BM\x36\0\0\0", 6);
  return f;
}

inline const TDataHora momentoExemplo{5, 3, 2024, 9, 7, 3};

inline TRelatorioPreparado relatorioDe(TCenario c, const TPrecosCusto& precos = {}) {
  return prepararRelatorio(documento(c), fabricanteExemplo(), precos, momentoExemplo);
}

// ---- number forms written here, not taken from the report ----

// No decimals, a half away from zero.
inline std::string inteiro(double v) {
  const long long n = std::llround(v);
  return std::to_string(n);
}

// "%.15g" with a decimal comma.
inline std::string geral(double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%.15g", v);
  std::string t = b;
  for (char& c : t)
    if (c == '.') c = ',';
  return t;
}

}  // namespace galeria::teste
