/*
 * Parses the formula markup into a tree of nodes, measures each node as a box and paints it. A box
 * is its width plus its extent above and below the baseline. TLeitor reads the string once, left
 * to right. medir and desenhar recurse over the same tree with the same size and offset rules, and
 * desenhar calls medir to place children. So any layout constant changed in one must be matched in
 * the other. The public functions parse the formula again on every call; desenharEquacao saves and
 * restores the painter around drawing.
 */
#include "equacao.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <algorithm>
#include <vector>

namespace galeria::figuras {

namespace {

enum class TTipoNo { texto, grupo, fracao, raiz, parenteses, indices };

struct TNo {
  TTipoNo tipo = TTipoNo::grupo;
  QString texto;
  // Set only for single-letter text atoms, which are drawn in the italic serif font.
  bool italico = false;
  // grupo: the atoms; fracao: numerator, denominator; raiz, parenteses: the
  // content; indices: base, subscript, superscript (empty groups when absent).
  std::vector<TNo> filhos;
};

// acima and abaixo are both positive distances, measured up and down from the baseline.
struct TCaixa {
  double largura = 0, acima = 0, abaixo = 0;
};

class TLeitor {
 public:
  explicit TLeitor(const QString& t) : texto_(t) {}

  // Stops at a '}' without consuming it, so the enclosing grupo can consume it. At the top level,
  // a '}' ends parsing and nothing after it is read.
  TNo sequencia() {
    TNo g;
    while (i_ < texto_.size() && texto_[i_] != QLatin1Char('}')) atomo(g.filhos);
    return g;
  }

 private:
  TNo grupo() {
    // An argument is either a braced group or one atom, so "\frac ab" takes a as its numerator and
    // b as its denominator.
    if (i_ < texto_.size() && texto_[i_] == QLatin1Char('{')) {
      ++i_;
      TNo g = sequencia();
      // Consumes the closing brace only when one is there, so a formula that ends inside a group
      // still parses.
      if (i_ < texto_.size()) ++i_;
      return g;
    }
    std::vector<TNo> um;
    // At the end of the text the argument is an empty group, which measures as zero width.
    if (i_ < texto_.size()) atomo(um);
    TNo g;
    g.filhos = std::move(um);
    return g;
  }

  // Reads raw text up to the next '}', with no nesting and no markup. So "\rm{kN/m}" gives the
  // upright text "kN/m".
  QString literal() {
    QString r;
    if (i_ < texto_.size() && texto_[i_] == QLatin1Char('{')) ++i_;
    while (i_ < texto_.size() && texto_[i_] != QLatin1Char('}')) r.append(texto_[i_++]);
    if (i_ < texto_.size()) ++i_;
    return r;
  }

  void indice(std::vector<TNo>& destino, int posicao) {
    // A script at the very start attaches to an empty base, so the formula "_x" sets x as a
    // subscript of nothing.
    if (destino.empty()) destino.push_back(TNo{});
    // If the previous atom is already a script node, the new script fills its other slot. So
    // "x_i^2" makes one node with both scripts, and a second "_" replaces the first subscript.
    if (destino.back().tipo != TTipoNo::indices) {
      TNo ind{TTipoNo::indices, {}, false, {std::move(destino.back()), TNo{}, TNo{}}};
      destino.back() = std::move(ind);
    }
    destino.back().filhos[posicao] = grupo();
  }

  void atomo(std::vector<TNo>& destino) {
    const QChar c = texto_[i_++];
    if (c == QLatin1Char('_') || c == QLatin1Char('^')) {
      // Slot 1 holds the subscript and slot 2 the superscript; slot 0 is the base.
      indice(destino, c == QLatin1Char('_') ? 1 : 2);
    } else if (c == QLatin1Char('{')) {
      // Steps back so grupo sees the opening brace and reads the whole braced group.
      --i_;
      destino.push_back(grupo());
    } else if (c == QLatin1Char('\\')) {
      QString nome;
      while (i_ < texto_.size() && texto_[i_].isLetter()) nome.append(texto_[i_++]);
      if (nome == QLatin1String("frac")) {
        TNo num = grupo();
        TNo den = grupo();
        destino.push_back({TTipoNo::fracao, {}, false, {std::move(num), std::move(den)}});
      } else if (nome == QLatin1String("sqrt")) {
        destino.push_back({TTipoNo::raiz, {}, false, {grupo()}});
      } else if (nome == QLatin1String("p")) {
        destino.push_back({TTipoNo::parenteses, {}, false, {grupo()}});
      } else {
        // Any other name, rm included, is followed by a literal. The name itself is dropped, so
        // "\alpha{x}" sets an upright x.
        destino.push_back({TTipoNo::texto, literal(), false, {}});
      }
    } else {
      // Only letters are italic; digits and signs are upright.
      const bool letra = c.isLetter();
      destino.push_back({TTipoNo::texto, QString(c), letra, {}});
    }
  }

