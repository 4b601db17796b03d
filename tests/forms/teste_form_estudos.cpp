// The rules of the design-study windows: the range boxes of "Tabela de
// Aterros" with their checks, the buttons while a table or a search runs,
// the table assembled from rows arriving out of order, and what "Aplicar" of
// the least-cost section does to the main window and the project.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>

#include "document/resumo_calculo.h"
#include "documento_calculado.h"
#include "forms/estado_janela.h"
#include "forms/form_secao_economica.h"
#include "forms/form_tabela_aterros.h"
#include "project/numeros.h"

namespace galeria {
namespace {

// ------------------------------------------------------------ the range boxes

TEST(FormTabelaAterros, AbreNaFaixaPadraoEAceitaReescrevendoComDuasDecimais) {
  // The default boxes are "0,30", "10,00" and "0,10" (metres), and iniciar returns no warning when
  // it accepts them. The range is then held in centimetres: from 30 to 1000 in steps of 10 gives
  // (1000 - 30) / 10 + 1 = 98 rows.
  TFormTabelaAterros f;
  EXPECT_EQ(f.caixas(), (std::array<std::string, 3>{"0,30", "10,00", "0,10"}));
  ASSERT_EQ(f.iniciar(), std::nullopt);
  EXPECT_EQ(f.faixa().primeiroCm, 30);
  EXPECT_EQ(f.faixa().ultimoCm, 1000);
  EXPECT_EQ(f.faixa().passoCm, 10);
  EXPECT_EQ(f.total(), 98);

  // A short text is accepted and rewritten with two decimals, and ",5" reads as 0,50. The range
  // 100 to 250 cm in steps of 50 gives the four rows 100, 150, 200 and 250, none of them
  // calculated yet.
  TFormTabelaAterros g;
  g.caixas() = {"1", "2,5", ",5"};
  ASSERT_EQ(g.iniciar(), std::nullopt);
  EXPECT_EQ(g.caixas(), (std::array<std::string, 3>{"1,00", "2,50", "0,50"}));
  EXPECT_EQ(g.total(), 4);
  EXPECT_EQ(g.tabela().linhas.back().hsCm, 250);
  EXPECT_FALSE(g.tabela().linhas.back().calculada);
}

// One refused range: the three box texts, the expected warning lines, and the 1-based box that
// gets the focus (first height 1, last height 2, step 3).
struct CasoFaixa {
  std::array<std::string, 3> caixas;
  std::vector<std::string> linhas;
  int foco;
};

class FaixaRecusada : public testing::TestWithParam<CasoFaixa> {};

// A refused range returns its warning and changes nothing else: the boxes keep their typed text,
// the phase stays parada, and no rows are created.
TEST_P(FaixaRecusada, PrimeiraFalhaNaOrdemComFocoENadaMuda) {
  const CasoFaixa& c = GetParam();
  TFormTabelaAterros f;
  f.caixas() = c.caixas;
  const auto aviso = f.iniciar();
  ASSERT_TRUE(aviso.has_value());
  EXPECT_EQ(aviso->linhas, c.linhas);
  EXPECT_EQ(aviso->foco, c.foco);
  EXPECT_EQ(f.caixas(), c.caixas) << "a refused range keeps the boxes as typed";
  EXPECT_EQ(f.fase(), TFaseTabela::parada);
  EXPECT_EQ(f.total(), 0);
}

// The cases follow the order of the checks, and each one breaks the check it names. A lone ","
// counts as an empty box. In the last case, 0 to 100 m in steps of 0,01 m is 0 to 10000 cm in
// steps of 1, which gives 10001 rows, one more than allowed.
INSTANTIATE_TEST_SUITE_P(
    Casos, FaixaRecusada,
    testing::Values(
        CasoFaixa{{"", "", ""}, {"Entre com um valor para a primeira altura de terra."}, 1},
        CasoFaixa{{"0,30", ",", "0"}, {"Entre com um valor para a última altura de terra."}, 2},
        CasoFaixa{{"0,30", "1", ""}, {"Entre com um valor para o passo."}, 3},
        // 0,004 m rounds to a step of zero, as the box would show it.
        CasoFaixa{{"2", "1", "0,004"}, {"O passo deverá ser maior que zero."}, 3},
        CasoFaixa{{"2", "1", "0,1"},
                  {"A última altura de terra deverá ser maior ou igual", "à primeira."},
                  2},
        CasoFaixa{{"0", "100,01", "1"},
                  {"A última altura de terra deverá ser menor ou igual a 100,00 m."},
                  2},
        CasoFaixa{{"0", "100", "0,01"},
                  {"A tabela não pode ter mais de 10000 alturas de terra;", "aumente o passo."},
                  3}));

// From 0,01 to 100 m in steps of 0,01 is 1 to 10000 cm, which gives exactly 10000 rows. The test
// expects that to equal maximoLinhasAterros and to be accepted, so the row limit is inclusive.
TEST(FormTabelaAterros, MaiorFaixaAceitaTemDezMilLinhas) {
  TFormTabelaAterros f;
  f.caixas() = {"0,01", "100", "0,01"};
  ASSERT_EQ(f.iniciar(), std::nullopt);
  EXPECT_EQ(f.total(), maximoLinhasAterros);
}

// ------------------------------------------------------------ while it runs

struct Botoes {
  // The enabled state of each button, in the window's order. The defaulted == lets one EXPECT
  // compare a whole phase at once.
  bool caixas, calcular, cancelar, exportar, relatorio, fechar;
  bool operator==(const Botoes&) const = default;
};
Botoes botoes(const TFormTabelaAterros& f) {
  return {f.caixasHabilitadas(),  f.calcularHabilitado(),  f.cancelarHabilitado(),
          f.exportarHabilitado(), f.relatorioHabilitado(), f.fecharHabilitado()};
}

// Builds a row that is already calculated at the given height. A failing row carries a reason text
// and a passing row has none.
TLinhaAterro linhaFeita(int hsCm, bool passa) {
  TLinhaAterro l;
  l.hsCm = hsCm;
  l.calculada = true;
  l.resumo.passa = passa;
  l.resumo.motivo = passa ? "" : "Problemas de Fissuração (ELS)";
  return l;
}

// While stopped, everything is enabled except Cancelar, export and report. From 100 to 120 cm in
// steps of 10 gives 3 rows.
TEST(FormTabelaAterros, BotoesEmCadaFaseDoCalculo) {
  TFormTabelaAterros f;
  EXPECT_EQ(botoes(f), (Botoes{true, true, false, false, false, true}));
  EXPECT_EQ(f.situacao(), "");
  f.caixas() = {"1", "1,2", "0,1"};
  ASSERT_EQ(f.iniciar(), std::nullopt);
  // While running, only Cancelar is enabled.
  EXPECT_EQ(botoes(f), (Botoes{false, false, true, false, false, false}));
  EXPECT_EQ(f.iniciar(), std::nullopt);
  EXPECT_EQ(f.total(), 3) << "a second Calcular while running changes nothing";
  EXPECT_EQ(f.situacao(), "Calculando: 0 de 3 alturas de terra calculadas.");

  // Rows arrive by index and in any order: row 2 comes in before row 0.
  f.aoConcluirLinha(2, linhaFeita(120, false));
  f.aoConcluirLinha(0, linhaFeita(100, true));
  f.aoConcluirLinha(0, linhaFeita(100, true));  // told twice, counted once
  // concluidas counts distinct row indices, so the repeated row 0 adds nothing.
  EXPECT_EQ(f.concluidas(), 2);
  // Cancelling only requests a stop. Every button stays off in cancelando until aoTerminar reports
  // the end.
  f.cancelar();
  EXPECT_EQ(f.fase(), TFaseTabela::cancelando);
  EXPECT_EQ(botoes(f), (Botoes{false, false, false, false, false, false}));
  f.aoTerminar(true);
  // Two rows to export, but a cancelled table never goes into the report.
  EXPECT_EQ(botoes(f), (Botoes{true, true, false, true, false, true}));
  // A table that ends cancelled keeps the rows it has and is marked cancelada, and
  // incluirNoRelatorio refuses it.
  EXPECT_TRUE(f.tabela().cancelada);
  EXPECT_FALSE(f.incluirNoRelatorio());
  EXPECT_EQ(f.situacao(), "Cálculo cancelado: 2 de 3 alturas de terra calculadas.");
}

// From 100 to 110 cm in steps of 10 gives 2 rows. One of them fails, which the status reports as
// "1 não passa".
TEST(FormTabelaAterros, TabelaCompletaVaiUmaVezAoRelatorio) {
  TFormTabelaAterros f;
  f.caixas() = {"1", "1,1", "0,1"};
  ASSERT_EQ(f.iniciar(), std::nullopt);
  f.aoConcluirLinha(1, linhaFeita(110, false));
  f.aoConcluirLinha(0, linhaFeita(100, true));
  f.aoTerminar(false);
  EXPECT_TRUE(f.completa());
  EXPECT_EQ(f.situacao(), "Tabela completa: 2 alturas de terra, 1 não passa.");
  // The report button is on only while the complete table has not yet been included. A successful
  // inclusion turns it off and adds a note to the status.
  EXPECT_TRUE(f.relatorioHabilitado());
  EXPECT_TRUE(f.incluirNoRelatorio());
  EXPECT_FALSE(f.relatorioHabilitado());
  EXPECT_EQ(f.situacao(),
            "Tabela completa: 2 alturas de terra, 1 não passa. Incluída no relatório.");
  // A new run starts a new table that is not in the report yet.
  ASSERT_EQ(f.iniciar(), std::nullopt);
  // The new table produced by the new run is not marked as included.
  EXPECT_FALSE(f.incluida());
}

TEST(FormTabelaAterros, LinhasForaDeOrdemMontamATabelaDeUmaVez) {
  // The expected rows come from a direct calculation over the same range: 30 to 200 cm in steps of
  // 10, which is 18 rows. The form is then fed those rows in an order shuffled with a fixed seed,
  // so the run is repeatable.
  const TDocumento doc = teste::documentoCalculadoValido();
  TFormTabelaAterros f;
  f.caixas() = {"0,30", "2,00", "0,10"};
  ASSERT_EQ(f.iniciar(), std::nullopt);
  const TTabelaAterros esperada = calcularTabelaAterros(doc, f.faixa(), {1, nullptr, {}});
  std::vector<size_t> ordem(esperada.linhas.size());
  std::iota(ordem.begin(), ordem.end(), 0u);
  std::shuffle(ordem.begin(), ordem.end(), std::mt19937(7));
  for (size_t i : ordem) f.aoConcluirLinha(i, esperada.linhas[i]);
  f.aoTerminar(false);
  // The assembled table puts each row at its index, whatever order the rows arrived in.
  EXPECT_EQ(f.tabela().linhas, esperada.linhas);
  EXPECT_FALSE(f.tabela().cancelada);
  EXPECT_TRUE(f.completa());
}

// ------------------------------------------------------------ the least-cost window

TEST(FormSecaoEconomica, EstudoUsaOsPrecosDaInstalacaoOuAvisa) {
  // The study copy gets default prices (CA-60 steel at 5.0) when the project has none. The
  // project's own price state is left as it was.
  TDocumento doc;  // no prices checked in the cost dialog yet
  TDocumento estudo;
  ASSERT_EQ(documentoDoEstudo(doc, estudo), std::nullopt);
  ASSERT_TRUE(estudo.precos().has_value());
  EXPECT_EQ(estudo.precos()->precoCA60, 5.0);
  EXPECT_FALSE(doc.precos().has_value()) << "the project itself is not touched";

  // A concrete price of "0" makes documentoDoEstudo refuse with a warning of two lines: a heading
  // line and one more.
  doc.configuracao().precos.precoConcreto = "0";
  const auto aviso = documentoDoEstudo(doc, estudo);
  ASSERT_TRUE(aviso.has_value());
  EXPECT_EQ(aviso->linhas.front(), "Os preços do diálogo Custo não permitem calcular o custo:");
  EXPECT_EQ(aviso->linhas.size(), 2u);
}

// Builds a trial with the same thickness in all three places, and a reason text when it does not
// pass.
TTentativaSecao tentativa(int h, bool passa, double custo) {
  TTentativaSecao t;
  t.espessuras = {h, h, h};
  t.passa = passa;
  t.custoPorMetro = custo;
  t.motivo = passa ? "" : "Não Foram encontradas barras para satisfazer o problema";
  return t;
}

TEST(FormSecaoEconomica, BotoesETentativasDuranteEDepoisDaBusca) {
  TFormSecaoEconomica f;
  auto estado = [&f] {
    return std::array<bool, 4>{f.buscarHabilitado(), f.cancelarHabilitado(), f.aplicarHabilitado(),
                               f.fecharHabilitado()};
  };
  EXPECT_EQ(estado(), (std::array<bool, 4>{true, false, false, true}));
  f.iniciar();
  EXPECT_EQ(estado(), (std::array<bool, 4>{false, true, false, false}));
  // A trial with the same thicknesses as an earlier one replaces it rather than adding a row. That
  // leaves 14 and 15, and the 15 row now costs 110.
  f.aoConcluirTentativa(tentativa(14, false, 0));
  f.aoConcluirTentativa(tentativa(15, true, 120));
  f.aoConcluirTentativa(tentativa(15, true, 110));  // its full search: the row replaced
  ASSERT_EQ(f.tentativas().size(), 2u);
  EXPECT_EQ(f.tentativas()[1].custoPorMetro, 110);
  EXPECT_EQ(f.situacao(), "Buscando: 2 seções avaliadas.");

  // A result that was found turns Aplicar on. Its list of trials replaces the live list, and the
  // status shows h with the cost in two decimals.
  TSecaoEconomica r;
  r.encontrada = true;
  r.espessuras = {15, 15, 15};
  r.melhor.custo.custoPorMetro = 110;
  r.tentativas = {tentativa(14, false, 0), tentativa(15, true, 110), tentativa(16, true, 118)};
  f.aoTerminar(r);
  EXPECT_EQ(estado(), (std::array<bool, 4>{true, false, true, true}));
  EXPECT_EQ(f.tentativas().size(), 3u) << "the result's list replaces the live one";
  EXPECT_EQ(f.situacao(), "Seção mais econômica: h = 15 cm, 110,00 UM/m.");

  // A cancelled search proves nothing: no "Aplicar".
  f.iniciar();
  // Starting a new search clears the previous result.
  EXPECT_FALSE(f.resultado().has_value());
  f.cancelar();
  EXPECT_EQ(estado(), (std::array<bool, 4>{false, false, false, false}));
  // A cancelled result leaves Aplicar off. The count in the status, 3, comes from the result's
  // list.
  r.cancelada = true;
  f.aoTerminar(r);
  EXPECT_EQ(estado(), (std::array<bool, 4>{true, false, false, true}));
  EXPECT_EQ(f.situacao(), "Busca cancelada: 3 seções avaliadas.");
}

TEST(FormSecaoEconomica, TextosDaTentativaEDaMelhorSecao) {
  // Cost 123.456 is shown as "123,46". A trial that fails shows an empty cost cell and its reason
  // in the last cell.
  EXPECT_EQ(camposTentativa(tentativa(17, true, 123.456)),
            (std::vector<std::string>{"17", "17", "17", "Sim", "123,46", ""}));
  EXPECT_EQ(camposTentativa(tentativa(12, false, 0)),
            (std::vector<std::string>{"12", "12", "12", "Não", "",
                                      "Não Foram encontradas barras para satisfazer o problema"}));
  // Each field of a trial has one column heading.
  EXPECT_EQ(colunasTentativas().size(), camposTentativa(tentativa(12, false, 0)).size());

  // The summary has 21 rows: 3 general, 6 for meshes (rows 3 to 8) and 10 for bars (rows 9 to 18).
  // So bar 9 lands on row 9 + 9 = 18, and 40.126 kg/m is shown as "40,13".
  TSecaoEconomica r;
  r.encontrada = true;
  r.espessuras = {14, 16, 15};
  r.melhor.custo.custoPorMetro = 99.5;
  r.melhor.custo.acoKgPorMetro = 40.126;
  r.melhor.telaEscolhida[0] = "Q 138";
  r.melhor.barraEscolhida[9] = "5 d10,0 - (3,2% acima)";
  const auto linhas = linhasMelhorSecao(r);
  ASSERT_EQ(linhas.size(), 3u + 6u + 10u + 2u);
  EXPECT_EQ(linhas[0], (std::pair<std::string, std::string>{"Espessuras",
                                                            "hc = 14 cm, hp = 16 cm, hb = 15 cm"}));
  EXPECT_EQ(linhas[1].second, "99,50");
  EXPECT_EQ(linhas[2].second, "40,13");
  EXPECT_EQ(linhas[3].second, "Q 138");
  EXPECT_EQ(linhas[18].second, "5 d10,0 - (3,2% acima)");
  // A result that was not found has no summary rows.
  EXPECT_TRUE(linhasMelhorSecao(TSecaoEconomica{}).empty());
}

// ------------------------------------------------------------ "Aplicar"

TEST(AplicarSecaoEconomica, JanelaRetiraResultadosECalculaComoCalcular) {
  // Aplicar is refused while there is no geometry, and the state does not move.
  TEstadoJanela semGeometria;
  EXPECT_FALSE(semGeometria.aoAplicarSecao());
  EXPECT_EQ(semGeometria.estado(), TEstadoPrincipal::SemGeometria);

  // Gets to ResultadosRevistos by confirming the geometry, calculating, closing the progress
  // window and enabling the cost and report commands.
  TEstadoJanela j;
  j.aoConfirmarGeometria(true, true);
  ASSERT_TRUE(j.iniciarCalculo());
  j.aoFecharProgresso(true);
  j.habilitarCustoRelatorio();
  ASSERT_EQ(j.estado(), TEstadoPrincipal::ResultadosRevistos);

  // Aplicar starts a run the way Calcular does. The window is disabled, the old cost and summary
  // commands and the active chart are withdrawn, and the section and mesh stay drawn.
  ASSERT_TRUE(j.aoAplicarSecao());
  EXPECT_EQ(j.estado(), TEstadoPrincipal::Calculando);
  EXPECT_FALSE(j.janelaHabilitada());
  EXPECT_FALSE(j.habilitado(TComando::Custo)) << "the old results are withdrawn";
  EXPECT_FALSE(j.habilitado(TComando::Resumo));
  EXPECT_FALSE(j.graficoAtivo().has_value());
  EXPECT_TRUE(j.secaoEMalhaDesenhadas());
  EXPECT_FALSE(j.aoAplicarSecao()) << "not while the run goes on";
  // Closing the progress window of that run leads to Calculado, with the displacement chart
  // active.
  j.aoFecharProgresso(true);
  EXPECT_EQ(j.estado(), TEstadoPrincipal::Calculado);
  EXPECT_EQ(j.graficoAtivo(), TGrafico::deslocamentos);
}

TEST(AplicarSecaoEconomica, ProjetoRecebeASecaoEPassaComoProjetoComum) {
  // Searches thicknesses 14 to 16 cm on the study copy, then applies the best one to the project.
  // An empty string means it was applied.
  TDocumento doc = teste::documentoCalculadoValido();
  TDocumento estudo;
  ASSERT_EQ(documentoDoEstudo(doc, estudo), std::nullopt);
  TOpcoesSecaoEconomica opcoes;
  opcoes.espessuraMinima = 14;
  opcoes.espessuraMaxima = 16;
  const TSecaoEconomica r = buscarSecaoEconomica(estudo, opcoes);
  ASSERT_TRUE(r.encontrada);

  TRegistroMemoria registro;
  ASSERT_EQ(aplicarSecaoEconomica(doc, r, registro), "");
  EXPECT_EQ(doc.projeto().Geometria.hc.valor, r.espessuras.hc);
  EXPECT_EQ(doc.projeto().Geometria.hb.valor, r.espessuras.hb);
  ASSERT_TRUE(doc.resultadosValidos());
  // The project only gets the study's prices here, so resumirCalculo can price it. Its meshes,
  // bars and cost must then match the search's best section.
  doc.definirPrecos(*estudo.precos());
  const TResumoCalculo aplicado = resumirCalculo(doc, registro.linhas);
  EXPECT_TRUE(aplicado.passa) << aplicado.motivo;
  EXPECT_EQ(aplicado.telaEscolhida, r.melhor.telaEscolhida);
  EXPECT_EQ(aplicado.barraEscolhida, r.melhor.barraEscolhida);
  EXPECT_DOUBLE_EQ(aplicado.custo.custoPorMetro, r.melhor.custo.custoPorMetro);
}

// ------------------------------------------------------------ the table in the report

TEST(TabelaNoRelatorio, SaiComTudoQueRetiraOsResultados) {
  // Makes a valid calculated document with an empty table in the report.
  auto comTabela = [] {
    TDocumento d = teste::documentoCalculadoValido();
    d.incluirTabelaNoRelatorio(std::make_shared<const TTabelaAterros>());
    EXPECT_NE(d.tabelaNoRelatorio(), nullptr);
    return d;
  };
  {
    TDocumento d = comTabela();
    TRegistroMemoria registro;
    d.calcular(registro);
    // A copy shares the same table pointer; the table is not duplicated.
    EXPECT_NE(d.tabelaNoRelatorio(), nullptr) << "recalculating the same inputs keeps it";
    d.confirmarSobrecarga(d.projeto().Sobrecarga, false);
    EXPECT_NE(d.tabelaNoRelatorio(), nullptr) << "a confirmation without a change keeps it";
    const TDocumento copia = d;
    EXPECT_EQ(copia.tabelaNoRelatorio(), d.tabelaNoRelatorio());
  }
  {
    TDocumento d = comTabela();
    // Confirming the load with true (changed) drops the table, and so does a changed geometry, a
    // changed hs field or a new project.
    d.confirmarSobrecarga(d.projeto().Sobrecarga, true);
    EXPECT_EQ(d.tabelaNoRelatorio(), nullptr);
  }
  {
    TDocumento d = comTabela();
    d.confirmarGeometria(d.projeto().Geometria, true);
    EXPECT_EQ(d.tabelaNoRelatorio(), nullptr);
  }
  {
    TDocumento d = comTabela();
    EXPECT_EQ(d.definirCampos({{"Instalacao.hs", "1,00"}}), "");
    EXPECT_EQ(d.tabelaNoRelatorio(), nullptr);
  }
  {
    TDocumento d = comTabela();
    d.novo();
    EXPECT_EQ(d.tabelaNoRelatorio(), nullptr);
  }
}

}  // namespace
}  // namespace galeria
