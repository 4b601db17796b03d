// The site, client and manufacturer dialogs, and the read-only mesh
// catalogue dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/form_catalogo_telas.h"
#include "forms/form_cliente.h"
#include "forms/form_fabricante.h"
#include "forms/form_obra.h"

namespace galeria {
namespace {

// Every field is filled in; the logo is "BM" followed by 60 null bytes.
TDadosFabricante fabricanteCompleto() {
  TDadosFabricante d{"Pré-Moldados Ltda",
                     "12.345.678/0001-90",
                     "Rua A",
                     "10",
                     "Centro",
                     "Campinas",
                     "SP",
                     "13000-000",
                     "19 3333-4444",
                     "19 99999-0000",
                     "contato@exemplo.com.br",
                     "BM" + std::string(60, '\0')};
  return d;
}

// The messages follow box order: message k belongs to box k, whose focus number is k+1.
const char* mensagensFabricante[] = {
    "Preencha o campo \"Nome do Fabricante\".",
    "Preencha o campo \"CPF ou CNPJ\".",
    "Preencha o campo \"Endereço\".",
    "Preencha o campo \"Número\".",
    "Preencha o campo \"Bairro\".",
    "Preencha o campo \"Cidade\".",
    "Preencha o campo \"Estado\".",
    "Escolha o \"CEP\".",
    "Preencha o campo \"Telefone\".",
    "Preencha o campo \"Celular\".",
    "Preencha o campo \"E-mail\".",
};

class VerificacoesFabricante : public ::testing::TestWithParam<int> {};

// Field k blank (and every field after it blank too): its message, its box;
// the fields before it lose their leading blanks, those after stay as typed.
TEST_P(VerificacoesFabricante, PrimeiroCampoVazio) {
  // k is the index of the first blank box.
  const int k = GetParam();
  TFormFabricante f = TFormFabricante::abrir(TDadosFabricante{});
  f.campos = fabricanteCompleto();
  auto textos = textosFabricante(f.campos);
  for (int i = 0; i < nCaixasFabricante; ++i) {
    std::string& t = *textos[static_cast<std::size_t>(i)];
    // Boxes before k get two leading spaces, box k gets spaces and a tab, and later boxes get
    // three spaces.
    t = i < k ? "  " + t : (i == k ? " \t " : "   ");
  }
  const auto r = f.confirmar();
  ASSERT_TRUE(std::holds_alternative<TAviso>(r));
  EXPECT_EQ(std::get<TAviso>(r), (TAviso{{mensagensFabricante[k]}, k + 1}));
  const TDadosFabricante completo = fabricanteCompleto();
  TDadosFabricante copia = completo;
  const auto esperados = textosFabricante(copia);
  for (int i = 0; i < nCaixasFabricante; ++i) {
    const std::string& t = *textos[static_cast<std::size_t>(i)];
    const std::string esperado =
        i < k ? *esperados[static_cast<std::size_t>(i)] : (i == k ? "" : "   ");
    // Boxes before k are trimmed back to their values and box k becomes empty. Later boxes keep
    // their blanks, because trimming stops at the first failing box.
    EXPECT_EQ(t, esperado) << i << (i > k ? ": not yet trimmed" : "");
  }
}

// mensagensFabricante has 11 entries, so nCaixasFabricante must stay within that count.
INSTANTIATE_TEST_SUITE_P(Fabricante, VerificacoesFabricante,
                         ::testing::Range(0, nCaixasFabricante));

TEST(FormFabricante, SoOEmailVazioDepoisDeAparaOsOutros) {
  TFormFabricante f = TFormFabricante::abrir(TDadosFabricante{});
  f.campos = fabricanteCompleto();
  f.campos.nome = "   Pré-Moldados Ltda  ";
  f.campos.email = "";
  const auto r = f.confirmar();
  ASSERT_TRUE(std::holds_alternative<TAviso>(r));
  EXPECT_EQ(std::get<TAviso>(r).linhas, std::vector<std::string>{"Preencha o campo \"E-mail\"."});
  // Trimming removes leading blanks only; trailing ones stay.
  EXPECT_EQ(f.campos.nome, "Pré-Moldados Ltda  ") << "only leading blanks go";
  f.campos.email = " a@b";
  const auto a = f.confirmar();
  ASSERT_TRUE(std::holds_alternative<TDadosFabricante>(a));
  EXPECT_EQ(std::get<TDadosFabricante>(a).email, "a@b");
}

TEST(FormFabricante, LogotipoCarregadoELimpoVoltaAoCancelar) {
  TDadosFabricante antes = fabricanteCompleto();
  TFormFabricante f = TFormFabricante::abrir(antes);
  const std::string novo = "BM" + std::string(100, 'x');
  // Data starting with "BM" is taken as the logo. Text not starting with "BM", and a bare "BM",
  // are refused and leave the logo unchanged.
  EXPECT_TRUE(f.carregarLogotipo(novo));
  EXPECT_EQ(f.campos.logotipo, novo);
  EXPECT_FALSE(f.carregarLogotipo("PNG....................................."));
  EXPECT_FALSE(f.carregarLogotipo("BM"));
  EXPECT_EQ(f.campos.logotipo, novo) << "a file that is no BMP changes nothing";
  f.campos.nome = "Outro";
  // Cancelling puts back the whole opening record, the logo included.
  f.cancelar();
  EXPECT_EQ(f.campos, antes);

  const std::string branco = "BM" + std::string(30, '\xff');
  // limparLogotipo sets the logo to the data it is given, and confirm returns that data.
  f.limparLogotipo(branco);
  const auto r = f.confirmar();
  ASSERT_TRUE(std::holds_alternative<TDadosFabricante>(r));
  EXPECT_EQ(std::get<TDadosFabricante>(r).logotipo, branco);
}

TEST(FormObraCliente, TextosFicamComQualquerBotao) {
  TObra o;
  TFormObra fo = TFormObra::abrir(o);
  *textosObra(fo.campos)[0] = "Drenagem";
  *textosObra(fo.campos)[6] = "13000-000";
  // textosObra gives pointers into campos: index 0 is especificacao and 6 is cep. fechar returns
  // the typed texts without checking them.
  EXPECT_EQ(fo.fechar().especificacao, "Drenagem");
  EXPECT_EQ(fo.fechar().cep, "13000-000");
  EXPECT_EQ(rotulosObra[0], std::string("Especificação dos Serviços Prestados:"));

  TFormCliente fc = TFormCliente::abrir(TCliente{});
  const auto textos = textosCliente(fc.campos);
  // Each client box gets "c" plus its index, so index 0 is nome, 7 is telefone and 9 is email.
  for (std::size_t i = 0; i < textos.size(); ++i) *textos[i] = "c" + std::to_string(i);
  EXPECT_EQ(fc.fechar().nome, "c0");
  EXPECT_EQ(fc.fechar().telefone, "c7");
  EXPECT_EQ(fc.fechar().email, "c9");
  EXPECT_EQ(rotulosCliente[9], std::string("E- mail:"));
}

TEST(FormCatalogoTelas, GradeCabecalhosEAviso) {
  const TGradeTelas g = gradeTelas(construirCatalogoTelas());
  ASSERT_EQ(g.linhas.size(), 11u);
  // Each cell is right-aligned to 11 characters, and the decimals use a comma.
  EXPECT_EQ(g.linhas[0],
            (std::array<std::string, 7>{"       L113", "         10", "         30", "        3,8",
                                        "        3,8", "       1,13", "       0,38"}));
  EXPECT_EQ(g.linhas[6][1], "         15");  // L335, the only 15 cm spacing
  EXPECT_EQ(g.linhas[10][0], "       L785");
  EXPECT_EQ(g.linhas[1][5], "       1,38");  // as listed, not recomputed
  int colunas = 0;
  // The header groups tile the grid: each one starts where the previous one ended, and together
  // they cover colunasGradeTelas columns.
  for (const TCabecalhoTelas& c : cabecalhosTelas) {
    EXPECT_EQ(c.primeiraColuna, colunas);
    colunas += c.colunas;
  }
  EXPECT_EQ(colunas, colunasGradeTelas);
  EXPECT_EQ(std::string(cabecalhosTelas[1].titulo), "Espaçamento entre fios (cm) ");
  EXPECT_EQ(std::string(cabecalhosTelas[3].titulo), "Seções (cm ²/m)");
}

}  // namespace
}  // namespace galeria