  QString texto_;
  qsizetype i_ = 0;
};

// Scripts are 70% of the size with an 8-pixel floor: size 12 gives 8.4, size 10 gives 8.
double tamanhoIndice(double t) { return std::max(8.0, t * 0.7); }
// Fraction parts are 90% of the size with a 9-pixel floor.
double tamanhoFracao(double t) { return std::max(9.0, t * 0.9); }

TCaixa medir(const TNo& no, double t) {
  switch (no.tipo) {
    case TTipoNo::texto: {
      const QFontMetricsF fm(fonteSerifa(t, no.italico));
      // Text uses fixed proportions of the size for its height above and below the baseline
      // instead of font metrics, so all atoms share one vertical extent. Italic text gets an extra
      // 0.04 × size of width for its slant.
      return {fm.horizontalAdvance(no.texto) + (no.italico ? 0.04 * t : 0), 0.74 * t, 0.24 * t};
    }
    case TTipoNo::grupo: {
      TCaixa c;
      for (const TNo& f : no.filhos) {
        const TCaixa cf = medir(f, t);
        c.largura += cf.largura;
        c.acima = std::max(c.acima, cf.acima);
        c.abaixo = std::max(c.abaixo, cf.abaixo);
      }
      return c;
    }
    case TTipoNo::fracao: {
      const double tf = tamanhoFracao(t);
      const TCaixa n = medir(no.filhos[0], tf), d = medir(no.filhos[1], tf);
      // The fraction bar sits 0.3 × size above the baseline, with a 0.14 × size gap on each side.
      // At size 20, the bar is 6 pixels up and each gap is 2.8 pixels.
      const double eixo = 0.3 * t, folga = 0.14 * t;
      return {std::max(n.largura, d.largura) + 0.3 * t, eixo + folga + n.abaixo + n.acima,
              folga + d.acima + d.abaixo - eixo};
    }
    case TTipoNo::raiz: {
      const TCaixa c = medir(no.filhos[0], t);
      // The extra 0.75 × size of width holds the radical sign; desenhar starts the content 0.7 ×
      // size in.
      return {c.largura + 0.75 * t, c.acima + 0.18 * t, c.abaixo + 0.04 * t};
    }
    case TTipoNo::parenteses: {
      const TCaixa c = medir(no.filhos[0], t);
      return {c.largura + 0.7 * t, std::max(c.acima, 0.74 * t) + 0.06 * t,
              std::max(c.abaixo, 0.24 * t) + 0.06 * t};
    }
    case TTipoNo::indices: {
      const TCaixa b = medir(no.filhos[0], t);
      const double ti = tamanhoIndice(t);
      const TCaixa sub = medir(no.filhos[1], ti), sup = medir(no.filhos[2], ti);
      // The script offsets of 0.42 × size up and 0.26 × size down match desenhar. A missing script
      // has zero width and adds no height.
      return {b.largura + std::max(sub.largura, sup.largura) + 0.05 * t,
              std::max(b.acima, sup.largura > 0 ? 0.42 * t + sup.acima : 0.0),
              std::max(b.abaixo, sub.largura > 0 ? 0.26 * t + sub.abaixo : 0.0)};
    }
  }
  // Reached only if tipo holds a value outside the enumeration.
  return {};
}

void desenhar(QPainter& p, const TNo& no, double t, QPointF em, const QColor& c) {
  switch (no.tipo) {
    case TTipoNo::texto:
      p.setFont(fonteSerifa(t, no.italico));
      p.setPen(c);
      p.drawText(em, no.texto);
      return;
    case TTipoNo::grupo: {
      double x = em.x();
      for (const TNo& f : no.filhos) {
        desenhar(p, f, t, QPointF(x, em.y()), c);
        // Each child advances x by its measured width. Nested groups are measured again at every
        // level, so the work grows with depth.
        x += medir(f, t).largura;
      }
      return;
    }
    case TTipoNo::fracao: {
      const double tf = tamanhoFracao(t);
      const TCaixa total = medir(no, t);
      const TCaixa n = medir(no.filhos[0], tf), d = medir(no.filhos[1], tf);
      // Qt's y axis points down, so subtracting moves the bar above the baseline.
      const double eixo = em.y() - 0.3 * t, folga = 0.14 * t;
      p.setPen(QPen(c, std::max(1.0, t * 0.06)));
      p.drawLine(QPointF(em.x() + 0.08 * t, eixo),
                 QPointF(em.x() + total.largura - 0.08 * t, eixo));
      desenhar(p, no.filhos[0], tf,
               QPointF(em.x() + (total.largura - n.largura) / 2, eixo - folga - n.abaixo), c);
      desenhar(p, no.filhos[1], tf,
               QPointF(em.x() + (total.largura - d.largura) / 2, eixo + folga + d.acima), c);
      return;
    }
    case TTipoNo::raiz: {
      const TCaixa ct = medir(no.filhos[0], t);
      // The top stroke is drawn 0.12 × size above the content, inside the 0.18 × size that medir
      // reserves.
      const double topo = em.y() - ct.acima - 0.12 * t;
      const double base = em.y() + ct.abaixo;
      const double x = em.x() + 0.1 * t;
      // The sign is drawn as a short rising tick, a stroke down to the content's bottom, a rise to
      // the top line, and a rule over the content.
      QPainterPath sinal(QPointF(x, em.y() - 0.3 * t));
      sinal.lineTo(x + 0.15 * t, em.y() - 0.38 * t);
      sinal.lineTo(x + 0.35 * t, base);
      sinal.lineTo(x + 0.6 * t, topo);
      sinal.lineTo(x + 0.65 * t + ct.largura, topo);
      p.setPen(QPen(c, std::max(1.0, t * 0.06)));
      p.setBrush(Qt::NoBrush);
      p.drawPath(sinal);
      desenhar(p, no.filhos[0], t, QPointF(em.x() + 0.7 * t, em.y()), c);
      return;
    }
    case TTipoNo::parenteses: {
      const TCaixa total = medir(no, t);
      // The parentheses span the node's whole box, so taller content gets taller parentheses.
      const double topo = em.y() - total.acima, base = em.y() + total.abaixo;
      const double meio = (topo + base) / 2, w = 0.22 * t;
      p.setPen(QPen(c, std::max(1.0, t * 0.065)));
      p.setBrush(Qt::NoBrush);
      const double xe = em.x() + 0.08 * t, xd = em.x() + total.largura - 0.08 * t;
      QPainterPath esq(QPointF(xe + w, topo));
      // Each parenthesis is a quadratic curve whose control point lies 0.6 × w beyond its end
      // points, which bows it outward.
      esq.quadTo(QPointF(xe - w * 0.6, meio), QPointF(xe + w, base));
      QPainterPath dir(QPointF(xd - w, topo));
      dir.quadTo(QPointF(xd + w * 0.6, meio), QPointF(xd - w, base));
      p.drawPath(esq);
      p.drawPath(dir);
      desenhar(p, no.filhos[0], t, QPointF(em.x() + 0.35 * t, em.y()), c);
      return;
    }
    case TTipoNo::indices: {
      const TCaixa b = medir(no.filhos[0], t);
      const double ti = tamanhoIndice(t);
      desenhar(p, no.filhos[0], t, em, c);
      const double x = em.x() + b.largura;
      // Both scripts start at the base's right edge, so a subscript and a superscript stack rather
      // than follow each other.
      desenhar(p, no.filhos[1], ti, QPointF(x, em.y() + 0.26 * t), c);
      desenhar(p, no.filhos[2], ti, QPointF(x, em.y() - 0.42 * t), c);
      return;
    }
  }
}

}  // namespace

double larguraEquacao(const QString& formula, double tamanho) {
  return medir(TLeitor(formula).sequencia(), tamanho).largura;
}

double desenharEquacao(QPainter& p, QPointF em, const QString& formula, double tamanho,
                       const QColor& c) {
  const TNo raiz = TLeitor(formula).sequencia();
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  desenhar(p, raiz, tamanho, em, c);
  p.restore();
  // The returned width lets a caller place the next piece right after the formula.
  return medir(raiz, tamanho).largura;
}

}  // namespace galeria::figuras
