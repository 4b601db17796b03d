#pragma once
// The command line of the desktop program:
//   galeria [PROJETO.gal] [--pasta DIR]
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace galeria::ui {

struct TArgumentos {
  std::optional<std::filesystem::path> pasta;    // --pasta DIR
  std::optional<std::filesystem::path> projeto;  // opened at start as "Abrir" would
  std::string erro;                              // a usage error, empty when none
};

inline const char* const usoGaleria =
    "Uso: galeria [PROJETO.gal] [--pasta DIR]\n"
    "  PROJETO.gal   abre o projeto ao iniciar, como o comando \"Abrir\"\n"
    "  --pasta DIR   pasta de instalação com config/, Figuras/ e Arquivos/\n";

// The arguments after the program's name (Qt's own options already removed).
TArgumentos lerArgumentos(const std::vector<std::string>& argumentos);

}  // namespace galeria::ui
