// Pagination: the header on every page, the title on the first only, bands
// moved whole to the next page, the cost band on a page of its own start.
#include "relatorio_teste.h"
#include "report/paginacao.h"

namespace galeria::teste {
namespace {

// Pages as lists of "band@top".
std::vector<std::vector<std::string>> descrever(const std::vector<TPaginaMontada>& paginas) {
  std::vector<std::vector<std::string>> d;
  for (const TPaginaMontada& p : paginas) {
    std::vector<std::string> l;
    for (const TFaixaColocada& f : p.faixas) {
      char b[32];
      std::snprintf(b, sizeof b, "%d@%g", f.faixa, f.topo);
      l.push_back(b);
    }
    d.push_back(l);
  }
  return d;
}

TFaixaPaginacao corpo(double altura, bool iniciaPagina = false) {
  return {altura, false, false, iniciaPagina};
}
const TFaixaPaginacao cabecalho{10.0, true, false, false};
const TFaixaPaginacao titulo{20.0, false, true, false};

struct TCasoPaginacao {
  const char* nome;
  std::vector<TFaixaPaginacao> faixas;
  std::vector<std::vector<std::string>> paginas;
};

void PrintTo(const TCasoPaginacao& c, std::ostream* os) { *os << c.nome; }

class Paginacao : public ::testing::TestWithParam<TCasoPaginacao> {};

TEST_P(Paginacao, FaixasInteirasNasPaginas) {
  const TCasoPaginacao& c = GetParam();
  const std::vector<TPaginaMontada> p = paginar(c.faixas, 100.0);
  EXPECT_EQ(descrever(p), c.paginas);
  for (size_t i = 0; i < p.size(); ++i) EXPECT_EQ(p[i].numero, static_cast<int>(i) + 1);
}

// Usable height 100 mm; the header is 10 mm and the title 20 mm.
const TCasoPaginacao casos[] = {
    {"FaixaQueNaoCabeVaiInteiraParaAProxima",
     {cabecalho, titulo, corpo(30), corpo(30), corpo(30)},
     {{"0@0", "1@10", "2@30", "3@60"}, {"0@0", "4@10"}}},
    {"FaixaQueEnchePaginaExataCabe",
     {cabecalho, titulo, corpo(30), corpo(40), corpo(5)},
     {{"0@0", "1@10", "2@30", "3@60"}, {"0@0", "4@10"}}},
    {"CustoSempreEmPaginaNova",
     {cabecalho, titulo, corpo(10), corpo(5, true)},
     {{"0@0", "1@10", "2@30"}, {"0@0", "3@10"}}},
    {"NovaPaginaNaoDeixaPaginaVazia",
     {cabecalho, corpo(20, true), corpo(5)},
     {{"0@0", "1@10", "2@30"}}},
    {"FaixaMaiorQueAPaginaFicaSozinha",
     {cabecalho, titulo, corpo(10), corpo(150), corpo(10)},
     {{"0@0", "1@10", "2@30"}, {"0@0", "3@10"}, {"0@0", "4@10"}}},
    {"TituloSoNaPrimeira",
     {cabecalho, titulo, corpo(70), corpo(70), corpo(70)},
     {{"0@0", "1@10", "2@30"}, {"0@0", "3@10"}, {"0@0", "4@10"}}},
    {"SemFaixasUmaPaginaComCabecalho", {cabecalho}, {{"0@0"}}},
};

INSTANTIATE_TEST_SUITE_P(Relatorio, Paginacao, ::testing::ValuesIn(casos),
                         [](const auto& info) { return std::string(info.param.nome); });

// The whole report of each example: every page starts with the header and
// no band crosses the page's foot; the title is on the first page only;
// every band is printed once, in order; the cost band opens the last page.
class PaginacaoDoRelatorio : public ::testing::TestWithParam<TCenario> {};

TEST_P(PaginacaoDoRelatorio, CabecalhoEmTodaPaginaECustoNoTopoDaUltima) {
  const TRelatorioPreparado r = relatorioDe(GetParam());
  const std::vector<TFaixa>& faixas = r.relatorio.faixas;
  const std::vector<TPaginaMontada> paginas = paginar(r.relatorio);
  ASSERT_GE(paginas.size(), 3u);
  const double util = r.relatorio.pagina.alturaUtil();
  std::vector<int> ordem;
  for (const TPaginaMontada& p : paginas) {
    SCOPED_TRACE(p.numero);
    ASSERT_FALSE(p.faixas.empty());
    EXPECT_EQ(faixas[static_cast<size_t>(p.faixas[0].faixa)].id, TFaixaRelatorio::cabecalho);
    EXPECT_EQ(p.faixas[0].topo, 0.0);
    EXPECT_GT(p.faixas.size(), 1u) << "a page with its header only";
    for (size_t i = 1; i < p.faixas.size(); ++i) {
      const TFaixaColocada& f = p.faixas[i];
      const TFaixa& b = faixas[static_cast<size_t>(f.faixa)];
      EXPECT_NEAR(f.topo,
                  p.faixas[i - 1].topo + faixas[static_cast<size_t>(p.faixas[i - 1].faixa)].altura,
                  1e-9);
      EXPECT_LE(f.topo + b.altura, util + 1e-9);
      EXPECT_EQ(b.id == TFaixaRelatorio::titulo, p.numero == 1 && i == 1);
      ordem.push_back(f.faixa);
    }
  }
  std::vector<int> todas;
  for (int i = 1; i < nFaixasRelatorio; ++i) todas.push_back(i);
  EXPECT_EQ(ordem, todas);
  const TPaginaMontada& ultima = paginas.back();
  ASSERT_EQ(ultima.faixas.size(), 2u);
  EXPECT_EQ(faixas[static_cast<size_t>(ultima.faixas[1].faixa)].id, TFaixaRelatorio::custo);

  // A band that does not fit moved whole: the band after the last one of a
  // page would have crossed that page's foot.
  for (size_t i = 0; i + 1 < paginas.size(); ++i) {
    const TFaixaColocada& ultimaFaixa = paginas[i].faixas.back();
    const TFaixaColocada& seguinte = paginas[i + 1].faixas[1];
    const double fim = ultimaFaixa.topo + faixas[static_cast<size_t>(ultimaFaixa.faixa)].altura;
    const TFaixa& b = faixas[static_cast<size_t>(seguinte.faixa)];
    EXPECT_TRUE(b.iniciaPagina || fim + b.altura > util) << "page " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Relatorio, PaginacaoDoRelatorio,
                         ::testing::Values(TCenario::tipico, TCenario::vala, TCenario::maior),
                         [](const auto& info) { return std::string(nomeCenario(info.param)); });

}  // namespace
}  // namespace galeria::teste
