/*
 * Tests the picture export rules: the two-way mapping between TFigura and its plain names, and the
 * chart each picture stands for. It also checks the output format taken from a path's extension
 * and which picture each window pane holds as TEstadoJanela moves through its states. The
 * remaining tests cover the messages that explain why a document cannot yet give a picture, and
 * that the chart pane's own layout agrees with the whole window's layout.
 */
#include <gtest/gtest.h>

#include "documento_calculado.h"
#include "forms/figuras.h"
#include "forms/layout_janela.h"

namespace galeria {
namespace {

TEST(Figuras, NomesIdaEVolta) {
  const std::pair<TFigura, const char*> casos[] = {{TFigura::secao, "secao"},
                                                   {TFigura::malha, "malha"},
                                                   {TFigura::deslocamentos, "deslocamentos"},
                                                   {TFigura::normal, "normal"},
                                                   {TFigura::cortante, "cortante"},
                                                   {TFigura::momento, "momento"},
                                                   {TFigura::envoltoria, "envoltoria"}};
  for (auto [f, nome] : casos) {
    EXPECT_STREQ(nomeFigura(f), nome);
    EXPECT_EQ(figuraDeNome(nome), f) << nome;
  }
  // Name lookup ignores letter case and nothing else: accents, plurals, other spellings, a leading
  // blank and the empty string are all rejected.
  EXPECT_EQ(figuraDeNome("MOMENTO"), TFigura::momento);
  EXPECT_EQ(figuraDeNome("Secao"), TFigura::secao);
  for (const char* desconhecido : {"", "seção", "momentos", "moment", " momento", "grafico"})
    EXPECT_FALSE(figuraDeNome(desconhecido).has_value()) << desconhecido;
  // Names are listed in enumeration order, joined by a comma and a space.
  EXPECT_EQ(nomesDasFiguras(),
            "secao, malha, deslocamentos, normal, cortante, momento, envoltoria");
}

TEST(Figuras, GraficosDasFiguras) {
  // Section and mesh are not charts, so they give an empty optional.
  EXPECT_FALSE(graficoDaFigura(TFigura::secao));
  EXPECT_FALSE(graficoDaFigura(TFigura::malha));
  for (TGrafico g : {TGrafico::deslocamentos, TGrafico::normal, TGrafico::cortante,
                     TGrafico::momento, TGrafico::envoltoria}) {
    EXPECT_EQ(graficoDaFigura(figuraDoGrafico(g)), g);
    // The picture's name is the chart's, without accents or blanks.
    EXPECT_EQ(figuraDeNome(nomeFigura(figuraDoGrafico(g))), figuraDoGrafico(g));
  }
}

TEST(Figuras, FormatoPelaExtensao) {
  // The format comes from the final extension of the last path component only, ignoring case. A
  // folder named .png, an extension followed by .txt, and a bare ".png" all give no format.
  const std::pair<const char*, std::optional<TFormatoFigura>> casos[] = {
      {"momento.png", TFormatoFigura::png},
      {"a/b/Momento.PNG", TFormatoFigura::png},
      {"x.Svg", TFormatoFigura::svg},
      {"pasta.svg/figura.svg", TFormatoFigura::svg},
      {"figura.jpg", std::nullopt},
      {"figura", std::nullopt},
      {"figura.png.txt", std::nullopt},
      {"pasta.png/figura", std::nullopt},
      {".png", std::nullopt},
      {"", std::nullopt}};
  for (const auto& [caminho, formato] : casos)
    EXPECT_EQ(formatoDaFigura(caminho), formato) << caminho;
  // The proposed file name is the picture's name followed by ".png".
  EXPECT_EQ(nomePropostoFigura(TFigura::envoltoria), "envoltoria.png");
}

// Which picture each pane holds as the window goes through its states.
TEST(Figuras, FiguraDeCadaPainelSegueOEstado) {
  TEstadoJanela j;
  // Before the geometry is confirmed no pane holds a picture, and the chart pane gets one only
  // after a successful run.
  for (TPainelFigura p : {TPainelFigura::secao, TPainelFigura::malha, TPainelFigura::grafico})
    EXPECT_FALSE(figuraNoPainel(j, p));
  j.aoConfirmarGeometria(true, true);
  EXPECT_EQ(figuraNoPainel(j, TPainelFigura::secao), TFigura::secao);
  EXPECT_EQ(figuraNoPainel(j, TPainelFigura::malha), TFigura::malha);
  EXPECT_FALSE(figuraNoPainel(j, TPainelFigura::grafico));
  ASSERT_TRUE(j.iniciarCalculo());
  j.aoFecharProgresso(true);
  EXPECT_EQ(figuraNoPainel(j, TPainelFigura::grafico), TFigura::deslocamentos);
  const std::pair<TGrafico, TFigura> graficos[] = {{TGrafico::momento, TFigura::momento},
                                                   {TGrafico::normal, TFigura::normal},
                                                   {TGrafico::cortante, TFigura::cortante},
                                                   {TGrafico::envoltoria, TFigura::envoltoria}};
  for (auto [g, f] : graficos) {
    ASSERT_TRUE(j.selecionarGrafico(g));
    EXPECT_EQ(figuraNoPainel(j, TPainelFigura::grafico), f);
  }
  // redefinirResultados empties the chart pane but leaves the section and the mesh.
  j.redefinirResultados();
  EXPECT_FALSE(figuraNoPainel(j, TPainelFigura::grafico));
  EXPECT_EQ(figuraNoPainel(j, TPainelFigura::secao), TFigura::secao);
  j.aoNovo();
  EXPECT_FALSE(figuraNoPainel(j, TPainelFigura::secao));
  EXPECT_FALSE(figuraNoPainel(j, TPainelFigura::malha));
}

TEST(Figuras, ImpedimentosDoDocumento) {
  const TDocumento novo;
  // A default TDocumento has no confirmed geometry, so even the section is refused, with a message
  // that names the picture.
  EXPECT_EQ(impedimentoFigura(TFigura::secao, novo),
            "A figura \"secao\" precisa da geometria confirmada.");
  EXPECT_NE(impedimentoFigura(TFigura::momento, novo), "");

  TDocumento semCalculo;
  // Confirming the default geometry with a new mesh is enough for the section and mesh pictures;
  // charts still need results, and their message says to calculate.
  semCalculo.confirmarGeometria(semCalculo.projeto().Geometria, true);
  EXPECT_EQ(impedimentoFigura(TFigura::malha, semCalculo), "");
  EXPECT_EQ(impedimentoFigura(TFigura::deslocamentos, semCalculo),
            "A figura \"deslocamentos\" precisa de resultados: calcule o projeto.");

  const TDocumento calculado = teste::documentoCalculadoValido();
  for (TFigura f : todasFiguras) EXPECT_EQ(impedimentoFigura(f, calculado), "") << nomeFigura(f);

  // 6 m of fill stops the calculation: the section still draws, no chart does.
  const TDocumento parado = teste::documentoCalculado({{"Instalacao.hs", "6"}});
  // An interrupted run gives a different reason from a document that was never calculated.
  ASSERT_TRUE(parado.calculoInterrompido());
  EXPECT_EQ(impedimentoFigura(TFigura::secao, parado), "");
  for (TFigura f : {TFigura::deslocamentos, TFigura::envoltoria})
    EXPECT_EQ(impedimentoFigura(f, parado), std::string("A figura \"") + nomeFigura(f) +
                                                "\" precisa de resultados: o cálculo foi "
                                                "interrompido.");
}

// The chart pane's own rule gives what the whole area's rule places in it.
TEST(Figuras, LayoutDoGraficoIgualAoDaJanela) {
  for (auto [w, h] : {std::pair{1280, 870}, {1023, 701}, {1920, 1000}, {800, 600}}) {
    const TLayoutJanela j = layoutJanela(w, h, h);
    // layoutGrafico receives only the chart rectangle that layoutJanela computed. Both must reach
    // the same side-panel and title decisions for windows from small to wide.
    const TLayoutGrafico g = layoutGrafico(j.grafico.largura, j.grafico.altura);
    EXPECT_EQ(g.paineisLaterais, j.paineisLaterais) << w << "x" << h;
    EXPECT_EQ(g.titulo, j.tituloGrafico) << w << "x" << h;
  }
}

}  // namespace
}  // namespace galeria
