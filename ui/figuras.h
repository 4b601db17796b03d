#pragma once
// The pictures of the dialogs and of the start-up screen, read from the
// installation's "Figuras" folder with names matched without regard to case.
#include <QPixmap>
#include <filesystem>
#include <string>

namespace galeria::ui {

// The picture "Figuras/<nome>" of the installation; a null pixmap when the
// file is missing or unreadable (the place then stays empty).
QPixmap carregarFigura(const std::filesystem::path& pastaPrograma, const std::string& nome);

}  // namespace galeria::ui
