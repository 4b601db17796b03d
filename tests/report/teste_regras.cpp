// What the report does beyond copying texts: the half-minimum marker of the
// meshes, the laid-over subscripts and Greek letters, the manufacturer's
// lines and their leading blanks, the cost computation it runs (accepted or
// refused), and that each generation reads the document as it stands.
#include "project/arquivo_projeto.h"
#include "relatorio_teste.h"

namespace galeria::teste {
namespace {

using V = std::vector<std::string>;

const TItemTexto* textoQueComeca(const TFaixa& f, const std::string& inicio) {
  for (const TItemRelatorio& item : f.itens)
    if (const auto* t = std::get_if<TItemTexto>(&item))
      if (t->texto.simples().rfind(inicio, 0) == 0) return t;
  return nullptr;
}

// ---------------------------------------------------------------- meshes

// The typical run's crown is tensioned inside in every arrangement, so its
// outer face (N1) is never in tension and L138 (1,38 cm²/m) lies below the
// minimum 3,5·15·(30/1,3)/(600/1,15) = 2,3221 cm²/m: the mesh was taken as
// half the minimum. A mesh above the minimum there loses the mark.
TEST(MarcaMetadeDaMinima, SoQuandoAFaceNuncaTracionaEATelaFicaAbaixoDaMinima) {
  const TRelatorioPreparado r = relatorioDe(TCenario::tipico);
  const TFaixa& f = r.relatorio.faixa(TFaixaRelatorio::detalhamento);
  const TItemTexto* n1 = textoQueComeca(f, "N1  = ");
  ASSERT_NE(n1, nullptr);
  EXPECT_EQ(n1->texto.simples().substr(0, 13), "N1  = L138 c=");
  EXPECT_EQ(n1->texto.simples().substr(n1->texto.simples().size() - 6), "cm (*)");
  // The bottom slab's outer face is tensioned: no mark.
  const std::string n9 = textoQueComeca(f, "N9  = ")->texto.simples();
  EXPECT_EQ(n9.substr(n9.size() - 2), "cm");

  TDocumento doc = documento(TCenario::tipico);
  std::array<int, 6> telas = doc.projeto().Resultados.telaEscolhida;  // 9, 5, 1, 10, 6, 2
  telas[0] = 5;                                                       // L283: 2,83 cm²/m
  TRegistroMemoria registro;
  doc.escolherTelas(telas, registro);
  const TRelatorioPreparado outro = prepararRelatorio(doc, fabricanteExemplo(), {}, momentoExemplo);
  const std::string n1Outro =
      textoQueComeca(outro.relatorio.faixa(TFaixaRelatorio::detalhamento), "N1  = ")
          ->texto.simples();
  EXPECT_EQ(n1Outro.substr(0, 13), "N1  = L283 c=");
  EXPECT_EQ(n1Outro.substr(n1Outro.size() - 2), "cm");
  EXPECT_EQ(n1Outro.find("(*)"), std::string::npos);
}

// The list of positions is coloured by kind: meshes blue, bars red, fatigue green.
TEST(MarcaMetadeDaMinima, ColunasDoDetalhamentoNasSuasCores) {
  const TRelatorioPreparado r = relatorioDe(TCenario::tipico);
  const TFaixa& f = r.relatorio.faixa(TFaixaRelatorio::detalhamento);
  const std::pair<const char*, TCorRGB> cores[] = {
      {"N1  = ", {0, 0, 255}}, {"N13 = ", {0, 0, 255}}, {"N2  = ", {255, 0, 0}},
      {"N18 = ", {255, 0, 0}}, {"N3  = ", {0, 128, 0}}, {"N14 = ", {0, 128, 0}},
      {"Tela", {0, 0, 255}},   {"Barras", {255, 0, 0}}, {"Fadiga", {0, 128, 0}}};
  for (const auto& [inicio, cor] : cores) {
    SCOPED_TRACE(inicio);
    const TItemTexto* t = textoQueComeca(f, inicio);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->fonte.cor, cor);
  }
}

// ---------------------------------------------------------------- small texts

struct TCasoSobreposto {
  TCenario cenario;
  TFaixaRelatorio faixa;
  const char* inicio;  // the text item that carries them
  V pequenos;          // the laid-over pieces in order
  TEstiloTrecho primeiro;
};

TEST(TextosSobrepostos, SubscritosELetrasGregasNasLacunasDosTextos) {
  using F = TFaixaRelatorio;
  using E = TEstiloTrecho;
  const TCasoSobreposto casos[] = {
      {TCenario::vala, F::geometria, "Largura Livre (b  )", {"l"}, E::subscrito},
      {TCenario::vala, F::geometria, "Altura Livre (h  )", {"l"}, E::subscrito},
      {TCenario::vala, F::geometria, "Espessura no Coroamento", {"c"}, E::subscrito},
      {TCenario::vala, F::geometria, "Espessura no Flanco", {"f"}, E::subscrito},
      {TCenario::vala, F::geometria, "Espessura na Base", {"b"}, E::subscrito},
      {TCenario::vala, F::geometria, "Mísula Horizontal no Coroamento", {}, E::subscrito},
      {TCenario::tipico, F::solo, "Ângulo de atrito", {"φ"}, E::simbolo},
      {TCenario::tipico, F::solo, "Coeficiente de empuxo ativo", {"a"}, E::subscrito},
      {TCenario::tipico, F::solo, "Coeficiente de empuxo em repouso", {"o"}, E::subscrito},
      {TCenario::tipico, F::solo, "Coeficiente de atrito interno", {"μ"}, E::simbolo},
      {TCenario::tipico, F::manuseio, "Resistencia do Concreto", {"cj"}, E::subscrito},
      {TCenario::tipico, F::manuseio, "Coeficiente de Impacto", {"ϕ"}, E::simbolo},
      {TCenario::tipico, F::manuseio, "Distância de Içamento", {"iça"}, E::subscrito},
      {TCenario::tipico, F::manuseio, "Altura de Terra", {"s"}, E::subscrito},
      {TCenario::tipico, F::manuseio, "Espessura do Pavimento", {"pav"}, E::subscrito},
      {TCenario::tipico, F::sobrecarga, "Distância entre eixos", {"e"}, E::subscrito},
      {TCenario::tipico, F::sobrecarga, "Distancia entre rodas", {"r"}, E::subscrito},
      {TCenario::tipico, F::sobrecarga, "Área de Contato", {"r", "r"}, E::subscrito},
      {TCenario::distribuida, F::sobrecarga, "q = ", {}, E::subscrito},
      {TCenario::tipico, F::apoio, "Resistência característica", {"ck"}, E::subscrito},
      {TCenario::tipico, F::apoio, "Modulo de Deformação", {"c"}, E::subscrito},
      {TCenario::tipico, F::coeficientesMateriais, "Concreto", {"γ", "c"}, E::simbolo},
      {TCenario::tipico, F::coeficientesMateriais, "Aço", {"γ", "s"}, E::simbolo},
      {TCenario::tipico, F::coeficientesAcoes, "Fissuração", {"ψ", "1"}, E::simbolo},
      {TCenario::tipico, F::coeficientesAcoes, "Fadiga", {"ψ", "1, fad"}, E::simbolo},
  };
  for (const TCasoSobreposto& c : casos) {
    SCOPED_TRACE(c.inicio);
    const TRelatorioPreparado r = relatorioDe(c.cenario);
    const TItemTexto* t = textoQueComeca(r.relatorio.faixa(c.faixa), c.inicio);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->texto.sobrepostos(), c.pequenos);
    if (c.pequenos.empty()) continue;
    // The run lies right after the opening of its gap: "(b" + "l" + "  ) = ...".
    const auto& p = t->texto.trechos;
    size_t i = 0;
    while (!p[i].sobreposto) ++i;
    EXPECT_EQ(p[i].estilo, c.primeiro);
    size_t fim = i;
    while (fim < p.size() && p[fim].sobreposto) ++fim;
    ASSERT_LT(fim, p.size());
    EXPECT_EQ(p[fim].texto.front(), ' ') << "the gap's blanks follow";
  }
}

