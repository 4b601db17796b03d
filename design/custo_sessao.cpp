/*
 * Builds the cost input of an open session. The project's geometry and meshes come from
 * entradaCustoDoProjeto, the bar option chosen in each of the twelve lists comes from the design,
 * and the bar and piece length vectors are copied with their 1-based indexing kept.
 */
#include "design/custo_sessao.h"

namespace galeria {

namespace {

TAlternativaBarras escolhida(const TListaBarras& lista, int indice) {
  const TAlternativaBarras* alt = alternativaEscolhida(lista, indice);
  // A choice with no option becomes the default alternative, the "no bars" line, which
  // calcularCusto skips.
  return alt ? *alt : TAlternativaBarras{};
}

}  // namespace

TEntradaCusto entradaCustoDaSessao(const TSessao& s, const TValoresPrecos& precos) {
  TEntradaCusto e = entradaCustoDoProjeto(s.projeto, precos);
  const TDimensionamento& d = s.dimensionamento;
  // Bar locations 1 to 10 map in order onto EBE through ECI.
  auto barra = [&d](size_t local) {
    return escolhida(d.alternativasBarras[local], d.barraEscolhida[local]);
  };
  TBarrasCusto& b = e.barras;
  b.EBE = barra(1);
  b.EBI = barra(2);
  b.EQIE = barra(3);
  b.EQII = barra(4);
  b.EFE = barra(5);
  b.EFI = barra(6);
  b.EQSE = barra(7);
  b.EQSI = barra(8);
  b.ECE = barra(9);
  b.ECI = barra(10);
  b.Efs = escolhida(d.alternativasFadiga[1], d.fadigaEscolhida[1]);  // crown
  b.Efq = escolhida(d.alternativasFadiga[2], d.fadigaEscolhida[2]);  // upper corner
  e.comprimentoBarra.assign(d.comprimentoBarra.begin(), d.comprimentoBarra.end());
  e.comprimentoPeca.assign(d.comprimentoPeca.begin(), d.comprimentoPeca.end());
  return e;
}

}  // namespace galeria
