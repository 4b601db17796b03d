// Cross-section pictures: the constant and the variable section of the
// geometry dialog, the design sections of the report and the reinforcement
// locations of the results dialog.
#include <QString>

#include "figuras.h"
#include "secao.h"
#include "traco.h"

namespace galeria::figuras {

namespace {

// Bold 13 heading at the top-left corner; save and restore keep the font and pen from leaking into
// the drawing that follows.
void titulo(QPainter& p, const QString& texto) {
  p.save();
  p.setFont(fonte(13, true));
  p.setPen(cor::tinta);
  rotulo(p, QPointF(10, 8), texto, Qt::AlignLeft | Qt::AlignTop);
  p.restore();
}

// Clear span (at `nivel` of the clear height) and clear height, inside the cell.
void cotasVaoLivre(QPainter& p, const TSecaoDesenho& s, const TMapa& m, double nivel) {
  // Model coordinates start at the bottom-left corner with y pointing upwards, and m maps them to
  // pixels. b_l is drawn at height hb + nivel·hl inside the cell, and h_l at 62 % of the span from
  // the inner wall face; a zero offset draws each one on the measured line itself.
  const double yb = s.hb + nivel * s.hl, xh = s.hp + 0.62 * s.bl;
  cota(p, m(s.hp, yb), m(s.hp + s.bl, yb), QPointF(0, 0), QStringLiteral("b_l"));
  cota(p, m(xh, s.hb), m(xh, s.hb + s.hl), QPointF(0, 0), QStringLiteral("h_l"));
}

// The two legs of the top-left haunch, each dimensioned just beyond the other.
void cotasMisulaSuperior(QPainter& p, const TSecaoDesenho& s, const TMapa& m,
                         const QString& horizontal, const QString& vertical) {
  // The horizontal leg's dimension is pushed down by the vertical leg's length in pixels plus 10,
  // and the vertical leg's dimension is pushed right by the horizontal leg's length plus 10.
  const double y = s.hb + s.hl;
  cota(p, m(s.hp, y), m(s.hp + s.mhc, y), QPointF(0, m.px(s.mvc) + 10), horizontal);
  cota(p, m(s.hp, y - s.mvc), m(s.hp, y), QPointF(m.px(s.mhc) + 10, 0), vertical);
}

// The bottom haunch is dimensioned on the right, away from the top one.
void cotasMisulaInferior(QPainter& p, const TSecaoDesenho& s, const TMapa& m,
                         const QString& horizontal, const QString& vertical) {
  // (x, y) is the inner bottom-right corner. Negative offsets push the horizontal leg's dimension
  // upwards and the vertical leg's dimension to the left, into the cell.
  const double x = s.hp + s.bl, y = s.hb;
  cota(p, m(x - s.mhb, y), m(x, y), QPointF(0, -m.px(s.mvb) - 10), horizontal);
  cota(p, m(x, y), m(x, y + s.mvb), QPointF(-m.px(s.mhb) - 10, 0), vertical);
}

}  // namespace

void desenharSecaoConstante(QPainter& p, QSizeF t) {
  titulo(p, QStringLiteral("Seção constante"));
  TSecaoDesenho s;
  // All thicknesses are equal and all haunch legs are equal, so each thickness is labelled h and
  // each leg m; bl and hl keep TSecaoDesenho's own values.
  s.hc = s.hp = s.hb = 35;
  s.mhc = s.mvc = s.mhb = s.mvb = 42;
  // The fitting rectangle leaves 55 px on the right for the thickness dimensions, which are drawn
  // 18 px outside the outer face.
  const TMapa m = encaixar(s, QRectF(40, 36, t.width() - 95, t.height() - 78));
  desenharSecao(p, s, m);
  p.setFont(fonte(13, false, true));
  cotasVaoLivre(p, s, m, 0.3);
  cotasMisulaSuperior(p, s, m, QStringLiteral("m"), QStringLiteral("m"));
  // With B and H as the overall width and height, the three thickness dimensions hang off the
  // right face and the bottom-right corner.
  const double B = s.largura(), H = s.altura();
  cota(p, m(B, H - s.hc), m(B, H), QPointF(18, 0), QStringLiteral("h"));
  cota(p, m(B, s.hb), m(B, 0), QPointF(18, 0), QStringLiteral("h"));
  cota(p, m(B - s.hp, 0), m(B, 0), QPointF(0, 16), QStringLiteral("h"));
}

void desenharSecaoVariavel(QPainter& p, QSizeF t) {
  titulo(p, QStringLiteral("Seção variável"));
  TSecaoDesenho s;
  // Each thickness and haunch leg gets a different value so that the labelled dimensions are
  // visibly distinct; nivel 0.56 draws b_l higher than in the constant section.
  s.bl = 300, s.hl = 210, s.hc = 32, s.hp = 42, s.hb = 48;
  s.mhc = 58, s.mvc = 36, s.mhb = 62, s.mvb = 44;
  const TMapa m = encaixar(s, QRectF(40, 36, t.width() - 95, t.height() - 78));
  desenharSecao(p, s, m);
  p.setFont(fonte(13, false, true));
  cotasVaoLivre(p, s, m, 0.56);
  cotasMisulaSuperior(p, s, m, QStringLiteral("m_{hc}"), QStringLiteral("m_{vc}"));
  cotasMisulaInferior(p, s, m, QStringLiteral("m_{hb}"), QStringLiteral("m_{vb}"));
  const double B = s.largura(), H = s.altura();
  cota(p, m(B, H - s.hc), m(B, H), QPointF(18, 0), QStringLiteral("h_c"));
  cota(p, m(B, 0), m(B, s.hb), QPointF(18, 0), QStringLiteral("h_b"));
  cota(p, m(B - s.hp, 0), m(B, 0), QPointF(0, 16), QStringLiteral("h_p"));
}

void desenharSecoesVerificacao(QPainter& p, QSizeF t) {
  TSecaoDesenho s;
  s.hc = s.hp = s.hb = 32;
  const TMapa m = encaixar(s, QRectF(70, 40, t.width() - 150, t.height() - 132));
  desenharSecao(p, s, m);
  desenharEixo(p, s, m);
  const double B = s.largura(), H = s.altura();
  const double xd = s.hp + s.bl, yt = s.hb + s.hl;
  // Symmetry axis at B/2, extended 12 px beyond both outer faces.
  linha(p, m(B / 2, H) + QPointF(0, -12), m(B / 2, 0) + QPointF(0, 12), cor::cota, 1,
        Qt::DashDotLine);

  // Each design section: a cut across the member and its number outside.
  struct TCorte {
    QPointF a, b, numero;
  };
  // Nine cuts around the right half, in order: bottom slab at the axis, end of the bottom haunch,
  // diagonal across it from the outer corner, wall at the top of that haunch, mid-wall, wall at
  // the foot of the top haunch, diagonal across the top haunch, its end, and the top slab at the
  // axis. The slab cuts sit 2 units right of the axis, beside the dash-dot line.
  const TCorte cortes[] = {
      {m(B / 2 + 2, 0), m(B / 2 + 2, s.hb), m(B / 2, 0) + QPointF(16, 26)},
      {m(xd - s.mhb, 0), m(xd - s.mhb, s.hb), m(xd - s.mhb, 0) + QPointF(0, 26)},
      {m(B, 0), m(xd - s.mhb / 2, s.hb + s.mvb / 2), m(B, 0) + QPointF(20, 20)},
      {m(xd, s.hb + s.mvb), m(B, s.hb + s.mvb), m(B, s.hb + s.mvb) + QPointF(26, 0)},
      {m(xd, H / 2), m(B, H / 2), m(B, H / 2) + QPointF(26, 0)},
      {m(xd, yt - s.mvc), m(B, yt - s.mvc), m(B, yt - s.mvc) + QPointF(26, 0)},
      {m(B, H), m(xd - s.mhc / 2, yt - s.mvc / 2), m(B, H) + QPointF(20, -20)},
      {m(xd - s.mhc, yt), m(xd - s.mhc, H), m(xd - s.mhc, H) + QPointF(0, -26)},
      {m(B / 2 + 2, yt), m(B / 2 + 2, H), m(B / 2, H) + QPointF(16, -26)},
  };
  p.setFont(fonte(12));
  for (int i = 0; i < 9; ++i) {
    const TCorte& c = cortes[i];
    linha(p, c.a, c.b, cor::destaque, 3);
    // Leaders start 35 % of the way from the cut's first end towards its number, leaving a gap
    // after the cut; the diagonal cuts 3 and 7 start from the outer corner itself.
    const QPointF perto = c.a + (c.numero - c.a) * 0.35;
    linha(p, i == 2 || i == 6 ? c.a : perto, c.numero, cor::destaque, 0.8);
    marcador(p, c.numero, QString::number(i + 1), cor::destaque, 10);
  }

  p.setFont(fonte(12, false, true));
  p.setPen(cor::cota);
  rotulo(p, m(B * 0.3, yt) + QPointF(0, 6), QStringLiteral("laje de cobertura"),
         Qt::AlignHCenter | Qt::AlignTop);
  rotulo(p, m(B * 0.3, s.hb) + QPointF(0, -6), QStringLiteral("laje de fundo"),
         Qt::AlignHCenter | Qt::AlignBottom);
  p.save();
  // Rotating by −90° makes the text read upwards, and AlignBottom sets it just left of the inner
  // wall face, inside the cell.
  p.translate(m(xd, H / 2) + QPointF(-6, 0));
  p.rotate(-90);
  rotulo(p, QPointF(0, 0), QStringLiteral("parede"), Qt::AlignHCenter | Qt::AlignBottom);
  p.restore();
  p.save();
  p.translate(m(B / 2, H / 2) + QPointF(-4, 0));
  p.rotate(-90);
  rotulo(p, QPointF(0, 0), QStringLiteral("eixo de simetria"), Qt::AlignHCenter | Qt::AlignBottom);
  p.restore();
  p.setFont(fonte(12));
  p.setPen(cor::tinta);
  rotulo(p, QPointF(12, t.height() - 28), QStringLiteral("Seções de verificação da metade direita"),
         Qt::AlignLeft | Qt::AlignBottom);
  rotulo(p, QPointF(12, t.height() - 8),
         QStringLiteral("Posição 2s−1: face externa da seção s;  posição 2s: face interna"),
         Qt::AlignLeft | Qt::AlignBottom);
}

void desenharLocaisArmadura(QPainter& p, QSizeF t) {
  titulo(p, QStringLiteral("Localização da armadura"));
  TSecaoDesenho s;
  s.bl = 280, s.hl = 190;
  s.hc = s.hp = s.hb = 36;
  s.mhc = s.mvc = s.mhb = s.mvb = 36;
  // The fixed 140 px height keeps the section above y = 192, clear of the numbered legend at
  // 232–268 and the colour key at the bottom.
  const TMapa m = encaixar(s, QRectF(40, 52, t.width() - 100, 140));
  desenharSecao(p, s, m);
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(cor::tela, 2));
  // The cor::tela line matches "Armadura Externa" and the cor::barra line matches "Armadura
  // Interna" in the key drawn at the end; they differ only in the sign of the offset passed to
  // linhaParalela.
  p.drawPolyline(linhaParalela(s, m, 5));
  p.setPen(QPen(cor::barra, 2));
  p.drawPolyline(linhaParalela(s, m, -5));
  p.restore();

