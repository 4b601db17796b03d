// The batch command's studies: the design table over fill heights
// (--tabela-aterros, --csv) and the least-cost section (--secao-economica).
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/execucao_galeria_calc.h"
#include "design/exemplos.h"
#include "project/configuracao.h"
#include "project/pasta_temporaria.h"

namespace galeria {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using teste::executarCalc;
using teste::lerBytes;
using teste::TExecucaoCalc;
using teste::TPastaTemporaria;

// Each test gets a fresh installation, holding the default setup and the example projects, plus a
// separate output folder. `executar` runs the batch command on galeria1.gal from that
// installation, so a test passes only its study options.
class GaleriaCalcEstudos : public ::testing::Test {
 protected:
  void SetUp() override {
    // `instalarPadrao` must return an empty list before any run; otherwise the test stops here.
    ASSERT_TRUE(instalarPadrao(instalacao.caminho()).empty());
    // Writes the example projects with the default soil catalogue, which puts galeria1.gal under
    // "Arquivos" for `galeria1()`.
    ASSERT_TRUE(gravarExemplos(instalacao.caminho(), catalogoSolosPadrao()).empty());
  }
  std::string galeria1() const { return (instalacao / "Arquivos" / "galeria1.gal").string(); }
  std::string pasta() const { return instalacao.caminho().string(); }
  TExecucaoCalc executar(std::vector<std::string> argumentos) const {
    // The project path and "--pasta" always go before the test's own options, whatever those are.
    argumentos.insert(argumentos.begin(), {galeria1(), "--pasta", pasta()});
    return executarCalc(saida.caminho(), argumentos);
  }

