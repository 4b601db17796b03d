#pragma once
// The design table over fill heights ("Tabela de Aterros"): the open project
// calculated for every fill height of a range, each on its own copy of the
// document, in parallel, with the same results as one after another.
#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "document/documento.h"
#include "document/resumo_calculo.h"

namespace galeria {

// Fill heights in whole centimetres, so that a long range adds no drift.
struct TFaixaAterros {
  int primeiroCm = 30;
  int ultimoCm = 1000;
  int passoCm = 10;
};

inline constexpr const char* textoFaixaAterrosPadrao = "0,30:10,00:0,10";
// More rows than any sensible table; a larger range is refused.
inline constexpr int maximoLinhasAterros = 10000;

// Reads "first:last:step" in metres with a decimal comma ("0,30:10,00:0,10").
// Each value must be a whole number of centimetres, first <= last, step > 0.
// Empty on success, otherwise the message (and `faixa` is unchanged).
std::string lerFaixaAterros(const std::string& texto, TFaixaAterros& faixa);

// first, first + step, ... up to last (cm).
std::vector<int> alturasDaFaixa(const TFaixaAterros& faixa);

struct TLinhaAterro {
  int hsCm = 0;
  bool calculada = false;  // false only when the table was cancelled first
  TResumoCalculo resumo;

  bool operator==(const TLinhaAterro&) const = default;
};

// Told when a row is done: its index in the table and the row. Calls never
// overlap, but they come from the worker threads, in the order rows finish.
using TAoConcluirLinha = std::function<void(size_t indice, const TLinhaAterro& linha)>;

struct TOpcoesTabelaAterros {
  unsigned threads = 0;                         // 0: one per core
  const std::atomic<bool>* cancelar = nullptr;  // rows not yet started are skipped
  TAoConcluirLinha aoConcluir;
};

struct TTabelaAterros {
  std::vector<TLinhaAterro> linhas;  // one per fill height, in order
  bool cancelada = false;            // some rows were not calculated
};

// One row: a copy of `doc` with the fill height set as the installation
// dialog would, calculated as "Calcular" does. A height the dialogs refuse
// gives their message as the reason.
TLinhaAterro calcularLinhaAterro(const TDocumento& doc, int hsCm);

TTabelaAterros calcularTabelaAterros(const TDocumento& doc, const TFaixaAterros& faixa,
                                     const TOpcoesTabelaAterros& opcoes = {});

}  // namespace galeria
