#pragma once
// The pictures of the main window written to a PNG or SVG file without a
// window: the section, the mesh and the five charts, drawn by the drawing
// layer through Qt's image and SVG writers. Used by "Salvar figura..." and by
// the batch command's --figura.
#include <QByteArray>
#include <filesystem>
#include <string>

#include "design/calculo.h"
#include "drawing/graficos.h"
#include "forms/figuras.h"
#include "project/cores.h"

class QPainter;

namespace galeria::ui {

// What a picture is drawn from.
struct TDadosFigura {
  const TSessao& sessao;
  const TCores& cores;
  TCarregamentosMostrados mostrar = todosCarregamentos;
};

// Draws the picture on the painter's device, largura × altura pixels from its
// top-left corner. A chart is the chart pane as the window lays it out: its
// title line on top and, for the force charts, the four side panels placed
// by the layout rule inside their bevels.
void desenharFigura(QPainter& pintor, TFigura f, int largura, int altura, const TDadosFigura& d);

// The bytes of the picture file in the format asked.
QByteArray bytesDaFigura(TFigura f, TFormatoFigura formato, int largura, int altura,
                         const TDadosFigura& d);

// Writes the picture to `destino`, the format told by its extension, through
// a temporary file renamed over the target, so that a failure leaves an
// existing file as it was. Empty on success, otherwise the message.
std::string gravarFigura(const std::filesystem::path& destino, TFigura f, int largura, int altura,
                         const TDadosFigura& d);

}  // namespace galeria::ui
