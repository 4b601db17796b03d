#pragma once
// The boundary between the program's UTF-8 texts and paths and Qt's types.
#include <QColor>
#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "project/cores.h"

namespace galeria::ui {

inline QString qs(const std::string& texto) { return QString::fromStdString(texto); }
inline std::string ss(const QString& texto) { return texto.toStdString(); }

inline QString qsCaminho(const std::filesystem::path& caminho) {
  return QString::fromStdString(caminho.string());
}
inline std::filesystem::path caminhoDe(const QString& texto) {
  return std::filesystem::path(texto.toStdString());
}

// A colour of the colour table (blue·65536 + green·256 + red).
inline QColor corQt(TCor cor) { return QColor(vermelhoDe(cor), verdeDe(cor), azulDe(cor)); }

}  // namespace galeria::ui
