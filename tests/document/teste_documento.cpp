// The document object: the only way in for the front ends. A calculation
// never runs on a mesh of another geometry, values out of range never reach
// a green banner, and what is saved is what was calculated.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "comum/verificacao_finita.h"
#include "design/exemplos.h"
#include "document/documento.h"
#include "project/arquivo_projeto.h"
#include "project/campos.h"
#include "project/disco.h"
#include "project/numeros.h"
#include "project/pasta_temporaria.h"

namespace galeria {
namespace {

namespace fs = std::filesystem;
using teste::lerBytes;
using teste::TPastaTemporaria;
using TDefinicoes = std::vector<std::pair<std::string, std::string>>;

int contar(const TRegistroMemoria& r, const std::string& linha) {
  return static_cast<int>(std::count(r.linhas.begin(), r.linhas.end(), linha));
}

double maiorX(const TModeloEF& m) {
  double x = 0.0;
  for (int i = 1; i <= m.nNos; ++i) x = std::max(x, m.xNo[static_cast<size_t>(i)]);
  return x;
}

// A document whose geometry was confirmed (as the dialog does) and calculated.
TDocumento calculado(const TDefinicoes& definicoes = {}) {
  TDocumento doc;
  EXPECT_EQ(doc.definirCampos(definicoes), "");
  doc.confirmarGeometria(doc.projeto().Geometria, true);
  TRegistroMemoria registro;
  doc.calcular(registro);
  return doc;
}

// ------------------------------------------------------------------ the mesh

// A field set after the geometry was confirmed must not leave the old mesh in
// place: the calculation rebuilds it first.
TEST(DocumentoMalha, CalculoDepoisDeMudarAGeometriaUsaAMalhaNova) {
  TDocumento doc;
  doc.confirmarGeometria(doc.projeto().Geometria, true);
  const double larguraAntiga = maiorX(doc.sessao().analise.modelo);
  ASSERT_EQ(doc.definirCampos({{"Geometria.bl", "4,00"}}), "");
  TRegistroMemoria registro;
  doc.calcular(registro);
  ASSERT_TRUE(doc.resultadosValidos());

  const TDocumento referencia = calculado({{"Geometria.bl", "4,00"}});
  const TModeloEF& m = doc.sessao().analise.modelo;
  const TModeloEF& r = referencia.sessao().analise.modelo;
  EXPECT_GT(maiorX(m), larguraAntiga + 50.0);
  EXPECT_EQ(m.nNos, r.nNos);
  EXPECT_EQ(m.xNo, r.xNo);
  EXPECT_EQ(m.momentoIni, r.momentoIni);
  EXPECT_EQ(doc.sessao().dimensionamento.mProjeto, referencia.sessao().dimensionamento.mProjeto);
}

TEST(DocumentoMalha, ComprimentoDoElementoDoCriterioRefazAMalha) {
  TDocumento doc;
  doc.confirmarGeometria(doc.projeto().Geometria, true);
  const int nosAntes = doc.sessao().analise.modelo.nNos;
  TCriterio c = doc.projeto().Criterio;
  c.compElemento = 10;
  const TConfirmacao r = doc.confirmarCriterio(c, true);
  EXPECT_TRUE(r.malhaRefeita);
  EXPECT_TRUE(r.resultadosRetirados);
  EXPECT_GT(doc.sessao().analise.modelo.nNos, nosAntes);

  // The same element length again: nothing to rebuild.
  EXPECT_FALSE(doc.confirmarCriterio(c, false).malhaRefeita);
}

TEST(DocumentoMalha, ConfirmacaoSemMudancaMantemResultados) {
  TDocumento doc = calculado();
  ASSERT_TRUE(doc.resultadosValidos());
  const TConfirmacao r = doc.confirmarGeometria(doc.projeto().Geometria, false);
  EXPECT_FALSE(r.resultadosRetirados);
  EXPECT_FALSE(r.malhaRefeita);
  EXPECT_TRUE(doc.resultadosValidos());

  // Only the purpose changed: results withdrawn, the mesh kept.
  TGeometria g = doc.projeto().Geometria;
  g.finalidade = 2;
  const TConfirmacao finalidade = doc.confirmarGeometria(g, true);
  EXPECT_TRUE(finalidade.resultadosRetirados);
  EXPECT_FALSE(finalidade.malhaRefeita);
  EXPECT_FALSE(doc.resultadosValidos());
}

TEST(DocumentoMalha, GeometriaConfirmadaDesligaArqueamentoComAterroBaixo) {
  TDocumento doc;
  ASSERT_EQ(doc.definirCampos({{"Tipo.arqueamento", "1"}, {"Tipo.bv", "5,00"}}), "");
  ASSERT_TRUE(doc.projeto().Tipo.arqueamento);
  doc.confirmarGeometria(doc.projeto().Geometria, true);  // 0,30 m of fill
  EXPECT_FALSE(doc.projeto().Tipo.arqueamento);
}

// ------------------------------------------------------------------ limits

TEST(DocumentoLimites, DefinirRecusaValorForaDaFaixaEMantemODocumento) {
  struct Caso {
    const char* campo;
    const char* valor;
  };
  const Caso casos[] = {
      {"Instalacao.hs", "1e308"},
      {"Instalacao.hpav", "-1e308"},
      {"Criterio.elsPesoProprio", "2147483647"},
      {"Criterio.pesoAco", "-1e300"},
      {"Criterio.compElemento", "4"},
      {"Geometria.hc", "11,99"},
      {"Geometria.bl", "4,51"},
      {"Criterio.fck", "50,01"},
      {"Armadura.w", "0"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.campo) + "=" + c.valor);
    TDocumento doc;
    const auto antes = linhasProjeto(doc.projeto());
    const std::string erro = doc.definirCampos({{"Geometria.bl", "2,00"}, {c.campo, c.valor}});
    EXPECT_NE(erro.find("fora dos limites do campo " + std::string(c.campo)), std::string::npos)
        << erro;
    EXPECT_EQ(linhasProjeto(doc.projeto()), antes);
  }
  // The limits themselves are accepted.
  TDocumento doc;
  EXPECT_EQ(doc.definirCampos({{"Geometria.bl", "4,50"},
                               {"Geometria.hc", "12"},
                               {"Criterio.fck", "50"},
                               {"Criterio.compElemento", "30"}}),
            "");
}

// A file may hold what --definir refuses: it opens, and its calculation stops
// at once under the red banner, naming the field.
TEST(DocumentoLimites, ArquivoComValorForaDaFaixaAbreMasNaoCalcula) {
  struct Caso {
    int linha;  // 1-based line of galeria1.gal
    const char* texto;
    const char* mensagem;
  };
  const Caso casos[] = {
      {41, "1e308", "Valor fora dos limites: Instalacao.hs = 1e308"},
      {42, "-1e308", "Valor fora dos limites: Instalacao.hpav = -1e308"},
      {76, "2147483647", "Valor fora dos limites: Criterio.elsPesoProprio = 2147483647"},
      {30, "-5,00", "Valor fora dos limites: Geometria.mhc = -5,00"},
  };
  TPastaTemporaria pasta;
  ASSERT_TRUE(instalarPadrao(pasta.caminho()).empty());
  ASSERT_TRUE(gravarExemplos(pasta.caminho(), catalogoSolosPadrao()).empty());
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensagem);
    TLeituraLinhas l = lerLinhasArquivo(pasta / "Arquivos" / "galeria1.gal", false);
    ASSERT_TRUE(l.ok);
    l.linhas[static_cast<size_t>(c.linha - 1)] = c.texto;
    ASSERT_EQ(gravarLinhasArquivo(pasta / "fora.gal", l.linhas, false), "");
    TDocumento doc;
    TRegistroMemoria registro;
    const TAbertura a = doc.abrir(pasta / "fora.gal", registro);
    ASSERT_TRUE(a.aberto) << a.erro;
    EXPECT_TRUE(doc.calculoInterrompido());
    EXPECT_FALSE(doc.resultadosValidos());
    EXPECT_EQ(doc.sessao().banner, bannerInterrompido);
    EXPECT_EQ(contar(registro, c.mensagem), 1);
    EXPECT_EQ(contar(registro, bannerSucesso), 0);
  }
}

