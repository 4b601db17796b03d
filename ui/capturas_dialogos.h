#pragma once
// The screenshot step of the surcharge, reinforcement, criteria, site,
// client and manufacturer dialogs and of the mesh catalogue: each is opened
// through its command, photographed and cancelled.
#include <QString>

namespace galeria::ui {

class TJanelaPrincipal;

// Needs a confirmed geometry (the parameter dialogs are reachable only then).
void capturarDialogosDados(TJanelaPrincipal& janela, const QString& pasta);

}  // namespace galeria::ui
