// "Abrir" on a whole session: saving right after a calculation and opening
// the file again gives the same inputs, choices and results; a file whose
// calculation stops opens without its stored choice; a refused file leaves
// the session as it was. Also the example projects of the installation.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/analise.h"
#include "design/abertura.h"
#include "design/calculo.h"
#include "design/exemplos.h"
#include "design/revisao.h"
#include "project/arquivo_projeto.h"
#include "project/configuracao.h"
#include "project/disco.h"
#include "project/pasta_temporaria.h"

namespace galeria {
namespace {

namespace fs = std::filesystem;
using teste::TPastaTemporaria;

// The file lines before "RESULTADOS": the inputs.
std::vector<std::string> linhasDeEntrada(const TProjeto& p) {
  // Cuts the project's file lines at the first "RESULTADOS". If that marker is absent, all lines
  // are returned.
  std::vector<std::string> l = linhasProjeto(p);
  for (size_t i = 0; i < l.size(); ++i)
    if (l[i] == "RESULTADOS")
      return std::vector<std::string>(l.begin(), l.begin() + static_cast<long>(i));
  return l;
}

// Only the three stored choice arrays are compared, not the computed results.
void esperarResultadosIguais(const TResultados& a, const TResultados& b) {
  EXPECT_EQ(a.telaEscolhida, b.telaEscolhida);
  EXPECT_EQ(a.barraEscolhida, b.barraEscolhida);
  EXPECT_EQ(a.fadigaEscolhida, b.fadigaEscolhida);
}

// Each bar alternative is turned into its text so that whole lists can be compared as strings.
std::vector<std::string> textos(const TListaBarras& lista) {
  std::vector<std::string> t;
  for (const TAlternativaBarras& alt : lista) t.push_back(textoAlternativa(alt));
  return t;
}

// Every input, the mesh, the analysis, the design and the checks: equal to
// the last bit (the same operations on the same numbers).
void esperarSessoesIguais(const TSessao& a, const TSessao& b) {
  // The whole file form is compared, results section included, so a difference in any input or
  // stored index fails here.
  EXPECT_EQ(linhasProjeto(a.projeto), linhasProjeto(b.projeto));
  esperarResultadosIguais(a.projeto.Resultados, b.projeto.Resultados);
  EXPECT_EQ(a.projeto.estado.calculoInterrompido, b.projeto.estado.calculoInterrompido);
  EXPECT_EQ(a.projeto.estado.resultadosValidos, b.projeto.estado.resultadosValidos);
  EXPECT_EQ(a.banner, b.banner);

  const TModeloEF& ma = a.analise.modelo;
  const TModeloEF& mb = b.analise.modelo;
  EXPECT_EQ(ma.nNos, mb.nNos);
  EXPECT_EQ(ma.xNo, mb.xNo);
  EXPECT_EQ(ma.yNo, mb.yNo);
  EXPECT_EQ(ma.espessura, mb.espessura);
  // Member pointers let one loop check each per-node and per-element array of the model for exact
  // equality.
  for (const auto campo :
       {&TModeloEF::cargaNodal, &TModeloEF::deslocamento, &TModeloEF::reacao, &TModeloEF::normalIni,
        &TModeloEF::normalFim, &TModeloEF::cortanteIni, &TModeloEF::cortanteFim,
        &TModeloEF::momentoIni, &TModeloEF::momentoFim, &TModeloEF::fatorInercia})
    EXPECT_EQ(ma.*campo, mb.*campo);
  EXPECT_EQ(ma.apoioAtivo, mb.apoioAtivo);
  EXPECT_EQ(a.analise.cargas.fatorArqueamento, b.analise.cargas.fatorArqueamento);
  EXPECT_EQ(a.analise.envoltoria.momentoEnvMax, b.analise.envoltoria.momentoEnvMax);
  EXPECT_EQ(a.analise.envoltoria.momentoEnvMin, b.analise.envoltoria.momentoEnvMin);
  EXPECT_EQ(a.analise.secoes.noSecao, b.analise.secoes.noSecao);

  const TDimensionamento& da = a.dimensionamento;
  const TDimensionamento& db = b.dimensionamento;
  EXPECT_EQ(da.telaEscolhida, db.telaEscolhida);
  EXPECT_EQ(da.areaTela, db.areaTela);
  EXPECT_EQ(da.asBarrasCalculada, db.asBarrasCalculada);
  EXPECT_EQ(da.nProjeto, db.nProjeto);
  EXPECT_EQ(da.mProjeto, db.mProjeto);
  EXPECT_EQ(da.asNecessariaBarras, db.asNecessariaBarras);
  // The lists are indexed from 1 to `nLocais`, so index 0 is never compared.
  for (size_t k = 1; k <= nLocais; ++k)
    EXPECT_EQ(textos(da.alternativasBarras[k]), textos(db.alternativasBarras[k])) << "local " << k;
  EXPECT_EQ(da.barraEscolhida, db.barraEscolhida);
  EXPECT_EQ(da.asBarrasEscolhida, db.asBarrasEscolhida);
  EXPECT_EQ(da.taxaArmadura, db.taxaArmadura);
  EXPECT_EQ(da.asExtAoLongo, db.asExtAoLongo);
  EXPECT_EQ(da.asIntAoLongo, db.asIntAoLongo);
  EXPECT_EQ(da.comprimentoBarra, db.comprimentoBarra);
  EXPECT_EQ(da.comprimentoPeca, db.comprimentoPeca);
  EXPECT_EQ(da.tensaoFadigaQuina, db.tensaoFadigaQuina);
  EXPECT_EQ(da.tensaoFadigaCoroamento, db.tensaoFadigaCoroamento);
  EXPECT_EQ(textos(da.alternativasFadiga[1]), textos(db.alternativasFadiga[1]));
  EXPECT_EQ(textos(da.alternativasFadiga[2]), textos(db.alternativasFadiga[2]));
  EXPECT_EQ(da.fadigaEscolhida, db.fadigaEscolhida);

  EXPECT_EQ(a.cortante.cortanteMisula.Vsd, b.cortante.cortanteMisula.Vsd);
  EXPECT_EQ(a.cortante.cortanteParede.Vrd1, b.cortante.cortanteParede.Vrd1);
  EXPECT_EQ(a.cortante.textoArea, b.cortante.textoArea);
  EXPECT_EQ(a.fissuracao.aberturaFissura, b.fissuracao.aberturaFissura);
  EXPECT_EQ(a.fissuracao.tensaoAcoFissura, b.fissuracao.tensaoAcoFissura);
}

// A session calculated from a record as "Calcular" after the dialogs does.
TSessao calculada(const TProjeto& p) {
  // The mesh is built into `s.analise.modelo` by `confirmarGeometria` before `executarCalculo`,
  // which needs it. The log is discarded.
  TSessao s;
  s.projeto = p;
  confirmarGeometria(s.projeto, s.analise.modelo);
  TRegistroMemoria registro;
  executarCalculo(s, registro);
  return s;
}

// A choice other than the proposal, as a user makes it in the results
// dialog: each mesh one size up, then the second entry of every bar list
// that has one.
void mudarEscolha(TSessao& s) {
  std::array<int, 6> telas = s.projeto.Resultados.telaEscolhida;
  // Moves each of the 6 meshes one index up, clamped at `nTelas - 1`, so a mesh already at the
  // last index stays there.
  for (int& t : telas) t = std::min(t + 1, TCatalogoTelas::nTelas - 1);
  TRegistroMemoria registro;
  // Redesigns with the new meshes. This must not stop, because the bar lists read next come from
  // this design.
  redimensionarComTelas(s, telas, registro);
  ASSERT_FALSE(s.projeto.estado.calculoInterrompido);
  // The 12 sizes are the 10 bar lists followed by the 2 fatigue lists, matching the two calls
  // below.
  const std::array<int, 12> n = tamanhosDasListas(s.dimensionamento);
  std::array<int, 10> barras{};
  // Takes index 1 only where a list has at least two entries. For example, a list of size 1 keeps
  // index 0.
  for (size_t k = 0; k < 10; ++k) barras[k] = n[k] > 1 ? 1 : 0;
  definirEscolhaBarras(s, barras, {n[10] > 1 ? 1 : 0, n[11] > 1 ? 1 : 0});
}

// The configuration is default-constructed. `abrir` discards the log of the calculation that
// opening runs.
class AberturaSessao : public ::testing::Test {
 protected:
  TPastaTemporaria pasta;
  TConfiguracao configuracao;

