#pragma once
// The start-up screen: borderless, centred, 477 × 286, white, with the three
// start pictures, the two green title lines, "Carregando...", the version and
// a progress bar that runs from 0 to 100.
#include <QWidget>
#include <filesystem>

class QProgressBar;

namespace galeria::ui {

class TJanelaAbertura : public QWidget {
  Q_OBJECT
 public:
  explicit TJanelaAbertura(const std::filesystem::path& pastaPrograma);

  // Advances the bar 150 times, repainting after each step (full after the
  // hundredth); the steps are not slowed down, so the screen shows for a
  // moment only.
  void executar();

  QProgressBar* barra() const { return barra_; }

 private:
  QProgressBar* barra_;
};

}  // namespace galeria::ui
