/*
 * Reads the arguments left to right into a TArgumentos and stops at the first usage error, which
 * goes into erro along with whatever was already read.
 */
#include "ui/argumentos.h"

namespace fs = std::filesystem;

namespace galeria::ui {

TArgumentos lerArgumentos(const std::vector<std::string>& argumentos) {
  TArgumentos r;
  for (size_t i = 0; i < argumentos.size(); ++i) {
    const std::string& arg = argumentos[i];
    if (arg == "--pasta" || arg.rfind("--pasta=", 0) == 0) {
      std::string valor;
      if (arg == "--pasta") {
        if (i + 1 < argumentos.size()) valor = argumentos[++i];
      } else {
        // Eight is the length of "--pasta=", so "--pasta=/opt/g" gives "/opt/g".
        valor = arg.substr(8);
      }
      // Both "--pasta" as the last argument and "--pasta=" leave valor empty.
      if (valor.empty()) {
        r.erro = "Falta a pasta depois de --pasta.";
        return r;
      }
      // A later --pasta replaces an earlier one.
      r.pasta = fs::path(valor);
    } else if (!arg.empty() && arg[0] == '-') {
      r.erro = "Argumento desconhecido: " + arg + ".";
      return r;
    } else if (arg.empty()) {
      r.erro = "Nome de arquivo de projeto vazio.";
      return r;
    } else if (r.projeto) {
      r.erro = "Só um arquivo de projeto pode ser dado: " + arg + ".";
      return r;
    } else {
      r.projeto = fs::path(arg);
    }
  }
  return r;
}

}  // namespace galeria::ui
