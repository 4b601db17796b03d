#pragma once
// Why a calculation stopped, in a few words, read from its progress log.
#include <string>
#include <vector>

namespace galeria {

// The first stop report of the log: its problem lines joined by "; ", the
// advice to the user ("Aumente a espessura e recalcule", ...) left out.
// Empty when the log holds no stop report.
std::string motivoDaParada(const std::vector<std::string>& log);

}  // namespace galeria
