#pragma once
// The moment of a report's generation from the system clock, in local time.
#include "report/preparar.h"

namespace galeria {

TDataHora dataHoraLocal();

}  // namespace galeria