// ------------------------------------------------------------------ saving

TEST(DocumentoArquivo, OQueSeCalculaEOQueSeGrava) {
  TPastaTemporaria pasta;
  TDocumento doc = calculado({{"Geometria.hl", "2,205"}});
  EXPECT_DOUBLE_EQ(doc.projeto().Geometria.hl, 2.21);
  EXPECT_EQ(doc.projeto().Geometria.hl.texto, "2,21");
  ASSERT_EQ(doc.salvar(pasta / "a.gal"), "");

  TDocumento reaberto;
  TRegistroMemoria registro;
  ASSERT_TRUE(reaberto.abrir(pasta / "a.gal", registro).aberto);
  EXPECT_EQ(reaberto.sessao().dimensionamento.mProjeto, doc.sessao().dimensionamento.mProjeto);
  EXPECT_EQ(reaberto.sessao().analise.modelo.momentoIni, doc.sessao().analise.modelo.momentoIni);
}

TEST(DocumentoArquivo, ArqueamentoEmValaExigeALarguraDaVala) {
  TDocumento doc;
  EXPECT_EQ(doc.definirCampos({{"Tipo.arqueamento", "1"}}),
            "Entre com um valor para a largura da vala");
  EXPECT_FALSE(doc.projeto().Tipo.arqueamento);
  EXPECT_EQ(
      doc.definirCampos(
          {{"Tipo.arqueamento", "1"}, {"Tipo.tipoInstalacao", "2"}, {"Tipo.classeRecalque", "2"}}),
      "");
  EXPECT_DOUBLE_EQ(doc.projeto().Tipo.rr, 0.5);
}

