/*
 * Checks numbers for finiteness and reports each failure to the progress log, always followed by
 * the shared advice line, an empty line and a repaint, so the run stops with the offending value
 * named.
 */
#include "analysis/valores_finitos.h"

#include <algorithm>
#include <cmath>

namespace galeria {

bool exigirFinitos(std::initializer_list<TValorLido> valores, TProgresso& progresso) {
  bool finitos = true;
  for (const TValorLido& v : valores) {
    // Every value is checked rather than stopping at the first, so one run names all the bad
    // inputs.
    if (std::isfinite(v.valor)) continue;
    progresso.registrar(std::string("Valor não finito ") + v.nome);
    finitos = false;
  }
  if (finitos) return true;
  progresso.registrar(conselhoDadosEntrada);
  progresso.registrar("");
  progresso.repintar();
  return false;
}

void relatarNaoFinito(const std::string& linha, TProgresso& progresso) {
  progresso.registrar(linha);
  progresso.registrar(conselhoDadosEntrada);
  progresso.registrar("");
  progresso.repintar();
}

bool exigirCargasFinitas(const TModeloEF& m, int caso, TProgresso& progresso) {
  const auto c = static_cast<size_t>(caso);
  for (size_t g = 1; g < m.cargaNodal.size(); ++g) {
    // A row too short to hold the case column is skipped. The node is g/3 rounded up, so rows 1 to
    // 3 report node 1 and row 4 reports node 2.
    if (c >= m.cargaNodal[g].size() || std::isfinite(m.cargaNodal[g][c])) continue;
    relatarNaoFinito(
        "Carga nodal não finita no nó " + std::to_string((g + 2) / 3) + " (" + nomeCaso(caso) + ")",
        progresso);
    return false;
  }
  return true;
}

bool todosFinitos(const Vreal& v) {
  return std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x); });
}

bool todosFinitos(const Mreal& m) {
  return std::all_of(m.begin(), m.end(), [](const Vreal& v) { return todosFinitos(v); });
}

}  // namespace galeria
