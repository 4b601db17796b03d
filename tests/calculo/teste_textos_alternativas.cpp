// The texts of the bar lists, letter for letter, for the example projects of
// the installation and a few variants that bring out every shape a list
// entry can take (the hyphen line, "% acima" with one or two blanks,
// "% abaixo", "(minima)"). The lists are shown to the user, printed by the
// batch command and read by the cost, so a changed blank is a fault.
// tests/dados/textos_alternativas.json tells where its texts come from.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "design/calculo.h"
#include "design/exemplos.h"
#include "project/campos.h"
#include "project/catalogo_solos.h"

namespace galeria {
namespace {

using nlohmann::json;

json textos(const TListaBarras& lista) {
  json a = json::array();
  for (const TAlternativaBarras& alt : lista) a.push_back(textoAlternativa(alt));
  return a;
}

struct TCenario {
  const char* nome;
  const char* arquivo;  // example project
  std::vector<std::pair<std::string, std::string>> definicoes;
};

class TextosAlternativas : public ::testing::TestWithParam<TCenario> {};

TEST_P(TextosAlternativas, IguaisAosGravados) {
  const TCenario& c = GetParam();
  TSessao s;
  for (TProjetoExemplo& e : projetosExemplo(catalogoSolosPadrao()))
    if (e.arquivo == c.arquivo) s.projeto = std::move(e.projeto);
  ASSERT_TRUE(s.projeto.estado.geometriaConfirmada) << c.arquivo;
  for (const auto& [campo, valor] : c.definicoes)
    ASSERT_EQ(definirCampo(s.projeto, campo, valor), "");
  aplicarRegrasDosDialogos(s.projeto);
  confirmarGeometria(s.projeto, s.analise.modelo);
  TRegistroMemoria registro;
  executarCalculo(s, registro);

  const TDimensionamento& d = s.dimensionamento;
  json barras = json::array();
  for (size_t k = 1; k <= nLocais; ++k) barras.push_back(textos(d.alternativasBarras[k]));
  const json obtido = {
      {"alternativasBarras", barras},
      {"alternativasFadiga", {textos(d.alternativasFadiga[1]), textos(d.alternativasFadiga[2])}}};

  std::ifstream entrada(std::string(GALERIA_DADOS_TESTE) + "/textos_alternativas.json");
  ASSERT_TRUE(entrada) << "falta textos_alternativas.json";
  const json gravado = json::parse(entrada);
  ASSERT_TRUE(gravado["cenarios"].contains(c.nome)) << c.nome;
  const json& esperado = gravado["cenarios"][c.nome];
  EXPECT_EQ(obtido["alternativasBarras"], esperado["alternativasBarras"]);
  EXPECT_EQ(obtido["alternativasFadiga"], esperado["alternativasFadiga"]);
}

INSTANTIATE_TEST_SUITE_P(
    Exemplos, TextosAlternativas,
    ::testing::Values(TCenario{"galeria1", "galeria1.gal", {}},
                      TCenario{"secao_variavel_vala", "secao_variavel_vala.gal", {}},
                      TCenario{"sobrecarga_distribuida", "sobrecarga_distribuida.gal", {}},
                      // Fatigue areas no diameter fits within the spacing limits: "(minima)".
                      TCenario{"galeria1_fadiga_minima",
                               "galeria1.gal",
                               {{"Armadura.rfq", "1"}, {"Armadura.rfs", "1"}}},
                      // A count within the tolerance whose spacing is too wide falls back
                      // to one bar more, written with two blanks.
                      TCenario{"galeria1_bl_4_50", "galeria1.gal", {{"Geometria.bl", "4,50"}}},
                      TCenario{"galeria1_fadiga_rfq_50", "galeria1.gal", {{"Armadura.rfq", "50"}}},
                      TCenario{"galeria1_espmax_20", "galeria1.gal", {{"Armadura.espMax", "20"}}}),
    [](const ::testing::TestParamInfo<TCenario>& i) { return std::string(i.param.nome); });

}  // namespace
}  // namespace galeria
