#pragma once
// The installation's prices as every costed output reads them: checked as the
// cost dialog checks them, a refusal told in one line naming Fabricante.ini.
#include <optional>

#include "document/documento.h"
#include "project/fabricante.h"

namespace galeria {

// The four prices when the checks accept them; nothing (the message told)
// otherwise.
std::optional<TValoresPrecos> precosDaInstalacao(const TDocumento& doc);

}  // namespace galeria
