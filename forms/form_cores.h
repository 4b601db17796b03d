#pragma once
// The rules of the colour dialog "Configurar cores": fifteen swatches in the
// order of the colour table, the lifting colour kept out of reach, "Default",
// and the confirmation that tells the main window what to store and redraw.
#include "project/cores.h"

namespace galeria {

// The lifting colour ("Hmenor (Hmax e Vmin)") has no button in the dialog.
inline constexpr int slotCorOculta = 13;
inline constexpr bool corEditavel(int slot) {
  return slot >= 0 && slot < TCores::nCores && slot != slotCorOculta;
}

// What a confirmation asks of the main window.
struct TCoresAceitas {
  bool alterou = false;  // false: the dialog just closes
  TCores cores;          // to store in the colour table when `alterou`
  // The panes take the new background and the chart title its text colour.
  bool aplicarFundo = false;
  // The section and mesh panes and the chart on show are drawn again; only
  // once a geometry has been confirmed is there anything drawn.
  bool redesenhar = false;
};

struct TFormCores {
  TCores amostras;  // the swatches as shown
  TCores aoAbrir;   // as they were on opening

  static TFormCores abrir(const TCores& tabela) { return {tabela, tabela}; }

  // A colour chosen in the picker goes to the swatch only; the hidden slot
  // cannot be changed this way.
  bool escolher(int slot, TCor cor);
  // "Default": every swatch, the hidden one included; nothing stored yet.
  void restaurarPadrao() { amostras = TCores{}; }
  // "Cancela" or the window's close button.
  void cancelar() { amostras = aoAbrir; }
  // "Confirma", Esc and Alt+F4.
  TCoresAceitas confirmar(bool geometriaConfirmada) const;
};

inline constexpr const char* tituloCores = "Configurar cores";
inline constexpr const char* botaoCoresConfirma = "Confirma";
inline constexpr const char* botaoCoresDefault = "Default";
inline constexpr const char* botaoCoresCancela = "Cancela";

}  // namespace galeria
