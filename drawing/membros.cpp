/*
 * Maps the frame's nodes into the four side panels and draws the members and the diagrams along
 * them. nosDoMembro splits the node ring into four consecutive ranges that share their corner
 * nodes. mapearMembros derives one scale k and two offsets from the bottom and right panel sizes.
 * pixel and pontosDoMembro then place each node of a member with that mapping, and tracarMembro
 * and diagramaMembro draw on those points. escalaPara supplies the pixels per unit for diagram
 * ordinates, so callers map first, take a member's points, and then draw.
 */
#include "drawing/membros.h"

#include <cmath>

namespace galeria {

// Consecutive members share their corner node; for example, limitarNo(m, noInfDir) ends the bottom
// slab and starts the right wall. A member value outside the enum gets the default range {1, 1}.
TFaixaNos nosDoMembro(const TModeloEF& m, TMembro membro) {
  switch (membro) {
    case lajeInferior:
      return {1, limitarNo(m, m.noInfDir)};
    case paredeDireita:
      return {limitarNo(m, m.noInfDir), limitarNo(m, m.noSupDir)};
    case lajeSuperior:
      return {limitarNo(m, m.noSupDir), limitarNo(m, m.noSupEsq)};
    case paredeEsquerda:
      return {limitarNo(m, m.noSupEsq), limitarNo(m, m.nNos + 1)};
  }
  return {};
}

Superficie& TPaineis::operator[](TMembro m) const {
  switch (m) {
    case lajeInferior:
      return inferior;
    case paredeDireita:
      return direito;
    case lajeSuperior:
      return superior;
    case paredeEsquerda:
      break;
  }
  return esquerdo;
}

TMapeamentoMembros mapearMembros(const TModeloEF& m, int Wb, int Hb, int Wd, int Hd) {
  TMapeamentoMembros mp;
  mp.Wb = Wb;
  mp.Hb = Hb;
  mp.Wd = Wd;
  mp.Hd = Hd;
  // Only 90% of the slab panel's width and the wall panel's height is used; pixel adds the 5%
  // margin on the near side.
  const double a = 0.9 * Wb, b = 0.9 * Hd;
  const double L = coordenadaNo(m, m.noInfDir).x - coordenadaNo(m, 1).x;
  const double Hf = coordenadaNo(m, m.noSupDir).y - coordenadaNo(m, m.noInfDir).y;
  // A span that is zero, negative or gives a non-finite ratio sets temL or temH false, and the
  // mapping is then not valid.
  const bool temL = L > 0 && std::isfinite(a / L), temH = Hf > 0 && std::isfinite(b / Hf);
  mp.valido = temL && temH;
  // The smaller ratio (b/Hf on a tie); a direction without length sets no limit.
  if (temL) mp.k = a / L;
  // Example: with a = 450 and L = 300, the ratio is 1.5; with b = 270 and Hf = 200, it is 1.35. k
  // becomes 1.35, so the frame fits both panels at one scale.
  if (temH && (!temL || b / Hf <= mp.k)) mp.k = b / Hf;
  // Centres the scaled length in the usable width; with the numbers above, ox = (450 − 405) / 2 =
  // 22.5 before maisProximo, and oy = (270 − 270) / 2 = 0.
  mp.ox = maisProximo((a - (temL ? L * mp.k : 0.0)) / 2);
  mp.oy = maisProximo((b - (temH ? mp.k * Hf : 0.0)) / 2);
  return mp;
}

TMapeamentoMembros mapearMembros(const TModeloEF& m, const TPaineis& p) {
  return mapearMembros(m, p.inferior.largura(), p.inferior.altura(), p.direito.largura(),
                       p.direito.altura());
}

// Slabs keep y at mid-height and measure x from their own start, node 1 for the bottom slab and
// noSupEsq for the top. Walls keep x at mid-width and subtract from Hd because pixel y grows
// downward.
TPontoPx TMapeamentoMembros::pixel(const TModeloEF& m, TMembro membro, int no) const {
  const TPonto q = coordenadaNo(m, no);
  switch (membro) {
    case lajeInferior:
      return {maisProximo((q.x - coordenadaNo(m, 1).x) * k + 0.05 * Wb + ox),
              maisProximo(Hb / 2.0)};
    case paredeDireita:
      return {maisProximo(Wd / 2.0),
              Hd - maisProximo((q.y - coordenadaNo(m, m.noInfDir).y) * k + 0.05 * Hd + oy)};
    case lajeSuperior:
      return {maisProximo((q.x - coordenadaNo(m, m.noSupEsq).x) * k + 0.05 * Wb + ox),
              maisProximo(Hb / 2.0)};
    case paredeEsquerda:
      break;
  }
  return {maisProximo(Wd / 2.0),
          Hd - maisProximo(0.05 * Hd + k * (q.y - coordenadaNo(m, 1).y) + oy)};
}

std::vector<TPontoPx> pontosDoMembro(const TModeloEF& m, const TMapeamentoMembros& mp,
                                     TMembro membro) {
  const TFaixaNos f = nosDoMembro(m, membro);
  std::vector<TPontoPx> v;
  for (int no = f.primeiro; no <= f.ultimo; ++no) v.push_back(mp.pixel(m, membro, no));
  return v;
}

void tracarMembro(Superficie& s, const std::vector<TPontoPx>& nos, TCorRGB cor) {
  TTracado t(s);
  t.caneta(2, cor);
  for (const TPontoPx& p : nos) t.circulo(p, 2);
  for (std::size_t i = 0; i + 1 < nos.size(); ++i) t.linha(nos[i], nos[i + 1]);
  // Joins the last node back to the first; on a straight member this line lies over the ones
  // already drawn.
  if (!nos.empty()) t.linha(nos.back(), nos.front());
}

void diagramaMembro(Superficie& s, const std::vector<TPontoPx>& nos,
                    const std::vector<double>& ordenadaIni, const std::vector<double>& ordenadaFim,
                    int sinal, bool horizontal, TCorRGB cor) {
  TTracado t(s);
  t.caneta(1, cor);
  const auto deslocado = [&](TPontoPx p, double o) {
    return horizontal ? TPontoPx{p.x, p.y + sinal * o} : TPontoPx{p.x + sinal * o, p.y};
  };
  // Stops at the shortest of the three vectors. Ordinate i belongs to element i, whose ends are
  // nodes i and i + 1.
  for (std::size_t i = 0; i + 1 < nos.size() && i < ordenadaIni.size() && i < ordenadaFim.size();
       ++i) {
    const TPontoPx a = nos[i], b = nos[i + 1];
    t.linha(deslocado(a, ordenadaIni[i]), deslocado(b, ordenadaFim[i]));
    t.linha(a, deslocado(a, ordenadaIni[i]));
    t.linha(b, deslocado(b, ordenadaFim[i]));
  }
}

std::optional<double> escalaPara(double comprimento, double maiorModulo) {
  // The negated comparison also rejects NaN, which fails every comparison.
  if (!(maiorModulo > 0) || !std::isfinite(maiorModulo)) return std::nullopt;
  const double s = comprimento / maiorModulo;
  // The quotient can still overflow to infinity or reach zero; either gives no scale.
  if (!std::isfinite(s) || !(s > 0)) return std::nullopt;
  return s;
}

}  // namespace galeria
