// Reinforcement pictures: the scheme of the reinforcement dialog (upper
// corner with meshes, bars, fatigue bars, cover and bar spacing), the
// detailing of the report with the eighteen positions N1 to N18, and the
// bending shapes of the meshes and corner bars with their leg names.
#include <QPainterPath>
#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

#include "figuras.h"
#include "secao.h"
#include "traco.h"

namespace galeria::figuras {

namespace {

// Saves and restores the painter, so the round-capped pen and empty brush do not carry over into
// later drawing.
void tracado(QPainter& p, const QPolygonF& pontos, const QColor& c, double largura = 2) {
  p.save();
  p.setPen(QPen(c, largura, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(pontos);
  p.restore();
}

// Wires of a mesh cut across, as dots beside its line.
void fiosTransversais(QPainter& p, QPointF de, QPointF ate, double passo) {
  const QPointF d = ate - de;
  // The number of intervals is the length divided by the spacing, rounded, with a minimum of 1,
  // and both ends get a dot. A length of 234 at spacing 18 gives 13 intervals and 14 dots.
  const double n = std::max(1.0, std::round(std::hypot(d.x(), d.y()) / passo));
  for (int i = 0; i <= static_cast<int>(n); ++i) barraCortada(p, de + d * (i / n), 2.2, cor::tela);
}

}  // namespace

// Uses fixed pixel coordinates and ignores the size passed in, so it fits only the 340 × 280 size
// listed in the catalogue.
void desenharEsquemaArmacao(QPainter& p, QSizeF) {
  // Upper right corner of the section: top slab from mid-span, wall, haunch.
  const QPolygonF concreto(
      {{20, 50}, {280, 50}, {280, 262}, {220, 262}, {220, 155}, {175, 110}, {20, 110}});
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(cor::concreto);
  // The concrete is filled first. Only the outer and inner faces are outlined, and the cut edges
  // on the left and at the bottom get break lines instead.
  p.drawPolygon(concreto);
  p.setPen(QPen(cor::tinta, 2));
  p.drawPolyline(QPolygonF({{20, 50}, {280, 50}, {280, 262}}));
  p.drawPolyline(QPolygonF({{20, 110}, {175, 110}, {220, 155}, {220, 262}}));
  p.restore();
  linhaInterrupcao(p, QPointF(20, 42), QPointF(20, 118));
  linhaInterrupcao(p, QPointF(212, 262), QPointF(288, 262));

  // The external mesh runs 10 pixels inside the outer faces. Its cross-wire dots sit 3.5 pixels
  // further in.
  tracado(p, QPolygonF({{20, 60}, {270, 60}, {270, 262}}), cor::tela);
  fiosTransversais(p, QPointF(30, 63.5), QPointF(264, 63.5), 18);
  fiosTransversais(p, QPointF(266.5, 78), QPointF(266.5, 252), 18);
  // The internal mesh is drawn as two straight pieces meeting at (228, 102), so it does not follow
  // the haunch, while the bars below do.
  tracado(p, QPolygonF({{20, 102}, {228, 102}}), cor::tela);
  tracado(p, QPolygonF({{228, 102}, {228, 262}}), cor::tela);
  fiosTransversais(p, QPointF(30, 98.5), QPointF(210, 98.5), 18);
  fiosTransversais(p, QPointF(231.5, 120), QPointF(231.5, 252), 18);
  tracado(p, QPolygonF({{130, 69}, {261, 69}, {261, 196}}), cor::barra);
  tracado(p, QPolygonF({{100, 93}, {172, 93}, {237, 158}, {237, 238}}), cor::barra);
  tracado(p, QPolygonF({{150, 75}, {255, 75}, {255, 176}}), cor::fadiga);
  tracado(p, QPolygonF({{20, 88}, {84, 88}}), cor::fadiga);

  p.setFont(fonte(11));
  chamada(p, QPointF(50, 60), QPointF(50, 30), QStringLiteral("Tela externa (CA-60)"),
          Qt::AlignLeft | Qt::AlignBottom, cor::tela);
  chamada(p, QPointF(200, 75), QPointF(200, 30), QStringLiteral("Fadiga (CA-50)"),
          Qt::AlignLeft | Qt::AlignBottom, cor::fadiga);
  chamada(p, QPointF(60, 102), QPointF(60, 136), QStringLiteral("Tela interna (CA-60)"),
          Qt::AlignLeft | Qt::AlignTop, cor::tela);
  chamada(p, QPointF(204, 125), QPointF(120, 164), QStringLiteral("Barras (CA-50)"),
          Qt::AlignRight | Qt::AlignTop, cor::barra);
  p.setFont(fonte(12, false, true));
  // The cover mark spans from the external mesh line at x = 270 to the face at x = 280.
  cota(p, QPointF(270, 236), QPointF(280, 236), QPointF(0, 0), QStringLiteral("c"));

  // Bars seen on the face: their spacing along one metre of culvert.
  const QRectF face(24, 210, 160, 52);
  p.save();
  p.setPen(QPen(cor::cota, 0.8));
  p.setBrush(cor::concretoCorte);
  p.drawRect(face);
  p.restore();
  // Seven bars sit 22 pixels apart, starting 14 pixels inside the panel, at x = 38 to 170 within
  // the panel's 24 to 184.
  for (int i = 0; i < 7; ++i) {
    const double x = face.left() + 14 + i * 22;
    linha(p, QPointF(x, face.top() + 5), QPointF(x, face.bottom() - 5), cor::barra, 2);
  }
  p.setFont(fonte(12, false, true));
  // The spacing mark runs from x = 60 to x = 82, exactly between the second bar (24 + 14 + 22) and
  // the third.
  cota(p, QPointF(60, face.center().y()), QPointF(82, face.center().y()), QPointF(0, 0),
       QStringLiteral("s"));
  p.setFont(fonte(10, false, true));
  p.setPen(cor::cota);
  rotulo(p, QPointF(face.left(), face.top() - 3), QStringLiteral("espaçamento das barras na face"),
         Qt::AlignLeft | Qt::AlignBottom);
}

namespace {

// Each position on the right half (mirrored onto the left half when it has
// a twin there), the point its leader aims at and where its name stands.
struct TPosicao {
  const char* nome;
  // Points to one of the shared colour constants, so the table holds no colour copies.
  const QColor* corPeca;
  // pontos and alvo are in section centimetres mapped through the layout map; nomeEm is already in
  // picture pixels.
  std::vector<QPointF> pontos;
  QPointF alvo;
  bool espelhar;
  QPointF nomeEm;
  Qt::Alignment alinhamento;
};

// The eighteen positions in section centimetres (48 cm members, 40 cm
// haunches), their names in picture pixels. Outer layers lie 4, 9, 14 and
// 19 cm inside the outer faces, inner layers 5, 11 and 17 cm inside the inner
// faces; the inner corner bars follow the haunch faces 11 cm inside them.
std::vector<TPosicao> posicoesDetalhamento() {
  const Qt::Alignment direita = Qt::AlignLeft | Qt::AlignVCenter;
  const Qt::Alignment acima = Qt::AlignHCenter | Qt::AlignBottom;
  const Qt::Alignment abaixo = Qt::AlignHCenter | Qt::AlignTop;
  // The shared x of the label column at the right of the section, used by all the mirrored
  // positions.
  const double xn = 548;
  // Top and bottom pairs are symmetric about y = 148: N16's 212.56 and N17's 83.44 add up to 296,
  // as do N1's 292 and N9's 4.
  return {
      {"N1",
       &cor::tela,
       {{4, 196}, {4, 292}, {392, 292}, {392, 196}},
       {70, 292},
       false,
       {190, 62},
       acima},
      {"N5", &cor::tela, {{43, 253}, {353, 253}}, {110, 253}, false, {240, 62}, acima},
      {"N2", &cor::barra, {{110, 282}, {286, 282}}, {160, 282}, false, {290, 62}, acima},
      {"N3", &cor::fadiga, {{140, 265}, {256, 265}}, {200, 265}, false, {340, 62}, acima},
      {"N4", &cor::barra, {{128, 259}, {268, 259}}, {240, 259}, false, {390, 62}, acima},
      {"N9",
       &cor::tela,
       {{4, 100}, {4, 4}, {392, 4}, {392, 100}},
       {70, 4},
       false,
       {190, 398},
       abaixo},
      {"N6", &cor::tela, {{43, 43}, {353, 43}}, {110, 43}, false, {240, 398}, abaixo},
      {"N8", &cor::barra, {{110, 14}, {286, 14}}, {160, 14}, false, {290, 398}, abaixo},
      {"N7", &cor::barra, {{128, 37}, {268, 37}}, {240, 37}, false, {340, 398}, abaixo},
      {"N15",
       &cor::barra,
       {{382, 206}, {382, 282}, {304, 282}},
       {340, 282},
       true,
       {xn, 100},
       direita},
      {"N14",
       &cor::fadiga,
       {{377, 214}, {377, 277}, {314, 277}},
       {377, 240},
       true,
       {xn, 128},
       direita},
      {"N16",
       &cor::barra,
       {{359, 196}, {359, 212.56}, {312.56, 259}, {274, 259}},
       {335.8, 235.8},
       true,
       {xn, 156},
       direita},
      {"N11", &cor::barra, {{382, 102}, {382, 194}}, {382, 180}, true, {xn, 190}, direita},
      {"N13", &cor::tela, {{353, 43}, {353, 253}}, {353, 165}, true, {xn, 216}, direita},
      {"N10",
       &cor::tela,
       {{320, 9}, {387, 9}, {387, 287}, {320, 287}},
       {387, 140},
       true,
       {xn, 242},
       direita},
      {"N12", &cor::barra, {{359, 110}, {359, 186}}, {359, 125}, true, {xn, 268}, direita},
      {"N17",
       &cor::barra,
       {{359, 100}, {359, 83.44}, {312.56, 37}, {274, 37}},
       {335.8, 60.2},
       true,
       {xn, 318},
       direita},
      {"N18", &cor::barra, {{382, 90}, {382, 14}, {304, 14}}, {340, 14}, true, {xn, 356}, direita},
  };
}

}  // namespace

void desenharDetalhamento(QPainter& p, QSizeF t) {
  TSecaoDesenho s;
  // A fixed example section with all three thicknesses at 48, not project data, so the picture
  // never changes.
  s.hc = s.hp = s.hb = 48;
  // m maps section centimetres to pixels inside the given rectangle and is called as m(x, y).
  const TMapa m = encaixar(s, QRectF(140, 86, 380, 290));
  desenharSecao(p, s, m);
  // The section width gives the mirror line: a point at x is reflected to B − x.
  const double B = s.largura();
  const std::vector<TPosicao> posicoes = posicoesDetalhamento();
  for (const TPosicao& pos : posicoes) {
    QPolygonF tr, espelho;
    for (const QPointF& q : pos.pontos) {
      tr.append(m(q.x(), q.y()));
      // The mirrored polyline is built for every position but drawn only when espelhar is set.
      espelho.append(m(B - q.x(), q.y()));
    }
    tracado(p, tr, *pos.corPeca, 1.8);
    if (pos.espelhar) tracado(p, espelho, *pos.corPeca, 1.8);
  }
  p.setFont(fonte(12, true));
  // Every line is drawn before any label, so leaders and names lie on top of the reinforcement.
  for (const TPosicao& pos : posicoes) {
    chamada(p, m(pos.alvo.x(), pos.alvo.y()), pos.nomeEm, QString::fromLatin1(pos.nome),
            pos.alinhamento, *pos.corPeca);
  }

  // Colour key.
  const char* chaves[] = {"Tela (CA-60)", "Barras (CA-50)", "Fadiga (CA-50)"};
  // Parallel to chaves; the loop's bound of 3 matches both arrays.
  const QColor* cores[] = {&cor::tela, &cor::barra, &cor::fadiga};
  p.setFont(fonte(12));
  for (int i = 0; i < 3; ++i) {
    // Key rows are 24 pixels apart, starting at y = 180, at the left of the section.
    const double y = 180 + 24 * i;
    linha(p, QPointF(14, y), QPointF(40, y), *cores[i], 2.5);
    p.setPen(cor::tinta);
    rotulo(p, QPointF(46, y), QString::fromUtf8(chaves[i]), Qt::AlignLeft | Qt::AlignVCenter);
  }
  p.setFont(fonte(11, false, true));
  p.setPen(cor::cota);
  // The note is placed from t's height, so it stays at the bottom edge.
  rotulo(p, QPointF(14, t.height() - 8), QStringLiteral("Armadura por metro linear de galeria"),
         Qt::AlignLeft | Qt::AlignBottom);
}

namespace {

// One bending shape: its polyline (relative to `origem`), the name of each
// leg at the given offset, and the position name above it.
struct TRotuloPerna {
  const char* texto;
  QPointF em;
  Qt::Alignment alinhamento;
};

void formaDobrada(QPainter& p, QPointF origem, const QPolygonF& pontos,
                  const std::vector<TRotuloPerna>& pernas, const QString& nome, const QString& onde,
                  const QColor& c, QPointF nomeEm) {
  // The shape and its leg labels are offset by origem, while the position name and its description
  // use absolute coordinates.
  tracado(p, pontos.translated(origem), c, 3);
  p.setFont(fonte(12, false, true));
  p.setPen(cor::tinta);
  for (const TRotuloPerna& r : pernas)
    rotulo(p, origem + r.em, QString::fromLatin1(r.texto), r.alinhamento);
  p.setFont(fonte(12, true));
  p.setPen(c);
  rotulo(p, nomeEm, nome, Qt::AlignHCenter | Qt::AlignTop);
  p.setFont(fonte(10, false, true));
  p.setPen(cor::cota);
  // The description sits 16 pixels below the position name, in the smaller italic grey used for
  // notes.
  rotulo(p, nomeEm + QPointF(0, 16), onde, Qt::AlignHCenter | Qt::AlignTop);
}

}  // namespace

void desenharDobras(QPainter& p, QSizeF t) {
  const Qt::Alignment esq = Qt::AlignRight | Qt::AlignVCenter;
  const Qt::Alignment dir = Qt::AlignLeft | Qt::AlignVCenter;
  const Qt::Alignment sobre = Qt::AlignHCenter | Qt::AlignBottom;
  const Qt::Alignment sob = Qt::AlignHCenter | Qt::AlignTop;
  // Drawn as an inverted U with three named legs: the two sides and the middle.
  formaDobrada(p, {60, 76}, QPolygonF({{0, 80}, {0, 0}, {150, 0}, {150, 80}}),
               {{"c1e", {-8, 40}, esq}, {"c1m", {75, -6}, sobre}, {"c1d", {158, 40}, dir}},
               QStringLiteral("N1 (tela)"), QStringLiteral("laje de cobertura, face externa"),
               cor::tela, {135, 14});
  // The same shape opened upward, with the middle leg named below it.
  formaDobrada(p, {290, 76}, QPolygonF({{0, 0}, {0, 80}, {150, 80}, {150, 0}}),
               {{"c9e", {-8, 40}, esq}, {"c9m", {75, 86}, sob}, {"c9d", {158, 40}, dir}},
               QStringLiteral("N9 (tela)"), QStringLiteral("laje de fundo, face externa"),
               cor::tela, {365, 14});
  // A bracket open to the right, with its middle leg named on the left.
  formaDobrada(p, {560, 68}, QPolygonF({{60, 0}, {0, 0}, {0, 110}, {60, 110}}),
               {{"c10d", {30, -6}, sobre}, {"c10m", {-8, 55}, esq}, {"c10e", {30, 116}, sob}},
               QStringLiteral("N10 (tela)"), QStringLiteral("parede, face externa"), cor::tela,
               {590, 14});

  formaDobrada(p, {80, 262}, QPolygonF({{0, 100}, {0, 0}, {90, 0}}),
               {{"c15e", {-8, 50}, esq}, {"c15d", {45, -6}, sobre}}, QStringLiteral("N15 (barra)"),
               QStringLiteral("quina superior, externa"), cor::barra, {110, 212});
  // The middle leg rises 45 and runs 45, so it is drawn at 45 degrees, like the inner corner bar
  // in the detailing.
  formaDobrada(p, {245, 262}, QPolygonF({{0, 100}, {0, 45}, {45, 0}, {110, 0}}),
               {{"c16e", {-8, 72}, esq},
                {"c16m", {14, 16}, Qt::AlignRight | Qt::AlignBottom},
                {"c16d", {78, -6}, sobre}},
               QStringLiteral("N16 (barra)"), QStringLiteral("quina superior, interna"), cor::barra,
               {290, 212});
  // This is N16's shape flipped top to bottom, with its labels moved to the matching sides.
  formaDobrada(p, {415, 262}, QPolygonF({{0, 0}, {0, 55}, {45, 100}, {110, 100}}),
               {{"c17e", {-8, 28}, esq},
                {"c17m", {14, 84}, Qt::AlignRight | Qt::AlignTop},
                {"c17d", {78, 106}, sob}},
               QStringLiteral("N17 (barra)"), QStringLiteral("quina inferior, interna"), cor::barra,
               {460, 212});
  formaDobrada(p, {590, 262}, QPolygonF({{0, 0}, {0, 100}, {90, 100}}),
               {{"c18e", {-8, 50}, esq}, {"c18d", {45, 106}, sob}}, QStringLiteral("N18 (barra)"),
               QStringLiteral("quina inferior, externa"), cor::barra, {625, 212});

  p.setFont(fonte(11, false, true));
  p.setPen(cor::cota);
  // N14 gets no shape of its own; the note refers it to N15.
  rotulo(p, QPointF(14, t.height() - 8),
         QStringLiteral("Comprimentos c em cm, por metro linear de galeria; "
                        "N14 dobra como N15."),
         Qt::AlignLeft | Qt::AlignBottom);
}

}  // namespace galeria::figuras
