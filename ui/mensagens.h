#pragma once
// A message of the program (a refused file, a failed write) broken into the
// one to three lines of the warning box.
#include <string>
#include <vector>

namespace galeria::ui {

// Breaks at line ends and, within a line, between words so that no line
// passes `largura` characters; a text longer than three lines keeps its
// whole rest on the third line.
std::vector<std::string> linhasDaMensagem(const std::string& texto, std::size_t largura = 72);

}  // namespace galeria::ui
