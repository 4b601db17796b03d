// The results dialog on real calculations: the lists and their grey marks
// from the crack screening, a mesh change redoing the design, a bar change
// recomputing the crack widths, and "Cancela" putting back the selections
// together with every result that depends on them.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "design/fissuracao.h"
#include "forms/documento_calculado.h"
#include "forms/form_resultados.h"
#include "project/catalogo_telas.h"
#include "project/numeros.h"

namespace galeria {
namespace {

using teste::documentoAterroAlto;
using teste::documentoCalculadoValido;
using B = TComboBarras;

const std::string hifens(textoSemBarras);
const TValoresPrecos precosPadrao{5.0, 4.0, 170.0, 1.0};

std::vector<std::string> textos(const std::vector<TOpcaoBarras>& opcoes) {
  std::vector<std::string> t;
  for (const TOpcaoBarras& o : opcoes) t.push_back(o.texto);
  return t;
}

void esperarSelecoes(const TResultados& a, const TResultados& b) {
  EXPECT_EQ(a.telaEscolhida, b.telaEscolhida);
  EXPECT_EQ(a.barraEscolhida, b.barraEscolhida);
  EXPECT_EQ(a.fadigaEscolhida, b.fadigaEscolhida);
}

// Everything the cost dialog and the report read that depends on the meshes
// and bars chosen.
void esperarMesmosResultados(const TDocumento& a, const TDocumento& b) {
  const TDimensionamento& x = a.sessao().dimensionamento;
  const TDimensionamento& y = b.sessao().dimensionamento;
  esperarSelecoes(a.projeto().Resultados, b.projeto().Resultados);
  EXPECT_EQ(x.telaEscolhida, y.telaEscolhida);
  EXPECT_EQ(x.areaTela, y.areaTela);
  EXPECT_EQ(x.asBarrasCalculada, y.asBarrasCalculada);
  EXPECT_EQ(x.asNecessariaBarras, y.asNecessariaBarras);
  EXPECT_EQ(x.alternativasBarras, y.alternativasBarras);
  EXPECT_EQ(x.barraEscolhida, y.barraEscolhida);
  EXPECT_EQ(x.asBarrasEscolhida, y.asBarrasEscolhida);
  EXPECT_EQ(x.fadigaEscolhida, y.fadigaEscolhida);
  EXPECT_EQ(x.asExtAoLongo, y.asExtAoLongo);
  EXPECT_EQ(x.asIntAoLongo, y.asIntAoLongo);
  EXPECT_EQ(x.comprimentoBarra, y.comprimentoBarra);
  EXPECT_EQ(x.comprimentoPeca, y.comprimentoPeca);
  EXPECT_EQ(a.sessao().fissuracao.aberturaFissura, b.sessao().fissuracao.aberturaFissura);
  EXPECT_EQ(a.sessao().fissuracao.tensaoAcoFissura, b.sessao().fissuracao.tensaoAcoFissura);
  EXPECT_EQ(a.sessao().fissuracao.diametroFissura, b.sessao().fissuracao.diametroFissura);
  const TResultadoCusto ca = a.custo(precosPadrao), cb = b.custo(precosPadrao);
  EXPECT_EQ(ca.pesoTelas, cb.pesoTelas);
  EXPECT_EQ(ca.pesoBarras, cb.pesoBarras);
  EXPECT_EQ(ca.consumoAco, cb.consumoAco);
  EXPECT_EQ(ca.custo, cb.custo);
}

// ------------------------------------------------------------ opening

// The lists of the typical run once the dialog has opened, recorded from
// this program; each option's mark is checked against the crack check below.
struct CasoLista {
  B combo;
  std::vector<TOpcaoBarras> opcoes;
};

void PrintTo(const CasoLista& c, std::ostream* os) { *os << nomeCombo(c.combo); }

class ListasCorridaTipica : public ::testing::TestWithParam<CasoLista> {
 protected:
  // One calculation for the whole table.
  static void SetUpTestSuite() {
    documento_ = std::make_unique<TDocumento>(documentoCalculadoValido());
    TProgressoSilencioso mudo;
    form_ = std::make_unique<TFormResultados>(TFormResultados::abrir(*documento_, mudo));
  }
  static void TearDownTestSuite() {
    form_.reset();
    documento_.reset();
  }
  static inline std::unique_ptr<TDocumento> documento_;
  static inline std::unique_ptr<TFormResultados> form_;
};

TEST_P(ListasCorridaTipica, TextosMarcasESelecaoDaTriagem) {
  const CasoLista& c = GetParam();
  EXPECT_EQ(form_->opcoesBarras(c.combo), c.opcoes);
  EXPECT_EQ(form_->barraSelecionada(c.combo), 0) << "every list's first option passes";
}

INSTANTIATE_TEST_SUITE_P(
    Resultados, ListasCorridaTipica,
    ::testing::Values(
        CasoLista{B::EBE, {{hifens, true}}},
        CasoLista{B::EBI, {{"5 d6,3 - (6,02% acima)", true}, {"3 d8,0 - (2,57% acima)", false}}},
        CasoLista{B::EQIE, {{"3 d6,3 -  (0% abaixo)", true}}},
        CasoLista{B::EQII, {{"3 d6,3 -  (0% abaixo)", true}}},
        CasoLista{B::EFE, {{"5 d6,3 - (3,21% acima)", true}, {"3 d8,0 -  (0,15% abaixo)", true}}},
        CasoLista{B::EFI, {{hifens, true}}},
        CasoLista{B::EQSE, {{"4 d6,3 - (14,81% acima)", true}, {"3 d8,0 - (38,84% acima)", true}}},
        CasoLista{B::EQSI, {{"3 d6,3 -  (0% abaixo)", true}}}, CasoLista{B::ECE, {{hifens, true}}},
        CasoLista{B::ECI,
                  {{"16 d8,0 - (1,15% acima)", true},
                   {"10 d10,0 -  (1,22% abaixo)", true},
                   {"7 d12,5 - (8,05% acima)", true},
                   {"4 d16,0 - (1,16% acima)", true}}}));

TEST(Resultados, TelasFadigaECortanteDaCorridaTipica) {
  TDocumento d = documentoCalculadoValido();
  TProgressoSilencioso mudo;
  const TFormResultados f = TFormResultados::abrir(d, mudo);
  EXPECT_EQ(f.opcoesTela(), construirCatalogoTelas().designacoes());
  EXPECT_EQ(f.opcoesTela().front(), "L113");
  EXPECT_EQ(f.opcoesTela().size(), 11u);
  // The default meshes of the calculation, each in its own list.
  const std::vector<std::pair<TComboTela, int>> telas = {{TComboTela::CE, 1}, {TComboTela::FE, 4},
                                                         {TComboTela::BE, 4}, {TComboTela::CI, 4},
                                                         {TComboTela::FI, 4}, {TComboTela::BI, 4}};
  for (const auto& [combo, tela] : telas)
    EXPECT_EQ(f.telaSelecionada(combo), tela) << nomeCombo(combo);

  EXPECT_EQ(f.opcoesFadiga(TComboFadiga::Efs), std::vector<std::string>{hifens});
  EXPECT_EQ(f.opcoesFadiga(TComboFadiga::Efq),
            (std::vector<std::string>{"19 d6,3 -  (1,74% abaixo)", "12 d8,0 -  (0,07% acima)",
                                      "8 d10,0 -  (4,24% acima)", "5 d12,5 -  (1,8% acima)",
                                      "3 d16,0 -  (0,08% acima)"}));
  EXPECT_EQ(f.fadigaSelecionada(TComboFadiga::Efs), 0);
  EXPECT_EQ(f.fadigaSelecionada(TComboFadiga::Efq), 0);

  const std::string semCortante(20, '-');
  EXPECT_EQ(f.painelCortante(), (TPainelCortante{semCortante, semCortante, "cortanteNao.bmp"}));
}

TEST(Resultados, PainelCortanteComEstribos) {
  TDocumento d = documentoAterroAlto();
  TProgressoSilencioso mudo;
  const TFormResultados f = TFormResultados::abrir(d, mudo);
  const TResultadoCortante& c = d.sessao().cortante;
  ASSERT_GT(c.aswMaximo, 0.0);
  const TPainelCortante p = f.painelCortante();
  EXPECT_EQ(p.area, formatarDecimais(c.aswMaximo * c.distanciaCortante / 100.0, 2) + " cm²/m/m");
  EXPECT_EQ(p.area, "4,20 cm²/m/m");
  EXPECT_EQ(p.distancia, "39 cm");
  EXPECT_EQ(p.figura, "cortanteMis.bmp");
}

// A grey option is one the crack check refuses: chosen, its governed
// position exceeds the limit, while the first option keeps every width in.
TEST(Resultados, OpcaoCinzaExcedeALimiteDeFissuraQuandoEscolhida) {
  TDocumento d = documentoCalculadoValido();
  TProgressoSilencioso mudo;
  TFormResultados f = TFormResultados::abrir(d, mudo);
  const double w = d.projeto().Armadura.w;
  auto excedidas = [&] {
    std::set<int> p;
    for (int i = 1; i <= nPosicoes; ++i)
      if (fissuracaoExcedida(d.sessao().fissuracao, i, w)) p.insert(i);
    return p;
  };
  ASSERT_FALSE(f.opcoesBarras(B::EBI)[1].atende);
  EXPECT_EQ(excedidas(), std::set<int>{});

  EXPECT_TRUE(f.escolherBarras(B::EBI, 1)) << "a failing option can still be chosen";
  EXPECT_EQ(f.barraSelecionada(B::EBI), 1);
  EXPECT_EQ(excedidas(), std::set<int>{2}) << "location 2 governs position 2 only";
  EXPECT_FALSE(f.opcoesBarras(B::EBI)[1].atende) << "still grey once chosen";
}

// Whatever was chosen before, opening shows the screened option in every bar
// list; the meshes stay as chosen and are what the opening designs for.
TEST(Resultados, AbrirDeNovoTriaAsBarrasEMantemAsTelas) {
  TDocumento d = documentoAterroAlto();
  TProgressoSilencioso mudo;
  {
    TFormResultados f = TFormResultados::abrir(d, mudo);
    f.escolherTela(TComboTela::BI, 9, mudo);
    ASSERT_EQ(f.barraSelecionada(B::EBI), 1);
    EXPECT_TRUE(f.escolherBarras(B::EBI, 2));
    EXPECT_TRUE(f.escolherBarras(B::ECI, 2));
    f.confirmar();
  }
  const TResultados confirmada = d.projeto().Resultados;
  const TFormResultados f = TFormResultados::abrir(d, mudo);
  esperarSelecoes(f.instantaneo(), confirmada);
  EXPECT_EQ(f.telaSelecionada(TComboTela::BI), 9);
  EXPECT_EQ(f.barraSelecionada(B::EBI), 1) << "first passing option";
  EXPECT_EQ(f.barraSelecionada(B::ECI), 0);
}

TEST(Resultados, NomesEPosicaoDosControles) {
  std::set<std::string> barras, telas;
  for (const TLinhaResultados& l : linhasResultados) {
    // External column: odd locations; internal: even, the same place.
    EXPECT_EQ(static_cast<int>(l.barrasExterna) % 2, 1) << l.local;
    EXPECT_EQ(static_cast<int>(l.barrasInterna), static_cast<int>(l.barrasExterna) + 1) << l.local;
    barras.insert({nomeCombo(l.barrasExterna), nomeCombo(l.barrasInterna)});
    EXPECT_EQ(l.telaExterna.has_value(), l.telaInterna.has_value()) << l.local;
    if (l.telaExterna) telas.insert({nomeCombo(*l.telaExterna), nomeCombo(*l.telaInterna)});
  }
  EXPECT_EQ(barras, (std::set<std::string>{"EBE", "EBI", "EQIE", "EQII", "EFE", "EFI", "EQSE",
                                           "EQSI", "ECE", "ECI"}));
  EXPECT_EQ(telas, (std::set<std::string>{"ComboCE", "ComboCI", "ComboFE", "ComboFI", "ComboBE",
                                          "ComboBI"}));
  // The mesh lists sit at the places of the project file: locations 9, 5, 1, 10, 6, 2.
  EXPECT_STREQ(nomeCombo(TComboTela::CE), "ComboCE");
  EXPECT_STREQ(nomeCombo(TComboTela::FE), "ComboFE");
  EXPECT_STREQ(nomeCombo(TComboTela::BI), "ComboBI");
  EXPECT_STREQ(nomeCombo(TComboBarras::EQIE), "EQIE");
  EXPECT_STREQ(nomeCombo(TComboFadiga::Efq), "Efq");
}

TEST(Resultados, CorDoTextoDeUmaOpcao) {
  EXPECT_EQ(corTextoOpcaoBarras(false, false), corRGB(128, 128, 128));
  EXPECT_EQ(corTextoOpcaoBarras(false, true), corRGB(128, 128, 128)) << "grey even when selected";
  EXPECT_EQ(corTextoOpcaoBarras(true, true), std::nullopt) << "the platform's selected text";
  EXPECT_EQ(corTextoOpcaoBarras(true, false), corRGB(255, 0, 0));
}

// ------------------------------------------------------------ changes

// A bigger mesh at the bottom slab's inner face: the design is redone with
// it, the lists are refilled and screened again, and the bottom list now
// starts with an option that fails, so its second one is selected.
TEST(Resultados, TrocaDeTelaRefazODimensionamentoEAsListas) {
  TDocumento d = documentoAterroAlto();
  TProgressoSilencioso mudo;
  TFormResultados f = TFormResultados::abrir(d, mudo);
  const TDimensionamento antes = d.sessao().dimensionamento;
  const std::vector<TOpcaoBarras> paredeAntes = f.opcoesBarras(B::EFE);
  EXPECT_EQ(textos(f.opcoesBarras(B::EBI)),
            (std::vector<std::string>{"20 d6,3 -  (0,73% abaixo)", "12 d8,0 -  (3,96% abaixo)",
                                      "8 d10,0 - (0,04% acima)", "5 d12,5 -  (2,3% abaixo)",
                                      "3 d16,0 -  (3,95% abaixo)"}));
  ASSERT_TRUE(f.escolherBarras(B::EFE, 1));

  TRegistroMemoria registro;
  f.escolherTela(TComboTela::BI, 9, registro);
  EXPECT_TRUE(registro.linhas.empty()) << "no design failure";
  const TDimensionamento& depois = d.sessao().dimensionamento;
  EXPECT_EQ(f.telaSelecionada(TComboTela::BI), 9);
  EXPECT_EQ(depois.telaEscolhida[2], 9);
  EXPECT_EQ(depois.areaTela[2], construirCatalogoTelas().secaoLongitudinal(9));
  EXPECT_LT(depois.asBarrasCalculada[2], antes.asBarrasCalculada[2]) << "the mesh carries more";
  EXPECT_EQ(f.opcoesBarras(B::EBI),
            (std::vector<TOpcaoBarras>{{"5 d6,3 -  (2,59% abaixo)", false},
                                       {"4 d8,0 - (25,65% acima)", true},
                                       {"3 d10,0 -  (47,24% acima)", true}}));
  EXPECT_EQ(f.barraSelecionada(B::EBI), 1);
  EXPECT_EQ(f.barraSelecionada(B::EFE), 0) << "every bar list is reselected";
  EXPECT_EQ(f.opcoesBarras(B::EFE), paredeAntes);
  EXPECT_EQ(f.telaSelecionada(TComboTela::FI), 4) << "the other meshes stay";

  // Out of the catalogue: nothing happens.
  f.escolherTela(TComboTela::BI, 11, mudo);
  f.escolherTela(TComboTela::BI, -1, mudo);
  EXPECT_EQ(f.telaSelecionada(TComboTela::BI), 9);
}

TEST(Resultados, TrocaDeBarraRecalculaAsAberturas) {
  TDocumento d = documentoCalculadoValido();
  TProgressoSilencioso mudo;
  TFormResultados f = TFormResultados::abrir(d, mudo);
  const TTabelaFissuracao aberturas = d.sessao().fissuracao.aberturaFissura;
  const std::vector<TOpcaoBarras> listaAntes = f.opcoesBarras(B::ECI);
  const double pesoAntes = d.custo(precosPadrao).pesoBarras;

  EXPECT_TRUE(f.escolherBarras(B::ECI, 3));  // 4 d16,0
  EXPECT_EQ(f.barraSelecionada(B::ECI), 3);
  EXPECT_DOUBLE_EQ(d.sessao().dimensionamento.asBarrasEscolhida[10],
                   4 * TBitolasCA50::todas()[4].areaBarra);
  const TTabelaFissuracao& novas = d.sessao().fissuracao.aberturaFissura;
  // The crown's inner face (position 18) now sees 16 mm bars: wider cracks.
  for (int c = casoFissVmaxHmin; c <= casoFissVmaxHmax; ++c) {
    ASSERT_GT(aberturas[c][18], 0.0) << c;
    EXPECT_GT(novas[c][18], aberturas[c][18]) << c;
  }
  EXPECT_EQ(f.opcoesBarras(B::ECI), listaAntes) << "a bar change neither refills nor rescreens";
  // 7 d12,5 holds more steel per metre than 16 d8,0 (4 d16,0 holds the same).
  EXPECT_TRUE(f.escolherBarras(B::ECI, 2));
  EXPECT_GT(d.custo(precosPadrao).pesoBarras, pesoAntes);

  // An index outside the list is no choice.
  EXPECT_FALSE(f.escolherBarras(B::ECI, 4));
  EXPECT_FALSE(f.escolherBarras(B::ECI, -1));
  EXPECT_EQ(f.barraSelecionada(B::ECI), 2);

  // Back to the first option: the widths of the first option, exactly.
  EXPECT_TRUE(f.escolherBarras(B::ECI, 0));
  EXPECT_EQ(d.sessao().fissuracao.aberturaFissura, aberturas);
  EXPECT_EQ(d.custo(precosPadrao).pesoBarras, pesoAntes);
}

// The fatigue bars of the upper corner count in the crack widths of the
// positions they reinforce, and in the steel weight.
TEST(Resultados, TrocaDeFadigaChegaAoDocumento) {
  TDocumento d = documentoCalculadoValido();
  TProgressoSilencioso mudo;
  TFormResultados f = TFormResultados::abrir(d, mudo);
  const TTabelaFissuracao aberturas = d.sessao().fissuracao.aberturaFissura;
  const double pesoAntes = d.custo(precosPadrao).pesoBarras;

  f.escolherFadiga(TComboFadiga::Efq, 4);  // 3 d16,0
  EXPECT_EQ(f.fadigaSelecionada(TComboFadiga::Efq), 4);
  EXPECT_EQ(d.sessao().dimensionamento.fadigaEscolhida[2], 4);
  const TTabelaFissuracao& novas = d.sessao().fissuracao.aberturaFissura;
  for (int p : {11, 13, 15}) EXPECT_GT(novas[5][p], aberturas[5][p]) << p;
  EXPECT_EQ(novas[5][18], aberturas[5][18]);
  EXPECT_NE(d.custo(precosPadrao).pesoBarras, pesoAntes);

  f.escolherFadiga(TComboFadiga::Efs, 1);  // the crown list holds only the hyphen line
  EXPECT_EQ(f.fadigaSelecionada(TComboFadiga::Efs), 0);
}

// ------------------------------------------------------------ cancel

// Cancel puts back the selections of the opening, and the document ends as a
// fresh calculation given that choice: no quantity of the abandoned choice
// is left for the cost dialog or the report.
TEST(Resultados, CancelaRestauraERecalcula) {
  TDocumento d = documentoAterroAlto();
  TProgressoSilencioso mudo;
  // A choice the screening would not make: a grey wall option and the
  // second crown option.
  {
    TFormResultados f = TFormResultados::abrir(d, mudo);
    ASSERT_FALSE(f.opcoesBarras(B::EFE)[2].atende);
    ASSERT_TRUE(f.escolherBarras(B::EFE, 2));
    ASSERT_TRUE(f.escolherBarras(B::ECI, 1));
  }
  const TResultados escolha = d.projeto().Resultados;
  TDocumento referencia = documentoAterroAlto();
  referencia.escolherBarras(escolha.barraEscolhida, escolha.fadigaEscolhida);

  TFormResultados f = TFormResultados::abrir(d, mudo);
  f.escolherTela(TComboTela::BI, 9, mudo);
  f.escolherTela(TComboTela::CE, 6, mudo);
  ASSERT_TRUE(f.escolherBarras(B::EFE, 3));
  ASSERT_TRUE(f.escolherBarras(B::EBI, 2));
  f.cancelar(mudo);

  esperarSelecoes(f.selecoes(), escolha);
  EXPECT_EQ(f.barraSelecionada(B::EFE), 2);
  EXPECT_EQ(f.telaSelecionada(TComboTela::BI), 4);
  esperarMesmosResultados(d, referencia);
  // The marks are those of the restored lists.
  TDocumento aberta = documentoAterroAlto();
  const TFormResultados g = TFormResultados::abrir(aberta, mudo);
  for (int k = 1; k <= nCombosBarras; ++k)
    EXPECT_EQ(f.opcoesBarras(static_cast<B>(k)), g.opcoesBarras(static_cast<B>(k))) << k;
}

// Opening reselects the screened options; cancelling at once undoes that too.
TEST(Resultados, CancelaLogoAoAbrirDesfazATriagemDaAbertura) {
  TDocumento d = documentoAterroAlto();
  TProgressoSilencioso mudo;
  {
    TFormResultados f = TFormResultados::abrir(d, mudo);
    ASSERT_TRUE(f.escolherBarras(B::EQSE, 3));  // grey
  }
  TDocumento referencia = documentoAterroAlto();
  referencia.escolherBarras(d.projeto().Resultados.barraEscolhida,
                            d.projeto().Resultados.fadigaEscolhida);

  TFormResultados f = TFormResultados::abrir(d, mudo);
  ASSERT_EQ(f.barraSelecionada(B::EQSE), 0);
  f.cancelar(mudo);
  EXPECT_EQ(f.barraSelecionada(B::EQSE), 3);
  esperarMesmosResultados(d, referencia);
}

// Without a calculation there is nothing to redesign: the form leaves the
// document alone.
TEST(Resultados, SemResultadosNadaMuda) {
  TDocumento d;
  d.confirmarGeometria(d.projeto().Geometria, true);
  TProgressoSilencioso mudo;
  TFormResultados f = TFormResultados::abrir(d, mudo);
  f.escolherTela(TComboTela::CE, 3, mudo);
  EXPECT_FALSE(f.escolherBarras(B::ECI, 0));
  f.cancelar(mudo);
  EXPECT_FALSE(d.resultadosValidos());
  EXPECT_EQ(f.telaSelecionada(TComboTela::CE), 0);
  EXPECT_TRUE(f.opcoesBarras(B::ECI).empty());
}

}  // namespace
}  // namespace galeria
