/*
 * Drives TEstadoJanela, the main window's state machine, only through the events it receives:
 * confirming geometry or parameters, starting a calculation, closing the progress dialog with
 * success or failure, habilitarCustoRelatorio, New and Open. The helper functions reach each state
 * by replaying those events in order, each one building on the previous helper. A parameterized
 * table then checks, for every state, the enabled flag of each command group, the window's flag,
 * whether section and mesh are drawn, and the active chart. The remaining tests cover what each
 * transition clears or keeps, the chart radio buttons, the load-case switches, the icamento panel
 * and the re-maximize rule on resize.
 */
#include <gtest/gtest.h>

#include <string>

#include "forms/estado_janela.h"

namespace galeria {
namespace {

using P = TEstadoPrincipal;
using G = TGrupoComando;

// ---- the ways to each state ----

TEstadoJanela pronto() {
  TEstadoJanela j;
  // The first argument says the geometry changed and the second that the mesh was redone, as the
  // test names below show; this is the event that leaves SemGeometria.
  j.aoConfirmarGeometria(true, true);
  return j;
}
TEstadoJanela calculando() {
  TEstadoJanela j = pronto();
  // iniciarCalculo succeeds only from a state ready to calculate. Checking its result here makes a
  // failed start visible in every test that builds on this helper.
  EXPECT_TRUE(j.iniciarCalculo());
  return j;
}
TEstadoJanela calculado() {
  TEstadoJanela j = calculando();
  // true is a run that finished; false would send the window back to ProntoParaCalcular, as
  // CalculoInterrompidoDevolveSoCalcular shows.
  j.aoFecharProgresso(true);
  return j;
}
TEstadoJanela revisto() {
  TEstadoJanela j = calculado();
  // After a successful run, Custo and Relatorio need this call, and the state becomes
  // ResultadosRevistos.
  j.habilitarCustoRelatorio();
  return j;
}

// Every command of a group has the same enabled flag; -1 when they differ.
int grupoHabilitado(const TEstadoJanela& j, G grupo) {
  // -2 means no command of the group has been seen yet, so a group with no entries returns -2
  // rather than 0 or 1.
  int valor = -2;
  for (const auto& d : tabelaComandos()) {
    if (d.grupo != grupo) continue;
    const int h = j.habilitado(d.comando) ? 1 : 0;
    // The first mismatch ends the scan with -1. For example, Custo enabled but Relatorio not would
    // make Saidas give -1 and fail a row expecting 1.
    if (valor == -2)
      valor = h;
    else if (valor != h)
      return -1;
  }
  return valor;
}

// ---- the state table ----

struct CasoEstado {
  const char* nome;
  // Each case builds its state from scratch, so the cases share no TEstadoJanela.
  TEstadoJanela (*chegar)();
  P estado;
  // Enabled flags of: always available, parameters, "Calcular", charts, "Resumo", outputs.
  std::array<int, 6> grupos;
  // Expected janelaHabilitada(); in the table below it is false only for calculando.
  bool janela;
  bool secaoEMalha;
  bool graficoDeslocamentos;  // "Deslocamentos" down (otherwise none)
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const CasoEstado& c, std::ostream* os) { *os << c.nome; }

class TabelaEstados : public ::testing::TestWithParam<CasoEstado> {};

TEST_P(TabelaEstados, ComandosEPaineis) {
  const CasoEstado& c = GetParam();
  const TEstadoJanela j = c.chegar();
  EXPECT_EQ(j.estado(), c.estado);
  const G grupos[] = {G::SempreDisponivel, G::Parametros, G::Calcular,
                      G::Graficos,         G::Resumo,     G::Saidas};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(grupoHabilitado(j, grupos[i]), c.grupos[i]) << "group " << i;
  EXPECT_EQ(j.janelaHabilitada(), c.janela);
  EXPECT_EQ(j.secaoEMalhaDesenhadas(), c.secaoEMalha);
  // The load-case switches are enabled exactly when the chart group is.
  EXPECT_EQ(j.carregamentosHabilitados(), c.grupos[3] == 1);
  if (c.graficoDeslocamentos) {
    EXPECT_EQ(j.graficoAtivo(), TGrafico::deslocamentos);
    EXPECT_EQ(j.tituloGrafico(), "DESLOCAMENTOS");
  } else {
    EXPECT_EQ(j.graficoAtivo(), std::nullopt);
    EXPECT_EQ(j.tituloGrafico(), "");
  }
  // No tabled state shows the side panels, because each has either no chart or the displacement
  // chart, and that chart shows none.
  EXPECT_FALSE(j.paineisLateraisVisiveis());
  // While the window is disabled no command answers.
  for (const auto& d : tabelaComandos())
    EXPECT_EQ(j.responde(d.comando), c.janela && j.habilitado(d.comando)) << d.botao;
}

// Reading a row: in calculado the always-available, parameter, chart and Resumo groups are on,
// Calcular and the outputs are off, and the displacement chart is up.
const CasoEstado casosEstado[] = {
    {"sem_geometria",
     [] { return TEstadoJanela{}; },
     P::SemGeometria,
     {1, 0, 0, 0, 0, 0},
     true,
     false,
     false},
    {"pronto", pronto, P::ProntoParaCalcular, {1, 1, 1, 0, 0, 0}, true, true, false},
    {"calculando", calculando, P::Calculando, {1, 1, 0, 0, 0, 0}, false, true, false},
    {"calculado", calculado, P::Calculado, {1, 1, 0, 1, 1, 0}, true, true, true},
    {"revisto", revisto, P::ResultadosRevistos, {1, 1, 0, 1, 1, 1}, true, true, true},
};

// The name generator turns each row's nome into the test's suffix, so a failure reads like
// ComandosEPaineis/calculando.
INSTANTIATE_TEST_SUITE_P(Janela, TabelaEstados, ::testing::ValuesIn(casosEstado),
                         [](const auto& i) { return std::string(i.param.nome); });

// "Tabela de Aterros" and "Seção Econômica" calculate copies of the project
// themselves: they follow the confirmed geometry alone, with or without
// results, and like every command stay silent while a run disables the window.
TEST_P(TabelaEstados, EstudosSeguemAGeometriaConfirmada) {
  const TEstadoJanela j = GetParam().chegar();
  // The studies follow geometriaConfirmada alone, but they respond only while the window is also
  // enabled. In calculando they are therefore enabled yet silent.
  EXPECT_EQ(grupoHabilitado(j, G::Estudos), j.geometriaConfirmada() ? 1 : 0);
  EXPECT_EQ(j.responde(TComando::TabelaAterros), j.geometriaConfirmada() && j.janelaHabilitada());
}

TEST(EstadoJanela, EstudosSaemComNovoEVoltamComAbrir) {
  TEstadoJanela j = revisto();
  // aoNovo drops the confirmed geometry, so the studies switch off.
  j.aoNovo();
  EXPECT_EQ(grupoHabilitado(j, G::Estudos), 0);
  // aoAbrir treats the geometry as confirmed and starts a run at once, so the studies come back
  // enabled but the window is disabled.
  j.aoAbrir();
  EXPECT_EQ(grupoHabilitado(j, G::Estudos), 1);
  EXPECT_FALSE(j.responde(TComando::SecaoEconomica)) << "not during the opening's run";
  j.aoFecharProgresso(false);
  EXPECT_TRUE(j.responde(TComando::SecaoEconomica)) << "a failed run leaves the studies open";
}

// ---- transitions and edge cases ----

TEST(EstadoJanela, NoInicioAsCaixasEstaoMarcadasMasNaoMudam) {
  // A fresh state has all three switches ticked, but marcarCarregamento reports false and changes
  // nothing. Selecting a chart and starting a calculation are refused as well.
  TEstadoJanela j;
  for (int k = 1; k <= 3; ++k) {
    EXPECT_TRUE(j.mostrarCarregamento(k));
    EXPECT_FALSE(j.marcarCarregamento(k, false));
    EXPECT_TRUE(j.mostrarCarregamento(k));
  }
  EXPECT_FALSE(j.selecionarGrafico(TGrafico::momento));
  EXPECT_FALSE(j.iniciarCalculo());
  EXPECT_FALSE(j.rotulosMaximosHabilitados());
  EXPECT_FALSE(j.icamento().botoesHabilitados);
  EXPECT_TRUE(j.icamento().avisoSemResultados);
}

TEST(EstadoJanela, GeometriaConfirmadaSemMudancaMantemCalculado) {
  TEstadoJanela j = revisto();
  const TEstadoJanela antes = j;
  // Geometry confirmed without a change and without a new mesh: every command flag and the active
  // chart stay as in the copy taken before.
  j.aoConfirmarGeometria(false, false);
  EXPECT_EQ(j.estado(), P::ResultadosRevistos);
  for (const auto& d : tabelaComandos())
    EXPECT_EQ(j.habilitado(d.comando), antes.habilitado(d.comando));
  EXPECT_EQ(j.graficoAtivo(), TGrafico::deslocamentos);
}

TEST(EstadoJanela, GeometriaAlteradaSemRefazerMalhaRetiraResultados) {
  TEstadoJanela j = calculado();
  // A changed geometry drops the results even when the mesh is kept, while the section and mesh
  // stay drawn.
  j.aoConfirmarGeometria(true, false);
  EXPECT_EQ(j.estado(), P::ProntoParaCalcular);
  EXPECT_TRUE(j.secaoEMalhaDesenhadas());
}

// A parameter dialog confirmed with a change after a calculation: charts,
// "Resumo", "Custo" and "Relatório" go, "Calcular" comes back, the value
// lines of the maximum-moment panel keep their text.
TEST(EstadoJanela, ParametroAlteradoDepoisDoCalculo) {
  TEstadoJanela j = revisto();
  ASSERT_TRUE(j.selecionarGrafico(TGrafico::envoltoria));
  // Only the first two texts look like moment values; the rest are placeholders, since the test
  // checks only that all eight survive.
  const std::array<std::string, 8> valores = {
      "Mext= 1,00 kN.m", "Mint= 2,00 kN.m", "a", "b", "c", "d", "e", "f"};
  j.definirValoresMaximos(valores);
  ASSERT_TRUE(j.rotulosMaximosHabilitados());
  // Returns true because a chart is active and is drawn again with case 2 hidden.
  ASSERT_TRUE(j.marcarCarregamento(2, false));

  j.aoConfirmarParametros(true);
  EXPECT_EQ(j.estado(), P::ProntoParaCalcular);
  for (TComando c :
       {TComando::Deslocamentos, TComando::Normal, TComando::Cortante, TComando::Momento,
        TComando::Envoltoria, TComando::Resumo, TComando::Custo, TComando::Relatorio})
    EXPECT_FALSE(j.habilitado(c)) << descricao(c).botao;
  EXPECT_TRUE(j.habilitado(TComando::Calcular));
  EXPECT_EQ(j.graficoAtivo(), std::nullopt);
  EXPECT_EQ(j.tituloGrafico(), "");
  EXPECT_FALSE(j.paineisLateraisVisiveis());
  EXPECT_FALSE(j.carregamentosHabilitados());
  EXPECT_FALSE(j.rotulosMaximosHabilitados());
  // The results and their panels go, but the maximum-value texts and the switch ticks are kept;
  // only enabling and visibility change.
  EXPECT_EQ(j.valoresMaximos(), valores);
  EXPECT_FALSE(j.mostrarCarregamento(2)) << "the switches keep their ticks";
  // The icamento state returns to its default-built value, whose avisoSemResultados is true.
  EXPECT_EQ(j.icamento(), TEstadoIcamento{});
  EXPECT_TRUE(j.icamento().avisoSemResultados);
}

TEST(EstadoJanela, ParametroSemMudancaNaoMudaNada) {
  TEstadoJanela j = revisto();
  j.aoConfirmarParametros(false);
  EXPECT_EQ(j.estado(), P::ResultadosRevistos);
}

TEST(EstadoJanela, CalculoBemSucedido) {
  TEstadoJanela j = calculando();
  EXPECT_FALSE(j.iniciarCalculo()) << "no second run while one is on";
  j.aoFecharProgresso(true);
  EXPECT_TRUE(j.janelaHabilitada());
  EXPECT_FALSE(j.habilitado(TComando::Calcular));
  // A successful close lands on the displacement chart, with the side panels hidden and the
  // maximum labels off.
  EXPECT_EQ(j.graficoAtivo(), TGrafico::deslocamentos);
  EXPECT_FALSE(j.paineisLateraisVisiveis());
  EXPECT_TRUE(j.carregamentosHabilitados());
  EXPECT_FALSE(j.rotulosMaximosHabilitados());
  const TEstadoIcamento& i = j.icamento();
  EXPECT_TRUE(i.botoesHabilitados);
  EXPECT_EQ(i.graficoAtivo, TGraficoIcamento::deslocamentos);
  EXPECT_EQ(i.titulo, "DESLOCAMENTOS");
  EXPECT_FALSE(i.paineisVisiveis);
  EXPECT_FALSE(i.avisoSemResultados);
}

TEST(EstadoJanela, CalculoInterrompidoDevolveSoCalcular) {
  TEstadoJanela j = calculando();
  j.aoFecharProgresso(false);
  EXPECT_EQ(j.estado(), P::ProntoParaCalcular);
  EXPECT_TRUE(j.janelaHabilitada());
  EXPECT_TRUE(j.responde(TComando::Calcular));
  EXPECT_EQ(j.graficoAtivo(), std::nullopt);
  EXPECT_FALSE(j.habilitado(TComando::Deslocamentos));
  EXPECT_TRUE(j.icamento().avisoSemResultados);
  // A second close (programmatic) changes nothing.
  j.aoFecharProgresso(true);
  EXPECT_EQ(j.estado(), P::ProntoParaCalcular);
}

TEST(EstadoJanela, CustoERelatorioSoDepoisDoResumo) {
  TEstadoJanela j = pronto();
  // Before any calculation this call has no effect. After one, Custo and Relatorio stay off until
  // it is made.
  j.habilitarCustoRelatorio();
  EXPECT_FALSE(j.habilitado(TComando::Custo)) << "no results dialog before a calculation";
  j = calculado();
  EXPECT_FALSE(j.habilitado(TComando::Custo));
  EXPECT_FALSE(j.habilitado(TComando::Relatorio));
  j.habilitarCustoRelatorio();
  EXPECT_TRUE(j.habilitado(TComando::Custo));
  EXPECT_TRUE(j.habilitado(TComando::Relatorio));
}

TEST(EstadoJanela, NovoDepoisDoCalculoVoltaAoInicio) {
  TEstadoJanela j = revisto();
  ASSERT_TRUE(j.selecionarGrafico(TGrafico::cortante));
  ASSERT_TRUE(j.marcarCarregamento(1, false));
  ASSERT_TRUE(j.marcarCarregamento(3, false));
  j.aoNovo();
  // A default-built TEstadoJanela is the reference for the starting state.
  const TEstadoJanela inicio;
  EXPECT_EQ(j.estado(), P::SemGeometria);
  EXPECT_FALSE(j.geometriaConfirmada());
  for (const auto& d : tabelaComandos())
    EXPECT_EQ(j.habilitado(d.comando), inicio.habilitado(d.comando)) << d.botao;
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(j.mostrarCarregamento(k));
  EXPECT_FALSE(j.carregamentosHabilitados());
  EXPECT_FALSE(j.secaoEMalhaDesenhadas());
  EXPECT_EQ(j.graficoAtivo(), std::nullopt);
  EXPECT_FALSE(j.paineisLateraisVisiveis());
  EXPECT_EQ(j.tituloGrafico(), "");
  EXPECT_EQ(j.icamento(), inicio.icamento());
}

TEST(EstadoJanela, AbrirCalculaEVaiParaCalculado) {
  TEstadoJanela j;
  // Opening goes straight to Calculando with the window disabled, the geometry confirmed and the
  // parameters enabled. After the run, Custo is still off until habilitarCustoRelatorio is called.
  j.aoAbrir();
  EXPECT_EQ(j.estado(), P::Calculando);
  EXPECT_FALSE(j.janelaHabilitada());
  EXPECT_TRUE(j.geometriaConfirmada());
  EXPECT_TRUE(j.secaoEMalhaDesenhadas());
  EXPECT_EQ(grupoHabilitado(j, G::Parametros), 1);
  EXPECT_FALSE(j.habilitado(TComando::Calcular));
  j.aoFecharProgresso(true);
  EXPECT_EQ(j.estado(), P::Calculado);
  EXPECT_FALSE(j.habilitado(TComando::Custo));
}

// Opening over a reviewed project: the old results go with it; a stopped run
// of the opened file then leaves only "Calcular".
TEST(EstadoJanela, AbrirSobreProjetoCalculadoComCalculoInterrompido) {
  TEstadoJanela j = revisto();
  ASSERT_TRUE(j.selecionarGrafico(TGrafico::envoltoria));
  ASSERT_TRUE(j.marcarCarregamento(2, false));
  // aoAbrir resets the ticks and the active chart before its own run starts, so the earlier
  // project's choices do not carry over.
  j.aoAbrir();
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(j.mostrarCarregamento(k));
  EXPECT_EQ(j.graficoAtivo(), std::nullopt);
  EXPECT_EQ(j.tituloGrafico(), "");
  EXPECT_FALSE(j.paineisLateraisVisiveis());
  j.aoFecharProgresso(false);
  EXPECT_EQ(j.estado(), P::ProntoParaCalcular);
  EXPECT_EQ(grupoHabilitado(j, G::Graficos), 0);
  EXPECT_EQ(grupoHabilitado(j, G::Saidas), 0);
  EXPECT_TRUE(j.responde(TComando::Calcular));
}

TEST(EstadoJanela, BotoesDeGraficoSaoUmGrupoDeRadio) {
  TEstadoJanela j = calculado();
  struct Caso {
    TGrafico g;
    const char* titulo;
    bool paineis, rotulos;
  };
  // Selecting a chart replaces the previous one. Side panels show for every chart except
  // displacements, and the maximum-value labels show only for the envelope.
  const Caso casos[] = {
      {TGrafico::normal, "FORÇA NORMAL", true, false},
      {TGrafico::cortante, "FORÇA CORTANTE", true, false},
      {TGrafico::momento, "MOMENTO FLETOR", true, false},
      {TGrafico::envoltoria, "ENVOLTORIA", true, true},
      {TGrafico::deslocamentos, "DESLOCAMENTOS", false, false},
  };
  for (const Caso& c : casos) {
    ASSERT_TRUE(j.selecionarGrafico(c.g));
    EXPECT_EQ(j.graficoAtivo(), c.g);
    EXPECT_EQ(j.tituloGrafico(), c.titulo);
    EXPECT_EQ(j.paineisLateraisVisiveis(), c.paineis) << c.titulo;
    EXPECT_EQ(j.rotulosMaximosHabilitados(), c.rotulos) << c.titulo;
  }
}

TEST(EstadoJanela, SoAEnvoltoriaGuardaOsValoresMaximos) {
  TEstadoJanela j = calculado();
  ASSERT_TRUE(j.selecionarGrafico(TGrafico::envoltoria));
  std::array<std::string, 8> valores;
  valores.fill("Mext= 1,00 kN.m");
  j.definirValoresMaximos(valores);
  // Selecting the envelope again keeps the eight texts, while moving to any other chart empties
  // all of them.
  ASSERT_TRUE(j.selecionarGrafico(TGrafico::envoltoria));
  EXPECT_EQ(j.valoresMaximos(), valores) << "redrawing the envelope keeps them until refilled";
  ASSERT_TRUE(j.selecionarGrafico(TGrafico::momento));
  EXPECT_EQ(j.valoresMaximos(), (std::array<std::string, 8>{}));
}

TEST(EstadoJanela, CaixaDeCarregamentoRedesenhaOGraficoAtivo) {
  TEstadoJanela j = calculado();
  ASSERT_TRUE(j.selecionarGrafico(TGrafico::momento));
  // marcarCarregamento returns true when it draws the active chart again, for the envelope too.
  // Case numbers outside 1 to 3, such as 0 and 4, are refused.
  EXPECT_TRUE(j.marcarCarregamento(2, false));
  EXPECT_FALSE(j.mostrarCarregamento(2));
  EXPECT_TRUE(j.mostrarCarregamento(1));
  EXPECT_TRUE(j.marcarCarregamento(2, true));
  EXPECT_TRUE(j.mostrarCarregamento(2));
  ASSERT_TRUE(j.selecionarGrafico(TGrafico::envoltoria));
  EXPECT_TRUE(j.marcarCarregamento(2, false)) << "the envelope is drawn again too";
  EXPECT_FALSE(j.marcarCarregamento(0, false));
  EXPECT_FALSE(j.marcarCarregamento(4, false));
}

TEST(EstadoJanela, GraficosDoIcamento) {
  TEstadoJanela j = pronto();
  // Icamento charts are refused before there are results. After a changed parameter, the icamento
  // state goes back to no buttons, no chart, an empty title and the no-results notice.
  EXPECT_FALSE(j.selecionarGraficoIcamento(TGraficoIcamento::momento));
  j = calculado();
  ASSERT_TRUE(j.selecionarGraficoIcamento(TGraficoIcamento::cortante));
  EXPECT_EQ(j.icamento().graficoAtivo, TGraficoIcamento::cortante);
  EXPECT_EQ(j.icamento().titulo, "FORÇA CORTANTE");
  EXPECT_TRUE(j.icamento().paineisVisiveis);
  j.aoConfirmarParametros(true);
  EXPECT_FALSE(j.icamento().botoesHabilitados);
  EXPECT_EQ(j.icamento().graficoAtivo, std::nullopt);
  EXPECT_EQ(j.icamento().titulo, "");
  EXPECT_FALSE(j.icamento().paineisVisiveis);
  EXPECT_TRUE(j.icamento().avisoSemResultados);
}

TEST(EstadoJanela, JanelaEncolhidaVoltaAMaximizar) {
  TEstadoJanela j;
  // aoAtivar records the drawing height, 870 here. A later resize asks to re-maximize only when
  // the height falls below it: 600 asks, while 870 and 900 do not, even with a narrower width.
  EXPECT_FALSE(j.aoAtivar(1280, 870).remaximizar);
  EXPECT_EQ(j.alturaAreaDesenho(), 870);
  EXPECT_TRUE(j.aoRedimensionar(1280, 600).remaximizar);
  EXPECT_FALSE(j.aoRedimensionar(1280, 870).remaximizar);
  EXPECT_FALSE(j.aoRedimensionar(900, 900).remaximizar);
  EXPECT_EQ(j.alturaAreaDesenho(), 870) << "a resize does not record the height";
}

}  // namespace
}  // namespace galeria
