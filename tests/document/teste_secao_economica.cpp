// The least-cost section: the mesh search against every combination of small
// candidate grids, the whole search against every thickness and combination,
// and the result applied, saved and opened again as an ordinary project.
#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "comum/documentos_teste.h"
#include "design/exemplos.h"
#include "document/secao_economica.h"
#include "project/configuracao.h"
#include "project/pasta_temporaria.h"

namespace galeria {
namespace {

using teste::exemploAberto;
using teste::precosPadrao;

using teste::TPastaTemporaria;
using TDefinicoes = std::vector<std::pair<std::string, std::string>>;

// Forwards the field overrides (field name and its text as the dialogs take it, decimal comma
// included) to the shared helper, which returns the document already calculated with them.
TDocumento calculado(const TDefinicoes& definicoes) {
  return teste::documentoCalculado(definicoes);
}

// Every combination of the candidates, in slot order.
std::vector<TTelas> combinacoes(const TCandidatasTelas& c) {
  // Starts from one default arrangement so the first slot has something to extend; each pass
  // multiplies the list by that slot's candidate count. An empty slot therefore yields no
  // combinations at all. Example: slots {0,1} and {3,4} give {0,3}, {0,4}, {1,3}, {1,4}, so
  // earlier slots vary slowest.
  std::vector<TTelas> todas(1);
  // The grid always has six slots, so the loop is fixed at six; the product for three candidates
  // per slot is 3^6 = 729 arrangements.
  for (size_t s = 0; s < 6; ++s) {
    std::vector<TTelas> mais;
    for (const TTelas& t : todas)
      for (int tela : c[s]) {
        // Copied so the partial arrangement t stays intact for the next candidate of the same
        // slot.
        TTelas u = t;
        u[s] = tela;
        mais.push_back(u);
      }
    // The extended list replaces the old one; after slot s every entry has slots 0..s set.
    todas = std::move(mais);
  }
  return todas;
}

struct TForcaBruta {
  // Stays infinite when nothing passes; the mesh test rules that out with its check on aprovadas.
  double custo = std::numeric_limits<double>::infinity();  // the least, of passing ones
  // total counts every arrangement evaluated, passing or not, so it is the work a search must
  // beat.
  int aprovadas = 0, total = 0;
};

// Runs avaliarTelas on the same calculated document for every arrangement of the grid and keeps
// the lowest passing cost.
TForcaBruta forcaBruta(const TDocumento& calculado, const TCandidatasTelas& c) {
  TForcaBruta r;
  for (const TTelas& t : combinacoes(c)) {
    const TResumoCalculo resumo = avaliarTelas(calculado, t);
    ++r.total;
    // An arrangement counts only if it passes and its cost is valid; a failing one adds to total
    // alone.
    if (!resumo.passa || !resumo.custo.valido) continue;
    ++r.aprovadas;
    r.custo = std::min(r.custo, resumo.custo.custoPorMetro);
  }
  return r;
}

// ------------------------------------------------------------------ meshes

struct TCasoGrade {
  // Used both as the test-name suffix and by PrintTo.
  const char* nome;
  TDefinicoes definicoes;
  TCandidatasTelas grade;  // slots at locations 9, 5, 1, 10, 6, 2
  bool algumasFalham;      // the grid holds arrangements that fail a check
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const TCasoGrade& caso, std::ostream* saida) { *saida << caso.nome; }

class BuscaDasTelas : public ::testing::TestWithParam<TCasoGrade> {};

// No combination of the grid passes at a lower cost than the search's
// result, and the result is what the design gives for those meshes.
TEST_P(BuscaDasTelas, IgualAForcaBrutaNaGrade) {
  const TCasoGrade& caso = GetParam();
  const TDocumento doc = calculado(caso.definicoes);
  ASSERT_FALSE(doc.calculoInterrompido());
  // The reference answer: every arrangement of the case's grid, tried one by one.
  const TForcaBruta bruta = forcaBruta(doc, caso.grade);
  ASSERT_GT(bruta.aprovadas, 0);
  // Checks the case's flag against the grid: some arrangements fail exactly when fewer pass than
  // were tried.
  EXPECT_EQ(bruta.aprovadas < bruta.total, caso.algumasFalham);

  const TBuscaTelas busca = buscarTelasEconomicas(doc, caso.grade);
  ASSERT_TRUE(busca.encontrada);
  // Compared exactly, not within a tolerance: the search must land on the very same arrangement
  // cost as the exhaustive pass.
  EXPECT_EQ(busca.resumo.custo.custoPorMetro, bruta.custo);
  // The search must reach that answer with fewer evaluations than the exhaustive pass, e.g. under
  // 729 for a 3-by-3-by-... grid of three candidates per slot.
  EXPECT_LT(busca.avaliacoes, bruta.total);
  // The chosen meshes are evaluated again from scratch, and the fresh summary must match the
  // reported one field for field, including the meshes written to the file.
  const TResumoCalculo refeito = avaliarTelas(doc, busca.telas);
  EXPECT_TRUE(refeito.passa);
  EXPECT_EQ(refeito, busca.resumo);
  EXPECT_EQ(refeito.telasArquivo, busca.telas);
}

// The second slot gets its own list; the other five slots share the first list.
TCandidatasTelas grade(std::vector<int> cubo, std::vector<int> paredeExterna) {
  return {cubo, paredeExterna, cubo, cubo, cubo, cubo};
}

// The first three grids have 3^6 = 729 arrangements; the last has 2·3·2·3·2·2 = 144. Only the
// cracking case holds failing arrangements.
INSTANTIATE_TEST_SUITE_P(
    Grades, BuscaDasTelas,
    ::testing::Values(
        TCasoGrade{"tipica", {}, grade({0, 1, 3}, {0, 4, 8}), false},
        TCasoGrade{"fissuracao",
                   {{"Instalacao.hs", "3,00"}, {"Armadura.w", "0,15"}},
                   grade({0, 3, 8}, {0, 3, 8}),
                   true},
        TCasoGrade{"espessa",
                   {{"Geometria.hc", "20"}, {"Instalacao.hs", "0,60"}},
                   grade({0, 2, 5}, {1, 6, 9}),
                   false},
        TCasoGrade{"larga",
                   {{"Geometria.bl", "4,50"}, {"Geometria.hl", "3,00"}, {"Instalacao.hs", "1,50"}},
                   {{{0, 4}, {0, 3, 7}, {1, 5}, {0, 2, 6}, {0, 3}, {2, 4}}},
                   false}),
    [](const auto& info) { return std::string(info.param.nome); });

// ------------------------------------------------------------------ sections

struct TResultadoBruto {
  // The best thickness found by the exhaustive pass and its cost; infinity means no thickness
  // passed yet.
  int espessura = 0;
  double custo = std::numeric_limits<double>::infinity();
};

// A constant section: every thickness and every combination of the grid.
TEST(SecaoEconomica, IgualAForcaBrutaNasEspessurasENaGrade) {
  const TDocumento doc = calculado({{"Instalacao.hs", "3,00"}, {"Armadura.w", "0,15"}});
  TOpcoesSecaoEconomica opcoes;
  // Thicknesses 13 to 17 give five sections, each tried against the 2^6 = 64 arrangements of the
  // grid below.
  opcoes.espessuraMinima = 13;
  opcoes.espessuraMaxima = 17;
  opcoes.telas = {{{0, 3}, {0, 8}, {0, 3}, {1, 3}, {0, 2}, {0, 3}}};

  TResultadoBruto bruto;
  std::vector<double> custos;
  // Rebuilds by hand what the search does for each thickness: set hc on a copy, confirm the
  // geometry, recalculate, then try every arrangement.
  for (int h = opcoes.espessuraMinima; h <= opcoes.espessuraMaxima; ++h) {
    TDocumento secao = doc;
    // definirCampos reports success with an empty string.
    ASSERT_EQ(secao.definirCampos({{"Geometria.hc", std::to_string(h)}}), "");
    secao.confirmarGeometria(secao.projeto().Geometria, true);
    TRegistroMemoria registro;
    secao.calcular(registro);
    // An interrupted calculation counts as an infinite cost, so that thickness can never be best
    // and is expected as a failing attempt.
    const double custo = secao.calculoInterrompido() ? std::numeric_limits<double>::infinity()
                                                     : forcaBruta(secao, opcoes.telas).custo;
    custos.push_back(custo);
    // Strict less-than with rising h keeps the thinner of two equal costs.
    if (custo < bruto.custo) bruto = {h, custo};
  }
  ASSERT_LT(bruto.custo, std::numeric_limits<double>::infinity());

  const TSecaoEconomica r = buscarSecaoEconomica(doc, opcoes);
  EXPECT_EQ(r.erro, "");
  ASSERT_TRUE(r.encontrada);
  // For a constant section all three thicknesses must be the winning one.
  EXPECT_EQ(r.espessuras, (TEspessuras{bruto.espessura, bruto.espessura, bruto.espessura}));
  EXPECT_EQ(r.melhor.custo.custoPorMetro, bruto.custo);
  // One attempt per thickness, in rising order from the minimum, as checked below.
  ASSERT_EQ(r.tentativas.size(), custos.size());
  for (size_t i = 0; i < custos.size(); ++i) {
    SCOPED_TRACE(r.tentativas[i].espessuras.hc);
    EXPECT_EQ(r.tentativas[i].espessuras.hc, opcoes.espessuraMinima + static_cast<int>(i));
    // An attempt passes exactly when the exhaustive pass found a finite cost for its thickness.
    EXPECT_EQ(r.tentativas[i].passa, custos[i] < std::numeric_limits<double>::infinity());
    if (r.tentativas[i].passa) {
      EXPECT_EQ(r.tentativas[i].custoPorMetro, custos[i]);
    }
  }
}

// The cheapest section put into the project passes as an ordinary project:
// calculated, saved and opened again it keeps its meshes, bars and cost.
TEST(SecaoEconomica, ResultadoAplicadoPassaComoProjetoComum) {
  TPastaTemporaria pasta;
  TDocumento doc = calculado({});
  TOpcoesSecaoEconomica opcoes;
  // No grid is set here, so the search uses the default candidates over three thicknesses.
  opcoes.espessuraMinima = 14;
  opcoes.espessuraMaxima = 16;
  const TSecaoEconomica r = buscarSecaoEconomica(doc, opcoes);
  ASSERT_TRUE(r.encontrada);
  // The start project's own proposal is not the cheapest.
  EXPECT_LT(r.melhor.custo.custoPorMetro, custoPorMetro(doc).custoPorMetro);

  TRegistroMemoria registro;
  // Applying writes the chosen section and meshes into doc and recalculates, logging into
  // registro; an empty string means success.
  ASSERT_EQ(aplicarSecaoEconomica(doc, r, registro), "");
  EXPECT_FALSE(doc.calculoInterrompido());
  EXPECT_EQ(doc.projeto().Geometria.hc, r.espessuras.hc);
  // hb follows hc here since the section is constant.
  EXPECT_EQ(doc.projeto().Geometria.hb, r.espessuras.hc);
  // The summary of the recalculated project must equal the search's best, so applying reproduces
  // what was ranked.
  const TResumoCalculo aplicado = resumirCalculo(doc, registro.linhas);
  EXPECT_TRUE(aplicado.passa);
  EXPECT_EQ(aplicado, r.melhor);

  ASSERT_EQ(doc.salvar(pasta / "economica.gal"), "");
  TDocumento reaberto;
  // The reopened document gets the same default prices so its cost can be compared with the
  // search's.
  reaberto.definirPrecos(precosPadrao);
  TRegistroMemoria registro2;
  const TAbertura a = reaberto.abrir(pasta / "economica.gal", registro2);
  ASSERT_TRUE(a.aberto) << a.erro;
  // Opening the saved section raises no warnings.
  EXPECT_TRUE(a.avisos.empty());
  EXPECT_FALSE(reaberto.calculoInterrompido());
  const TResumoCalculo aberto = resumirCalculo(reaberto, registro2.linhas);
  EXPECT_TRUE(aberto.passa) << aberto.motivo;
  EXPECT_EQ(aberto.telaEscolhida, r.melhor.telaEscolhida);
  EXPECT_EQ(aberto.barraEscolhida, r.melhor.barraEscolhida);
  EXPECT_EQ(aberto.custo.custoPorMetro, r.melhor.custo.custoPorMetro);
  // The reopened project keeps aberturaMaxima within aberturaLimite.
  EXPECT_LE(aberto.aberturaMaxima, aberto.aberturaLimite);
}

// A variable section moves its three members apart when that is cheaper,
// never ending above the best uniform section.
TEST(SecaoEconomica, SecaoVariavelBuscaOsTresMembros) {
  // An example file whose section is not constant, so hc, hp and hb can differ.
  const TDocumento doc = exemploAberto("secao_variavel_vala.gal");
  ASSERT_FALSE(doc.projeto().Geometria.secaoConstante);
  TOpcoesSecaoEconomica opcoes;
  opcoes.espessuraMinima = 14;
  // Nine thicknesses per member, with two candidates in each grid slot except the second, which
  // has two as well but from its own list.
  opcoes.espessuraMaxima = 22;
  opcoes.telas = {{{0, 2}, {0, 6}, {0, 2}, {0, 2}, {0, 2}, {0, 2}}};
  const TSecaoEconomica r = buscarSecaoEconomica(doc, opcoes);
  ASSERT_TRUE(r.encontrada);
  double melhorUniforme = std::numeric_limits<double>::infinity();
  int naoUniformes = 0;
  // Splits the attempts into uniform ones (all three equal) and the rest, keeping the cheapest
  // passing uniform cost.
  for (const TTentativaSecao& t : r.tentativas) {
    const TEspessuras& e = t.espessuras;
    if (e.hc == e.hp && e.hp == e.hb) {
      if (t.passa) melhorUniforme = std::min(melhorUniforme, t.custoPorMetro);
    } else {
      ++naoUniformes;
    }
  }
  // The search must have tried at least one section with unequal members.
  EXPECT_GT(naoUniformes, 0);
  // If no uniform section passed, melhorUniforme stays infinite and this holds trivially.
  EXPECT_LE(r.melhor.custo.custoPorMetro, melhorUniforme);

  // Applied to a copy, so the example document stays as opened.
  TDocumento aplicado = doc;
  TRegistroMemoria registro;
  ASSERT_EQ(aplicarSecaoEconomica(aplicado, r, registro), "");
  EXPECT_EQ(aplicado.projeto().Geometria.hc, r.espessuras.hc);
  EXPECT_EQ(aplicado.projeto().Geometria.hp, r.espessuras.hp);
  EXPECT_EQ(aplicado.projeto().Geometria.hb, r.espessuras.hb);
  EXPECT_EQ(resumirCalculo(aplicado, registro.linhas), r.melhor);
}

// The same search on one thread or several: the same sections, costs and
// meshes, bit for bit.
TEST(SecaoEconomica, UmaThreadOuVariasDaoOMesmoResultado) {
  const TDocumento doc = calculado({{"Instalacao.hs", "1,00"}});
  TOpcoesSecaoEconomica opcoes;
  // Seven thicknesses, each with 3·3·2·3·2·2 = 216 arrangements.
  opcoes.espessuraMinima = 12;
  opcoes.espessuraMaxima = 18;
  opcoes.telas = {{{0, 1, 3}, {0, 5, 8}, {0, 1}, {0, 1, 3}, {0, 1}, {0, 1}}};
  opcoes.threads = 1;
  const TSecaoEconomica um = buscarSecaoEconomica(doc, opcoes);
  opcoes.threads = 3;
  // Same options except the thread count, so any difference comes from the parallel run.
  const TSecaoEconomica tres = buscarSecaoEconomica(doc, opcoes);
  ASSERT_TRUE(um.encontrada);
  EXPECT_EQ(tres.espessuras, um.espessuras);
  EXPECT_EQ(tres.melhor, um.melhor);
  ASSERT_EQ(tres.tentativas.size(), um.tentativas.size());
  // Attempts are compared by index, so they must also come back in the same order.
  for (size_t i = 0; i < um.tentativas.size(); ++i) {
    EXPECT_EQ(tres.tentativas[i].espessuras, um.tentativas[i].espessuras);
    EXPECT_EQ(tres.tentativas[i].custoPorMetro, um.tentativas[i].custoPorMetro);
    EXPECT_EQ(tres.tentativas[i].telas, um.tentativas[i].telas);
    EXPECT_EQ(tres.tentativas[i].motivo, um.tentativas[i].motivo);
  }
}

// Fills the thin sections cannot carry: every section tried says why, and
// there is nothing to apply.
TEST(SecaoEconomica, NenhumaSecaoPassaDizPorque) {
  TDocumento doc = calculado({{"Instalacao.hs", "6,00"}});
  TOpcoesSecaoEconomica opcoes;
  // Two thicknesses, hence exactly two attempts.
  opcoes.espessuraMinima = 12;
  opcoes.espessuraMaxima = 13;
  const TSecaoEconomica r = buscarSecaoEconomica(doc, opcoes);
  // Nothing passing is not an error: erro stays empty while encontrada is false.
  EXPECT_EQ(r.erro, "");
  EXPECT_FALSE(r.encontrada);
  ASSERT_EQ(r.tentativas.size(), 2u);
  for (const TTentativaSecao& t : r.tentativas) {
    EXPECT_FALSE(t.passa);
    EXPECT_NE(t.motivo, "");
  }
  TRegistroMemoria registro;
  // Kept to show the refused apply leaves the thickness untouched.
  const auto antes = doc.projeto().Geometria.hc.valor;
  // Applying a result with nothing found returns a message instead of an empty string.
  EXPECT_NE(aplicarSecaoEconomica(doc, r, registro), "");
  EXPECT_EQ(doc.projeto().Geometria.hc.valor, antes);
}

// The prices are checked by the cost dialog's rules (the batch command
// refuses "0,00" there); a document that was given none cannot rank costs.
TEST(SecaoEconomica, SemPrecosVerificadosABuscaNaoComeca) {
  // A plain document that never had definirPrecos called, calculated directly.
  TDocumento doc;
  doc.confirmarGeometria(doc.projeto().Geometria, true);
  TRegistroMemoria registro;
  doc.calcular(registro);
  const TSecaoEconomica r = buscarSecaoEconomica(doc);
  // The search refuses before trying any thickness, so no attempts are recorded.
  EXPECT_EQ(r.erro, "Os preços do custo não foram verificados.");
  EXPECT_TRUE(r.tentativas.empty());
}

TEST(SecaoEconomica, CancelarParaABusca) {
  const TDocumento doc = calculado({});
  std::atomic<bool> cancelar{false};
  TOpcoesSecaoEconomica opcoes;
  // The search polls this flag; the callback below raises it after the first finished attempt.
  opcoes.cancelar = &cancelar;
  int avisadas = 0;
  opcoes.aoConcluir = [&](const TTentativaSecao&) {
    ++avisadas;
    cancelar = true;
  };
  const TSecaoEconomica r = buscarSecaoEconomica(doc, opcoes);
  EXPECT_TRUE(r.cancelada);
  // At least the attempt that raised the flag was reported.
  EXPECT_GE(avisadas, 1);
  EXPECT_LT(r.tentativas.size(), 29u);
}

}  // namespace
}  // namespace galeria
