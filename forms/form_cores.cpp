/*
 * Edits the swatches only and, on confirmation, compares them with the opening table to tell the
 * window what to store and redraw.
 */
#include "forms/form_cores.h"

namespace galeria {

bool TFormCores::escolher(int slot, TCor cor) {
  if (!corEditavel(slot)) return false;
  amostras[slot] = cor;
  return true;
}

TCoresAceitas TFormCores::confirmar(bool geometriaConfirmada) const {
  TCoresAceitas r;
  // An unchanged table returns every flag false. Any change sets aplicarFundo, and it sets
  // redesenhar only when a geometry is confirmed.
  r.alterou = !(amostras == aoAbrir);
  if (!r.alterou) return r;
  r.cores = amostras;
  r.aplicarFundo = true;
  r.redesenhar = geometriaConfirmada;
  return r;
}

}  // namespace galeria
