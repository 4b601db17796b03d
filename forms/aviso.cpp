/*
 * Places one to three warning lines on the fixed three-line panel and gives the caption of each
 * answer button.
 */
#include "forms/aviso.h"

namespace galeria {

std::array<std::string, 3> linhasDoPainel(const std::vector<std::string>& linhas) {
  std::array<std::string, 3> painel;
  switch (linhas.size()) {
    case 0:
      break;
    case 1:
      painel[1] = linhas[0];
      break;
    case 2:
      painel[0] = linhas[0];
      painel[2] = linhas[1];
      break;
    default:
      // Lines after the third are not shown.
      for (int i = 0; i < 3; ++i) painel[i] = linhas[i];
  }
  return painel;
}

const char* legendaResposta(TResposta r) {
  switch (r) {
    case TResposta::Sim:
      return "Sim";
    case TResposta::Nao:
      return "Não";
    case TResposta::Cancelar:
      return "Cancelar";
  }
  return "";
}

}  // namespace galeria
