// A small formula typesetter for the equation pictures. Formulas are written
// in a TeX-like markup: letters are set in italic, digits and signs upright;
// "_" and "^" attach a subscript or superscript to the atom before them;
// {…} groups; \frac{num}{den}, \sqrt{…}, \p{…} (parentheses sized to their
// content) and \rm{…} (upright text, taken literally).
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QString>

#include "traco.h"

namespace galeria::figuras {

// Width in pixels of the formula set at `tamanho` pixels.
double larguraEquacao(const QString& formula, double tamanho);
// Sets the formula with the left end of its baseline at `em`; returns its width.
double desenharEquacao(QPainter& p, QPointF em, const QString& formula, double tamanho,
                       const QColor& c = cor::tinta);

}  // namespace galeria::figuras