  TAberturaSessao abrir(TSessao& s, const fs::path& caminho) {
    TRegistroMemoria registro;
    return abrirProjetoSessao(s, caminho, configuracao, registro);
  }
};

TEST_F(AberturaSessao, SalvarEAbrirDevolveEntradasEscolhasEResultados) {
  for (const TProjetoExemplo& exemplo : projetosExemplo(configuracao.solos)) {
    SCOPED_TRACE(exemplo.arquivo);
    // Each example is checked twice: with the calculation's proposal, and with a choice that
    // differs from it.
    for (const bool escolhaDoUsuario : {false, true}) {
      SCOPED_TRACE(escolhaDoUsuario ? "escolha do usuário" : "escolha proposta");
      TSessao original = calculada(exemplo.projeto);
      ASSERT_FALSE(original.projeto.estado.calculoInterrompido);
      if (escolhaDoUsuario) mudarEscolha(original);
      const TResultados proposta = calculada(exemplo.projeto).projeto.Resultados;
      if (escolhaDoUsuario) {
        EXPECT_NE(original.projeto.Resultados.telaEscolhida, proposta.telaEscolhida);
      }

      const fs::path arquivo = pasta / exemplo.arquivo;
      ASSERT_EQ(salvarProjeto(arquivo, original.projeto), "");
      TSessao aberta;
      // The target session starts from `projetoInicial`, so any equality below must come from the
      // file.
      aberta.projeto = projetoInicial();
      const TAberturaSessao r = abrir(aberta, arquivo);
      ASSERT_TRUE(r.aberto) << r.erro;
      EXPECT_TRUE(r.escolhaAplicada);
      // The message is evaluated only when the check fails, so `front()` is read only when there
      // is at least one warning.
      EXPECT_TRUE(r.avisos.empty()) << r.avisos.front();
      esperarSessoesIguais(aberta, original);

      // Saving the opened project writes the same file again.
      ASSERT_EQ(salvarProjeto(pasta / "de_novo.gal", aberta.projeto), "");
      // Byte-for-byte equality: opening and saving again reproduces the original file.
      EXPECT_EQ(teste::lerBytes(pasta / "de_novo.gal"), teste::lerBytes(arquivo));
    }
  }
}

TEST_F(AberturaSessao, IndicesForaDasListasFicamComAPropostaEComAviso) {
  const TProjetoExemplo exemplo = projetosExemplo(configuracao.solos).front();
  const TSessao original = calculada(exemplo.projeto);
  std::vector<std::string> linhas = linhasProjeto(original.projeto);
  size_t resultados = 0;
  while (linhas[resultados] != "RESULTADOS") ++resultados;
  linhas[resultados + 1] = "99";   // mesh of location 9: no such mesh
  linhas[resultados + 7] = "40";   // bars of location 9: no such entry
  linhas[resultados + 17] = "-1";  // fatigue at the crown: nothing selected, silently kept
  const fs::path arquivo = pasta / "indices.gal";
  ASSERT_EQ(gravarLinhasArquivo(arquivo, linhas, false), "");

  TSessao aberta;
  const TAberturaSessao r = abrir(aberta, arquivo);
  ASSERT_TRUE(r.aberto) << r.erro;
  // Only the mesh and bar indices warn. The -1 for fatigue produces no warning.
  ASSERT_EQ(r.avisos.size(), 2u);
  // File lines count from 1, so vector index `resultados + 1` is file line `resultados + 2`.
  const int primeira = static_cast<int>(resultados) + 2;  // file line of the first index
  EXPECT_NE(r.avisos[0].find("linha " + std::to_string(primeira) + ":"), std::string::npos)
      << r.avisos[0];
  EXPECT_NE(r.avisos[1].find("linha " + std::to_string(primeira + 6) + ":"), std::string::npos)
      << r.avisos[1];
  // Out-of-range indices fall back to the proposal, so the opened session equals a fresh
  // calculation in every compared field.
  esperarSessoesIguais(aberta, original);
}

TEST_F(AberturaSessao, CalculoInterrompidoAbreSemAEscolhaGravada) {
  // 6 m of fill on 15 cm walls: the design asks for thicker walls.
  TProjeto p = projetosExemplo(configuracao.solos).front().projeto;
  p.Instalacao.hs = 6.0;
  TSessao parada = calculada(p);
  ASSERT_TRUE(parada.projeto.estado.calculoInterrompido);
  TProjeto gravado = parada.projeto;
  // Arbitrary stored indices, so the test can tell whether opening applied them.
  gravado.Resultados.telaEscolhida = {7, 7, 7, 8, 8, 8};
  gravado.Resultados.barraEscolhida = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  gravado.Resultados.fadigaEscolhida = {1, 1};
  const fs::path arquivo = pasta / "parada.gal";
  ASSERT_EQ(salvarProjeto(arquivo, gravado), "");

  // Fields the file does not hold keep what the session had.
  TSessao s;
  s.projeto = projetoInicial();
  // These four values are set away from the start project. The checks at 418 to 421 show that
  // opening keeps them.
  s.projeto.Armadura.espMin = 7.0;
  s.projeto.Armadura.espMax = 30.0;
  s.projeto.Criterio.pesoAco = 77.0;
  s.projeto.Sobrecarga.gamaAgua = 9.81;
  const TProjeto antes = s.projeto;
  const TAberturaSessao r = abrir(s, arquivo);
  ASSERT_TRUE(r.aberto) << r.erro;
  EXPECT_FALSE(r.escolhaAplicada);
  ASSERT_EQ(r.avisos.size(), 1u);
  EXPECT_NE(r.avisos[0].find("interrompido"), std::string::npos) << r.avisos[0];
  EXPECT_TRUE(s.projeto.estado.calculoInterrompido);
  EXPECT_FALSE(s.projeto.estado.resultadosValidos);
  EXPECT_EQ(s.banner, bannerInterrompido);
  // Only the inputs are compared, because the results section of the session differs from the
  // saved one.
  EXPECT_EQ(linhasDeEntrada(s.projeto), linhasDeEntrada(gravado));
  EXPECT_EQ(s.projeto.Armadura.espMin.texto, antes.Armadura.espMin.texto);
  EXPECT_EQ(s.projeto.Armadura.espMax.texto, antes.Armadura.espMax.texto);
  EXPECT_EQ(s.projeto.Criterio.pesoAco.valor, 77.0);
  EXPECT_EQ(s.projeto.Sobrecarga.gamaAgua, 9.81);

  // The choice is what the stopped calculation left, not the stored one.
  TSessao referencia;
  referencia.projeto = s.projeto;
  // Recalculates from the opened inputs with a freshly built mesh. Its resulting choice must equal
  // what opening left in the session.
  reconstruirMalha(referencia);
  TRegistroMemoria registro;
  executarCalculo(referencia, registro);
  esperarResultadosIguais(s.projeto.Resultados, referencia.projeto.Resultados);
  EXPECT_NE(s.projeto.Resultados.telaEscolhida, gravado.Resultados.telaEscolhida);
}

TEST_F(AberturaSessao, ArquivoRecusadoOuAjusteRecusadoDeixamASessaoComoEstava) {
  TSessao s = calculada(projetosExemplo(configuracao.solos).front().projeto);
  const std::vector<std::string> antes = linhasProjeto(s.projeto);
  // The envelope is kept so the test can show that a refused open leaves the analysis untouched
  // too.
  const Vreal momentos = s.analise.envoltoria.momentoEnvMax;

  // The explicit length keeps the leading NUL byte, which a C-string constructor would stop at.
  teste::gravarBytes(pasta / "lixo.gal", std::string("\x00\x01\xFF garbage\r\n\x1A", 14));
  TAberturaSessao r = abrir(s, pasta / "lixo.gal");
  EXPECT_FALSE(r.aberto);
  // The error must name both the file and a line.
  EXPECT_NE(r.erro.find("lixo.gal"), std::string::npos) << r.erro;
  EXPECT_NE(r.erro.find("linha"), std::string::npos) << r.erro;

  ASSERT_EQ(salvarProjeto(pasta / "bom.gal", s.projeto), "");
  TRegistroMemoria registro;
  bool ajustado = false;
  // The adjustment runs on the read project. A non-empty return refuses the open, and its change
  // to `bl` must not reach the session.
  r = abrirProjetoSessao(s, pasta / "bom.gal", configuracao, registro, [&](TProjeto& p) {
    ajustado = true;
    p.Geometria.bl = 9.0;
    return std::string("recusado pelo ajuste");
  });
  EXPECT_TRUE(ajustado);
  EXPECT_FALSE(r.aberto);
  EXPECT_EQ(r.erro, "recusado pelo ajuste");
  // The refusal happens before any calculation, so nothing is logged.
  EXPECT_TRUE(registro.linhas.empty());

  // Inputs, validity flag, banner and moments all stay as they were before either refused open.
  EXPECT_EQ(linhasProjeto(s.projeto), antes);
  EXPECT_TRUE(s.projeto.estado.resultadosValidos);
  EXPECT_EQ(s.banner, bannerSucesso);
  EXPECT_EQ(s.analise.envoltoria.momentoEnvMax, momentos);
}

TEST_F(AberturaSessao, AjusteMudaOProjetoAntesDaMalha) {
  TSessao original = calculada(projetosExemplo(configuracao.solos).front().projeto);
  ASSERT_EQ(salvarProjeto(pasta / "g.gal", original.projeto), "");
  TProjeto largo = original.projeto;
  // A wider clear width than the saved project's gives the reference session for the adjusted
  // open.
  largo.Geometria.bl = 4.00;
  const TSessao esperada = calculada(largo);

  TSessao s;
  TRegistroMemoria registro;
  const TAberturaSessao r =
      abrirProjetoSessao(s, pasta / "g.gal", configuracao, registro, [](TProjeto& p) {
        p.Geometria.bl = 4.00;
        return std::string();
      });
  ASSERT_TRUE(r.aberto) << r.erro;
  // More nodes than the saved project shows the mesh was built after the adjustment, not from the
  // file as read.
  EXPECT_GT(s.analise.modelo.nNos, original.analise.modelo.nNos);
  EXPECT_EQ(s.analise.modelo.xNo, esperada.analise.modelo.xNo);
  EXPECT_EQ(s.analise.envoltoria.momentoEnvMax, esperada.analise.envoltoria.momentoEnvMax);
}

// ---------------------------------------------------------------- examples

TEST(ExemplosInstalacao, CalculamComSucessoEGaleria1EhACorridaTipica) {
  TPastaTemporaria pasta;
  ASSERT_TRUE(instalarPadrao(pasta.caminho()).empty());
  const TLeituraConfiguracao config = lerConfiguracao(pasta.caminho());
  // The freshly installed configuration must read without warnings before the examples are written
  // with its soils.
  ASSERT_TRUE(config.avisos.empty());
  ASSERT_TRUE(gravarExemplos(pasta.caminho(), config.configuracao.solos).empty());

  const std::vector<TProjetoExemplo> exemplos = projetosExemplo(config.configuracao.solos);
  // Exactly three examples, with galeria1 first; later lines index them as 0, 1 and 2.
  ASSERT_EQ(exemplos.size(), 3u);
  EXPECT_EQ(exemplos[0].arquivo, "galeria1.gal");
  for (const TProjetoExemplo& e : exemplos) {
    SCOPED_TRACE(e.arquivo);
    const fs::path arquivo = pasta / "Arquivos" / e.arquivo;
    ASSERT_TRUE(fs::is_regular_file(arquivo));
    TSessao s;
    TRegistroMemoria registro;
    const TAberturaSessao r = abrirProjetoSessao(s, arquivo, config.configuracao, registro);
    ASSERT_TRUE(r.aberto) << r.erro;
    EXPECT_TRUE(r.avisos.empty());
    EXPECT_EQ(s.banner, bannerSucesso);
    EXPECT_TRUE(s.projeto.estado.resultadosValidos);
    // The stored choice is the proposal of the calculation.
    esperarResultadosIguais(s.projeto.Resultados, calculada(e.projeto).projeto.Resultados);
  }

  // galeria1: the start values with the typical run's dialog values.
  TProjeto tipico = projetoInicial();
  igualarSecaoConstante(tipico.Geometria);
  tipico.Geometria.bl = 3.20;
  tipico.Geometria.hl = 2.20;
  tipico.Instalacao.hs = 0.30;
  tipico.Instalacao.hpav = 0.20;
  // galeria1's inputs equal the start project except for the section setting and these four dialog
  // values.
  EXPECT_EQ(linhasDeEntrada(exemplos[0].projeto), linhasDeEntrada(tipico));
  const TProjeto& g = exemplos[0].projeto;
  EXPECT_EQ(g.Geometria.hc.texto, "15,00");
  EXPECT_EQ(g.Sobrecarga.tipoSobrecarga, 1);
  EXPECT_EQ(g.Sobrecarga.classe, 30);
  EXPECT_FALSE(g.Tipo.arqueamento);

  // The trench example is a variable section whose arching is in force.
  const TSessao vala = calculada(exemplos[1].projeto);
  EXPECT_FALSE(vala.projeto.Geometria.secaoConstante);
  EXPECT_TRUE(vala.projeto.Tipo.arqueamento);
  EXPECT_EQ(vala.projeto.Tipo.tipoInstalacao, 1);
  // An arching factor strictly between 0 and 1 shows that arching reduced the load.
  EXPECT_LT(vala.analise.cargas.fatorArqueamento, 1.0);
  EXPECT_GT(vala.analise.cargas.fatorArqueamento, 0.0);
  // The third example differs by using overload type 2.
  EXPECT_EQ(exemplos[2].projeto.Sobrecarga.tipoSobrecarga, 2);
}

}  // namespace
}  // namespace galeria