// ---------------------------------------------------------------- manufacturer

TEST(TituloDoFabricante, BrancosIniciaisRetiradosTambemNosDados) {
  const TRelatorioPreparado r = relatorioDe(TCenario::tipico);
  const TDadosFabricante& f = r.fabricante;
  EXPECT_EQ(f.nome, "Pré-Moldados Exemplo Ltda.");
  EXPECT_EQ(f.endereco, "Rodovia dos Tamoios");
  EXPECT_EQ(f.numero, "km 12");
  EXPECT_EQ(f.cidade, "Jacareí");
  EXPECT_EQ(f.email, "vendas@exemplo.com.br");
  EXPECT_EQ(f.cpfCnpj, fabricanteExemplo().cpfCnpj);
  // The logo is the manufacturer's picture, fitted into its box.
  const TFaixa& titulo = r.relatorio.faixa(TFaixaRelatorio::titulo);
  const auto* logo = std::get_if<TItemFigura>(&titulo.itens.front());
  ASSERT_NE(logo, nullptr);
  EXPECT_TRUE(logo->logotipo);
  EXPECT_TRUE(logo->manterProporcao);
  EXPECT_EQ(logo->bytes, fabricanteExemplo().logotipo);
}

// A line whose fields are all empty keeps the text of the last generation
// that set it: blank in a first report.
TEST(TituloDoFabricante, LinhaDeCamposVaziosMantemOTextoAnterior) {
  const TDocumento& doc = documento(TCenario::tipico);
  TDadosFabricante vazio = fabricanteExemplo();
  vazio.nome = "   ";
  vazio.endereco = vazio.numero = vazio.bairro = "";
  vazio.telefone = "";  // the e-mail alone still sets the fourth line
  const TRelatorioPreparado primeiro = prepararRelatorio(doc, vazio, {}, momentoExemplo);
  EXPECT_EQ(
      textosDaFaixa(primeiro.relatorio.faixa(TFaixaRelatorio::titulo)),
      (V{"", "", "Cidade: Jacareí - Estado: SP", "Telefone:  - E-mail: vendas@exemplo.com.br"}));

  const TRelatorioPreparado completo = relatorioDe(TCenario::tipico);
  const TRelatorioPreparado depois =
      prepararRelatorio(doc, vazio, {}, momentoExemplo, &completo.relatorio);
  EXPECT_EQ(
      textosDaFaixa(depois.relatorio.faixa(TFaixaRelatorio::titulo)),
      (V{"Pré-Moldados Exemplo Ltda.", "Rodovia dos Tamoios,  km 12 - Bairro: Distrito Industrial",
         "Cidade: Jacareí - Estado: SP", "Telefone:  - E-mail: vendas@exemplo.com.br"}));
}

