// Bands 17 to 19: the reinforcement detailing with piece lengths, the bends
// and lengths, the stirrups and the shear forces.
#include <array>
#include <string>

#include "analysis/envoltoria.h"
#include "design/flexao.h"
#include "project/catalogo_telas.h"
#include "report/faixas.h"

namespace galeria::relatorio {

namespace {

// Column colours: meshes blue, straight and corner bars red, fatigue bars green.
const TCorRGB azul{0, 0, 255}, vermelho{255, 0, 0}, verde{0, 128, 0};

// Mesh areas (cm²/m) of the half-minimum marker, fixed by the mesh's
// position in its list whatever the catalogue holds.
constexpr std::array<double, 11> areaTelaPorPosicao{1.13, 1.38, 1.59, 1.96, 2.46, 2.83,
                                                    3.35, 3.96, 5.03, 6.36, 7.85};

// Sums the listed entries of cb, e.g. {6, 7} gives cb[6] + cb[7]; each index must be below 15, and
// none is checked.
double comprimento(const std::array<double, 15>& cb, std::initializer_list<int> entradas) {
  double soma = 0.0;
  for (int e : entradas) soma += cb[static_cast<size_t>(e)];
  return soma;
}

std::string textoEscolhido(const TListaBarras& lista, int indice) {
  // When alternativaEscolhida gives null the text is textoSemBarras, which textoPosicaoBarra turns
  // into the hyphen line.
  const TAlternativaBarras* a = alternativaEscolhida(lista, indice);
  return a ? textoAlternativa(*a) : std::string(textoSemBarras);
}

// label + the chosen entry up to its first "-" + " c=" + length + "cm"; the
// hyphen line prints as the label and "-------".
std::string textoPosicaoBarra(const char* rotulo, const std::string& escolhido, double comp) {
  if (escolhido == textoSemBarras) return std::string(rotulo) + "-------";
  // Keeps the chosen text up to its first "-", or all of it when there is none, since find then
  // returns npos; the length is rounded by formatarInteiro.
  return rotulo + escolhido.substr(0, escolhido.find('-')) + " c=" + formatarInteiro(comp) + "cm";
}

// The face of a mid-span mesh is never tensioned in the three ELU
// arrangements and its mesh is below the member's minimum: the mesh was
// taken as half the minimum.
bool metadeDaMinima(const TContexto& c, int local) {
  const TSessao& s = c.sessao;
  // Locations 1 and 2 read the bottom middle section, 3 to 6 the wall middle, 7 and up the top
  // middle; local 9, for instance, reads meioSuperior.
  const int secao = local <= 2 ? meioInferior : local <= 6 ? meioParede : meioSuperior;
  const int no = s.analise.secoes.noSecao[static_cast<size_t>(secao)];
  // Odd locations are the external face and keep the largest positive moment; even ones keep the
  // most negative.
  const bool externa = local % 2 == 1;
  // momento starts at 0.0 and only moves in the face's sign, so it stays zero only when no ELU
  // case gives a moment of that sign.
  double momento = 0.0;
  for (int caso = casoEluVmaxHmin; caso <= casoEluVmaxHmax; ++caso) {
    const double v = valorCaso(s.analise.modelo.momentoIni, no, caso);
    if (externa ? v > momento : v < momento) momento = v;
  }
  // Any moment of the face's sign rules the marker out.
  if (momento != 0.0) return false;
  const int tela = s.dimensionamento.telaEscolhida[static_cast<size_t>(local)];
  // An index outside the 11 positions counts as area 0, which falls below any positive minimum.
  const double area = tela >= 0 && tela < static_cast<int>(areaTelaPorPosicao.size())
                          ? areaTelaPorPosicao[static_cast<size_t>(tela)]
                          : 0.0;
  return area < armaduraMinimaLocais(c.projeto())[static_cast<size_t>(local)];
}

std::string textoPosicaoTela(const TContexto& c, const char* rotulo, int local, double comp) {
  const TCatalogoTelas& catalogo = construirCatalogoTelas();
  const int tela = c.sessao.dimensionamento.telaEscolhida[static_cast<size_t>(local)];
  // An index the catalogue rejects prints an empty designation; the label and the length still
  // print.
  const std::string designacao = catalogo.indiceValido(tela) ? catalogo.tela(tela).designacao : "";
  return rotulo + designacao + " c=" + formatarInteiro(comp) +
         (metadeDaMinima(c, local) ? "cm (*)" : "cm");
}

}  // namespace

TFaixa faixaDetalhamento(const TContexto& c) {
  const TDimensionamento& d = c.sessao.dimensionamento;
  const auto& cp = d.comprimentoPeca;
  const auto& cb = d.comprimentoBarra;
  auto barra = [&d](int local) {
    return textoEscolhido(d.alternativasBarras[static_cast<size_t>(local)],
                          d.barraEscolhida[static_cast<size_t>(local)]);
  };
  auto fadiga = [&d](int lista) {
    return textoEscolhido(d.alternativasFadiga[static_cast<size_t>(lista)],
                          d.fadigaEscolhida[static_cast<size_t>(lista)]);
  };

  // Lengths add the piece parts shown in faixaComprimentos: N1 = c1e + c1m + c1d, with cp[4] on
  // both sides; N9 likewise with cp[6]; N10 = cp[1] + cp[2] + cp[3].
  const std::vector<std::string> telas{
      textoPosicaoTela(c, "N1  = ", 9, 2.0 * cp[4] + cp[5]),
      textoPosicaoTela(c, "N5  = ", 10, cp[8]),
      textoPosicaoTela(c, "N6  = ", 2, cp[8]),
      textoPosicaoTela(c, "N9  = ", 1, 2.0 * cp[6] + cp[5]),
      textoPosicaoTela(c, "N10 = ", 5, cp[1] + cp[2] + cp[3]),
      textoPosicaoTela(c, "N13 = ", 6, cp[7]),
  };
  const std::vector<std::string> barras{
      textoPosicaoBarra("N2  = ", barra(9), cb[11]), textoPosicaoBarra("N4  = ", barra(10), cb[12]),
      textoPosicaoBarra("N7  = ", barra(2), cb[12]), textoPosicaoBarra("N8  = ", barra(1), cb[11]),
      textoPosicaoBarra("N11 = ", barra(5), cb[13]), textoPosicaoBarra("N12 = ", barra(6), cb[14]),
  };
  // Corner bars total their bend pieces: N15 = c15e + c15d, and N16 to N18 add the cb entries of
  // c16 to c18.
  const std::vector<std::string> cantos{
      textoPosicaoBarra("N15 = ", barra(7), comprimento(cb, {6, 7})),
      textoPosicaoBarra("N16 = ", barra(8), comprimento(cb, {8, 9, 10})),
      textoPosicaoBarra("N17 = ", barra(4), comprimento(cb, {3, 4, 5})),
      textoPosicaoBarra("N18 = ", barra(3), comprimento(cb, {1, 2})),
  };
  const std::vector<std::string> fadigas{
      textoPosicaoBarra("N3  = ", fadiga(1), cb[12]),
      textoPosicaoBarra("N14 = ", fadiga(2), comprimento(cb, {6, 7})),
  };

  TMontadorFaixa m(TFaixaRelatorio::detalhamento);
  double y = m.titulo(0.0, "Detalhamento da Galeria");
  // The 660 × 450 pixel picture, at 0.9, is centred across the page; the columns start 2 mm under
  // it.
  const TRetanguloMm figura = caixaFigura(0.0, y, 660, 450, 0.9);
  m.figura({(larguraUtil - figura.largura) / 2.0, y, figura.largura, figura.altura}, "armrel.bmp");
  y += figura.altura + 2.0;

  const TFonteRelatorio fonte{8.0, false};
  const double larguraColuna = 44.0, topo = y + 1.5;
  auto coluna = [&](double x, const char* titulo, const std::vector<std::string>& textos,
                    TCorRGB cor) {
    // The corner column has no title and reads as a continuation of the Barras column; its rows
    // still start at the same height as the other columns.
    if (titulo[0] != '\0') m.fixo(x, topo, larguraColuna, titulo, {9.0, true, cor});
    double yl = topo + alturaLinha + 0.5;
    for (const std::string& t : textos) {
      m.campo(x, yl, larguraColuna, t, {fonte.pontos, false, cor});
      yl += alturaLinha;
    }
  };
  coluna(2.0, "Tela", telas, azul);
  coluna(48.0, "Barras", barras, vermelho);
  coluna(94.0, "", cantos, vermelho);
  coluna(140.0, "Fadiga", fadigas, verde);

  TItemTraco moldura;
  moldura.tipo = TTipoTraco::moldura;
  // The frame runs from the gap under the figure to past the sixth row: a 1.5 gap, the heading
  // line plus 0.5, six rows (the longest column) and 1 mm. With alturaLinha 4.6 that is 35.2 mm.
  moldura.caixa = {0.0, y, larguraUtil, 1.5 + alturaLinha + 0.5 + 6.0 * alturaLinha + 1.0};
  m.item(moldura);
  return m.terminar();
}

TFaixa faixaComprimentos(const TContexto& c) {
  const TDimensionamento& d = c.sessao.dimensionamento;
  const auto& cp = d.comprimentoPeca;
  const auto& cb = d.comprimentoBarra;
  TMontadorFaixa m(TFaixaRelatorio::comprimentos);
  double y = m.titulo(0.0, "Detalhe das dobras das telas e das barras");
  const TRetanguloMm figura = caixaFigura(0.0, y, 700, 400, 0.9);
  m.figura({(larguraUtil - figura.largura) / 2.0, y, figura.largura, figura.altura},
           "compTelBar.bmp");
  y += figura.altura + 2.0;

  struct TComp {
    const char* rotulo;
    double valor;
  };
  // Rows of three places (e, m, d); a null label leaves its place empty.
  using TLinha = std::array<TComp, 3>;
  // Draws the block's title at the shared y and its rows below it, with places 29 mm apart and 28
  // mm wide; returns the y below the last row.
  auto bloco = [&](double x, const char* titulo, const std::vector<TLinha>& linhas) {
    m.fixo(x, y, 88.0, titulo, fonteSubtitulo);
    double yl = y + alturaLinha + 0.6;
    for (const TLinha& l : linhas) {
      for (size_t i = 0; i < l.size(); ++i)
        if (l[i].rotulo)
          m.campo(x + 29.0 * static_cast<double>(i), yl, 28.0,
                  l[i].rotulo + formatarInteiro(l[i].valor) + " cm");
      yl += alturaLinha;
    }
    return yl;
  };
  const double fimTelas = bloco(0.0, "Comprimento das telas",
                                {{{{"c1e = ", cp[4]}, {"c1m = ", cp[5]}, {"c1d = ", cp[4]}}},
                                 {{{"c9e = ", cp[6]}, {"c9m = ", cp[5]}, {"c9d = ", cp[6]}}},
                                 {{{"c10e = ", cp[1]}, {"c10m = ", cp[2]}, {"c10d = ", cp[3]}}}});
  const double fimBarras = bloco(96.0, "Comprimento das barras",
                                 {{{{"c15e = ", cb[6]}, {nullptr, 0.0}, {"c15d = ", cb[7]}}},
                                  {{{"c16e = ", cb[8]}, {"c16m = ", cb[9]}, {"c16d = ", cb[10]}}},
                                  {{{"c17e = ", cb[5]}, {"c17m = ", cb[4]}, {"c17d = ", cb[3]}}},
                                  {{{"c18e = ", cb[2]}, {nullptr, 0.0}, {"c18d = ", cb[1]}}}});
  // The notes start 2 mm under the taller of the two blocks: four rows of bars against three of
  // meshes.
  y = std::max(fimTelas, fimBarras) + 2.0;

  const TFonteRelatorio notas{7.5, false};
  // Each note goes 4 mm below the previous one, at 7.5 points; note 1 explains the "(*)" that
  // textoPosicaoTela adds.
  for (const char* nota :
       {"OBS:  1) Nas telas que tiverem (*) o momento na seção é igual a zero, adotou-se a "
        "armadura como sendo a metade da minima ",
        "2) O detalhamento mostrado acima é dado por metro linear;",
        "3) Cuidado com a posição da peça, pois a armadura da laje de cobertura pode ser "
        "diferente da armadura da laje de fundo."}) {
    m.fixo(0.0, y, larguraUtil, nota, notas);
    y += 4.0;
  }
  return m.terminar();
}

TFaixa faixaEstribos(const TContexto& c) {
  const TResultadoCortante& r = c.sessao.cortante;
  const double fck = c.projeto().Criterio.fck;
  const TTextosCortante misula = textosCortante(r.cortanteMisula, fck);
  const TTextosCortante parede = textosCortante(r.cortanteParede, fck);

  TMontadorFaixa m(TFaixaRelatorio::estribos);
  double y = m.titulo(0.0, "Esquema de confecção dos estribos");
  // Both pictures share the top y, with the stirrups at the left and the shear picture flush
  // right; the text starts 2 mm under the taller of the two.
  const TRetanguloMm estribos = caixaFigura(0.0, y, 460, 260, 0.8);
  m.figura(estribos, "estribos.bmp");
  const TRetanguloMm cortante = caixaFigura(0.0, y, 300, 200, 0.8);
  m.figura({larguraUtil - cortante.largura, y, cortante.largura, cortante.altura},
           arquivoFiguraCortante(r.figura));
  y += std::max(estribos.altura, cortante.altura) + 2.0;

  m.fixo(0.0, y, 90.0, "Armadura Transversal", fonteSubtitulo);
  m.fixo(0.0, y + alturaLinha, 24.0, "Area de aço =");
  m.campo(24.0, y + alturaLinha, 60.0, r.textoArea);
  m.campo(0.0, y + 2.0 * alturaLinha, 90.0, "Distância (d) = " + r.textoDistancia);

  const double x = 96.0;
  m.fixo(x, y, 90.0, "Esforços de Cortante", fonteSubtitulo);
  double yl = y + alturaLinha;
  // Each location prints the acting and the resisting force on two lines, so the next location
  // starts 2 × alturaLinha lower.
  for (const auto& [rotulo, t] :
       {std::pair<const char*, const TTextosCortante*>{"Na mísula:", &misula},
        {"Na parende:", &parede}}) {
    m.fixo(x, yl, 22.0, rotulo);
    m.campo(x + 22.0, yl, 68.0, "Atuante = " + t->Vsd + " kN");
    m.campo(x + 22.0, yl + alturaLinha, 68.0, "Resistente = " + t->resistente + " kN");
    yl += 2.0 * alturaLinha;
  }
  return m.terminar();
}

}  // namespace galeria::relatorio
