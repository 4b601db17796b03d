// The report's tables: internal forces at the design sections with the two
// rows of each corner, the shear check, the flexural design and the crack
// widths, cell by cell against the document's own results.
#include "relatorio_teste.h"

namespace galeria::teste {
namespace {

using Linhas = std::vector<std::vector<std::string>>;

// If there is no table, the EXPECT does not stop the test, but at(0) then throws instead of
// reading past the end.
const TItemTabela& unicaTabela(const TFaixa& f) {
  const auto t = tabelasDaFaixa(f);
  EXPECT_EQ(t.size(), 1u);
  return *t.at(0);
}

// ---------------------------------------------------------------- forces

struct TCasoEsforcos {
  TCenario cenario;
  // Runs from 1 to 3. It picks the band and is also the column read from the force arrays.
  int arranjo;
};

// Lets gtest print a case as the scenario name followed by the arrangement number.
void PrintTo(const TCasoEsforcos& c, std::ostream* os) {
  *os << nomeCenario(c.cenario) << c.arranjo;
}

class EsforcosNasSecoes : public ::testing::TestWithParam<TCasoEsforcos> {};

TEST_P(EsforcosNasSecoes, UmaLinhaPorSecaoEDuasNasQuinas) {
  const auto [cenario, arranjo] = GetParam();
  const TSessao& s = documento(cenario).sessao();
  const TModeloEF& m = s.analise.modelo;
  const TFaixaRelatorio ids[] = {TFaixaRelatorio::esforcos1, TFaixaRelatorio::esforcos2,
                                 TFaixaRelatorio::esforcos3};
  const TRelatorioPreparado r = relatorioDe(cenario);
  const TFaixa& faixa = r.relatorio.faixa(ids[arranjo - 1]);

  const char* titulos[] = {"Esforços para a situação de máxima vertical e mínima horizontal",
                           "Esforços para a situação de mínima vertical e máxima horizontal",
                           "Esforços para a situação de máxima vertical e máxima horizontal"};
  // Only the first arrangement's band adds the heading about the check points and the section
  // figure.
  std::vector<std::string> textos{titulos[arranjo - 1]};
  if (arranjo == 1)
    textos.insert(textos.begin(), "Pontos de verificação dos esforços solicitantes");
  EXPECT_EQ(textosDaFaixa(faixa), textos);
  EXPECT_EQ(figurasDaFaixa(faixa),
            arranjo == 1 ? std::vector<std::string>{"cortesecao.bmp"} : std::vector<std::string>{});

  // The force arrays are indexed [element][arrangement], with arrangements starting at 1.
  const auto c = static_cast<size_t>(arranjo);
  // Prints the element's normal force, shear and moment for arrangement c, each with four
  // decimals.
  auto linha = [&](const std::string& secao, const Mreal& n, const Mreal& v, const Mreal& mm,
                   int elemento) {
    const auto e = static_cast<size_t>(elemento);
    return std::vector<std::string>{secao, formatar4(n[e][c]), formatar4(v[e][c]),
                                    formatar4(mm[e][c])};
  };
  Linhas esperado{{"Seção", "Força Normal (kN)", "Força Cortante (kN)", "Momento Fletor (kN.cm)"}};
  for (int secao = 1; secao <= 9; ++secao) {
    const int no = s.analise.secoes.noSecao[static_cast<size_t>(secao)];
    const std::string nome = std::to_string(secao);
    if (secao == 3 || secao == 7) {
      esperado.push_back(linha(nome, m.normalFim, m.cortanteFim, m.momentoFim, no - 1));
      esperado.push_back(linha("", m.normalIni, m.cortanteIni, m.momentoIni, no));
    } else {
      esperado.push_back(linha(nome, m.normalIni, m.cortanteIni, m.momentoIni, no));
    }
  }
  const TItemTabela& t = unicaTabela(faixa);
  EXPECT_EQ(celulasDaTabela(t), esperado);

  // The corner's number spans its two rows; the node is in equilibrium, so
  // the moment is the same on both sides of it.
  for (size_t linhaQuina : {2u, 7u}) {
    // t.linhas has no heading row, so indices 2 and 7 are the first rows of corners 3 and 7. Their
    // section cell spans two rows, and the covered cell holds 0.
    EXPECT_EQ(t.linhas[linhaQuina][0].linhas, 2);
    EXPECT_EQ(t.linhas[linhaQuina + 1][0].linhas, 0);
    EXPECT_EQ(t.linhas[linhaQuina][3].texto.simples(), t.linhas[linhaQuina + 1][3].texto.simples());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Relatorio, EsforcosNasSecoes,
    ::testing::Values(TCasoEsforcos{TCenario::tipico, 1}, TCasoEsforcos{TCenario::tipico, 2},
                      TCasoEsforcos{TCenario::tipico, 3}, TCasoEsforcos{TCenario::vala, 1},
                      TCasoEsforcos{TCenario::vala, 2}, TCasoEsforcos{TCenario::vala, 3}),
    [](const auto& info) {
      // Builds test names such as the scenario name plus "1".
      return std::string(nomeCenario(info.param.cenario)) + std::to_string(info.param.arranjo);
    });

// ---------------------------------------------------------------- cracks

class FissurasNasPosicoes : public ::testing::TestWithParam<TCasoEsforcos> {};

TEST_P(FissurasNasPosicoes, OsValoresDaVerificacaoPorPosicao) {
  const auto [cenario, arranjo] = GetParam();
  const TFissuracao& f = documento(cenario).sessao().fissuracao;
  const TFaixaRelatorio ids[] = {TFaixaRelatorio::fissuras1, TFaixaRelatorio::fissuras2,
                                 TFaixaRelatorio::fissuras3};
  const TRelatorioPreparado r = relatorioDe(cenario);
  const TFaixa& faixa = r.relatorio.faixa(ids[arranjo - 1]);
  // The expected titles, indexed by arrangement − 1.
  const char* titulos[] = {"Fissuras para a situação de máxima vertical e mínima horizontal",
                           "Esforços para a situação de mínima vertical e máxima horizontal",
                           "Esforços para a situação de máxima vertical e máxima horizontal"};
  EXPECT_EQ(textosDaFaixa(faixa), std::vector<std::string>{titulos[arranjo - 1]});

  // Arrangement 1 reads column 5 of the crack arrays.
  const auto c = static_cast<size_t>(4 + arranjo);  // ELS cracking cases 5, 6, 7
  Linhas esperado{{"Região", "Nsd (kN)", "Msd (kN.cm)", "φi (cm)", "σsi (kN)", "ρri", "w (mm)"}};
  // Positions 1 to 18: forces are printed with two decimals, everything else with four.
  for (size_t p = 1; p <= 18; ++p)
    esperado.push_back({std::to_string(p), formatar2(f.normalFissura[c][p]),
                        formatar2(f.momentoFissura[c][p]), formatar4(f.diametroFissura[c][p]),
                        formatar4(f.tensaoAcoFissura[c][p]), formatar4(f.taxaEnvolvimento[c][p]),
                        formatar4(f.aberturaFissura[c][p])});
  const TItemTabela& t = unicaTabela(faixa);
  EXPECT_EQ(celulasDaTabela(t), esperado);
  // The Greek letters are texts of their own in the symbol font.
  EXPECT_EQ(t.cabecalho[3].texto.trechos.front().estilo, TEstiloTrecho::simbolo);
  EXPECT_EQ(t.cabecalho[3].texto.trechos.front().texto, "φ");
}

INSTANTIATE_TEST_SUITE_P(
    Relatorio, FissurasNasPosicoes,
    ::testing::Values(TCasoEsforcos{TCenario::tipico, 1}, TCasoEsforcos{TCenario::tipico, 2},
                      TCasoEsforcos{TCenario::tipico, 3}, TCasoEsforcos{TCenario::vala, 1},
                      TCasoEsforcos{TCenario::vala, 2}, TCasoEsforcos{TCenario::vala, 3}),
    [](const auto& info) {
      return std::string(nomeCenario(info.param.cenario)) + std::to_string(info.param.arranjo);
    });

// The two widths of the crack band are the largest of the three cases at
// the upper corner (positions 13, 14) and at the crown (17, 18).
TEST(FissurasNasPosicoes, AberturasCalculadasSaoAsMaioresDaQuinaEDoMeioSuperior) {
  for (TCenario cenario : {TCenario::tipico, TCenario::vala}) {
    SCOPED_TRACE(nomeCenario(cenario));
    // Copies the report so that faixa(id) can be read after the temporary is gone.
    const TRelatorio r = relatorioDe(cenario).relatorio;
    double quina = 0.0, meio = 0.0;
    for (TFaixaRelatorio id :
         {TFaixaRelatorio::fissuras1, TFaixaRelatorio::fissuras2, TFaixaRelatorio::fissuras3}) {
      // Because row 0 is the heading, c[p] is position p itself, and column 6 is the width w.
      const Linhas c = celulasDaTabela(*tabelasDaFaixa(r.faixa(id)).at(0));
      // lerNumero returns an optional. value() throws if a cell does not parse as a number.
      for (size_t p : {13u, 14u}) quina = std::max(quina, lerNumero(c[p][6]).value());
      for (size_t p : {17u, 18u}) meio = std::max(meio, lerNumero(c[p][6]).value());
    }
    const auto t = textosDaFaixa(r.faixa(TFaixaRelatorio::fissura));
    EXPECT_EQ(t[3],
              "Abertura das fissuras na quina superior (calculada) = " + geral(quina) + " mm");
    EXPECT_EQ(t[4], "Abertura das fissuras no meio superior (calculada) = " + geral(meio) + " mm");
  }
  // By hand from the typical run's table: 0,0085 mm at position 13 in the first case.
  EXPECT_EQ(
      textosDaFaixa(relatorioDe(TCenario::tipico).relatorio.faixa(TFaixaRelatorio::fissura))[3],
      "Abertura das fissuras na quina superior (calculada) = 0,0085 mm");
}

// ---------------------------------------------------------------- shear

TEST(CortanteNoRelatorio, TabelasDaMisulaEDaParede) {
  for (TCenario cenario : {TCenario::tipico, TCenario::vala}) {
    SCOPED_TRACE(nomeCenario(cenario));
    const TDocumento& doc = documento(cenario);
    const TResultadoCortante& r = doc.sessao().cortante;
    // fck comes from the project's criteria and is printed unchanged with two decimals.
    const double fck = doc.projeto().Criterio.fck;
    const TRelatorioPreparado rel = relatorioDe(cenario);
    const TFaixa& faixa = rel.relatorio.faixa(TFaixaRelatorio::cortante);
    EXPECT_EQ(textosDaFaixa(faixa),
              (std::vector<std::string>{
                  "Verificação da força cortante (cisalhamento) conforme NBR 6118/2003",
                  "para a situação de não utilização de armadura transversal"}));
    const auto tabelas = tabelasDaFaixa(faixa);
    ASSERT_EQ(tabelas.size(), 2u);

    // The tensile strengths are stored ten times smaller than the printed MPa: for example,
    // 0,28965 becomes 2,8965. The depth prints as an integer.
    auto primeira = [fck](const char* secao, const TVerificacaoCortante& v) {
      return std::vector<std::string>{secao,
                                      formatar2(fck),
                                      formatar4(10 * v.fctm),
                                      formatar4(10 * v.fctkinf),
                                      formatar4(10 * v.fctd),
                                      formatar4(10 * v.taurd),
                                      inteiro(v.de)};
    };
    // Section 8 reads the haunch check and section 7 the wall check, in that order.
    EXPECT_EQ(celulasDaTabela(*tabelas[0]),
              (Linhas{{"Seção", "fck (MPa)", "fctm (MPa)", "fctk,inf (kN)", "fctd (kN)", "σrd (kN)",
                       "d (cm)"},
                      primeira("8", r.cortanteMisula),
                      primeira("7", r.cortanteParede)}));

    // When a section is not calculated, the Twd and Asw cells show dashes, and the resistance
    // column shows Vrd1 instead of Vc.
    auto segunda = [](const char* secao, const TVerificacaoCortante& v) {
      return std::vector<std::string>{secao,
                                      formatar4(v.As1),
                                      formatar4(v.Ro1),
                                      v.calculado ? formatar2(v.Twd) : "--------",
                                      formatar2(v.Vsd),
                                      formatar2(v.calculado ? v.Vc : v.Vrd1),
                                      v.calculado ? formatar2(v.Asw) : "--------"};
    };
    EXPECT_EQ(
        celulasDaTabela(*tabelas[1]),
        (Linhas{{"Seção", "As1 (cm²)", "ρ1", "σwd (kN)", "Vsd (MPa)", "Vrd  (MPa)", "Ac (cm²)"},
                segunda("8", r.cortanteMisula),
                segunda("7", r.cortanteParede)}));
    // "Vrd" with a small "1" laid over its blanks.
    EXPECT_EQ(tabelas[1]->cabecalho[5].texto.sobrepostos(), std::vector<std::string>{"1"});
  }
  // By hand: fck 30 MPa gives fctm = 0,3·30^(2/3) = 2,8965 MPa.
  const Linhas t = celulasDaTabela(
      *tabelasDaFaixa(relatorioDe(TCenario::tipico).relatorio.faixa(TFaixaRelatorio::cortante))[0]);
  // 30^(2/3) ≈ 9,655, and 0,3 × 9,655 ≈ 2,8965.
  EXPECT_EQ(t[1][1], "30,00");
  EXPECT_EQ(t[1][2], "2,8965");
}

// ---------------------------------------------------------------- flexure

TEST(FlexaoNoRelatorio, UmaLinhaPorLocalDeArmadura) {
  for (TCenario cenario : {TCenario::tipico, TCenario::vala}) {
    SCOPED_TRACE(nomeCenario(cenario));
    const TDimensionamento& d = documento(cenario).sessao().dimensionamento;
    const TRelatorioPreparado r = relatorioDe(cenario);
    const TItemTabela& t = unicaTabela(r.relatorio.faixa(TFaixaRelatorio::flexao));
    Linhas esperado{{"Região", "Nsd (kN)", "Msd (kN.cm)", "AsTel(cm²)", "AsBarCal (cm²)",
                     "AsBarEfe (cm²)", "Bitola (mm)", "Qtd"}};
    for (size_t k = 1; k <= 10; ++k) {
      // barraEscolhida[k] indexes location k's list of alternatives. A negative index, an index
      // past the end, or a no-bars alternative prints dashes with an effective area of 0,00.
      const int i = d.barraEscolhida[k];
      const TListaBarras& lista = d.alternativasBarras[k];
      const bool semBarras = i < 0 || i >= static_cast<int>(lista.size()) ||
                             lista[static_cast<size_t>(i)].forma == TFormaAlternativa::semBarras;
      std::string bitola = "------", qtd = "----", efetiva = formatar2(0.0);
      if (!semBarras) {
        const TAlternativaBarras& a = lista[static_cast<size_t>(i)];
        char b[32];
        // Formats to one decimal and swaps the point for a comma, so 8.0 becomes "8,0".
        std::snprintf(b, sizeof b, "%.1f", a.diametro);
        bitola = b;
        bitola[bitola.find('.')] = ',';
        qtd = inteiro(a.quantidade);
        // The effective area is the bar count times the area of one bar.
        efetiva = formatar2(a.quantidade * a.areaBarra);
      }
      // A design force or moment that is exactly zero prints ten dashes. The normal force prints
      // with its sign reversed.
      esperado.push_back(
          {"As" + std::to_string(k), d.nProjeto[k] == 0 ? "----------" : formatar2(-d.nProjeto[k]),
           d.mProjeto[k] == 0 ? "----------" : formatar2(d.mProjeto[k]), formatar2(d.areaTela[k]),
           formatar2(d.asBarrasCalculada[k]), efetiva, bitola, qtd});
    }
    EXPECT_EQ(celulasDaTabela(t), esperado);
    // "As" with the location number as a small subscript.
    EXPECT_EQ(t.linhas[9][0].texto.trechos.at(1).estilo, TEstiloTrecho::subscrito);
  }
  // By hand from the typical run: the crown's inner face takes 16 bars of
  // 8,0 mm; the bottom slab's outer face needs none.
  const Linhas t = celulasDaTabela(
      *tabelasDaFaixa(relatorioDe(TCenario::tipico).relatorio.faixa(TFaixaRelatorio::flexao))[0]);
  // Row 0 is the heading, so row 10 is location As10 and row 1 is As1.
  EXPECT_EQ(t[10][6], "8,0");
  EXPECT_EQ(t[10][7], "16");
  EXPECT_EQ(t[1][6], "------");
  EXPECT_EQ(t[1][7], "----");
}

}  // namespace
}  // namespace galeria::teste
