/*
 * Draws the command icons at run time: each is a rounded square filled with the colour of the
 * command's group and carrying a short bold white abbreviation. iconeComando renders the same
 * badge at 16, 24 and 32 pixels into one QIcon, so Qt can pick the size a button or menu asks for.
 */
#include "ui/icones.h"

#include <QPainter>
#include <QPixmap>

namespace galeria::ui {

namespace {

// Resumo and Saidas share one colour; a value not handled by the switch falls through to dark
// grey.
QColor corDoGrupo(TGrupoComando g) {
  switch (g) {
    case TGrupoComando::SempreDisponivel:
      return QColor(40, 90, 160);
    case TGrupoComando::Parametros:
      return QColor(30, 120, 60);
    case TGrupoComando::Calcular:
      return QColor(180, 30, 30);
    case TGrupoComando::Graficos:
      return QColor(130, 60, 150);
    case TGrupoComando::Resumo:
    case TGrupoComando::Saidas:
      return QColor(170, 110, 0);
    case TGrupoComando::Estudos:
      return QColor(0, 120, 130);
  }
  return Qt::darkGray;
}

// Abbreviations need not be unique (Novo and Normal both read N); a value not handled here yields
// an empty string and a badge without text.
const char* sigla(TComando c) {
  switch (c) {
    case TComando::Novo:
      return "N";
    case TComando::Abrir:
      return "Ab";
    case TComando::Salvar:
      return "S";
    case TComando::Sair:
      return "X";
    case TComando::Calculadora:
      return "+−";
    case TComando::Cores:
      return "Co";
    case TComando::Fabricante:
      return "Fb";
    case TComando::Obra:
      return "Ob";
    case TComando::Cliente:
      return "Cl";
    case TComando::Cadastro:
      return "Tl";
    case TComando::Geometria:
      return "G";
    case TComando::Instalacao:
      return "In";
    case TComando::Sobrecarga:
      return "Sb";
    case TComando::Armadura:
      return "Ar";
    case TComando::Criterio:
      return "Cr";
    case TComando::Calcular:
      return "=";
    case TComando::Deslocamentos:
      return "δ";
    case TComando::Normal:
      return "N";
    case TComando::Cortante:
      return "V";
    case TComando::Momento:
      return "M";
    case TComando::Envoltoria:
      return "En";
    case TComando::Resumo:
      return "R";
    case TComando::Custo:
      return "$";
    case TComando::Relatorio:
      return "Rl";
    case TComando::TabelaAterros:
      return "Ta";
    case TComando::SecaoEconomica:
      return "Se";
    case TComando::Autores:
      return "?";
  }
  return "";
}

// For lado 24, the square is inset by 1 pixel (22 × 22) with corner radius 4.8, and the text is 11
// pixels high (24 × 11 / 24).
QPixmap desenhar(TComando c, int lado) {
  QPixmap p(lado, lado);
  // The transparent fill lets the area outside the rounded corners show whatever is behind the
  // button.
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(Qt::NoPen);
  g.setBrush(corDoGrupo(descricao(c).grupo));
  g.drawRoundedRect(QRectF(1, 1, lado - 2, lado - 2), lado / 5.0, lado / 5.0);
  QFont f = g.font();
  f.setBold(true);
  f.setPixelSize(lado * 11 / 24);
  g.setFont(f);
  g.setPen(Qt::white);
  g.drawText(QRect(0, 0, lado, lado), Qt::AlignCenter, QString::fromUtf8(sigla(c)));
  return p;
}

}  // namespace

QIcon iconeComando(TComando c) {
  QIcon icone;
  // Three sizes in one icon, so 24-pixel tool buttons and smaller menu items each get a badge
  // drawn at or near their size.
  for (int lado : {16, 24, 32}) icone.addPixmap(desenhar(c, lado));
  return icone;
}

}  // namespace galeria::ui
