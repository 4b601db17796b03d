#pragma once
// Screenshots of the program for the README and for a look at what it shows:
// with GALERIA_CAPTURAS=PASTA in the environment the program goes through a
// typical start by itself (the geometry dialog confirmed as it opens,
// "Calcular", "Voltar"; the installation dialogs opened and cancelled) and
// saves pictures of its windows into PASTA, then closes.
#include <QString>

class QWidget;

namespace galeria::ui {

class TJanelaPrincipal;

inline const char* const variavelCapturas = "GALERIA_CAPTURAS";

// The folder named by GALERIA_CAPTURAS, or empty.
QString pastaCapturas();

// Saves `widget` as PASTA/nome.png and, where the platform allows, the whole
// screen as PASTA/nome-tela.png.
void capturar(QWidget* widget, const QString& pasta, const QString& nome);

// Starts the sequence once the event loop runs.
void agendarCapturas(TJanelaPrincipal& janela, const QString& pasta);

}  // namespace galeria::ui
