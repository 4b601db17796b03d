// The displaced shape: the undisplaced frame fitted into the pane, and over it
// the displaced frame of each case drawn, the largest displacement of the
// cases that set the scale drawn a fixed number of pixels long.
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "drawing/ajuste.h"
#include "drawing/graficos.h"

namespace galeria {

namespace {

struct TCurva {
  int caso;
  TCorRGB cor;
};

// Largest |x| or |y| displacement of any node over the cases.
double maiorDeslocamento(const TModeloEF& m, std::initializer_list<int> casos) {
  double u = 0;
  for (int caso : casos)
    for (int k = 1; k <= m.nNos; ++k)
      for (int grau : {3 * k - 2, 3 * k - 1}) {
        const double v = std::fabs(valorCaso(m.deslocamento, grau, caso));
        if (v > u) u = v;
      }
  return u;
}

TPontoPx deslocado(const TModeloEF& m, const std::vector<TPontoPx>& q, int no, int caso, double s) {
  const TPontoPx p = q[static_cast<std::size_t>(no)];
  const int k = noReal(m, no);
  return {p.x + maisProximo(s * valorCaso(m.deslocamento, 3 * k - 2, caso)),
          p.y - maisProximo(s * valorCaso(m.deslocamento, 3 * k - 1, caso))};
}

// Clears the pane, fits the nodes, draws the frame and the curves; returns the
// node pixel points and the scale (none when nothing moves).
std::pair<std::vector<TPontoPx>, std::optional<double>> tracarDeslocada(
    TTracado& t, const TModeloEF& m, const TPaleta& c, double comprimento, double maior,
    const std::vector<TCurva>& curvas) {
  t.limpar(c.fundo);
  const std::vector<TPonto> nos = pontosDosNos(m);
  const std::vector<TPontoPx> q = pixelsDosNos(m, ajustar(nos, t.largura(), t.altura()));
  t.caneta(2, c.elementos);
  tracarAnel(t, q);
  const std::optional<double> s = escalaPara(comprimento, maior);
  if (!s) return {q, s};
  for (const TCurva& curva : curvas) {
    t.caneta(1, curva.cor);
    for (int k = 1; k <= m.nNos; ++k)
      t.linha(deslocado(m, q, k, curva.caso, *s), deslocado(m, q, k + 1, curva.caso, *s));
  }
  return {q, s};
}

}  // namespace

void graficoDeslocamentos(Superficie& painel, const TModeloEF& m, const TCores& cores,
                          TCarregamentosMostrados mostrar) {
  const TPaleta c = paleta(cores);
  std::vector<TCurva> curvas;
  for (int k = 1; k <= 3; ++k)
    if (mostrar[static_cast<std::size_t>(k - 1)]) curvas.push_back({k, c.carregamento(k)});
  // The scale comes from the three arrangements whether shown or not, so
  // unticking one never rescales the others.
  TTracado t(painel);
  tracarDeslocada(t, m, c, 35, maiorDeslocamento(m, {1, 2, 3}), curvas);
}

void icamentoDeslocamentos(Superficie& painel, const TModeloEF& m, const TCores& cores) {
  const TPaleta c = paleta(cores);
  TTracado t(painel);
  const auto [q, s] = tracarDeslocada(t, m, c, 15, maiorDeslocamento(m, {casoIcamento}),
                                      {{casoIcamento, c.hmenor}});
  // An arrow up at each lifting point, at its displaced position.
  t.caneta(1, c.hmenor);
  for (int no : {m.noIcamentoDir, m.noIcamentoEsq}) {
    if (no < 1 || no > m.nNos) continue;
    const TPontoPx p = deslocado(m, q, no, casoIcamento, s.value_or(0.0));
    t.linha(p.x, p.y, p.x, p.y - 18);
    t.linha(p.x, p.y - 18, p.x - 3, p.y - 11);
    t.linha(p.x, p.y - 18, p.x + 3, p.y - 11);
  }
}

}  // namespace galeria
