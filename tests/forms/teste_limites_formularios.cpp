// Whatever a dialog accepts lies within the ranges the calculation accepts
// (the table of fields): every box of every input dialog is typed with
// numbers on both sides of the limits, and each accepted group, put into a
// project, passes verificarLimites.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/form_armadura.h"
#include "forms/form_criterio.h"
#include "forms/form_instalacao.h"
#include "forms/form_sobrecarga.h"
#include "forms/form_tipo.h"
#include "project/campos.h"
#include "project/numeros.h"

namespace galeria {
namespace {

// Numbers each side of every limit the dialogs and the table know, typed
// with two and three decimals (the third rounds away or up), and numbers far
// beyond any limit.
std::vector<std::string> criarSondas() {
  // Zero, values just above it, a 20-digit number and a 400-digit run test parsing far beyond any
  // limit.
  std::vector<std::string> v = {
      "0", "0,001", "0,004", "0,005", "12345678901234567890", std::string(400, '9')};
  // Each limit gets six neighbours, from 0,01 below to 0,01 above. Written with three decimals,
  // the ±0,005 and 0,004 steps land where two-decimal rounding decides the side.
  for (double limite : {0.3, 0.5, 1.0, 5.0, 10.0, 15.0, 20.0, 40.0, 50.0, 90.0, 100.0, 106.0, 200.0,
                        1000.0, 10000.0, 100000.0})
    for (double d : {-0.01, -0.005, 0.0, 0.004, 0.005, 0.01})
      v.push_back(formatarDecimais(limite + d, 3));
  return v;
}

// Built once at load time and shared by every test in the file.
const std::vector<std::string> sondas = criarSondas();

// Types every probe into each box in turn; `confirmar` returns the record
// that an acceptance gives (none when refused).
template <class Form>
int sondar(const std::function<Form()>& abrir, int nCaixas,
           const std::function<std::optional<TProjeto>(Form&)>& confirmar,
           const std::vector<int>& pular = {}) {
  int aceitos = 0;
  for (int k = 1; k <= nCaixas; ++k) {
    // Boxes listed in pular keep their default text; box numbers start at 1.
    if (std::find(pular.begin(), pular.end(), k) != pular.end()) continue;
    for (const std::string& s : sondas) {
      Form f = abrir();
      // Only one box differs from what the dialog opened with, so a refusal can be traced to that
      // probe.
      f.campos.caixas[static_cast<std::size_t>(k - 1)] = s;
      // Every record the dialog accepts must pass verificarLimites, and a failure names the box
      // and the start of the probe.
      if (const auto p = confirmar(f)) {
        ++aceitos;
        EXPECT_EQ(verificarLimites(*p), "") << "box " << k << " = " << s.substr(0, 30);
      }
    }
  }
  return aceitos;
}

TEST(LimitesDosFormularios, Instalacao) {
  TProjeto base;
  base.estado.geometriaConfirmada = true;
  const TCatalogoSolos solos = catalogoSolosPadrao();
  TEstadoDialogosInstalacao estado;
  const int aceitos = sondar<TFormInstalacao>(
      [&] { return TFormInstalacao::abrir(base, solos, estado); }, nCaixasInstalacao,
      [&](TFormInstalacao& f) -> std::optional<TProjeto> {
        auto r = f.confirmar(estado);
        // A question about arching is answered "Nao", and confirming again then gives either an
        // acceptance or a refusal.
        if (std::holds_alternative<TPergunta>(r)) {
          f.responderArqueamento(TResposta::Nao, estado);
          r = f.confirmar(estado);
        }
        const auto* a = std::get_if<TInstalacaoAceita>(&r);
        if (!a) return std::nullopt;
        TProjeto p = base;
        p.Instalacao = a->instalacao;
        return p;
      });
  // The minimum count shows that many probes were in fact accepted, so the limit check did not
  // pass on an empty set.
  EXPECT_GT(aceitos, 50);
}

TEST(LimitesDosFormularios, Tipo) {
  TProjeto base;
  base.Instalacao.hs = 10.0;
  base.estado.geometriaConfirmada = true;
  TEstadoDialogosInstalacao estado;
  const TFormInstalacao inst = TFormInstalacao::abrir(base, catalogoSolosPadrao(), estado);
  int aceitos = 0;
  // Installation type 1 reads the probe from bv and type 2 from rr; the other box keeps what the
  // form opened with.
  for (int tipo : {1, 2}) {
    for (const std::string& s : sondas) {
      TTipo t;
      t.arqueamento = true;
      t.tipoInstalacao = tipo;
      t.classeRecalque = 4;
      TFormTipo f = TFormTipo::abrir(t, inst, estado);
      (tipo == 1 ? f.campos.bv : f.campos.rr) = s;
      const auto r = f.confirmar(estado);
      if (const auto* a = std::get_if<TTipoAceito>(&r)) {
        ++aceitos;
        TProjeto p = base;
        p.Tipo = a->tipo;
        EXPECT_EQ(verificarLimites(p), "") << tipo << " " << s.substr(0, 30);
        // An accepted type must also pass the checks that combine fields, not just the per-field
        // ranges.
        EXPECT_EQ(verificarCombinacoes(p), "");
      }
    }
  }
  EXPECT_GT(aceitos, 20);
}

TEST(LimitesDosFormularios, Sobrecarga) {
  int aceitos = 0;
  for (int tipo : {2, 3}) {
    TSobrecarga s;
    s.tipoSobrecarga = tipo;
    // Type 2 has one box and type 3 has three, matching the fields each type compares in the
    // invalidation tests.
    aceitos += sondar<TFormSobrecarga>(
        [&] {
          TLembrancaSobrecarga l;
          return TFormSobrecarga::abrir(s, l);
        },
        tipo == 2 ? 1 : 3,
        [](TFormSobrecarga& f) -> std::optional<TProjeto> {
          TLembrancaSobrecarga l;
          const auto r = f.confirmar(l);
          const auto* a = std::get_if<TSobrecargaAceita>(&r);
          if (!a) return std::nullopt;
          TProjeto p;
          p.Sobrecarga = a->sobrecarga;
          return p;
        });
  }
  EXPECT_GT(aceitos, 50);
}

TEST(LimitesDosFormularios, Armadura) {
  const int aceitos =
      sondar<TFormArmadura>([] { return TFormArmadura::abrir(TArmadura{}); }, nCaixasArmadura,
                            [](TFormArmadura& f) -> std::optional<TProjeto> {
                              const auto r = f.confirmar();
                              const auto* a = std::get_if<TArmaduraAceita>(&r);
                              if (!a) return std::nullopt;
                              TProjeto p;
                              p.Armadura = a->armadura;
                              return p;
                            });
  EXPECT_GT(aceitos, 200);
}

TEST(LimitesDosFormularios, Criterio) {
  TCriterio usuario;
  usuario.apoio = 4;
  usuario.EcAutomatico = false;
  auto paraProjeto = [](const TCriterio& k) {
    TProjeto p;
    p.Criterio = k;
    return p;
  };
  const int aceitos =
      sondar<TFormCriterio>([&] { return TFormCriterio::abrir(usuario); }, nCaixasCriterio,
                            [&](TFormCriterio& f) -> std::optional<TProjeto> {
                              // The steel unit weight is taken on cancel as well.
                              TFormCriterio cancelado = f;
                              // A copy is cancelled so that f stays unchanged for the confirm that
                              // follows.
                              EXPECT_EQ(verificarLimites(paraProjeto(cancelado.cancelar())), "");
                              const auto r = f.confirmar();
                              const auto* a = std::get_if<TCriterioAceito>(&r);
                              if (!a) return std::nullopt;
                              return paraProjeto(a->criterio);
                            },
                            {static_cast<int>(TCaixaCriterio::elsSolo)});
  EXPECT_GT(aceitos, 200);

  // Lengths below, within and far above any range all end in an acceptance whose record still
  // passes verificarLimites.
  for (int cm : {-5, 0, 4, 5, 17, 30, 31, 1000}) {
    TFormCriterio f = TFormCriterio::abrir(usuario);
    f.definirCompElemento(cm);
    const auto r = f.confirmar();
    ASSERT_TRUE(std::holds_alternative<TCriterioAceito>(r));
    EXPECT_EQ(verificarLimites(paraProjeto(std::get<TCriterioAceito>(r).criterio)), "") << cm;
  }
}

// The upper ends the dialogs add are read from the table: each names a field it has.
TEST(LimitesDosFormularios, CamposNomeadosExistemComLimites) {
  // Each name is a "Group.field" string that the dialogs look up for their upper ends.
  for (const char* nome : {"Instalacao.hs",
                           "Instalacao.hpav",
                           "Instalacao.coefImpacto",
                           "Instalacao.dica",
                           "Tipo.bv",
                           "Tipo.rr",
                           "Sobrecarga.q",
                           "Sobrecarga.Q",
                           "Sobrecarga.a",
                           "Sobrecarga.b",
                           "Armadura.w",
                           "Armadura.redRigidez",
                           "Armadura.rfs",
                           "Armadura.rfq",
                           "Armadura.coefC",
                           "Armadura.coefA",
                           "Armadura.cobrimento",
                           "Armadura.espMin",
                           "Armadura.espMax",
                           "Armadura.varAbaixo",
                           "Armadura.varAcima",
                           "Criterio.pesoConcreto",
                           "Criterio.pesoAco",
                           "Criterio.Ec",
                           "Criterio.kr",
                           "Criterio.elsPesoProprio",
                           "Criterio.psi1Fissuracao",
                           "Criterio.psi1Fadiga",
                           "Criterio.eluPesoProprio",
                           "Criterio.eluSolo",
                           "Criterio.eluCargaMovel",
                           "Criterio.eluAgua"}) {
    // The lookup must find the field, and the field must have its limits defined, not just exist.
    const auto l = limitesDoCampo(nome);
    ASSERT_TRUE(l) << nome;
    EXPECT_TRUE(l->definidos) << nome;
  }
}

}  // namespace
}  // namespace galeria