  TPastaTemporaria instalacao;
  TPastaTemporaria saida;
};

// A text of one of the design's bar lists, as the plain run's JSON holds them.
std::string barraDoDocumento(const json& dimensionamento, size_t local) {
  // `barraEscolhida[local]` is an index into that location's `alternativasBarras` list, so the
  // chosen bar text is looked up through it.
  const int escolha = dimensionamento["barraEscolhida"][local].get<int>();
  return dimensionamento["alternativasBarras"][local][static_cast<size_t>(escolha)];
}

TEST_F(GaleriaCalcEstudos, TabelaEmJsonUmaLinhaPorAlturaDeTerra) {
  // The range reads start:end:step with decimal commas, ends included. 0,30 to 1,00 by 0,10 gives
  // 0,30, 0,40, … 1,00, which is the 8 rows checked next.
  const TExecucaoCalc r = executar({"--tabela-aterros", "0,30:1,00:0,10", "--json"});
  ASSERT_EQ(r.saida, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const json tabela = json::parse(r.out);
  const json& linhas = tabela["linhas"];
  ASSERT_EQ(linhas.size(), 8u);
  for (size_t i = 0; i < linhas.size(); ++i) {
    SCOPED_TRACE(i);
    const json& l = linhas[i];
    // The expected height is built from whole centimetres rather than by adding 0.1 repeatedly.
    // For example, i = 7 gives (30 + 70) / 100 = 1.0.
    EXPECT_DOUBLE_EQ(l["hs"].get<double>(), (30 + 10 * static_cast<int>(i)) / 100.0);
    EXPECT_TRUE(l["passa"].get<bool>());
    EXPECT_EQ(l["motivo"], "");
    // Each passing row holds 6 mesh choices, 10 bar choices (one per location) and 2 fatigue
    // choices.
    EXPECT_EQ(l["telaEscolhida"].size(), 6u);
    EXPECT_EQ(l["barraEscolhida"].size(), 10u);
    EXPECT_EQ(l["fadigaEscolhida"].size(), 2u);
    for (const char* chave :
         {"fatorArqueamento", "aswMaximo", "aberturaMaxima", "acoKgPorMetro", "custoPorMetro"})
      EXPECT_TRUE(l[chave].is_number()) << chave;
  }

  // The row of the project's own fill is the plain run of the project.
  const TExecucaoCalc simples = executar({"--json", "--custo"});
  ASSERT_EQ(simples.saida, 0) << simples.err;
  const json documento = json::parse(simples.out);
  const json& d = documento["dimensionamento"];
  for (size_t k = 0; k < 10; ++k)
    EXPECT_EQ(linhas[0]["barraEscolhida"][k], barraDoDocumento(d, k)) << k + 1;
  // One piece of 1,00 m: the cost per metre is the cost.
  EXPECT_EQ(linhas[0]["custoPorMetro"].get<double>(),
            documento["custo"]["custoTotal"].get<double>());
}

TEST_F(GaleriaCalcEstudos, AterroQueOProjetoNaoSuportaTemMotivo) {
  // Start equal to end gives a single row, at 8,00 m.
  const TExecucaoCalc r = executar({"--tabela-aterros", "8,00:8,00:0,10", "--json"});
  ASSERT_EQ(r.saida, 0) << r.err;
  const json linha = json::parse(r.out)["linhas"].at(0);
  EXPECT_FALSE(linha["passa"].get<bool>());
  EXPECT_NE(linha["motivo"].get<std::string>(), "");
  // A failing row carries a null choice and a null cost rather than numbers.
  EXPECT_TRUE(linha["telaEscolhida"].is_null());
  EXPECT_TRUE(linha["custoPorMetro"].is_null());

  const TExecucaoCalc texto = executar({"--tabela-aterros", "8,00:8,00:0,10"});
  ASSERT_EQ(texto.saida, 0) << texto.err;
  // The text form prints the height with a decimal comma and the reason after "não passa: ".
  EXPECT_NE(texto.out.find("8,00"), std::string::npos);
  EXPECT_NE(texto.out.find("não passa: " + linha["motivo"].get<std::string>()), std::string::npos)
      << texto.out;
}

TEST_F(GaleriaCalcEstudos, CsvComMarcaUtf8PontoEVirgulaEVirgulaDecimal) {
  const fs::path csv = saida / "tabela.csv";
  // 0,30 to 0,50 by 0,10 gives three rows.
  const TExecucaoCalc r = executar({"--tabela-aterros", "0,30:0,50:0,10", "--csv", csv.string()});
  ASSERT_EQ(r.saida, 0) << r.err;
  EXPECT_NE(r.out.find("tabela.csv"), std::string::npos);
  const std::string bytes = lerBytes(csv);
  // `rfind(..., 0)` returning 0 is a starts-with check: the UTF-8 byte order mark, then the
  // header's first columns.
  ASSERT_EQ(bytes.rfind("\xEF\xBB\xBF"
                        "Altura de terra (m);Passa;Motivo;",
                        0),
            0u);
  // Rows end in CRLF and use ';' between fields. The first row has an empty reason and a
  // four-decimal value after it.
  EXPECT_NE(bytes.find("\r\n0,30;Sim;;1,0000;"), std::string::npos);
  EXPECT_NE(bytes.find("\r\n0,50;Sim;"), std::string::npos);
  // The header plus three rows, each ended by CRLF, gives exactly 4 newlines.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 4);

  // A folder that does not exist: a file error, nothing written.
  const fs::path semPasta = saida / "nao" / "tabela.csv";
  const TExecucaoCalc falha =
      executar({"--tabela-aterros", "0,30:0,50:0,10", "--csv", semPasta.string()});
  // Exit code 3 marks a file error. Nothing goes to standard output.
  EXPECT_EQ(falha.saida, 3);
  EXPECT_EQ(falha.out, "");
  EXPECT_FALSE(fs::exists(semPasta));
}

TEST_F(GaleriaCalcEstudos, OpcoesRecusadasSaemComDoisSemGravar) {
  const std::string csv = (saida / "t.csv").string();
  const std::string gal = (saida / "s.gal").string();
  // Every case must be refused as a usage error. They are: a range with two parts, a start with
  // three decimals, a start above the end, a missing range, --csv without a table, a table
  // combined with --secao-economica, a table with --salvar, and --secao-economica with both
  // --custo and --salvar.
  const std::vector<std::vector<std::string>> casos = {
      {"--tabela-aterros", "0,30:10,00", "--csv", csv},
      {"--tabela-aterros", "0,305:1:0,1", "--csv", csv},
      {"--tabela-aterros", "2:1:0,1", "--csv", csv},
      {"--tabela-aterros"},
      {"--csv", csv},
      {"--tabela-aterros", "0,30:1,00:0,10", "--secao-economica", "--csv", csv},
      {"--tabela-aterros", "0,30:1,00:0,10", "--salvar", gal},
      {"--secao-economica", "--custo", "--salvar", gal},
  };
  for (const auto& argumentos : casos) {
    // The first and last arguments together are enough to tell the cases apart in a failure
    // message.
    SCOPED_TRACE(argumentos.front() + " " + argumentos.back());
    const TExecucaoCalc r = executar(argumentos);
    EXPECT_EQ(r.saida, 2) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err, "");
    // All cases share the same two paths, so checking after each case shows that no refused run
    // wrote either file.
    EXPECT_FALSE(fs::exists(csv));
    EXPECT_FALSE(fs::exists(gal));
  }
}

TEST_F(GaleriaCalcEstudos, PrecosRecusadosSaoErroDeArquivo) {
  TConfiguracao c = lerConfiguracao(instalacao.caminho()).configuracao;
  // A zero concrete price is stored in the configuration. Both studies must then fail with exit 3
  // (file error), not 2, and quote the price message.
  c.precos.precoConcreto = "0,00";
  ASSERT_TRUE(gravarConfiguracao(instalacao.caminho(), c).empty());
  for (const std::vector<std::string>& argumentos : std::vector<std::vector<std::string>>{
           {"--tabela-aterros", "0,30:1,00:0,10"}, {"--secao-economica"}}) {
    const TExecucaoCalc r = executar(argumentos);
    EXPECT_EQ(r.saida, 3);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("O preço do concreto deverá ser maior que zero."), std::string::npos)
        << r.err;
  }
}

