/*
 * Draws the section pane and the mesh pane of the main window from the model's drawing points and
 * node pixels. ajusteDaSecao fits pontosDesenho from entry 1 onward into the section pane.
 * tracarSecaoEMalha uses that one fit for both panes, so the mesh lies where the section is. Each
 * pane is cleared and titled first. The outline is drawn only when all twelve outline points
 * exist, while the mesh ring, supports and loads do not depend on it.
 */
#include "drawing/secao.h"

#include <array>
#include <span>

namespace galeria {

namespace {

constexpr int pontosContorno = 12;  // 1..4 outer corners, 5..12 inner outline

using TContorno = std::array<TPontoPx, pontosContorno + 1>;  // [1..12]

// Indices 1..12 are read, so the vector needs at least 13 entries.
bool temContorno(const TModeloEF& m) { return m.pontosDesenho.size() > pontosContorno; }

TContorno contorno(const TModeloEF& m, const TAjuste& a) {
  TContorno p{};
  for (int i = 1; i <= pontosContorno; ++i) p[i] = a.pixel(m.pontosDesenho[i]);
  return p;
}

// The outer rectangle 1-2-3-4-1 and the inner outline 5-...-12-5.
void tracarContorno(TTracado& t, const TContorno& p) {
  // i % 4 + 1 turns 4 into 1, closing the rectangle.
  for (int i = 1; i <= 4; ++i) t.linha(p[i], p[i % 4 + 1]);
  for (int i = 5; i <= 12; ++i) t.linha(p[i], p[i == 12 ? 5 : i + 1]);
}

void tracarTitulos(TTracado& t, const char* titulo, const std::string& nota, TCorRGB cor) {
  t.texto({2, 2}, titulo, {15, TEstiloFonte::negrito, cor});
  // The note's top sits 13 px above the bottom edge.
  t.texto({2, t.altura() - 13.0}, nota, {15, TEstiloFonte::normal, cor});
}

// Outer width below the section and outer height right of it, in m.
void tracarCotas(TTracado& t, const TModeloEF& m, const TContorno& p, TCorRGB cor) {
  const TFonte fonte{10, TEstiloFonte::normal, cor};
  t.caneta(2, cor);
  const TPontoPx p1 = p[1], p2 = p[2], p3 = p[3];
  // The label is point 2's x divided by 100, centred 35 px left of the bottom edge's midpoint.
  t.texto({maisProximo((p1.x + p2.x) / 2) - 35, p1.y + 2},
          formatarFixo(m.pontosDesenho[2].x / 100, 10, 2) + " m", fonte);
  t.linha(p1.x, p1.y + 16, p2.x, p1.y + 16);
  t.linha(p1.x, p1.y + 11, p1.x, p1.y + 21);
  t.linha(p2.x, p2.y + 11, p2.x, p2.y + 21);
  t.texto({p2.x + 6, maisProximo((p2.y + p3.y) / 2) - 6},
          formatarFixo(m.pontosDesenho[3].y / 100, 10, 2) + " m", fonte);
  t.linha(p2.x + 20, p2.y, p3.x + 20, p3.y);
  t.linha(p2.x + 15, p2.y, p2.x + 25, p2.y);
  t.linha(p3.x + 15, p3.y, p3.x + 25, p3.y);
}

}  // namespace

TAjuste ajusteDaSecao(const TModeloEF& m, int largura, int altura) {
  std::span<const TPonto> pontos(m.pontosDesenho);
  // Dropping entry 0 keeps it out of the fit's extent.
  if (!pontos.empty()) pontos = pontos.subspan(1);  // entry 0 is unused
  return ajustar(pontos, largura, altura);
}

void tracarSecao(Superficie& s, const TModeloEF& m, const TAjuste& a, const TPaleta& cores) {
  TTracado t(s);
  t.limpar(cores.fundo);
  tracarTitulos(t, "Seção Transversal", "OBS: Cota externa", cores.texto);
  if (!temContorno(m)) return;
  const TContorno p = contorno(m, a);
  t.caneta(2, cores.secao);
  tracarContorno(t, p);
  tracarCotas(t, m, p, cores.cotas);
}

void tracarMalha(Superficie& s, const TModeloEF& m, const TAjuste& a, double compElemento,
                 const TPaleta& cores) {
  TTracado t(s);
  t.limpar(cores.fundo);
  tracarTitulos(t, "Elementos Finitos",
                "OBS: Maior comprimento = " + formatarFixo(compElemento, 4, 2) + " cm",
                cores.texto);
  if (temContorno(m)) {
    t.caneta(1, cores.sombra);
    tracarContorno(t, contorno(m, a));
  }
  // The node pixels come from the section's fit. tracarApoiosECargas draws nothing when q has
  // fewer than nNos + 2 points.
  const std::vector<TPontoPx> q = pixelsDosNos(m, a);
  t.caneta(2, cores.elementos);
  tracarAnel(t, q);
  tracarApoiosECargas(t, m, q, cores);
}

void tracarSecaoEMalha(Superficie& secao, Superficie& malha, const TProjeto& p, const TModeloEF& m,
                       const TCores& cores) {
  const TPaleta c = paleta(cores);
  const TAjuste a = ajusteDaSecao(m, secao.largura(), secao.altura());
  tracarSecao(secao, m, a, c);
  tracarMalha(malha, m, a, p.Criterio.compElemento, c);
}

}  // namespace galeria
