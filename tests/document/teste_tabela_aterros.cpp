// The design table over fill heights: each row is the project calculated at
// that fill height, the same whether the rows run on one thread or many; a
// fill the program refuses shows its reason.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "comum/documentos_teste.h"
#include "design/exemplos.h"
#include "document/resumo_calculo.h"
#include "document/tabela_aterros.h"
#include "document/tabela_aterros_csv.h"
#include "project/configuracao.h"
#include "project/disco.h"
#include "project/numeros.h"
#include "project/pasta_temporaria.h"

namespace galeria {
namespace {

using teste::exemploAberto;

using teste::TPastaTemporaria;

TDocumento tipicoCalculado() { return teste::documentoCalculado(); }

// A plain "Calcular" of the document as it stands, summed up as a row is.
TResumoCalculo calculoSimples(const TDocumento& doc) {
  TDocumento copia = doc;
  TRegistroMemoria registro;
  copia.calcular(registro);
  return resumirCalculo(copia, registro.linhas);
}

// ------------------------------------------------------------------ the range

TEST(FaixaAterros, LeCentimetrosInteirosSemDeriva) {
  TFaixaAterros f;
  ASSERT_EQ(lerFaixaAterros(textoFaixaAterrosPadrao, f), "");
  const std::vector<int> alturas = alturasDaFaixa(f);
  ASSERT_EQ(alturas.size(), 98u);
  EXPECT_EQ(alturas.front(), 30);
  EXPECT_EQ(alturas[7], 100);
  EXPECT_EQ(alturas.back(), 1000);  // 0,30 + 97 × 0,10 in floating point would miss 10,00

  ASSERT_EQ(lerFaixaAterros("1.5:1,5:0,05", f), "");
  EXPECT_EQ(alturasDaFaixa(f), std::vector<int>{150});
  ASSERT_EQ(lerFaixaAterros("0:1:0,3", f), "");
  EXPECT_EQ(alturasDaFaixa(f), (std::vector<int>{0, 30, 60, 90}));
}

TEST(FaixaAterros, RecusaFaixasInvalidasSemMudarAFaixa) {
  for (const char* texto :
       {"", "0,30", "0,30:10,00", "0,30:10,00:0,10:1", "a:1:0,1", "0,30:1:0", "2:1:0,1",
        "-0,1:1:0,1", "0,305:1:0,1", "0,3:1:0,001", "0:1000:0,01", "0,30::0,10", "1e308:1e308:1"}) {
    SCOPED_TRACE(texto);
    TFaixaAterros f{11, 22, 33};
    EXPECT_NE(lerFaixaAterros(texto, f), "");
    EXPECT_EQ(f.primeiroCm, 11);
    EXPECT_EQ(f.ultimoCm, 22);
    EXPECT_EQ(f.passoCm, 33);
  }
}

// ------------------------------------------------------------------ the rows

// The row at the project's own fill is the project's own calculation: on
// the typical run and on the trench example with arching, whose fill puts
// the arching factor to work.
TEST(TabelaAterros, LinhaDoAterroDoProjetoIgualAoCalculoSimples) {
  for (const char* nome : {"galeria1.gal", "secao_variavel_vala.gal"}) {
    SCOPED_TRACE(nome);
    const TDocumento doc = exemploAberto(nome);
    ASSERT_FALSE(doc.calculoInterrompido());
    const int hsCm = static_cast<int>(metrosParaCm(doc.projeto().Instalacao.hs));
    const TLinhaAterro linha = calcularLinhaAterro(doc, hsCm);
    EXPECT_TRUE(linha.resumo.passa) << linha.resumo.motivo;
    EXPECT_EQ(linha.resumo, calculoSimples(doc));
    ASSERT_TRUE(linha.resumo.custo.valido);
    EXPECT_GT(linha.resumo.custo.custoPorMetro, 0.0);
  }
  const TDocumento vala = exemploAberto("secao_variavel_vala.gal");
  EXPECT_LT(*calcularLinhaAterro(vala, 350).resumo.fatorArqueamento, 1.0);
}

// Below the width of the culvert the soil cannot arch: the row is the
// calculation the installation dialog would leave, arching switched off.
TEST(TabelaAterros, AbaixoDaLarguraSemArqueamento) {
  const TDocumento vala = exemploAberto("secao_variavel_vala.gal");
  ASSERT_TRUE(vala.projeto().Tipo.arqueamento);
  const TLinhaAterro linha = calcularLinhaAterro(vala, 200);
  ASSERT_TRUE(linha.resumo.fatorArqueamento.has_value()) << linha.resumo.motivo;
  EXPECT_EQ(*linha.resumo.fatorArqueamento, 1.0);

  TDocumento semArqueamento = vala;
  ASSERT_EQ(semArqueamento.definirCampos({{"Instalacao.hs", "2,00"}, {"Tipo.arqueamento", "0"}}),
            "");
  EXPECT_EQ(linha.resumo, calculoSimples(semArqueamento));
}

// A fill the design cannot carry, or one the dialogs refuse, is a row with
// its reason in words, never an empty row.
TEST(TabelaAterros, AterroRecusadoMostraOMotivo) {
  const TDocumento doc = tipicoCalculado();
  struct TCaso {
    const char* campo;  // pavement set first, or nothing
    const char* pavimento;
    int hsCm;
    const char* motivo;
    bool comFator;
  };
  const TCaso casos[] = {
      {nullptr, nullptr, 600, "Não Foram encontradas barras para satisfazer o problema", true},
      {"Instalacao.hpav", "0,00", 29, "a altura de terra não poderá ser menor que 0,30 m", false},
      {"Instalacao.hpav", "0,21", 0, "a espessura do pavimento não poderá ser menor que 0,22 m",
       false},
      {nullptr, nullptr, 10001, "fora dos limites do campo Instalacao.hs", false},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.hsCm);
    TDocumento base = doc;
    if (c.campo) {
      ASSERT_EQ(base.definirCampos({{c.campo, c.pavimento}}), "");
    }
    const TLinhaAterro linha = calcularLinhaAterro(base, c.hsCm);
    EXPECT_TRUE(linha.calculada);
    EXPECT_FALSE(linha.resumo.passa);
    EXPECT_NE(linha.resumo.motivo.find(c.motivo), std::string::npos) << linha.resumo.motivo;
    EXPECT_EQ(linha.resumo.fatorArqueamento.has_value(), c.comFator);
    EXPECT_FALSE(linha.resumo.custo.valido);
  }
  // The same heights with enough pavement: no refusal.
  TDocumento pavimentado = doc;
  ASSERT_EQ(pavimentado.definirCampos({{"Instalacao.hpav", "0,22"}}), "");
  EXPECT_EQ(calcularLinhaAterro(pavimentado, 0).resumo.motivo.find("pavimento"), std::string::npos);
  ASSERT_EQ(pavimentado.definirCampos({{"Instalacao.hpav", "0,01"}}), "");
  EXPECT_TRUE(calcularLinhaAterro(pavimentado, 29).resumo.passa);
}

// ------------------------------------------------------------------ threads

// Each row on its own copy: one thread or many give the same rows, bit for
// bit, passing and failing alike; the callback sees every row once.
TEST(TabelaAterros, UmaThreadOuVariasDaoAsMesmasLinhas) {
  const TDocumento doc = tipicoCalculado();
  TFaixaAterros faixa;
  ASSERT_EQ(lerFaixaAterros("0,30:8,00:0,35", faixa), "");
  TOpcoesTabelaAterros sequencial;
  sequencial.threads = 1;
  const TTabelaAterros um = calcularTabelaAterros(doc, faixa, sequencial);

  std::vector<int> vistas(um.linhas.size(), 0);
  TOpcoesTabelaAterros paralelo;
  paralelo.threads = 4;
  paralelo.aoConcluir = [&](size_t i, const TLinhaAterro& linha) {
    ++vistas.at(i);
    EXPECT_EQ(linha.hsCm, um.linhas.at(i).hsCm);
  };
  const TTabelaAterros varios = calcularTabelaAterros(doc, faixa, paralelo);

  EXPECT_FALSE(um.cancelada);
  EXPECT_FALSE(varios.cancelada);
  ASSERT_EQ(um.linhas.size(), 23u);
  EXPECT_EQ(varios.linhas, um.linhas);
  EXPECT_EQ(vistas, std::vector<int>(um.linhas.size(), 1));
  int passam = 0;
  for (const TLinhaAterro& l : um.linhas) passam += l.resumo.passa;
  EXPECT_GT(passam, 3);
  EXPECT_LT(passam, static_cast<int>(um.linhas.size()));
}

TEST(TabelaAterros, CancelarDeixaAsLinhasNaoIniciadasSemCalculo) {
  const TDocumento doc = tipicoCalculado();
  TFaixaAterros faixa;
  ASSERT_EQ(lerFaixaAterros("0,30:3,00:0,10", faixa), "");
  const TTabelaAterros completa = calcularTabelaAterros(doc, faixa);

  std::atomic<bool> cancelar{false};
  TOpcoesTabelaAterros opcoes;
  opcoes.threads = 2;
  opcoes.cancelar = &cancelar;
  opcoes.aoConcluir = [&](size_t, const TLinhaAterro&) { cancelar = true; };
  const TTabelaAterros parcial = calcularTabelaAterros(doc, faixa, opcoes);
  EXPECT_TRUE(parcial.cancelada);
  ASSERT_EQ(parcial.linhas.size(), completa.linhas.size());
  int calculadas = 0;
  for (size_t i = 0; i < parcial.linhas.size(); ++i) {
    if (!parcial.linhas[i].calculada) continue;
    ++calculadas;
    EXPECT_EQ(parcial.linhas[i], completa.linhas[i]);
  }
  EXPECT_GE(calculadas, 1);
  EXPECT_LE(calculadas, 2);  // at most the row each thread had started
}

// ------------------------------------------------------------------ CSV

std::vector<std::string> separar(const std::string& texto, const std::string& separador) {
  std::vector<std::string> partes;
  size_t inicio = 0;
  for (size_t fim; (fim = texto.find(separador, inicio)) != std::string::npos;
       inicio = fim + separador.size())
    partes.push_back(texto.substr(inicio, fim - inicio));
  partes.push_back(texto.substr(inicio));
  return partes;
}

TEST(TabelaAterrosCsv, PontoEVirgulaVirgulaDecimalEMarcaUtf8) {
  const TDocumento doc = tipicoCalculado();
  TTabelaAterros tabela;
  tabela.linhas = {calcularLinhaAterro(doc, 30), calcularLinhaAterro(doc, 600)};
  tabela.linhas[1].resumo.motivo = "Problema; com \"aspas\"";
  const std::string csv = csvTabelaAterros(tabela);

  ASSERT_EQ(csv.rfind("\xEF\xBB\xBF", 0), 0u);
  const std::vector<std::string> linhas = separar(csv.substr(3), "\r\n");
  ASSERT_EQ(linhas.size(), 4u);  // header, two rows, the empty rest after the last CR LF
  EXPECT_EQ(linhas[3], "");
  const std::vector<std::string> titulos = separar(linhas[0], ";");
  EXPECT_EQ(titulos[0], "Altura de terra (m)");
  EXPECT_EQ(titulos[4], "Tela Meio Inferior Externa");
  EXPECT_EQ(titulos.back(), "Custo (UM/m)");
  EXPECT_NE(linhas[0].find("Asw máximo (cm²/m)"), std::string::npos);

  const std::vector<std::string> aprovada = separar(linhas[1], ";");
  ASSERT_EQ(aprovada.size(), titulos.size());
  EXPECT_EQ(aprovada[0], "0,30");
  EXPECT_EQ(aprovada[1], "Sim");
  EXPECT_EQ(aprovada[2], "");
  EXPECT_EQ(aprovada[4], tabela.linhas[0].resumo.telaEscolhida[0]);
  EXPECT_EQ(aprovada.back(), formatar2(tabela.linhas[0].resumo.custo.custoPorMetro));
  EXPECT_NE(aprovada.back().find(','), std::string::npos);

  // The reason holds the separator and quotes: quoted, quotes doubled.
  EXPECT_EQ(linhas[2].rfind("6,00;Não;\"Problema; com \"\"aspas\"\"\";", 0), 0u) << linhas[2];
}

}  // namespace
}  // namespace galeria
