#pragma once
// Which band goes on which page: the page header at the top of every page,
// the title band after it on the first page only, every other band in order
// and whole (one that does not fit in what is left of the page moves to the
// next page), and a band marked to start a page always on a fresh page.
// Pure data: the heights come from the bands, the Qt side only draws.
#include <vector>

#include "report/relatorio.h"

namespace galeria {

struct TFaixaPaginacao {
  double altura = 0.0;  // mm
  bool todasPaginas = false;
  bool somentePrimeiraPagina = false;
  bool iniciaPagina = false;
};

// A band placed on a page: its index in the input and its top, mm from the
// top of the page's usable area.
struct TFaixaColocada {
  int faixa = 0;
  double topo = 0.0;
  bool operator==(const TFaixaColocada&) const = default;
};

struct TPaginaMontada {
  int numero = 1;  // 1-based, for the page header's number
  std::vector<TFaixaColocada> faixas;
};

// At least one page. A band taller than a whole page (after its header) is
// placed alone on a page and runs past its foot.
std::vector<TPaginaMontada> paginar(const std::vector<TFaixaPaginacao>& faixas, double alturaUtil);

// The report's own bands on its page.
std::vector<TPaginaMontada> paginar(const TRelatorio& relatorio);

}  // namespace galeria
