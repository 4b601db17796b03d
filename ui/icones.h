#pragma once
// The pictures of the tool buttons: drawn here, one small badge per command
// with a colour for its group and a short abbreviation.
#include <QIcon>

#include "forms/comandos.h"

namespace galeria::ui {

QIcon iconeComando(TComando c);

}  // namespace galeria::ui
