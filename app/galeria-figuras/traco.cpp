/*
 * Drawing helpers shared by every picture: fonts, comma decimals, labels with sub- and
 * superscripts, arrows, dimension marks, pattern fills for soil, fill and water, plain lines,
 * leader callouts, circled markers and break lines. `rotulo` reads a small markup ("_x", "^x",
 * "_{…}") and places each piece at its own level, sized from the painter's current font. `cota`
 * and `chamada` build on `rotulo`, `linha` and `pontaSeta`, so the labels they draw also use the
 * caller's font. Most helpers wrap their pen and brush changes in save/restore.
 */
#include "traco.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPolygonF>
#include <QVector>
#include <cmath>

namespace galeria::figuras {

QFont fonte(double px, bool negrito, bool italico) {
  QFont f(QStringLiteral("DejaVu Sans"));
  // The pixel size is rounded to a whole pixel, which `setPixelSize` requires.
  f.setPixelSize(static_cast<int>(std::lround(px)));
  f.setBold(negrito);
  f.setItalic(italico);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

QFont fonteSerifa(double px, bool italico) {
  QFont f(QStringLiteral("DejaVu Serif"));
  f.setPixelSize(static_cast<int>(std::lround(px)));
  f.setItalic(italico);
  return f;
}

QString decimal(double valor, int casas) {
  // Example: decimal(1.5, 2) gives "1,50".
  return QString::number(valor, 'f', casas).replace(QLatin1Char('.'), QLatin1Char(','));
}

namespace {

// One piece of a label at one level: 0 on the baseline, -1 subscript, +1 superscript.
struct TTrecho {
  QString texto;
  int nivel = 0;
};

// Splits text into pieces. "b_v" becomes {"b", 0}, {"v", −1}, and "d_{iça}" becomes {"d", 0},
// {"iça", −1}. A '_' or '^' as the last character stays literal text.
QVector<TTrecho> trechos(const QString& texto) {
  QVector<TTrecho> r;
  QString atual;
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const QChar c = texto[i];
    if ((c == QLatin1Char('_') || c == QLatin1Char('^')) && i + 1 < texto.size()) {
      if (!atual.isEmpty()) r.push_back({atual, 0});
      atual.clear();
      const int nivel = c == QLatin1Char('_') ? -1 : 1;
      if (texto[i + 1] == QLatin1Char('{')) {
        const qsizetype fim = texto.indexOf(QLatin1Char('}'), i + 2);
        // If there is no closing brace, the group runs to the end of the text.
        const qsizetype ate = fim < 0 ? texto.size() : fim;
        r.push_back({texto.mid(i + 2, ate - i - 2), nivel});
        // The loop's ++i then steps past the closing brace.
        i = ate;
      } else {
        r.push_back({QString(texto[i + 1]), nivel});
        ++i;
      }
    } else {
      atual.append(c);
    }
  }
  if (!atual.isEmpty()) r.push_back({atual, 0});
  return r;
}

QFont fonteIndice(const QFont& base) {
  QFont f = base;
  // The index size is 70 % of the base size, but never below 7 px: 13 px gives 9, and 9 px gives
  // 7.
  f.setPixelSize(std::max(7, static_cast<int>(std::lround(base.pixelSize() * 0.7))));
  return f;
}

}  // namespace

double larguraRotulo(const QPainter& p, const QString& texto) {
  const QFontMetricsF normal(p.font());
  const QFontMetricsF indice(fonteIndice(p.font()));
  double w = 0;
  for (const TTrecho& t : trechos(texto))
    w += (t.nivel == 0 ? normal : indice).horizontalAdvance(t.texto);
  return w;
}

void rotulo(QPainter& p, QPointF ancora, const QString& texto, Qt::Alignment alinhamento,
            bool halo) {
  const QFont base = p.font();
  const QFontMetricsF fm(base);
  const double w = larguraRotulo(p, texto);
  const double h = fm.ascent() + fm.descent();
  // By default the label is centred on the anchor on both axes. Left/Right and Top/Bottom flags
  // override each axis.
  double x = ancora.x() - w / 2;
  if (alinhamento & Qt::AlignLeft) x = ancora.x();
  if (alinhamento & Qt::AlignRight) x = ancora.x() - w;
  double topo = ancora.y() - h / 2;
  if (alinhamento & Qt::AlignTop) topo = ancora.y();
  if (alinhamento & Qt::AlignBottom) topo = ancora.y() - h;
  // The halo is 2 px wider than the text on each side and as tall as the ascent plus descent.
  if (halo) p.fillRect(QRectF(x - 2, topo, w + 4, h), cor::fundo);
  const double linhaBase = topo + fm.ascent();
  const QFont indice = fonteIndice(base);
  const QFontMetricsF fmIndice(indice);
  for (const TTrecho& t : trechos(texto)) {
    if (t.nivel == 0) {
      p.setFont(base);
      p.drawText(QPointF(x, linhaBase), t.texto);
      x += fm.horizontalAdvance(t.texto);
    } else {
      p.setFont(indice);
      // Subscripts drop 0.28 and superscripts rise 0.42 of the base size: at 13 px that is +3.6
      // and −5.5 px.
      const double dy = t.nivel < 0 ? 0.28 * base.pixelSize() : -0.42 * base.pixelSize();
      p.drawText(QPointF(x, linhaBase + dy), t.texto);
      x += fmIndice.horizontalAdvance(t.texto);
    }
  }
  // Only the font is put back. The caller's pen is used and left as it was.
  p.setFont(base);
}

void pontaSeta(QPainter& p, QPointF de, QPointF para, const QColor& c, double ponta) {
  const QLineF l(de, para);
  // A zero-length arrow has no direction, so nothing is drawn.
  if (l.length() <= 0) return;
  const QPointF u = (para - de) / l.length();
  const QPointF n(-u.y(), u.x());
  const QPointF base = para - u * ponta;
  // The head is a triangle `ponta` long with its tip at `para`. Its half-width is 0.36 × ponta,
  // which is 2.52 px for a 7 px head.
  const QPolygonF cabeca({para, base + n * (ponta * 0.36), base - n * (ponta * 0.36)});
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawPolygon(cabeca);
  p.restore();
}

void seta(QPainter& p, QPointF de, QPointF para, const QColor& c, double ponta, double largura) {
  const QLineF l(de, para);
  if (l.length() <= 0) return;
  const QPointF u = (para - de) / l.length();
  // The shaft stops 0.6 × ponta short of the tip, so its round cap does not show past the head.
  linha(p, de, para - u * (ponta * 0.6), c, largura);
  pontaSeta(p, de, para, c, ponta);
}

void cota(QPainter& p, QPointF a, QPointF b, QPointF deslocamento, const QString& texto) {
  const double afast = std::hypot(deslocamento.x(), deslocamento.y());
  const QPointF a2 = a + deslocamento;
  const QPointF b2 = b + deslocamento;
  if (afast > 0) {
    const QPointF v = deslocamento / afast;
    // Extension lines start 2 px off the measured points and reach 4 px beyond the dimension line.
    linha(p, a + v * 2, a2 + v * 4, cor::cota, 0.8);
    linha(p, b + v * 2, b2 + v * 4, cor::cota, 0.8);
  }
  const double comprimento = QLineF(a2, b2).length();
  if (comprimento <= 0) return;
  const QPointF u = (b2 - a2) / comprimento;
  const double ponta = 7;
  // A line of at least 2 × 7 + 6 = 20 px gets inward-facing arrows at its ends. A shorter one is
  // extended 12 px each way, with the arrows outside pointing in.
  if (comprimento >= 2 * ponta + 6) {
    const QPointF meio = (a2 + b2) / 2;
    linha(p, a2, b2, cor::cota, 0.9);
    pontaSeta(p, meio, a2, cor::cota, ponta);
    pontaSeta(p, meio, b2, cor::cota, ponta);
  } else {
    linha(p, a2 - u * 12, b2 + u * 12, cor::cota, 0.9);
    pontaSeta(p, a2 - u * 12, a2, cor::cota, ponta);
    pontaSeta(p, b2 + u * 12, b2, cor::cota, ponta);
  }
  const QPointF meio = (a2 + b2) / 2;
  p.save();
  p.setPen(cor::tinta);
  // The line counts as horizontal when its x component dominates. The label then goes above or
  // below it, on the side of the offset, and otherwise to its left or right.
  if (std::abs(u.x()) >= std::abs(u.y())) {
    if (deslocamento.y() > 0)
      rotulo(p, meio + QPointF(0, 2), texto, Qt::AlignHCenter | Qt::AlignTop, true);
    else
      rotulo(p, meio - QPointF(0, 2), texto, Qt::AlignHCenter | Qt::AlignBottom, true);
  } else {
    if (deslocamento.x() < 0)
      rotulo(p, meio - QPointF(4, 0), texto, Qt::AlignRight | Qt::AlignVCenter, true);
    else
      rotulo(p, meio + QPointF(4, 0), texto, Qt::AlignLeft | Qt::AlignVCenter, true);
  }
  p.restore();
}

void hachura(QPainter& p, const QPainterPath& regiao, const QColor& fundo, const QColor& linhaCor,
             double passo, double anguloGraus) {
  p.save();
  p.fillPath(regiao, fundo);
  p.setClipPath(regiao);
  const QRectF r = regiao.boundingRect();
  // Lines as long as the region's diagonal, on both sides of each centre point, cross the whole
  // bounding box at any angle.
  const double diag = std::hypot(r.width(), r.height());
  const double ang = anguloGraus * M_PI / 180;
  // The angle is counter-clockwise on screen, so the y component is negated for Qt's downward y.
  const QPointF v(std::cos(ang), -std::sin(ang));
  const QPointF n(std::sin(ang), std::cos(ang));
  // This counts lines on each side of the centre, spaced `passo` apart, enough to reach past the
  // box's corners.
  const int meia = static_cast<int>(diag / passo) + 1;
  p.setPen(QPen(linhaCor, 0.8));
  for (int k = -meia; k <= meia; ++k) {
    const QPointF c = r.center() + n * (k * passo);
    p.drawLine(c - v * diag, c + v * diag);
  }
  p.restore();
}

void soloNatural(QPainter& p, const QPainterPath& regiao) {
  hachura(p, regiao, cor::solo, cor::soloLinha, 9, 45);
}

void aterro(QPainter& p, const QPainterPath& regiao) {
  p.save();
  p.fillPath(regiao, cor::aterro);
  p.setClipPath(regiao);
  const QRectF r = regiao.boundingRect();
  p.setPen(Qt::NoPen);
  p.setBrush(cor::aterroPonto);
  const double passo = 8;
  int linhaN = 0;
  // Rows of dots are 6.4 px apart, and every other row is shifted half a step (4 px) to stagger
  // them.
  for (double y = r.top() + 3; y < r.bottom(); y += passo * 0.8, ++linhaN) {
    const double x0 = r.left() + 2 + (linhaN % 2 ? passo / 2 : 0);
    for (double x = x0; x < r.right(); x += passo) p.drawEllipse(QPointF(x, y), 0.9, 0.9);
  }
  p.restore();
}

void agua(QPainter& p, const QPainterPath& regiao) {
  p.save();
  p.fillPath(regiao, cor::agua);
  p.setClipPath(regiao);
  const QRectF r = regiao.boundingRect();
  p.setPen(QPen(cor::aguaLinha, 1));
  p.setBrush(Qt::NoBrush);
  int linhaN = 0;
  // Rows are 11 px apart, and odd rows are shifted 12 px. Each wave is two cubic humps 16 px long,
  // repeated every 26 px.
  for (double y = r.top() + 8; y < r.bottom(); y += 11, ++linhaN) {
    for (double x = r.left() + 4 + (linhaN % 2 ? 12 : 0); x < r.right(); x += 26) {
      QPainterPath onda(QPointF(x, y));
      onda.cubicTo(QPointF(x + 3, y - 3), QPointF(x + 6, y - 3), QPointF(x + 8, y));
      onda.cubicTo(QPointF(x + 10, y + 3), QPointF(x + 13, y + 3), QPointF(x + 16, y));
      p.drawPath(onda);
    }
  }
  p.restore();
}

void barraCortada(QPainter& p, QPointF centro, double raio, const QColor& c) {
  p.save();
  p.setPen(QPen(cor::tinta, 0.8));
  p.setBrush(c);
  // The bar is a filled circle with a thin ink outline.
  p.drawEllipse(centro, raio, raio);
  p.restore();
}

void linha(QPainter& p, QPointF a, QPointF b, const QColor& c, double largura,
           Qt::PenStyle estilo) {
  p.save();
  // Round caps and joins make touching segments meet without gaps.
  p.setPen(QPen(c, largura, estilo, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(a, b);
  p.restore();
}

void chamada(QPainter& p, QPointF alvo, QPointF textoEm, const QString& texto,
             Qt::Alignment alinhamento, const QColor& c) {
  p.save();
  linha(p, alvo, textoEm, c, 0.9);
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  // A 2 px dot marks the target end of the leader.
  p.drawEllipse(alvo, 2, 2);
  p.setPen(c);
  QPointF em = textoEm;
  // The text is moved 3 px sideways and 1 px vertically away from the leader's end, on the side
  // given by the alignment.
  if (alinhamento & Qt::AlignLeft) em += QPointF(3, 0);
  if (alinhamento & Qt::AlignRight) em -= QPointF(3, 0);
  if (alinhamento & Qt::AlignBottom) em -= QPointF(0, 1);
  if (alinhamento & Qt::AlignTop) em += QPointF(0, 1);
  rotulo(p, em, texto, alinhamento, true);
  p.restore();
}

void marcador(QPainter& p, QPointF centro, const QString& texto, const QColor& c, double raio) {
  p.save();
  p.setPen(QPen(c, 1.3));
  p.setBrush(cor::fundo);
  p.drawEllipse(centro, raio, raio);
  p.setPen(c);
  QFont f = p.font();
  // The bold change is undone by the restore at the end.
  f.setBold(true);
  p.setFont(f);
  rotulo(p, centro + QPointF(0, 0.5), texto, Qt::AlignCenter);
  p.restore();
}

void linhaInterrupcao(QPainter& p, QPointF a, QPointF b) {
  const QLineF l(a, b);
  if (l.length() <= 0) return;
  const QPointF u = (b - a) / l.length();
  const QPointF n(-u.y(), u.x());
  const QPointF m = (a + b) / 2;
  // The line runs straight to 5 px before its midpoint, zigzags 6 px to each side, then continues
  // straight to b.
  const QPolygonF z({a, m - u * 5, m - u * 2 + n * 6, m + u * 2 - n * 6, m + u * 5, b});
  p.save();
  p.setPen(QPen(cor::tinta, 1));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(z);
  p.restore();
}

}  // namespace galeria::figuras