// ---------------------------------------------------------------- cost

TEST(CustoNoRelatorio, CalculaComOsPrecosDoDialogoEReescreveAsCaixas) {
  const TDocumento& doc = documento(TCenario::tipico);
  const TPrecosCusto caixas{"6", "4,5", "200", "2"};
  const TRelatorioPreparado r = prepararRelatorio(doc, fabricanteExemplo(), caixas, momentoExemplo);
  ASSERT_TRUE(r.precos.aceitos);
  EXPECT_EQ(r.precos.caixas, (TPrecosCusto{"6,00", "4,50", "200,00", "2,00"}));
  const TResultadoCusto c = doc.custo({6.0, 4.5, 200.0, 2.0});
  EXPECT_EQ(textosDaFaixa(r.relatorio.faixa(TFaixaRelatorio::custo)),
            (V{"Custo e consumo", "Quantidade de peças = 2,00 unidade(s)",
               "Consumo de concreto = " + c.consumoConcreto, "Consumo de aço = " + c.consumoAco,
               "Taxa = " + c.taxa}));
  // By hand: (350·15 + 2·220·15 + 350·15 + 15·15 + 15·15) cm² × 1 m = 1,755 m³ a piece.
  EXPECT_EQ(c.consumoConcreto, "3,51 m³");
  // The rate does not depend on the number of pieces; the cost is not printed.
  EXPECT_EQ(c.taxa, doc.custo({6.0, 4.5, 200.0, 1.0}).taxa);
  for (const std::string& t : textosDaFaixa(r.relatorio.faixa(TFaixaRelatorio::custo)))
    EXPECT_EQ(t.find("UM"), std::string::npos) << t;
}

