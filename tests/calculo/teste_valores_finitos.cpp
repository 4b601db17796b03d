// A number that is not finite, read from the record (in the units of the
// analysis: 1e308 m of fill is infinitely many centimetres) or formed by a
// stage, stops the calculation with a line naming it and the red banner. It is
// never read as 0 and calculated under the green banner.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "comum/projetos_teste.h"
#include "comum/verificacao_finita.h"
#include "design/calculo.h"

namespace galeria {
namespace {

// Planted in the record fields to make them not finite, as with inf for gamaS or nan for ka.
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Line expected right after the line or lines that name a value that is not finite.
const std::string conselho = "Verifique os dados de entrada e recalcule";
// Written by the last guard. Every test here requires it to appear zero times, so each bad value
// must be caught by the stage that meets it first.
const std::string guardaFinal = "Resultado numérico inválido no cálculo";

// Holds the session and the log of one run. parado reads the interruption flag, and contar counts
// the log lines that equal the text exactly.
struct TRodada {
  TSessao sessao;
  TRegistroMemoria registro;
  bool parado() const { return sessao.projeto.estado.calculoInterrompido; }
  int contar(const std::string& linha) const {
    return static_cast<int>(std::count(registro.linhas.begin(), registro.linhas.end(), linha));
  }
};

// The typical project with its mesh, changed by `alterar` (after the mesh when
// `depoisDaMalha`), then calculated.
std::unique_ptr<TRodada> calcular(const std::function<void(TProjeto&)>& alterar,
                                  bool depoisDaMalha = true) {
  auto r = std::make_unique<TRodada>();
  TProjeto& p = r->sessao.projeto;
  p = teste::projetoTipico();
  // With depoisDaMalha false, the change is made before confirmarGeometria, so the mesh is built
  // from the changed values.
  if (!depoisDaMalha) alterar(p);
  confirmarGeometria(p, r->sessao.analise.modelo);
  // With depoisDaMalha true, the mesh comes from the typical values and only the calculation sees
  // the change.
  if (depoisDaMalha) alterar(p);
  executarCalculo(r->sessao, r->registro);
  return r;
}

// Arching switched on over 6 m of fill (the mesh does not depend on it).
void comArqueamento(TProjeto& p, int tipoInstalacao) {
  // Sets the fill, arching, installation type, trench width and rr to finite values so the arching
  // inputs are read. A case then spoils just one of them.
  p.Instalacao.hs = 6.0;
  p.Tipo.arqueamento = true;
  p.Tipo.tipoInstalacao = tipoInstalacao;
  p.Tipo.bv = 4.0;
  p.Tipo.rr = 0.5;
}

// nome becomes the test name, and alterar plants the bad value in the project.
struct TCasoNaoFinito {
  const char* nome;
  std::function<void(TProjeto&)> alterar;
  // The line naming the value; for a quantity formed by a stage, its start.
  std::string linha;
};

// Lets gtest print a failing parameter by its name instead of its bytes.
std::ostream& operator<<(std::ostream& o, const TCasoNaoFinito& c) { return o << c.nome; }

class NaoFinito : public ::testing::TestWithParam<TCasoNaoFinito> {};

// Each case runs the typical project with its mesh, alters it after the mesh, and calculates. The
// run must stop under the interrupted banner with results marked invalid.
TEST_P(NaoFinito, ParaComALinhaQueONomeiaEAFaixaVermelha) {
  const TCasoNaoFinito& c = GetParam();
  const auto r = calcular(c.alterar);
  const std::vector<std::string>& l = r->registro.linhas;

  EXPECT_TRUE(r->parado());
  EXPECT_EQ(r->sessao.banner, "***** PROCESSAMENTO INTERROMPIDO *****");
  EXPECT_FALSE(r->sessao.projeto.estado.resultadosValidos);
  // Named by the stage that met it, not by the last guard.
  const auto nomeada = std::find_if(l.begin(), l.end(),
                                    [&](const std::string& s) { return s.rfind(c.linha, 0) == 0; });
  ASSERT_NE(nomeada, l.end()) << c.linha;
  // The advice follows the named line (and any other value named with it).
  const auto depois = std::find_if(nomeada + 1, l.end(), [](const std::string& s) {
    return s.rfind("Valor não finito ", 0) != 0;
  });
  ASSERT_NE(depois, l.end());
  EXPECT_EQ(*depois, conselho);
  // The value must be named by the stage that met it. A run where only the last guard caught it
  // fails here.
  EXPECT_EQ(r->contar(guardaFinal), 0);
  // The analysis steps still ran in their order, and what they leave for the
  // diagrams holds no number that is not finite.
  EXPECT_EQ(r->contar("Analisando Içamento"), 1);
  EXPECT_EQ(r->contar("Calculando Envoltória de Esforços"), 1);
  EXPECT_TRUE(teste::sessaoFinita(r->sessao));
}

// Values read from the record.
const TCasoNaoFinito casosDoRegistro[] = {
    {"AlturaDeTerraQueTransborda", [](TProjeto& p) { p.Instalacao.hs = 1e308; },
     "Valor não finito na altura de terra (hs)"},
    {"AlturaDeTerraNaN", [](TProjeto& p) { p.Instalacao.hs = nan; },
     "Valor não finito na altura de terra (hs)"},
    {"PavimentoQueTransborda", [](TProjeto& p) { p.Instalacao.hpav = -1e308; },
     "Valor não finito na espessura do pavimento (hpav)"},
    {"PesoDoSolo", [](TProjeto& p) { p.Instalacao.gamaS = inf; },
     "Valor não finito no peso específico do solo"},
    {"PesoDoConcreto", [](TProjeto& p) { p.Criterio.pesoConcreto = nan; },
     "Valor não finito no peso específico do concreto"},
    {"PesoDaAgua", [](TProjeto& p) { p.Sobrecarga.gamaAgua = inf; },
     "Valor não finito no peso específico da água"},
    {"EmpuxoAtivo", [](TProjeto& p) { p.Instalacao.ka = nan; },
     "Valor não finito no coeficiente de empuxo ativo (ka)"},
    {"EmpuxoEmRepouso", [](TProjeto& p) { p.Instalacao.ko = inf; },
     "Valor não finito no coeficiente de empuxo em repouso (ko)"},
    {"PonderacaoPesoProprioElu", [](TProjeto& p) { p.Criterio.eluPesoProprio = nan; },
     "Valor não finito no coeficiente de ponderação do peso próprio (ELU)"},
    {"PonderacaoSoloElu", [](TProjeto& p) { p.Criterio.eluSolo = inf; },
     "Valor não finito no coeficiente de ponderação do solo (ELU)"},
    {"PonderacaoCargaMovelElu", [](TProjeto& p) { p.Criterio.eluCargaMovel = nan; },
     "Valor não finito no coeficiente de ponderação da carga móvel (ELU)"},
    {"PonderacaoAguaElu", [](TProjeto& p) { p.Criterio.eluAgua = -inf; },
     "Valor não finito no coeficiente de ponderação da água (ELU)"},
    {"PonderacaoPesoProprioEls", [](TProjeto& p) { p.Criterio.elsPesoProprio = inf; },
     "Valor não finito no coeficiente de ponderação do peso próprio (ELS)"},
    {"Psi1Fissuracao", [](TProjeto& p) { p.Criterio.psi1Fissuracao = nan; },
     "Valor não finito no coeficiente de ponderação da fissuração (ψ1)"},
    {"Psi1Fadiga", [](TProjeto& p) { p.Criterio.psi1Fadiga = nan; },
     "Valor não finito no coeficiente de ponderação da fadiga (ψ1,fad)"},
    {"CargaDistribuida",
     [](TProjeto& p) {
       // Type 2 makes the calculation read q. Under another type the spoiled q would not be
       // reached.
       p.Sobrecarga.tipoSobrecarga = 2;
       p.Sobrecarga.q = inf;
     },
     "Valor não finito na carga distribuída (q)"},
    {"CargaParcial",
     [](TProjeto& p) {
       // Type 3 is the partial load, the case in which Q, a and b are read.
       p.Sobrecarga.tipoSobrecarga = 3;
       p.Sobrecarga.Q = nan;
     },
     "Valor não finito na carga parcial (Q)"},
    {"DimensaoAQueTransborda",
     [](TProjeto& p) {
       p.Sobrecarga.tipoSobrecarga = 3;
       // A finite 1e308 is expected to be named as not finite, as the header explains for hs.
       p.Sobrecarga.a = 1e308;
     },
     "Valor não finito na dimensão a da carga parcial"},
    {"DimensaoB",
     [](TProjeto& p) {
       p.Sobrecarga.tipoSobrecarga = 3;
       p.Sobrecarga.b = nan;
     },
     "Valor não finito na dimensão b da carga parcial"},
    {"LarguraDaValaQueTransborda",
     [](TProjeto& p) {
       // Installation type 1 with arching, so that bv is read.
       comArqueamento(p, 1);
       p.Tipo.bv = 1e308;
     },
     "Valor não finito na largura da vala (bv)"},
    {"RazaoDeRecalque",
     [](TProjeto& p) {
       // Installation type 2 is used so that rr is read.
       comArqueamento(p, 2);
       p.Tipo.rr = nan;
     },
     "Valor não finito na razão de recalque (rr)"},
    {"AtritoDoSoloNoArqueamento",
     [](TProjeto& p) {
       // Arching on, so that mi enters the arching calculation.
       comArqueamento(p, 1);
       p.Instalacao.mi = nan;
     },
     "Valor não finito no coeficiente de atrito do solo (mi)"},
    {"ModuloDeDeformacao", [](TProjeto& p) { p.Criterio.Ec = inf; },
     "Valor não finito no módulo de deformação longitudinal (Ec)"},
    {"ModuloDeReacao", [](TProjeto& p) { p.Criterio.kr = nan; },
     "Valor não finito no módulo de reação do solo (kr)"},
    {"Fck", [](TProjeto& p) { p.Criterio.fck = nan; },
     "Valor não finito na resistência característica do concreto (fck)"},
    {"ReducaoDeRigidez", [](TProjeto& p) { p.Armadura.redRigidez = inf; },
     "Valor não finito na redução de rigidez"},
    {"CoeficienteDeImpacto", [](TProjeto& p) { p.Instalacao.coefImpacto = nan; },
     "Valor não finito no coeficiente de impacto"},
    {"DistanciaDeIcamento", [](TProjeto& p) { p.Instalacao.dica = nan; },
     "Valor não finito na distância de içamento"},
    {"PonderacaoDoConcretoZero", [](TProjeto& p) { p.Armadura.coefC = 0.0; },
     "Valor não finito na resistência de cálculo do concreto (fck/γc)"},
    {"PonderacaoDoAcoZero", [](TProjeto& p) { p.Armadura.coefA = 0.0; },
     "Valor não finito na resistência de cálculo do aço (fyk/γs)"},
    {"Cobrimento", [](TProjeto& p) { p.Armadura.cobrimento = nan; },
     "Valor não finito no cobrimento da armadura"},
    {"AberturaMaxima", [](TProjeto& p) { p.Armadura.w = nan; },
     "Valor não finito na abertura máxima da fissura (w)"},
    {"ResistenciaNoCoroamento", [](TProjeto& p) { p.Armadura.rfs = inf; },
     "Valor não finito na resistência da armadura no coroamento"},
    {"ResistenciaNaQuina", [](TProjeto& p) { p.Armadura.rfq = nan; },
     "Valor não finito na resistência da armadura na quina superior"},
    {"VariacaoAbaixo", [](TProjeto& p) { p.Armadura.varAbaixo = nan; },
     "Valor não finito na variação na armadura (Abaixo)"},
    {"VariacaoAcima", [](TProjeto& p) { p.Armadura.varAcima = inf; },
     "Valor não finito na variação na armadura (Acima)"},
    {"EspacamentoMinimo", [](TProjeto& p) { p.Armadura.espMin = nan; },
     "Valor não finito no espaçamento mínimo entre barras"},
    {"EspacamentoMaximo", [](TProjeto& p) { p.Armadura.espMax = -inf; },
     "Valor não finito no espaçamento máximo entre barras"},
};

// Cases whose bad value sits in a record field, named with the prefix Registro.
INSTANTIATE_TEST_SUITE_P(Registro, NaoFinito, ::testing::ValuesIn(casosDoRegistro),
                         [](const auto& info) { return std::string(info.param.nome); });

// Finite values whose products overflow inside a stage.
const TCasoNaoFinito casosDasEtapas[] = {
    {"CargaDeTerraQueTransborda",
     [](TProjeto& p) {
       // Each factor is finite, but their product of 1e310 exceeds the largest double (about
       // 1.8e308) and becomes inf in the nodal loads.
       p.Instalacao.gamaS = 1e300;
       p.Instalacao.hs = 1e10;
     },
     "Carga nodal não finita no nó "},
    {"CargaDeIcamentoQueTransborda",
     [](TProjeto& p) {
       // The product of 1e600 overflows in the lifting load, which is also expected to be named as
       // a nodal load that is not finite.
       p.Criterio.pesoConcreto = 1e300;
       p.Instalacao.coefImpacto = 1e300;
     },
     "Carga nodal não finita no nó "},
    {"ArmaduraMinimaQueTransborda", [](TProjeto& p) { p.Criterio.fck = 1e308; },
     "Armadura mínima não finita"},
    {"FadigaComResistenciaSubnormal", [](TProjeto& p) { p.Armadura.rfq = 1e-310; },
     "Resultado não finito na verificação da fadiga"},
};

// Cases where the record is finite and a stage forms the value that is not finite.
INSTANTIATE_TEST_SUITE_P(Etapas, NaoFinito, ::testing::ValuesIn(casosDasEtapas),
                         [](const auto& info) { return std::string(info.param.nome); });

// The fill that overflowed used to become 0 cm: the run went green with the
// moments of a culvert without fill. Now nothing is loaded from it.
TEST(NaoFinitoCargas, AterroQueTransbordaNaoViraAterroNulo) {
  // hs of 1e308 is set after the mesh, as in the record case above.
  const auto r = calcular([](TProjeto& p) { p.Instalacao.hs = 1e308; });
  const TModeloEF& m = r->sessao.analise.modelo;
  // One case each of ultimate, cracking and fatigue. Every degree of freedom must carry no load at
  // all instead of the load of a zero fill.
  for (const int c : {casoEluVmaxHmin, casoFissVmaxHmin, casoFadVmaxHmax})
    for (int g = 1; g <= m.nGraus(); ++g) ASSERT_EQ(m.cargaNodal[g][c], 0.0) << c << " " << g;
  // Named exactly once, by the stage reading the record.
  EXPECT_EQ(r->contar("Valor não finito na altura de terra (hs)"), 1);
  // The design after the stop is skipped.
  EXPECT_EQ(r->contar("Verificando Fadiga (ELS)"), 0);
}

// No number of a run that ends under the green banner is non-finite, whatever
// extreme finite value a field holds: the stages stop on what overflows
// before the last guard has to.
struct TCampo {
  // nome labels the failure, and valor returns a reference to the field's double so the test can
  // write into it.
  const char* nome;
  std::function<double&(TProjeto&)> valor;
};

// The fields written with extreme finite values, each in its own run.
const TCampo camposNumericos[] = {
    {"bl", [](TProjeto& p) -> double& { return p.Geometria.bl.valor; }},
    {"hl", [](TProjeto& p) -> double& { return p.Geometria.hl.valor; }},
    {"mhc", [](TProjeto& p) -> double& { return p.Geometria.mhc.valor; }},
    {"hc", [](TProjeto& p) -> double& { return p.Geometria.hc.valor; }},
    {"hs", [](TProjeto& p) -> double& { return p.Instalacao.hs.valor; }},
    {"hpav", [](TProjeto& p) -> double& { return p.Instalacao.hpav.valor; }},
    {"gamaS", [](TProjeto& p) -> double& { return p.Instalacao.gamaS; }},
    {"ka", [](TProjeto& p) -> double& { return p.Instalacao.ka; }},
    {"ko", [](TProjeto& p) -> double& { return p.Instalacao.ko; }},
    {"coefImpacto", [](TProjeto& p) -> double& { return p.Instalacao.coefImpacto.valor; }},
    {"dica", [](TProjeto& p) -> double& { return p.Instalacao.dica.valor; }},
    {"q", [](TProjeto& p) -> double& { return p.Sobrecarga.q.valor; }},
    {"gamaAgua", [](TProjeto& p) -> double& { return p.Sobrecarga.gamaAgua; }},
    {"w", [](TProjeto& p) -> double& { return p.Armadura.w.valor; }},
    {"redRigidez", [](TProjeto& p) -> double& { return p.Armadura.redRigidez.valor; }},
    {"rfs", [](TProjeto& p) -> double& { return p.Armadura.rfs.valor; }},
    {"rfq", [](TProjeto& p) -> double& { return p.Armadura.rfq.valor; }},
    {"coefC", [](TProjeto& p) -> double& { return p.Armadura.coefC.valor; }},
    {"coefA", [](TProjeto& p) -> double& { return p.Armadura.coefA.valor; }},
    {"cobrimento", [](TProjeto& p) -> double& { return p.Armadura.cobrimento.valor; }},
    {"varAbaixo", [](TProjeto& p) -> double& { return p.Armadura.varAbaixo.valor; }},
    {"espMax", [](TProjeto& p) -> double& { return p.Armadura.espMax.valor; }},
    {"fck", [](TProjeto& p) -> double& { return p.Criterio.fck.valor; }},
    {"pesoConcreto", [](TProjeto& p) -> double& { return p.Criterio.pesoConcreto.valor; }},
    {"Ec", [](TProjeto& p) -> double& { return p.Criterio.Ec.valor; }},
    {"kr", [](TProjeto& p) -> double& { return p.Criterio.kr.valor; }},
    {"elsPesoProprio", [](TProjeto& p) -> double& { return p.Criterio.elsPesoProprio.valor; }},
    {"psi1Fadiga", [](TProjeto& p) -> double& { return p.Criterio.psi1Fadiga.valor; }},
    {"eluSolo", [](TProjeto& p) -> double& { return p.Criterio.eluSolo.valor; }},
    {"eluCargaMovel", [](TProjeto& p) -> double& { return p.Criterio.eluCargaMovel.valor; }},
};

// A stopped run is accepted only under the interrupted banner. A run that is not stopped must
// carry the success banner with every number finite. In neither case may the last guard have
// fired.
void esperarVerdeFinito(const TRodada& r, const std::string& descricao) {
  // An empty banner means the calculation never set one.
  ASSERT_FALSE(r.sessao.banner.empty()) << descricao;
  EXPECT_EQ(r.contar(guardaFinal), 0) << descricao;
  if (r.parado()) {
    EXPECT_EQ(r.sessao.banner, bannerInterrompido) << descricao;
    return;
  }
  EXPECT_EQ(r.sessao.banner, bannerSucesso) << descricao;
  EXPECT_TRUE(teste::sessaoFinita(r.sessao)) << descricao;
  EXPECT_TRUE(resultadosFinitos(r.sessao)) << descricao;
}

// First two ordinary projects must finish green and finite. Then each field in turn takes each
// extreme value and must either stop early or stay finite.
TEST(NaoFinitoFaixaVerde, NenhumResultadoSobAFaixaVerdeDeixaDeSerFinito) {
  // Ordinary projects: green, and every number finite.
  for (const bool maior : {false, true}) {
    auto r = std::make_unique<TRodada>();
    r->sessao.projeto = maior ? teste::projetoMaior() : teste::projetoTipico();
    confirmarGeometria(r->sessao.projeto, r->sessao.analise.modelo);
    executarCalculo(r->sessao, r->registro);
    // These projects must not stop; a stop here fails before the green check.
    ASSERT_FALSE(r->parado()) << maior;
    esperarVerdeFinito(*r, maior ? "maior" : "tipica");
  }
  // Extreme finite values, one field at a time, the mesh made with them.
  for (const TCampo& campo : camposNumericos)
    for (const double v : {1e308, -1e308, 1e154, 1e-310}) {
      // The value is set before the mesh, so geometry fields also shape the mesh.
      const auto r = calcular([&](TProjeto& p) { campo.valor(p) = v; }, false);
      // std::to_string writes fixed notation, so 1e308 appears with all its digits and 1e-310
      // appears as 0.000000.
      esperarVerdeFinito(*r, std::string(campo.nome) + "=" + std::to_string(v));
    }
}

}  // namespace
}  // namespace galeria
