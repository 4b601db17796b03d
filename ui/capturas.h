#pragma once
// Screenshots of the program for the README and for a look at what it shows:
// with GALERIA_CAPTURAS=PASTA in the environment the program goes through a
// typical start by itself (the geometry dialog confirmed as it opens,
// "Calcular", "Voltar", the installation dialogs opened and cancelled, the
// charts, the results, cost and report windows) and
// saves pictures of its windows into PASTA, then closes.
#include <QString>
#include <functional>

class QWidget;

namespace galeria::ui {

class TJanelaPrincipal;

inline const char* const variavelCapturas = "GALERIA_CAPTURAS";

// The folder named by GALERIA_CAPTURAS, or empty.
QString pastaCapturas();

// Saves `widget` as PASTA/nome.png and, where the platform allows, the whole
// screen as PASTA/nome-tela.png.
void capturar(QWidget* widget, const QString& pasta, const QString& nome);

// What a step of the sequence calls when its windows are pictured and closed.
using TSeguir = std::function<void()>;

// The steps kept beside the windows they picture, each ending in `seguir`.
// The results and cost dialogs on the calculated project.
void capturarResultadosECusto(TJanelaPrincipal& janela, const QString& pasta, TSeguir seguir);

// Starts the sequence once the event loop runs.
void agendarCapturas(TJanelaPrincipal& janela, const QString& pasta);

}  // namespace galeria::ui
