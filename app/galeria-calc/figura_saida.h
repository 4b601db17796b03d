#pragma once
// The batch command's --figura NOME SAIDA.png|svg: one picture of the main
// window (section, mesh or a chart with every load arrangement) written
// without a display.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "document/documento.h"
#include "forms/figuras.h"

namespace galeria {

struct TOpcoesFigura {
  std::optional<std::string> nome;             // --figura NOME ...
  std::optional<std::filesystem::path> saida;  // ... SAIDA
  TFigura figura = TFigura::secao;             // read by verificarFigura
};

bool figuraPedida(const TOpcoesFigura& o);

// Reads the two values after "--figura" at argv[i], moving i past them;
// false with the message when one is missing or given twice.
bool lerOpcaoFigura(int argc, char** argv, int& i, TOpcoesFigura& o, std::string& erro);

// The name and the extension, checked before any file is touched; empty or
// the message (a usage error).
std::string verificarFigura(TOpcoesFigura& o);

// Draws and writes the picture of the opened (or start) document; the exit
// status: 0 written, 1 the picture needs results the run did not give,
// 3 the file could not be written (nothing is left of it).
int gravarFiguraPedida(const TOpcoesFigura& o, const TDocumento& doc,
                       const std::vector<std::string>& avisos);

}  // namespace galeria
