/*
 * Reads the system clock in local time, converting tm's zero-based month and 1900-based year.
 */
#include "report/data_hora.h"

#include <ctime>

namespace galeria {

TDataHora dataHoraLocal() {
  const std::time_t agora = std::time(nullptr);
  std::tm t{};
  localtime_r(&agora, &t);
  return {t.tm_mday, t.tm_mon + 1, t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec};
}

}  // namespace galeria
