#pragma once
// Tables of a dialog's checks for the tests: each row names the boxes that
// make its check fail (box number, text) and the warning expected. A case
// for row n starts from boxes that pass every check and breaks the checks of
// rows n, n+1, ... together, the earlier row winning on a box they share:
// only the order of the checks can then pick row n's warning.
#include <cstddef>
#include <string>
#include <vector>

#include "forms/aviso.h"

namespace galeria {

struct TAlteracaoCaixa {
  int caixa;  // 1-based, as the dialog numbers it
  std::string texto;
};

struct TVerificacaoEsperada {
  std::string nome;
  std::vector<TAlteracaoCaixa> falha;
  std::vector<std::string> linhas;
  int foco;
};

// `caixas` (box k at index k-1) with the failures of rows n.. applied.
template <class Caixas>
Caixas comFalhasDesde(Caixas caixas, const std::vector<TVerificacaoEsperada>& tabela,
                      std::size_t n) {
  for (std::size_t i = tabela.size(); i-- > n;)
    for (const TAlteracaoCaixa& a : tabela[i].falha)
      caixas[static_cast<std::size_t>(a.caixa - 1)] = a.texto;
  return caixas;
}

// Only row n's failure.
template <class Caixas>
Caixas comFalhaSo(Caixas caixas, const TVerificacaoEsperada& linha) {
  for (const TAlteracaoCaixa& a : linha.falha)
    caixas[static_cast<std::size_t>(a.caixa - 1)] = a.texto;
  return caixas;
}

inline TAviso avisoEsperado(const TVerificacaoEsperada& v) { return TAviso{v.linhas, v.foco}; }

}  // namespace galeria