TEST(CustoNoRelatorio, PrecoRecusadoAvisaEMantemOsTextosDoUltimoCalculo) {
  const TDocumento& doc = documento(TCenario::tipico);
  struct TCaso {
    TPrecosCusto caixas;
    const char* mensagem;
    TCampoCusto campo;
  };
  const TCaso casos[] = {
      {{"", "4,00", "170,00", "1,00"},
       "Entre com um valor para o preço do aço CA 60.",
       TCampoCusto::precoCA60},
      {{"5,00", "4,00", "170,00", "0"},
       "O número de unidades deverá ser maior que zero.",
       TCampoCusto::quantidadePecas},
  };
  const TRelatorioPreparado anterior = relatorioDe(TCenario::tipico);
  const V textosAnteriores = textosDaFaixa(anterior.relatorio.faixa(TFaixaRelatorio::custo));
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.mensagem);
    const TRelatorioPreparado primeiro =
        prepararRelatorio(doc, fabricanteExemplo(), c.caixas, momentoExemplo);
    EXPECT_FALSE(primeiro.precos.aceitos);
    EXPECT_EQ(primeiro.precos.mensagem, c.mensagem);
    EXPECT_EQ(primeiro.precos.campo, c.campo);
    EXPECT_EQ(textosDaFaixa(primeiro.relatorio.faixa(TFaixaRelatorio::custo)),
              (V{"Custo e consumo", "", "", "", ""}));

    const TRelatorioPreparado depois =
        prepararRelatorio(doc, fabricanteExemplo(), c.caixas, momentoExemplo, &anterior.relatorio);
    EXPECT_EQ(textosDaFaixa(depois.relatorio.faixa(TFaixaRelatorio::custo)), textosAnteriores);
    EXPECT_TRUE(depois.relatorio.faixa(TFaixaRelatorio::custo).iniciaPagina);
  }
}

// ---------------------------------------------------------------- generations

// Each generation reads the document as it stands: another bar choice shows
// in the detailing, the flexural table and the quantities at once, without
// a new calculation; the same document gives the same report twice.
TEST(Geracao, CadaGeracaoLeOsDadosAtuais) {
  TDocumento doc = documento(TCenario::tipico);
  const std::vector<std::string> linhasAntes = linhasProjeto(doc.projeto());
  const TRelatorioPreparado a = prepararRelatorio(doc, fabricanteExemplo(), {}, momentoExemplo);
  const TRelatorioPreparado b = prepararRelatorio(doc, fabricanteExemplo(), {}, momentoExemplo);
  for (size_t i = 0; i < a.relatorio.faixas.size(); ++i)
    EXPECT_EQ(textosDaFaixa(a.relatorio.faixas[i]), textosDaFaixa(b.relatorio.faixas[i])) << i;
  EXPECT_EQ(linhasProjeto(doc.projeto()), linhasAntes) << "the report writes nothing";

  // Another alternative at the crown's inner face (location 10).
  const TDimensionamento& d = doc.sessao().dimensionamento;
  ASSERT_GE(d.alternativasBarras[10].size(), 2u);
  std::array<int, 10> barras{};
  for (size_t k = 1; k <= 10; ++k) barras[k - 1] = d.barraEscolhida[k];
  barras[9] = d.barraEscolhida[10] == 0 ? 1 : 0;
  doc.escolherBarras(barras, {d.fadigaEscolhida[1], d.fadigaEscolhida[2]});
  const TRelatorioPreparado c = prepararRelatorio(doc, fabricanteExemplo(), {}, momentoExemplo);

  const std::string escolhido = textoAlternativa(
      doc.sessao().dimensionamento.alternativasBarras[10][static_cast<size_t>(barras[9])]);
  const std::string n4 =
      textoQueComeca(c.relatorio.faixa(TFaixaRelatorio::detalhamento), "N4  = ")->texto.simples();
  EXPECT_EQ(n4.substr(0, 6 + escolhido.find('-')),
            "N4  = " + escolhido.substr(0, escolhido.find('-')));
  EXPECT_NE(textosDaFaixa(c.relatorio.faixa(TFaixaRelatorio::custo)),
            textosDaFaixa(a.relatorio.faixa(TFaixaRelatorio::custo)));
  EXPECT_EQ(textosDaFaixa(c.relatorio.faixa(TFaixaRelatorio::custo))[3],
            "Consumo de aço = " + doc.custo({5.0, 4.0, 170.0, 1.0}).consumoAco);
}

}  // namespace
}  // namespace galeria::teste
