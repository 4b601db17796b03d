// The report's diagrams drawn with the program's charts on the surfaces
// the Qt side gives, here recording surfaces: each member's surface gets
// its own member, and all three load arrangements are drawn.
#include <map>
#include <memory>

#include "drawing/graficos.h"
#include "drawing/superficie_gravacao.h"
#include "relatorio_teste.h"
#include "report/diagramas.h"

namespace galeria::teste {
namespace {

TCorRGB corDe(TCor c) {
  return {static_cast<std::uint8_t>(vermelhoDe(c)), static_cast<std::uint8_t>(verdeDe(c)),
          static_cast<std::uint8_t>(azulDe(c))};
}

// One recording surface per diagram item, by its place in the band.
struct TSuperficies {
  std::map<const TItemDiagrama*, std::unique_ptr<TSuperficieGravacao>> s;
  Superficie& operator()(const TItemDiagrama& d) {
    auto& p = s[&d];
    if (!p) p = std::make_unique<TSuperficieGravacao>(d.larguraPx, d.alturaPx);
    return *p;
  }
  const TSuperficieGravacao& de(const TItemDiagrama* d) const { return *s.at(d); }
};

std::set<std::tuple<int, int, int>> coresDasLinhas(const TSuperficieGravacao& s) {
  std::set<std::tuple<int, int, int>> c;
  for (const TPrimitiva& p : s.primitivas())
    if (p.tipo == TTipoPrimitiva::linha) c.insert({p.cor.r, p.cor.g, p.cor.b});
  return c;
}

TEST(DiagramasDoRelatorio, CadaSuperficieRecebeOSeuGrafico) {
  const TDocumento& doc = documento(TCenario::tipico);
  const TModeloEF& m = doc.sessao().analise.modelo;
  const TCores& cores = doc.configuracao().cores;
  const TRelatorioPreparado r = relatorioDe(TCenario::tipico);

  struct TCaso {
    TFaixaRelatorio faixa;
    TEsforco esforco;
  };
  for (const TCaso& c : {TCaso{TFaixaRelatorio::graficoNormal, TEsforco::normal},
                         TCaso{TFaixaRelatorio::graficoCortante, TEsforco::cortante},
                         TCaso{TFaixaRelatorio::graficoMomento, TEsforco::momento}}) {
    SCOPED_TRACE(static_cast<int>(c.faixa));
    const TFaixa& faixa = r.relatorio.faixa(c.faixa);
    TSuperficies s;
    desenharDiagramas(faixa, m, cores, std::ref(s));

    // The same chart drawn directly on surfaces of the same sizes, all
    // arrangements shown.
    TSuperficieGravacao pb(240, 100), pd(100, 240), ps(240, 100), pe(100, 240);
    graficoEsforco(c.esforco, {pb, pd, ps, pe}, m, cores, todosCarregamentos);
    const std::map<int, const TSuperficieGravacao*> direto{
        {lajeInferior, &pb}, {paredeDireita, &pd}, {lajeSuperior, &ps}, {paredeEsquerda, &pe}};
    for (const TItemDiagrama* d : diagramasDaFaixa(faixa)) {
      if (d->grafico == TGraficoRelatorio::deslocamentos) {
        TSuperficieGravacao desl(480, 240);
        graficoDeslocamentos(desl, m, cores, todosCarregamentos);
        EXPECT_EQ(s.de(d).linhas(), desl.linhas());
        continue;
      }
      const TSuperficieGravacao& g = s.de(d);
      EXPECT_EQ(g.linhas(), direto.at(d->membro)->linhas()) << "member " << d->membro;
      // The three arrangements in their colours.
      const auto usadas = coresDasLinhas(g);
      for (TCor cor : {cores.corVmaxHmin, cores.corVminHmax, cores.corVmaxHmax}) {
        const TCorRGB rgb = corDe(cor);
        EXPECT_TRUE(usadas.count({rgb.r, rgb.g, rgb.b})) << "member " << d->membro;
      }
    }
  }
}

// A band without all four member surfaces of a chart draws none of it.
TEST(DiagramasDoRelatorio, GraficoIncompletoNaoEDesenhado) {
  const TDocumento& doc = documento(TCenario::tipico);
  const TRelatorioPreparado r = relatorioDe(TCenario::tipico);
  TFaixa faixa = r.relatorio.faixa(TFaixaRelatorio::graficoMomento);
  faixa.itens.erase(std::remove_if(faixa.itens.begin(), faixa.itens.end(),
                                   [](const TItemRelatorio& i) {
                                     const auto* d = std::get_if<TItemDiagrama>(&i);
                                     return d && d->membro == paredeEsquerda;
                                   }),
                    faixa.itens.end());
  TSuperficies s;
  desenharDiagramas(faixa, doc.sessao().analise.modelo, doc.configuracao().cores, std::ref(s));
  EXPECT_TRUE(s.s.empty());
}

}  // namespace
}  // namespace galeria::teste
