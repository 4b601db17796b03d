// Springs under the bottom slab, earth and water sketches on the walls and
// load arrows over the top slab. They show where the actions are; their
// lengths do not depend on the computed loads.
#include "drawing/secao.h"

#include <cmath>

namespace galeria {

namespace {

struct TNos {
  const TModeloEF& m;
  const std::vector<TPontoPx>& q;

  const TPontoPx& operator[](int no) const { return q[static_cast<std::size_t>(limitarNo(m, no))]; }
  // Depth fraction of a node: 0 at the top slab, 1 at the bottom slab.
  double profundidade(int no) const {
    const double topo = (*this)[m.noSupDir].y, base = (*this)[m.noInfDir].y;
    const double f = ((*this)[no].y - topo) / (base - topo);
    return std::isfinite(f) ? f : 0.0;
  }
  // Calls f for the nodes from a to b, limited to the ring.
  template <typename F>
  void paraCada(int a, int b, F f) const {
    for (int k = limitarNo(m, a); k <= limitarNo(m, b); ++k) f(k, (*this)[k]);
  }
};

void molas(TTracado& t, const TNos& nos) {
  nos.paraCada(1, nos.m.noInfDir, [&](int, TPontoPx p) {
    const double x = p.x, y = p.y;
    t.linha(x, y + 2, x, y + 5);
    const double zigue[][2] = {{0, 5}, {-5, 8}, {5, 11}, {-5, 14}, {5, 17}, {0, 20}};
    for (int i = 0; i < 5; ++i)
      t.linha(x + zigue[i][0], y + zigue[i][1], x + zigue[i + 1][0], y + zigue[i + 1][1]);
    t.linha(x, y + 20, x, y + 23);
    t.linha(x - 5, y + 23, x + 5, y + 23);
  });
}

// Earth pressure on a wall; lado = +1 right wall (outside to the right), −1 left.
void solo(TTracado& t, const TNos& nos, int lado, int primeiro, int ultimo) {
  const TModeloEF& m = nos.m;
  const TPontoPx base = nos[lado > 0 ? m.noInfDir : 1],
                 topo = nos[lado > 0 ? m.noSupDir : m.noSupEsq];
  t.linha(base.x + lado * 60, base.y, topo.x + lado * 10, topo.y);
  nos.paraCada(primeiro, ultimo, [&](int k, TPontoPx p) {
    t.linha(p.x + lado * 5, p.y, p.x + lado * (10 + maisProximo(50 * nos.profundidade(k))), p.y);
    t.linha(p.x + lado * 5, p.y - 5, p.x + lado * 5, p.y + 5);
  });
}

// Water pressure inside a wall; lado as for the earth.
void agua(TTracado& t, const TNos& nos, int lado, int primeiro, int ultimo) {
  const TModeloEF& m = nos.m;
  const TPontoPx base = nos[lado > 0 ? m.noInfDir : 1],
                 topo = nos[lado > 0 ? m.noSupDir : m.noSupEsq];
  t.linha(base.x - lado * 30, base.y, topo.x - lado * 10, topo.y);
  nos.paraCada(primeiro, ultimo, [&](int k, TPontoPx p) {
    t.linha(p.x - lado * 10, p.y, p.x - lado * (10 + maisProximo(20 * nos.profundidade(k))), p.y);
    if (lado > 0)
      t.circulo(TPontoPx{p.x - 10, p.y - 3}, TPontoPx{p.x - 3, p.y + 3});
    else
      t.circulo(TPontoPx{p.x + 3, p.y - 3}, TPontoPx{p.x + 10, p.y + 3});
  });
}

void cargas(TTracado& t, const TNos& nos) {
  nos.paraCada(nos.m.noSupDir, nos.m.noSupEsq, [&](int, TPontoPx p) {
    t.linha(p.x, p.y - 25, p.x, p.y - 5);
    t.linha(p.x, p.y - 5, p.x - 3, p.y - 14);
    t.linha(p.x, p.y - 5, p.x + 3, p.y - 14);
  });
}

}  // namespace

void tracarApoiosECargas(TTracado& t, const TModeloEF& m, const std::vector<TPontoPx>& q,
                         const TPaleta& cores) {
  if (m.nNos < 1 || q.size() < static_cast<std::size_t>(m.nNos) + 2) return;
  const TNos nos{m, q};
  t.caneta(1, cores.apoio);
  molas(t, nos);
  t.caneta(1, cores.solo);
  solo(t, nos, +1, m.noInfDir, m.noSupDir);
  t.caneta(1, cores.agua);
  agua(t, nos, +1, m.noInfDir, m.noSupDir);
  t.caneta(1, cores.carga);
  cargas(t, nos);
  t.caneta(1, cores.solo);
  solo(t, nos, -1, m.noSupEsq, m.noFecho);
  t.caneta(1, cores.agua);
  agua(t, nos, -1, m.noSupEsq, m.noFecho);
}

}  // namespace galeria
