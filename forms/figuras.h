#pragma once
// The pictures of the main window that can be written to an image file: by
// "Salvar figura..." in a pane's context menu and by the batch command's
// --figura. Their short names, the file formats told by the extension, and
// which picture each pane holds in each state of the window.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "document/documento.h"
#include "drawing/graficos.h"
#include "forms/estado_janela.h"

namespace galeria {

enum class TFigura { secao, malha, deslocamentos, normal, cortante, momento, envoltoria };
inline constexpr std::array<TFigura, 7> todasFiguras = {
    TFigura::secao,    TFigura::malha,   TFigura::deslocamentos, TFigura::normal,
    TFigura::cortante, TFigura::momento, TFigura::envoltoria};

// "secao", "malha", "deslocamentos", "normal", "cortante", "momento", "envoltoria".
const char* nomeFigura(TFigura f);
// The name typed (any letter case); none for an unknown name.
std::optional<TFigura> figuraDeNome(std::string_view nome);
// The names joined by ", ", for messages and the usage text.
std::string nomesDasFiguras();

// The chart a picture is (none for the section and the mesh) and back.
std::optional<TGrafico> graficoDaFigura(TFigura f);
TFigura figuraDoGrafico(TGrafico g);

enum class TFormatoFigura { png, svg };
// By the extension ".png" or ".svg", any letter case; none otherwise.
std::optional<TFormatoFigura> formatoDaFigura(const std::filesystem::path& caminho);

// Size of a picture written without a window: a chart pane of a maximized
// window at 1280 × 1024 has about this size, and the side panels fit in it.
inline constexpr int larguraFigura = 800, alturaFigura = 500;

// Why the document cannot give the picture now (empty when it can): the
// section and the mesh need a confirmed geometry, the charts the results of
// a calculation that went to its end.
std::string impedimentoFigura(TFigura f, const TDocumento& documento);

// The panes with a context menu.
enum class TPainelFigura { secao, malha, grafico };
// The picture the pane shows now, none when it is cleared.
std::optional<TFigura> figuraNoPainel(const TEstadoJanela& estado, TPainelFigura painel);

inline constexpr const char* itemSalvarFigura = "Salvar figura...";
inline constexpr const char* filtroFiguraPng = "Imagem PNG (*.png)";
inline constexpr const char* filtroFiguraSvg = "Desenho SVG (*.svg)";
// The name the save dialog proposes: the picture's name with ".png".
std::string nomePropostoFigura(TFigura f);

}  // namespace galeria
