// Pictures of the design chapters of the report: the section under bending
// with axial force (strains, stresses, forces), the flexural equations, the
// crack-width equations and the concrete area around a bar that the crack
// check uses.
#include <QPainterPath>
#include <QString>
#include <QStringList>

#include "equacao.h"
#include "figuras.h"
#include "traco.h"

namespace galeria::figuras {

namespace {

// Draws a panel heading in bold 13, centred on x with its bottom at y = 26, above the drawings
// that start at y = 70; save and restore keep the font and pen from leaking into the caller.
void tituloPainel(QPainter& p, double x, const QString& texto) {
  p.save();
  p.setFont(fonte(13, true));
  p.setPen(cor::tinta);
  rotulo(p, QPointF(x, 26), texto, Qt::AlignHCenter | Qt::AlignBottom);
  p.restore();
}

// Writes a symbol in the 15-point serif font in colour c, ink by default. The state is restored
// afterwards, so a dimension drawn right after a symbol must set its own font, as the cota calls
// below do.
void simbolo(QPainter& p, QPointF em, const QString& texto, Qt::Alignment alinhamento,
             const QColor& c = cor::tinta) {
  p.save();
  p.setFont(fonteSerifa(15));
  p.setPen(c);
  rotulo(p, em, texto, alinhamento, true);
  p.restore();
}

// Numbered formulas below a caption, each on its own baseline.
void quadroEquacoes(QPainter& p, QSizeF t, const QString& legenda, const QStringList& formulas,
                    double primeira, double passo) {
  // Unlike the helpers above, this sets the font and pen without restoring them. Formula i sits on
  // baseline primeira + passo·i, and its number (i+1) is right-aligned at the right margin, 6 px
  // above that baseline.
  p.setFont(fonte(13));
  p.setPen(cor::cota);
  rotulo(p, QPointF(20, 10), legenda, Qt::AlignLeft | Qt::AlignTop);
  linha(p, QPointF(20, 32), QPointF(t.width() - 20, 32), cor::cota, 0.8);
  for (int i = 0; i < formulas.size(); ++i) {
    const double y = primeira + passo * i;
    desenharEquacao(p, QPointF(36, y), formulas[i], 20);
    // Font and pen are set again after each formula, so the number keeps the caption style
    // whatever state desenharEquacao leaves.
    p.setFont(fonte(13));
    p.setPen(cor::cota);
    rotulo(p, QPointF(t.width() - 20, y - 6), QStringLiteral("(%1)").arg(i + 1),
           Qt::AlignRight | Qt::AlignVCenter);
  }
}

}  // namespace

void desenharFlexoCompressao(QPainter& p, QSizeF) {
  // Pixel layout shared by all four panels. The neutral axis ln lies x = 70 below the top, at y =
  // 140, and the two layers sit dl = 16 inside each face, at y = 86 and y = 204.
  const double topo = 70, fundo = 220, dl = 16, x = 70;
  const double ln = topo + x, yA1 = topo + dl, yA2 = fundo - dl;

  // Section of the one-metre strip with both layers of reinforcement.
  const QRectF secao(60, topo, 110, fundo - topo);
  p.fillRect(secao, cor::concreto);
  p.setPen(QPen(cor::tinta, 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(secao);
  for (int i = 0; i < 5; ++i) {
    // Five bars spaced 21.5 px, starting 12 px inside the left edge: 72, 93.5, 115, 136.5 and 158,
    // which also leaves 12 px on the right of the 110 px section.
    const double xb = secao.left() + 12 + i * 21.5;
    barraCortada(p, QPointF(xb, yA1), 4, cor::barra);
    barraCortada(p, QPointF(xb, yA2), 4, cor::barra);
  }
  simbolo(p, QPointF(secao.center().x(), yA1 + 7), QStringLiteral("A′_s"),
          Qt::AlignHCenter | Qt::AlignTop);
  simbolo(p, QPointF(secao.center().x(), yA2 - 7), QStringLiteral("A_s"),
          Qt::AlignHCenter | Qt::AlignBottom);
  p.setFont(fonteSerifa(15));
  // The h and d dimensions are offset 14 px and 34 px to the left so that they stack without
  // overlapping; d′ goes on the right face.
  cota(p, secao.topLeft(), secao.bottomLeft(), QPointF(-14, 0), QStringLiteral("h"));
  cota(p, QPointF(secao.left(), topo), QPointF(secao.left(), yA2), QPointF(-34, 0),
       QStringLiteral("d"));
  cota(p, secao.topRight(), QPointF(secao.right(), yA1), QPointF(12, 0), QStringLiteral("d′"));
  p.setFont(fonte(12));
  cota(p, secao.bottomLeft(), secao.bottomRight(), QPointF(0, 16), QStringLiteral("b = 100 cm"));
  tituloPainel(p, secao.center().x(), QStringLiteral("Seção"));

  // Strains: 3,5 ‰ at the compressed face, linear through the neutral axis.
  const double xr = 290, ec = 40;
  // Horizontal offset of the strain diagram at depth y, linear and zero at the neutral axis. The
  // top face gets −40 px (drawn left), yA1 about −30.9, yA2 about +36.6 and the bottom face about
  // +45.7 (drawn right).
  auto deformacao = [&](double y) { return -ec * (ln - y) / x; };
  // A single closed path through both faces; its sides cross at the neutral axis, which gives the
  // two triangles of the diagram.
  QPainterPath perfil(QPointF(xr, topo));
  perfil.lineTo(xr + deformacao(topo), topo);
  perfil.lineTo(xr + deformacao(fundo), fundo);
  perfil.lineTo(xr, fundo);
  perfil.closeSubpath();
  p.fillPath(perfil, cor::concretoCorte);
  p.setPen(QPen(cor::tinta, 1.5));
  p.drawPath(perfil);
  linha(p, QPointF(xr + deformacao(yA1), yA1), QPointF(xr, yA1), cor::tinta, 0.8);
  linha(p, QPointF(xr + deformacao(yA2), yA2), QPointF(xr, yA2), cor::tinta, 0.8);
  simbolo(p, QPointF(xr + deformacao(topo) - 4, topo - 4), QStringLiteral("ε_c = 3,5 ‰"),
          Qt::AlignLeft | Qt::AlignBottom);
  simbolo(p, QPointF(xr + deformacao(yA1) - 10, yA1 + 2), QStringLiteral("ε′_s"),
          Qt::AlignRight | Qt::AlignVCenter);
  simbolo(p, QPointF(xr + deformacao(yA2) + 4, yA2), QStringLiteral("ε_s"),
          Qt::AlignLeft | Qt::AlignVCenter);
  tituloPainel(p, xr, QStringLiteral("Deformações"));

  // Stresses: parabola-rectangle diagram of 0,85 fcd down to the neutral axis.
  const double xt = 450, largura = 42, retangulo = x * (1 - 2 / 3.5);
  QPainterPath bloco(QPointF(xt, topo));
  bloco.lineTo(xt - largura, topo);
  bloco.lineTo(xt - largura, topo + retangulo);
  // Twenty segments with u from 0.05 to 1. The width largura·(1 − u²) is full and flat where the
  // curve meets the rectangle, and it reaches zero on the line xt at the neutral axis, from where
  // closeSubpath returns to the top.
  for (int i = 1; i <= 20; ++i) {
    const double y = topo + retangulo + (x - retangulo) * i / 20.0;
    const double u = (y - topo - retangulo) / (x - retangulo);
    bloco.lineTo(xt - largura * (1 - u * u), y);
  }
  bloco.closeSubpath();
  p.fillPath(bloco, cor::concreto);
  p.setPen(QPen(cor::tinta, 1.5));
  p.drawPath(bloco);
  linha(p, QPointF(xt, topo), QPointF(xt, fundo), cor::tinta, 1.5);
  simbolo(p, QPointF(xt - largura / 2, topo - 4), QStringLiteral("0,85 f_{cd}"),
          Qt::AlignHCenter | Qt::AlignBottom);
  p.setFont(fonteSerifa(15));
  cota(p, QPointF(xt - largura, topo), QPointF(xt - largura, ln), QPointF(-14, 0),
       QStringLiteral("x"));
  tituloPainel(p, xt - 10, QStringLiteral("Tensões"));

  // Internal forces and the design forces they balance.
  const double xf = 560, yRcc = topo + 0.416 * x;
  linha(p, QPointF(xf, topo), QPointF(xf, fundo), cor::tinta, 1.5);
  // R_cc and R′_s are given from their right end towards the section line, and R_s in the reverse
  // order, so the bottom force is drawn opposite to the two at the top.
  seta(p, QPointF(xf + 50, yRcc), QPointF(xf + 2, yRcc), cor::tinta, 9, 2);
  seta(p, QPointF(xf + 40, yA1), QPointF(xf + 2, yA1), cor::barra, 9, 2);
  seta(p, QPointF(xf + 2, yA2), QPointF(xf + 50, yA2), cor::barra, 9, 2);
  simbolo(p, QPointF(xf + 54, yRcc + 2), QStringLiteral("R_{cc}"), Qt::AlignLeft | Qt::AlignTop);
  simbolo(p, QPointF(xf + 44, yA1 - 2), QStringLiteral("R′_s"), Qt::AlignLeft | Qt::AlignBottom,
          cor::barra);
  simbolo(p, QPointF(xf + 54, yA2), QStringLiteral("R_s"), Qt::AlignLeft | Qt::AlignVCenter,
          cor::barra);
  // The design forces: axial force below the neutral axis and the moment beside it.
  const double yN = ln + 32;
  seta(p, QPointF(xf + 108, yN), QPointF(xf + 70, yN), cor::carga, 9, 2);
  simbolo(p, QPointF(xf + 89, yN - 4), QStringLiteral("N_d"), Qt::AlignHCenter | Qt::AlignBottom,
          cor::carga);
  // The moment as an arc from 30° to 270°, its head at the bottom pointing right.
  const QPointF centroArco(xf + 140, yN);
  p.save();
  p.setPen(QPen(cor::carga, 2));
  p.setBrush(Qt::NoBrush);
  // Qt arc angles are in sixteenths of a degree, counter-clockwise from three o'clock. A 240° span
  // starting at 30° ends at 270°, the bottom of the circle of radius 16, which is fimArco.
  p.drawArc(QRectF(centroArco - QPointF(16, 16), QSizeF(32, 32)), 30 * 16, 240 * 16);
  p.restore();
  const QPointF fimArco = centroArco + QPointF(0, 16);
  // At the bottom of the circle the counter-clockwise arc runs horizontally to the right, so a
  // horizontal head ending 2 px past fimArco continues it.
  pontaSeta(p, fimArco - QPointF(8, 0), fimArco + QPointF(2, 0), cor::carga, 9);
  simbolo(p, centroArco + QPointF(0, 22), QStringLiteral("M_d"), Qt::AlignHCenter | Qt::AlignTop,
          cor::carga);
  tituloPainel(p, xf + 50, QStringLiteral("Esforços"));

  // Drawn last so it lies over all four panels, from x = 40 to x = 680, with its label just past
  // the end.
  linha(p, QPointF(40, ln), QPointF(xf + 120, ln), cor::cota, 1, Qt::DashLine);
  p.setFont(fonte(11, false, true));
  p.setPen(cor::cota);
  rotulo(p, QPointF(xf + 124, ln), QStringLiteral("LN"), Qt::AlignLeft | Qt::AlignVCenter);
}

void desenharEquacoesFlexao(QPainter& p, QSizeF t) {
  // Five formulas on baselines 76, 140, 204, 268 and 332, numbered (1) to (5); desenharEquacao
  // reads the backslash markup.
  quadroEquacoes(
      p, t,
      QStringLiteral("Seção retangular de largura b = 100 cm, armadura nas duas faces, "
                     "domínios 2, 3 e 4"),
      {QStringLiteral("M = M_d + \\p{\\frac{h}{2} − d′} · N"),
       QStringLiteral("μ = \\frac{M}{b · d^2 · f_{cd}}       ν = \\frac{N}{b · d · f_{cd}}       "
                      "δ = \\frac{d′}{d}       ξ = \\frac{x}{d}"),
       QStringLiteral("ω_1 = \\frac{A′_s · f_{yd}}{b · d · f_{cd}}       "
                      "ω_2 = \\frac{A_{s,\\rm{tela}} · f_{yd}}{b · d · f_{cd}}"),
       QStringLiteral("0,85 · ψ · ξ · \\p{1 − κ · ξ} + ω_1 · \\frac{σ′_s}{f_{yd}} · \\p{1 − δ} − "
                      "μ = 0"),
       QStringLiteral("A_{s,\\rm{barras}} = \\frac{0,85 · ψ · ξ · b · d · f_{cd} + A′_s · σ′_s − "
                      "A_{s,\\rm{tela}} · σ_{s,\\rm{60}} − N}{σ_{s,\\rm{50}}}")},
      76, 64);
}

void desenharEquacoesFissuracao(QPainter& p, QSizeF t) {
  // A step of 60 instead of 64 puts the five baselines at 76, 136, 196, 256 and 316.
  quadroEquacoes(p, t,
                 QStringLiteral("Abertura característica das fissuras: o menor dos dois valores "
                                "(NBR 6118/2003)"),
                 {QStringLiteral("w_1 = \\frac{φ_i}{12,5 · η_1} · \\frac{σ_{si}}{E_{si}} · "
                                 "\\frac{3 · σ_{si}}{f_{ctm}}"),
                  QStringLiteral("w_2 = \\frac{φ_i}{12,5 · η_1} · \\frac{σ_{si}}{E_{si}} · "
                                 "\\p{\\frac{4}{ρ_{ri}} + 45}"),
                  QStringLiteral("w = \\rm{min}\\p{w_1 ; w_2} ≤ w_{\\rm{lim}}"),
                  QStringLiteral("σ_{si} = \\frac{M}{0,9 · d · A_s} + 0,35 · \\frac{N}{A_s} ≤ 36 "
                                 "\\rm{kN/cm²}       ρ_{ri} = \\frac{A_{si}}{A_{cri}}"),
                  QStringLiteral("η_1 = 2,25       E_{si} = 21 000 \\rm{kN/cm²}       "
                                 "f_{ctm} = 0,3 · f_{ck}^{2/3}")},
                 76, 60);
}

void desenharAreaEnvolvimento(QPainter& p, QSizeF t) {
  // The bar centre is yb = 196 − 22 − 7 = 167, so the bar's lower edge lies exactly the cover c
  // above the tension face.
  const double topo = 40, face = 196, r = 7, c = 22, yb = face - c - r;
  const QRectF concreto(20, topo, t.width() - 40, face - topo);
  p.fillRect(concreto, cor::concreto);
  linha(p, concreto.topLeft(), concreto.topRight(), cor::tinta, 1);
  linha(p, concreto.topLeft(), concreto.bottomLeft(), cor::tinta, 1);
  linha(p, concreto.topRight(), concreto.bottomRight(), cor::tinta, 1);
  linha(p, concreto.bottomLeft(), concreto.bottomRight(), cor::tinta, 2.5);

  // Area around each bar: 7,5 φ beyond the bar and the cover, 15 φ wide at most 10 cm.
  const double larguraArea = 120, alturaArea = c + 15 * r;
  // The bars are 120 px apart, exactly larguraArea, so neighbouring areas meet edge to edge. Only
  // the middle one, at 210, is hatched and given the heavier outline.
  for (double xb : {90.0, 210.0, 330.0}) {
    const QRectF area(xb - larguraArea / 2, face - alturaArea, larguraArea, alturaArea);
    if (xb == 210.0) {
      QPainterPath caminho;
      caminho.addRect(area);
      QColor fundo = cor::destaque;
      fundo.setAlpha(45);
      hachura(p, caminho, fundo.lighter(105), QColor(176, 32, 122, 90), 8, 45);
    }
    p.save();
    p.setPen(QPen(cor::destaque, xb == 210.0 ? 1.6 : 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    // Clipped to the concrete: on a canvas narrower than 410 px, the right-hand area, which ends
    // at x = 390, would otherwise cross the edge at t.width() − 20.
    p.drawRect(area.intersected(concreto));
    p.restore();
    barraCortada(p, QPointF(xb, yb), r, cor::barra);
  }
  // Rebuilt with the loop's formula for xb = 210 to place the A_cri label, so the two must change
  // together.
  const QRectF area(210 - larguraArea / 2, face - alturaArea, larguraArea, alturaArea);
  simbolo(p, area.topLeft() + QPointF(6, 6), QStringLiteral("A_{cri}"),
          Qt::AlignLeft | Qt::AlignTop, cor::destaque);
  p.setFont(fonteSerifa(15));
  chamada(p, QPointF(214, yb - 5), QPointF(236, yb - 34), QStringLiteral("φ_i"),
          Qt::AlignLeft | Qt::AlignBottom);
  cota(p, area.topRight(), area.bottomRight(), QPointF(16, 0), QStringLiteral("7,5 φ + c"));
  // Spans from the bar's lower edge at y = 174 to the face at y = 196, which is 22 px, the cover
  // c.
  cota(p, QPointF(196, yb + r), QPointF(196, face), QPointF(-18, 0), QStringLiteral("c"));
  cota(p, area.bottomLeft(), area.bottomRight(), QPointF(0, 16), QStringLiteral("15 φ ≤ 10 cm"));
  p.setFont(fonte(13, true));
  p.setPen(cor::tinta);
  rotulo(p, QPointF(20, 8), QStringLiteral("Área de envolvimento da barra"),
         Qt::AlignLeft | Qt::AlignTop);
  p.setFont(fonte(11, false, true));
  p.setPen(cor::cota);
  rotulo(p, QPointF(t.width() - 20, face + 18), QStringLiteral("face tracionada"),
         Qt::AlignRight | Qt::AlignTop);
}

}  // namespace galeria::figuras
