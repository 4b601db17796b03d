#pragma once
// The file dialogs of "Abrir" and "Salvar": the project filter, the default
// extension "gal", the start folder "Arquivos" and, to save, the proposed
// name "galeria1".
#include <QFileDialog>
#include <filesystem>

namespace galeria::ui {

// The filter text as the person sees it; the blanks belong to it.
inline const char* const filtroProjetos =
    "Programa para dimensionamento de galerias           *.gal";

// A dialog set up for opening or saving a project, not yet shown.
QFileDialog* criarDialogoProjeto(QWidget* pai, const std::filesystem::path& pasta, bool salvar);

// The save dialog of "Salvar figura...": PNG or SVG, the extension following
// the filter chosen, `nomeProposto` in the name box.
QFileDialog* criarDialogoFigura(QWidget* pai, const std::filesystem::path& pasta,
                                const QString& nomeProposto);

}  // namespace galeria::ui
