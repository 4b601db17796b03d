#include "document/motivo_parada.h"

#include <array>
#include <string_view>

namespace galeria {

namespace {

// The closing advice of the stop reports: the line before one is a problem.
constexpr std::array<std::string_view, 5> conselhos = {
    "Aumente a Espessura e Recalcule",
    "Aumente a espessura e recalcule",
    "Diminua a distância de Içamento e Recalcule",
    "Verifique os dados de entrada e recalcule",
    "Verifique a geometria e o comprimento dos elementos",
};

// Problem lines that are not always followed by advice (or start a report
// whose advice comes a few lines later).
constexpr std::array<std::string_view, 9> problemas = {
    "Valor fora dos limites:",
    "O dimensionamento está fora dos domínios 2, 3 ou 4",
    "Solução nao encontrada",
    "Problema no cálculo d",
    "Não Foram encontradas barras para satisfazer o problema",
    "Taxa de armadura maior que 2,5%",
    "Problemas de Fissuração (ELS)",
    "Resultado numérico inválido no cálculo",
    "Sistema de equações sem solução",
};

bool comeca(std::string_view linha, std::string_view inicio) {
  return linha.substr(0, inicio.size()) == inicio;
}

bool conselho(std::string_view linha) {
  for (std::string_view c : conselhos)
    if (linha == c) return true;
  return false;
}

// The next non-empty line after i, or the log's size.
size_t proxima(const std::vector<std::string>& log, size_t i) {
  for (++i; i < log.size(); ++i)
    if (!log[i].empty()) return i;
  return log.size();
}

bool problema(const std::vector<std::string>& log, size_t i) {
  if (log[i].empty() || conselho(log[i])) return false;
  for (std::string_view p : problemas)
    if (comeca(log[i], p)) return true;
  const size_t j = proxima(log, i);
  return j < log.size() && conselho(log[j]);
}

}  // namespace

std::string motivoDaParada(const std::vector<std::string>& log) {
  size_t i = 0;
  while (i < log.size() && !problema(log, i)) ++i;
  std::string motivo;
  std::string_view anterior;
  for (; i < log.size() && problema(log, i); i = proxima(log, i)) {
    if (log[i] == anterior) continue;  // one report per offending position
    if (!motivo.empty()) motivo += "; ";
    motivo += log[i];
    anterior = log[i];
  }
  return motivo;
}

}  // namespace galeria
