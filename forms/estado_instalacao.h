#pragma once
// What the installation and installation-type dialogs keep between openings:
// the arching decision and the text carried across a switch of installation
// type. It belongs to the running program, never to a project or a file; the
// main window holds one and hands it to both dialogs.
#include <string>

namespace galeria {

struct TEstadoDialogosInstalacao {
  // The user answered the arching question or confirmed the installation
  // type dialog.
  bool arqueamentoDecidido = false;
  // The fill height (cm) at that answer; also set on each opening of the
  // installation dialog to the fill height on record.
  double hsDecisao = 0.0;
  // The installation type dialog was confirmed with a change while the
  // installation dialog was open; cleared on each opening of that dialog.
  bool tipoAlterado = false;
  // The trench width or settlement ratio remembered across a switch of
  // installation type; empty at start.
  std::string lembradoTipo;

  bool operator==(const TEstadoDialogosInstalacao&) const = default;

  // "Novo": the question will be asked again.
  void aoNovo() { arqueamentoDecidido = false; }
};

}  // namespace galeria
