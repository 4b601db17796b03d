/*
 * Wraps a message into at most three lines. Each input line is split on whitespace and filled word
 * by word up to largura characters, counted as UTF-8 code points. Anything past the third line is
 * joined onto the third.
 */
#include "ui/mensagens.h"

#include <sstream>

namespace galeria::ui {

namespace {

// Characters, not bytes: continuation bytes of UTF-8 do not count.
std::size_t caracteres(const std::string& s) {
  std::size_t n = 0;
  // For example, "ção" is 5 bytes but 3 characters.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

}  // namespace

std::vector<std::string> linhasDaMensagem(const std::string& texto, std::size_t largura) {
  std::vector<std::string> linhas;
  std::istringstream paragrafos(texto);
  std::string paragrafo;
  while (std::getline(paragrafos, paragrafo)) {
    std::istringstream palavras(paragrafo);
    std::string palavra, linha;
    while (palavras >> palavra) {
      // A word longer than largura sits alone on its line, unbroken.
      if (!linha.empty() && caracteres(linha) + 1 + caracteres(palavra) > largura) {
        linhas.push_back(linha);
        linha.clear();
      }
      linha += (linha.empty() ? "" : " ") + palavra;
    }
    if (!linha.empty()) linhas.push_back(linha);
  }
  if (linhas.size() > 3) {
    for (std::size_t i = 3; i < linhas.size(); ++i) linhas[2] += " " + linhas[i];
    linhas.resize(3);
  }
  return linhas;
}

}  // namespace galeria::ui