// The cheapest section is written; opened again it costs what the search
// said, and its calculation passes.
TEST_F(GaleriaCalcEstudos, SecaoEconomicaGravaOProjetoMaisBarato) {
  const fs::path gal = saida / "economica.gal";
  const TExecucaoCalc r = executar({"--secao-economica", "--json", "--salvar", gal.string()});
  ASSERT_EQ(r.saida, 0) << r.err;
  const json resultado = json::parse(r.out);
  const json& melhor = resultado["melhor"];
  for (const char* chave : {"hc", "hp", "hb"}) EXPECT_TRUE(melhor[chave].is_number_integer());
  EXPECT_EQ(melhor["telaEscolhida"].size(), 6u);
  EXPECT_EQ(melhor["barraEscolhida"].size(), 10u);
  const json& tentativas = resultado["tentativas"];
  ASSERT_EQ(tentativas.size(), 29u);  // 12 to 40 cm
  double menor = 1e300;
  for (size_t i = 0; i < tentativas.size(); ++i) {
    const json& t = tentativas[i];
    EXPECT_EQ(t["hc"].get<int>(), 12 + static_cast<int>(i));
    if (t["passa"].get<bool>())
      menor = std::min(menor, t["custoPorMetro"].get<double>());
    else
      EXPECT_TRUE(t["motivo"].is_string());
  }
  EXPECT_EQ(melhor["custoPorMetro"].get<double>(), menor);

  // The saved file is run on its own, without the fixture's galeria1 prefix, to show that it
  // stands by itself.
  const TExecucaoCalc aberto =
      executarCalc(saida.caminho(), {gal.string(), "--pasta", pasta(), "--custo", "--json"});
  ASSERT_EQ(aberto.saida, 0) << aberto.err;
  const json documento = json::parse(aberto.out);
  EXPECT_EQ(documento["banner"], "***** CÁLCULOS FINALIZADOS COM SUCESSO *****");
  // Exact equality: the saved section must reproduce the cost the search reported.
  EXPECT_EQ(documento["custo"]["custoTotal"].get<double>(), melhor["custoPorMetro"].get<double>());
}

}  // namespace
}  // namespace galeria
