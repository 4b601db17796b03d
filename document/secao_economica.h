#pragma once
// The least-cost section ("Seção Econômica"): the member thicknesses and, for
// each, the meshes of the six mesh slots with the bars the design re-chooses,
// such that every check passes, at the least cost per metre of culvert.
#include <array>
#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "analysis/progresso.h"
#include "document/documento.h"
#include "document/resumo_calculo.h"

namespace galeria {

// Meshes of the six slots in the order escolherTelas takes them (locations
// 9, 5, 1, 10, 6, 2), catalogue indexes.
using TTelas = std::array<int, 6>;
// The meshes each slot may take, in catalogue order.
using TCandidatasTelas = std::array<std::vector<int>, 6>;

// Every mesh of the catalogue for every slot.
TCandidatasTelas todoOCatalogo();

// One arrangement of meshes on a calculated document, as the results dialog
// does it: the design again for the meshes, the bars re-chosen.
TResumoCalculo avaliarTelas(const TDocumento& calculado, const TTelas& telas);

struct TBuscaTelas {
  bool encontrada = false;  // some arrangement passes
  TTelas telas{};
  TResumoCalculo resumo;  // of the cheapest; else of the last failure
  int avaliacoes = 0;     // arrangements calculated
  bool cancelada = false;
};

// The cheapest passing arrangement among the candidates for a calculated
// document whose calculation passed. See secao_economica.cpp for the search.
TBuscaTelas buscarTelasEconomicas(const TDocumento& calculado, const TCandidatasTelas& candidatas,
                                  const std::atomic<bool>* cancelar = nullptr);

// Member thicknesses, whole centimetres.
struct TEspessuras {
  int hc = 15, hp = 15, hb = 15;
  auto operator<=>(const TEspessuras&) const = default;
};

struct TTentativaSecao {
  TEspessuras espessuras;
  bool passa = false;
  std::string motivo;          // why no arrangement passes
  double custoPorMetro = 0.0;  // of its cheapest arrangement
  TTelas telas{};
  int avaliacoes = 0;
};

struct TSecaoEconomica {
  std::string erro;  // the search could not run (prices refused, nothing to search)
  bool encontrada = false;
  TEspessuras espessuras;  // the cheapest section
  TResumoCalculo melhor;   // its meshes, bars and cost
  // Every section tried, in the order of the search (a constant section by
  // thickness).
  std::vector<TTentativaSecao> tentativas;
  bool cancelada = false;
};

// Told after each section tried, and again after the full search of its
// meshes when it gets one (the same thicknesses: the row is replaced).
// Calls never overlap but come from the worker threads.
using TAoConcluirTentativa = std::function<void(const TTentativaSecao& tentativa)>;

struct TOpcoesSecaoEconomica {
  int espessuraMinima = 12, espessuraMaxima = 40;  // cm
  TCandidatasTelas telas = todoOCatalogo();
  unsigned threads = 0;  // 0: one per core
  const std::atomic<bool>* cancelar = nullptr;
  TAoConcluirTentativa aoConcluir;
};

// One section: a copy of `doc` with the thicknesses confirmed as the geometry
// dialog would, calculated, and the full search of its meshes.
TTentativaSecao avaliarSecao(const TDocumento& doc, const TEspessuras& e,
                             const TCandidatasTelas& telas, TResumoCalculo* resumo = nullptr,
                             const std::atomic<bool>* cancelar = nullptr);

// Every uniform thickness of the range (a constant section's whole search),
// then for a variable section a compass search over (hc, hp, hb); the
// cheapest few sections get the full mesh search. See secao_economica.cpp.
TSecaoEconomica buscarSecaoEconomica(const TDocumento& doc,
                                     const TOpcoesSecaoEconomica& opcoes = {});

// Puts the cheapest section into `doc`: the thicknesses confirmed, the
// project calculated as "Calcular" does and the meshes and bars of the
// result chosen as in the results dialog. Empty, or why it was not applied.
std::string aplicarSecaoEconomica(TDocumento& doc, const TSecaoEconomica& secao,
                                  TProgresso& progresso);

}  // namespace galeria
