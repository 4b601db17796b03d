// Bands 23 to 32: internal forces at the design sections, the shear check,
// the flexural design and the crack widths.
#include <numeric>
#include <string>

#include "design/armaduras.h"
#include "project/numeros.h"
#include "report/faixas.h"

namespace galeria::relatorio {

namespace {

// Index 0 is empty so that arrangements 1 to 3 index the headings directly.
const char* const situacoes[] = {
    "",
    "Esforços para a situação de máxima vertical e mínima horizontal",
    "Esforços para a situação de mínima vertical e máxima horizontal",
    "Esforços para a situação de máxima vertical e máxima horizontal",
};

// A Greek letter written inline before its heading text.
TTrecho grega(const char* letra) { return {letra, TEstiloTrecho::simbolo, false}; }
// The letter is an inline symbol run, not an overlaid one, followed by plain text; for example σ
// then "rd (kN)" gives the heading σrd (kN).
TTextoRico comGrega(const char* letra, const char* resto) {
  TTextoRico t;
  t.trechos = {grega(letra), {resto}};
  return t;
}
// Plain text followed by an inline subscript run, as in As with subscript k in the flexure table's
// region column.
TTextoRico comIndice(const char* texto, const std::string& indice) {
  TTextoRico t;
  t.trechos = {{texto}, {indice, TEstiloTrecho::subscrito, false}};
  return t;
}

// A ruled table centred across the page at y.
TItemTabela tabela(double y, std::vector<double> larguras, std::vector<TCelula> cabecalho,
                   std::vector<std::vector<TCelula>> linhas) {
  // The table is centred horizontally, and its height counts the header as one row. For example,
  // widths 20, 45, 45 and 50 sum to 160 mm, and six data rows give 7 × alturaLinhaTabela.
  TItemTabela t;
  const double largura = std::accumulate(larguras.begin(), larguras.end(), 0.0);
  t.alturaLinha = alturaLinhaTabela;
  t.caixa = {(larguraUtil - largura) / 2.0, y, largura,
             t.alturaLinha * static_cast<double>(linhas.size() + 1)};
  t.larguras = std::move(larguras);
  t.cabecalho = std::move(cabecalho);
  t.linhas = std::move(linhas);
  return t;
}

// Wraps each rich text in a cell of its own, keeping the order.
std::vector<TCelula> celulas(std::initializer_list<TTextoRico> textos) {
  std::vector<TCelula> c;
  for (const TTextoRico& t : textos) c.push_back({t});
  return c;
}

}  // namespace

TFaixa faixaEsforcos(const TContexto& c, int arranjo) {
  const TModeloEF& m = c.sessao.analise.modelo;
  const TSecoesProjeto& s = c.sessao.analise.secoes;
  // Reads the normal force, shear and moment of one element for the current arrangement, at the
  // element's end or start, each formatted through formatar4.
  auto valores = [&m, arranjo](int elemento, bool fim) {
    const Mreal& n = fim ? m.normalFim : m.normalIni;
    const Mreal& v = fim ? m.cortanteFim : m.cortanteIni;
    const Mreal& mm = fim ? m.momentoFim : m.momentoIni;
    return std::vector<std::string>{formatar4(valorCaso(n, elemento, arranjo)),
                                    formatar4(valorCaso(v, elemento, arranjo)),
                                    formatar4(valorCaso(mm, elemento, arranjo))};
  };
  std::vector<std::vector<TCelula>> linhas;
  for (int secao = 1; secao <= nSecoes; ++secao) {
    // Each design section maps to a node. An ordinary section shows the start values of the
    // element that begins at that node.
    const int no = s.noSecao[static_cast<size_t>(secao)];
    const bool quina = secao == quinaInferior || secao == quinaSuperior;
    // Corner sections get two rows because two elements meet there. The first row carries the
    // section number and the previous element's end values; the second has an empty label and the
    // next element's start values.
    if (quina) {
      // The element that ends at the corner node, then the one that starts there.
      const int anterior = no > 1 ? no - 1 : m.nNos;
      std::vector<TCelula> l{{std::to_string(secao), 2}};
      for (std::string& t : valores(anterior, true)) l.push_back({std::move(t)});
      linhas.push_back(std::move(l));
      l = {{"", 0}};
      for (std::string& t : valores(no, false)) l.push_back({std::move(t)});
      linhas.push_back(std::move(l));
    } else {
      std::vector<TCelula> l{{std::to_string(secao)}};
      for (std::string& t : valores(no, false)) l.push_back({std::move(t)});
      linhas.push_back(std::move(l));
    }
  }

  // Index 0 repeats the first band so that arrangements 1 to 3 index the array directly.
  const TFaixaRelatorio ids[] = {TFaixaRelatorio::esforcos1, TFaixaRelatorio::esforcos1,
                                 TFaixaRelatorio::esforcos2, TFaixaRelatorio::esforcos3};
  TMontadorFaixa b(ids[arranjo]);
  double y = 0.0;
  // Only the first arrangement's band carries the section title and the figure of the check
  // points, 480 × 370 px at scale 0.8, centred.
  if (arranjo == 1) {
    y = b.titulo(y, "Pontos de verificação dos esforços solicitantes");
    const TRetanguloMm f = caixaFigura(0.0, y, 480, 370, 0.8);
    b.figura({(larguraUtil - f.largura) / 2.0, y, f.largura, f.altura}, "cortesecao.bmp");
    y += f.altura + 2.0;
  }
  b.fixo(0.0, y, larguraUtil, situacoes[arranjo], fonteSubtitulo);
  y += alturaLinha + 1.0;
  b.item(tabela(
      y, {20.0, 45.0, 45.0, 50.0},
      celulas({"Seção", "Força Normal (kN)", "Força Cortante (kN)", "Momento Fletor (kN.cm)"}),
      std::move(linhas)));
  return b.terminar();
}

TFaixa faixaCortante(const TContexto& c) {
  const TResultadoCortante& r = c.sessao.cortante;
  const double fck = c.projeto().Criterio.fck;
  // The haunch and wall results are formatted with the same fck, and they become rows "8" and "7"
  // of both tables.
  const TTextosCortante misula = textosCortante(r.cortanteMisula, fck);
  const TTextosCortante parede = textosCortante(r.cortanteParede, fck);

  TMontadorFaixa b(TFaixaRelatorio::cortante);
  double y = b.titulo(0.0, "Verificação da força cortante (cisalhamento) conforme NBR 6118/2003");
  b.fixo(0.0, y, larguraUtil, "para a situação de não utilização de armadura transversal",
         fonteSubtitulo);
  y += alturaLinha + 1.0;

  auto primeira = [](const char* secao, const TTextosCortante& t) {
    return celulas({secao, t.fck, t.fctm, t.fctkinf, t.fctd, t.taurd, t.de});
  };
  // The first table is built before it is added, so that its height can place the second table 3
  // mm below it.
  const TItemTabela t1 = tabela(y, {16.0, 24.0, 24.0, 26.0, 24.0, 24.0, 20.0},
                                celulas({"Seção", "fck (MPa)", "fctm (MPa)", "fctk,inf (kN)",
                                         "fctd (kN)", comGrega("σ", "rd (kN)"), "d (cm)"}),
                                {primeira("8", misula), primeira("7", parede)});
  y += t1.caixa.altura + 3.0;
  b.item(t1);

  auto segunda = [](const char* secao, const TTextosCortante& t) {
    return celulas({secao, t.As1, t.Ro1, t.Twd, t.Vsd, t.resistente, t.Asw});
  };
  b.item(tabela(
      y, {16.0, 24.0, 24.0, 24.0, 24.0, 26.0, 24.0},
      celulas({"Seção", "As1 (cm²)", comGrega("ρ", "1"), comGrega("σ", "wd (kN)"), "Vsd (MPa)",
               comSobreposto("Vrd  (MPa)", "Vrd", {subscrito("1")}), "Ac (cm²)"}),
      {segunda("8", misula), segunda("7", parede)}));
  return b.terminar();
}

TFaixa faixaFlexaoNota() {
  TMontadorFaixa b(TFaixaRelatorio::flexaoNota);
  double y =
      b.titulo(0.0, "Armaduras principais sumetidas a flexo compressão com grande excentricidade");
  for (const char* linha :
       {"As equações de equilíbrio da seção seguem a teoria da flexão composta do concreto armado "
        "no estado limite último,",
        "com o diagrama parábola-retângulo do concreto (P. B. Fusco, Estruturas de Concreto - "
        "Solicitações Normais)."}) {
    // Each note line sits 4 mm below the previous one.
    b.fixo(0.0, y, larguraUtil, linha, {8.0, false});
    y += 4.0;
  }
  y += 1.0;
  // The two figures are stacked, and each is centred and scaled 0.9 from its pixel size.
  const TRetanguloMm a = caixaFigura(0.0, y, 740, 280, 0.9);
  b.figura({(larguraUtil - a.largura) / 2.0, y, a.largura, a.altura}, "araco.bmp");
  y += a.altura + 2.0;
  const TRetanguloMm e = caixaFigura(0.0, y, 760, 370, 0.9);
  b.figura({(larguraUtil - e.largura) / 2.0, y, e.largura, e.altura}, "figeq01.bmp");
  return b.terminar();
}

TFaixa faixaFlexao(const TContexto& c) {
  const TDimensionamento& d = c.sessao.dimensionamento;
  // The effective bar areas recomputed for the chosen entries.
  TDimensionamento escolha = d;
  calcularAreaBarrasEscolhidas(escolha);
  const std::string semValor = "----------";
  std::vector<std::vector<TCelula>> linhas;
  for (int k = 1; k <= nLocaisArmadura; ++k) {
    const auto i = static_cast<size_t>(k);
    const TAlternativaBarras* a =
        alternativaEscolhida(d.alternativasBarras[i], d.barraEscolhida[i]);
    const std::string texto = a ? textoAlternativa(*a) : std::string(textoSemBarras);
    std::string qtd = "----", bitola = "------";
    // Splits the alternative's text around its "d" and "-". For a text such as "4 d8 - x", pd is 2
    // and ph is 5, which gives the quantity "4" and the bar size "8".
    if (texto != textoSemBarras) {
      // Before the "d" without its last character; between the "d" and the
      // "-" without its last character.
      const size_t pd = texto.find('d'), ph = texto.find('-');
      qtd = texto.substr(0, pd - 1);
      bitola = texto.substr(pd + 1, ph - pd - 2);
    }
    // The design axial force prints with its sign flipped, and a zero force or moment prints as
    // dashes; -12.5 in nProjeto appears as formatar2 of 12.5.
    linhas.push_back({{comIndice("As", std::to_string(k))},
                      {d.nProjeto[i] == 0.0 ? semValor : formatar2(-d.nProjeto[i])},
                      {d.mProjeto[i] == 0.0 ? semValor : formatar2(d.mProjeto[i])},
                      {formatar2(d.areaTela[i])},
                      {formatar2(d.asBarrasCalculada[i])},
                      {formatar2(escolha.asBarrasEscolhida[i])},
                      {bitola},
                      {qtd}});
  }
  TMontadorFaixa b(TFaixaRelatorio::flexao);
  b.item(tabela(0.0, {16.0, 24.0, 26.0, 22.0, 26.0, 26.0, 22.0, 14.0},
                celulas({"Região", "Nsd (kN)", "Msd (kN.cm)", "AsTel(cm²)", "AsBarCal (cm²)",
                         "AsBarEfe (cm²)", "Bitola (mm)", "Qtd"}),
                std::move(linhas)));
  return b.terminar();
}

TFaixa faixaFissuraNota() {
  TMontadorFaixa b(TFaixaRelatorio::fissuraNota);
  double y = b.titulo(0.0, "Verificação do limite de abertura de fissuras conforme NBR 6118/2003");
  b.fixo(0.0, y, larguraUtil,
         "Obs: A verificação da abertura de fissuras é feita baseada nas seguintes equações:");
  y += alturaLinha + 1.0;
  // The equation figure and the reinforcement figure are stacked and centred, at scales 0.9 and
  // 0.8.
  const TRetanguloMm e = caixaFigura(0.0, y, 760, 345, 0.9);
  b.figura({(larguraUtil - e.largura) / 2.0, y, e.largura, e.altura}, "figeq02.bmp");
  y += e.altura + 2.0;
  const TRetanguloMm a = caixaFigura(0.0, y, 420, 250, 0.8);
  b.figura({(larguraUtil - a.largura) / 2.0, y, a.largura, a.altura}, "armfis.bmp");
  return b.terminar();
}

TFaixa faixaFissuras(const TContexto& c, int arranjo) {
  const TFissuracao& f = c.sessao.fissuracao;
  // Arrangements 1 to 3 select consecutive cracking cases starting at casoFissVmaxHmin, so
  // arrangement 2 reads case casoFissVmaxHmin + 1.
  const auto caso = static_cast<size_t>(casoFissVmaxHmin + arranjo - 1);
  std::vector<std::vector<TCelula>> linhas;
  // One row per verification position, counted from 1. The axial force and moment print through
  // formatar2, and the other four quantities through formatar4.
  for (size_t p = 1; p <= nPosicoesVerificacao; ++p)
    linhas.push_back(
        celulas({std::to_string(p), formatar2(f.normalFissura[caso][p]),
                 formatar2(f.momentoFissura[caso][p]), formatar4(f.diametroFissura[caso][p]),
                 formatar4(f.tensaoAcoFissura[caso][p]), formatar4(f.taxaEnvolvimento[caso][p]),
                 formatar4(f.aberturaFissura[caso][p])}));
  const TFaixaRelatorio ids[] = {TFaixaRelatorio::fissuras1, TFaixaRelatorio::fissuras1,
                                 TFaixaRelatorio::fissuras2, TFaixaRelatorio::fissuras3};
  TMontadorFaixa b(ids[arranjo]);
  // The first arrangement has its own cracking heading; the other two reuse the heading of the
  // matching force situation.
  b.fixo(0.0, 0.0, larguraUtil,
         arranjo == 1 ? "Fissuras para a situação de máxima vertical e mínima horizontal"
                      : situacoes[arranjo],
         fonteSubtitulo);
  // The table starts one text line plus 1 mm below the heading at the band's top.
  b.item(tabela(alturaLinha + 1.0, {16.0, 24.0, 26.0, 24.0, 24.0, 24.0, 22.0},
                celulas({"Região", "Nsd (kN)", "Msd (kN.cm)", comGrega("φ", "i (cm)"),
                         comGrega("σ", "si (kN)"), comGrega("ρ", "ri"), "w (mm)"}),
                std::move(linhas)));
  return b.terminar();
}

}  // namespace galeria::relatorio
