/*
 * Resolves a picture name inside the installation's figures folder and loads it into a pixmap,
 * which stays null when the load fails.
 */
#include "ui/figuras.h"

#include "project/configuracao.h"
#include "ui/saida/texto_qt.h"

namespace galeria::ui {

QPixmap carregarFigura(const std::filesystem::path& pastaPrograma, const std::string& nome) {
  const auto caminho = caminhoInstalacao(pastaPrograma, pastaFiguras / nome);
  QPixmap figura;
  figura.load(qsCaminho(caminho));
  return figura;
}

}  // namespace galeria::ui
