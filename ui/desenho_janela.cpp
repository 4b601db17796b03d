/*
 * Draws the main window's panes. Each pane to be drawn gets a fresh image and a Qt surface over
 * that image. The drawing layer paints on the surfaces, and then the panes are asked to repaint.
 * The chart function picks the chart from its index and returns the envelope's maximum lines,
 * which stay empty for the other charts.
 */
#include "ui/desenho_janela.h"

#include "ui/painel.h"

#include "drawing/graficos.h"
#include "drawing/secao.h"
#include "ui/saida/superficie_qt.h"

namespace galeria::ui {

namespace {

// A fresh image of the pane, filled with its background, and a surface on it.
struct TDesenhoPainel {
  // Members are initialised in declaration order, so `imagem` must stay above `superficie`, which
  // is built on it.
  explicit TDesenhoPainel(TPainel& p)
      : imagem(p.novaImagem()), superficie(imagem, imagem.width(), imagem.height()) {}
  QImage& imagem;
  TSuperficieQt superficie;
};

}  // namespace

void desenharSecaoEMalha(TPainel& secao, TPainel& malha, const TSessao& sessao,
                         const TCores& cores) {
  // Asking for a new image clears each pane to its background before anything is traced.
  TDesenhoPainel s(secao), m(malha);
  tracarSecaoEMalha(s.superficie, m.superficie, sessao.projeto, sessao.analise.modelo, cores);
  secao.update();
  malha.update();
}

std::array<std::string, 8> desenharGrafico(int indice, const TPaineisGrafico& p,
                                           const TSessao& sessao, const TCores& cores,
                                           const std::array<bool, 3>& mostrar) {
  const TModeloEF& modelo = sessao.analise.modelo;
  std::array<std::string, 8> maximos{};
  TDesenhoPainel grafico(p.grafico);
  if (indice == 0) {
    graficoDeslocamentos(grafico.superficie, modelo, cores, mostrar);
  } else {
    // The force charts draw member by member on the side panels; the chart
    // pane stays cleared.
    TDesenhoPainel pb(p.pb), pd(p.pd), ps(p.ps), pe(p.pe);
    const TPaineis laterais{pb.superficie, pd.superficie, ps.superficie, pe.superficie};
    switch (indice) {
      case 1:
        graficoEsforco(TEsforco::normal, laterais, modelo, cores, mostrar);
        break;
      case 2:
        graficoEsforco(TEsforco::cortante, laterais, modelo, cores, mostrar);
        break;
      case 3:
        graficoEsforco(TEsforco::momento, laterais, modelo, cores, mostrar);
        break;
      // Any index other than 0 to 3 draws the envelope, for example 4. Only this branch fills
      // `maximos`.
      default:
        maximos = graficoEnvoltoria(laterais, modelo, sessao.analise.envoltoria, cores);
        break;
    }
  }
  // All five panes are repainted even for the displacement chart, which gave no new image to the
  // side panels.
  for (TPainel* painel : {&p.grafico, &p.pe, &p.ps, &p.pb, &p.pd}) painel->update();
  return maximos;
}

}  // namespace galeria::ui