TEST(DocumentoArquivo, AlteradoDesdeAUltimaGravacao) {
  TPastaTemporaria pasta;
  TDocumento doc;
  EXPECT_FALSE(doc.alterado());
  doc.confirmarGeometria(doc.projeto().Geometria, true);
  EXPECT_FALSE(doc.alterado());  // the file would be the same
  ASSERT_EQ(doc.definirCampos({{"Obra.cidade", "Curitiba"}}), "");
  EXPECT_TRUE(doc.alterado());
  ASSERT_EQ(doc.salvar(pasta / "b.gal"), "");
  EXPECT_FALSE(doc.alterado());
  doc.novo();
  EXPECT_FALSE(doc.alterado());
  EXPECT_FALSE(doc.geometriaConfirmada());
  TRegistroMemoria registro;
  ASSERT_TRUE(doc.abrir(pasta / "b.gal", registro).aberto);
  EXPECT_FALSE(doc.alterado());
  EXPECT_EQ(doc.projeto().Obra.cidade, "Curitiba");
}

TEST(DocumentoArquivo, ArquivoRecusadoDeixaODocumentoComoEstava) {
  TPastaTemporaria pasta;
  TDocumento doc = calculado();
  teste::gravarBytes(pasta / "ruim.gal", "OBRA\r\n");
  const auto antes = linhasProjeto(doc.projeto());
  TRegistroMemoria registro;
  const TAbertura a = doc.abrir(pasta / "ruim.gal", registro);
  EXPECT_FALSE(a.aberto);
  EXPECT_NE(a.erro.find("ruim.gal"), std::string::npos) << a.erro;
  EXPECT_EQ(linhasProjeto(doc.projeto()), antes);
  EXPECT_TRUE(doc.resultadosValidos());
}

// Records built through --definir with random values, valid and invalid:
// each is refused with a message or calculated; then save, open and save
// again give the same bytes and the reopened project the same results, and
// no green banner carries a value out of range or a non-finite number.
TEST(DocumentoArquivo, RegistrosAleatoriosIdaEVoltaIdenticos) {
  std::mt19937 gerador(20261212);
  const std::vector<std::string> nomes = nomesDosCampos();
  std::uniform_int_distribution<size_t> qualCampo(0, nomes.size() - 1);
  std::uniform_int_distribution<int> quantos(1, 6);
  std::uniform_int_distribution<int> tipoValor(0, 6);
  auto valorAleatorio = [&]() -> std::string {
    switch (tipoValor(gerador)) {
      case 0:
        return std::to_string(std::uniform_int_distribution<int>(-2, 50)(gerador));
      case 1:
        return formatar2(std::uniform_real_distribution<double>(0.0, 5.0)(gerador));
      case 2:
        return formatar4(std::uniform_real_distribution<double>(0.0, 60.0)(gerador));
      case 3:
        return "1e308";
      case 4:
        return "abc";
      case 5:
        return formatar2(std::uniform_real_distribution<double>(0.0, 15.0)(gerador));
      default:
        return std::to_string(std::uniform_int_distribution<int>(0, 4)(gerador));
    }
  };
  TPastaTemporaria pasta;
  int recusados = 0, verdes = 0, vermelhos = 0;
  for (int rodada = 0; rodada < 300; ++rodada) {
    TDefinicoes definicoes;
    for (int i = quantos(gerador); i > 0; --i)
      definicoes.emplace_back(nomes[qualCampo(gerador)], valorAleatorio());
    std::string descricao;
    for (const auto& [c, v] : definicoes) descricao += c + "=" + v + " ";
    SCOPED_TRACE(descricao);

    TDocumento doc;
    if (!doc.definirCampos(definicoes).empty()) {
      ++recusados;
      continue;
    }
    doc.confirmarGeometria(doc.projeto().Geometria, true);
    TRegistroMemoria registro;
    doc.calcular(registro);
    if (doc.calculoInterrompido()) {
      ++vermelhos;
    } else {
      ++verdes;
      EXPECT_EQ(verificarLimites(doc.projeto()), "");
      EXPECT_TRUE(teste::sessaoFinita(doc.sessao()));
    }

    // Opened again in the same program: the fields the file does not hold
    // (bar spacing limits, steel unit weight) are the program's own.
    ASSERT_EQ(doc.salvar(pasta / "1.gal"), "");
    const TSessao antes = doc.sessao();
    TRegistroMemoria registro2;
    const TAbertura a = doc.abrir(pasta / "1.gal", registro2);
    ASSERT_TRUE(a.aberto) << a.erro;
    ASSERT_EQ(doc.salvar(pasta / "2.gal"), "");
    EXPECT_EQ(lerBytes(pasta / "1.gal"), lerBytes(pasta / "2.gal"));
    EXPECT_EQ(doc.calculoInterrompido(), antes.projeto.estado.calculoInterrompido);
    EXPECT_EQ(doc.sessao().analise.modelo.momentoIni, antes.analise.modelo.momentoIni);
    EXPECT_EQ(doc.sessao().dimensionamento.mProjeto, antes.dimensionamento.mProjeto);
  }
  // Every outcome must occur, or the test proves little.
  EXPECT_GT(recusados, 10);
  EXPECT_GT(verdes, 10);
  EXPECT_GT(vermelhos, 5);
}

}  // namespace
}  // namespace galeria