  // The five rows of the results table, numbered where they lie.
  const double B = s.largura(), H = s.altura();
  // locais, numeros, nomes and legenda are parallel arrays of five, indexed together: top middle,
  // top corner, mid-wall, bottom corner and bottom middle. Each number is pushed outwards from its
  // point.
  const QPointF locais[] = {m(B / 2, H), m(B, H), m(B, H / 2), m(B, 0), m(B / 2, 0)};
  const QPointF numeros[] = {m(B / 2, H) + QPointF(0, -18), m(B, H) + QPointF(20, -16),
                             m(B, H / 2) + QPointF(24, 0), m(B, 0) + QPointF(20, 16),
                             m(B / 2, 0) + QPointF(0, 18)};
  const char* nomes[] = {"Meio Superior", "Quina Superior", "Meio Parede", "Quina Inferior",
                         "Meio Inferior"};
  // Two legend columns: items 1–3 at x = 20 and items 4–5 at x = 160.
  const QPointF legenda[] = {{20, 232}, {20, 250}, {20, 268}, {160, 232}, {160, 250}};
  p.setFont(fonte(11));
  for (int i = 0; i < 5; ++i) {
    linha(p, locais[i], numeros[i], cor::tinta, 0.8);
    marcador(p, numeros[i], QString::number(i + 1), cor::tinta, 9);
    marcador(p, legenda[i] + QPointF(9, 0), QString::number(i + 1), cor::tinta, 8);
    p.setPen(cor::tinta);
    rotulo(p, legenda[i] + QPointF(22, 0), QString::fromUtf8(nomes[i]),
           Qt::AlignLeft | Qt::AlignVCenter);
  }
  // The two rows of the colour key end 14 px above the bottom edge.
  const double y0 = t.height() - 32;
  linha(p, QPointF(20, y0), QPointF(44, y0), cor::tela, 2.5);
  linha(p, QPointF(20, y0 + 18), QPointF(44, y0 + 18), cor::barra, 2.5);
  p.setPen(cor::tinta);
  rotulo(p, QPointF(50, y0), QStringLiteral("Armadura Externa"), Qt::AlignLeft | Qt::AlignVCenter);
  rotulo(p, QPointF(50, y0 + 18), QStringLiteral("Armadura Interna"),
         Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace galeria::figuras
