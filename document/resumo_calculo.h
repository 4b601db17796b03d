#pragma once
// What the design tables keep of one calculated document: the outcome, the
// reinforcement chosen and its quantities per metre of culvert.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "document/documento.h"

namespace galeria {

// Steel and cost per metre of culvert at the installation's prices.
struct TCustoPorMetro {
  bool valido = false;
  std::string mensagem;          // why there is no cost (prices refused, ...)
  bool precosRecusados = false;  // the installation's prices themselves were refused
  double acoKgPorMetro = 0.0;    // meshes and bars, kg/m
  double custoPorMetro = 0.0;    // UM/m

  bool operator==(const TCustoPorMetro&) const = default;
};

// The document's cost divided by the culvert length it prices (pieces ×
// piece length).
TCustoPorMetro custoPorMetro(const TDocumento& doc);

struct TResumoCalculo {
  // Every check passes: the calculation did not stop, every location has its
  // bars and every crack width is within the limit.
  bool passa = false;
  std::string motivo;  // empty when it passes
  // Arching factor, when the loads were computed.
  std::optional<double> fatorArqueamento;

  // Design, when it passes.
  std::array<int, 6> telasArquivo{};           // catalogue indexes, locations 9, 5, 1, 10, 6, 2
  std::array<std::string, 6> telaEscolhida;    // designations, locations 1, 2, 5, 6, 9, 10
  std::array<std::string, 10> barraEscolhida;  // bar texts, locations 1 to 10
  std::array<int, 10> barrasArquivo{};         // list indexes, locations 1 to 10
  std::array<std::string, 2> fadigaEscolhida;  // crown, upper corner
  std::array<int, 2> fadigaArquivo{};
  bool armaduraCortante = false;  // stirrups needed
  double aswMaximo = 0.0;         // cm²/m per metre
  double aberturaMaxima = 0.0;    // largest crack width, mm
  double aberturaLimite = 0.0;    // the project's limit w, mm
  TCustoPorMetro custo;

  bool operator==(const TResumoCalculo&) const = default;
};

// Reads the document after a calculation (or a change of meshes) whose
// progress lines are `log`.
TResumoCalculo resumirCalculo(const TDocumento& doc, const std::vector<std::string>& log);

}  // namespace galeria
