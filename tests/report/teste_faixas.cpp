// The texts of every band, as the report writes them, for the typical run,
// the trench example and variants that reach the other branches (surcharge
// types, arching, support classes, stiffness reduction). Numbers that come
// from the calculation are formatted here from the document's own results;
// the inputs are written out by hand.
#include <functional>

#include "project/catalogo_telas.h"
#include "relatorio_teste.h"

namespace galeria::teste {
namespace {

using V = std::vector<std::string>;

// One case of the band test: the scenario whose document and prepared report are built, the band
// looked up in that report, a function that builds the expected texts from the scenario's
// document, and the expected figure names in order.
struct TCasoFaixa {
  // Also used as the gtest test name by the instantiation's name generator, so every entry in
  // casos must have a unique name made only of identifier characters.
  const char* nome;
  TCenario cenario;
  TFaixaRelatorio faixa;
  // Takes the document so that calculated numbers are formatted from the same results the report
  // used; bands that only print inputs ignore it through fixos.
  std::function<V(const TDocumento&)> textos;
  // Compared as a whole vector with figurasDaFaixa, so order and count matter; empty for bands
  // that carry no picture.
  V figuras;
};

// gtest calls PrintTo when it shows a parameter in a failure message; printing only the name
// avoids dumping the std::function and the vectors.
void PrintTo(const TCasoFaixa& c, std::ostream* os) { *os << c.nome; }

// ---- expected texts of the bands that read results ----

V fissura(const TDocumento& d, bool reduzida) {
  // Only the two calculated openings are read from the session's cracking results; the limit and
  // the reduction factor are written by hand as inputs.
  const TFissuracao& f = d.sessao().fissuracao;
  // The last line follows the caller's flag, not the document, so each case states whether its
  // scenario is expected to reduce stiffness; only the robust scenario passes false.
  return {"Consideração quanto à Fissura",
          "Abertura máxima das Fissuras (limite) = 0,18 mm",
          "Redução de rigidez para elementos finitos fissurados = 0,50",
          "Abertura das fissuras na quina superior (calculada) = " +
              geral(f.aberturaQuinaSuperior) + " mm",
          "Abertura das fissuras no meio superior (calculada) = " + geral(f.aberturaMeioSuperior) +
              " mm",
          reduzida ? "Obs: Nesse caso HOUVE redução de rigidez"
                   : "Obs: Nesse caso NÃO HOUVE redução de rigidez"};
}

V fadiga(const TDocumento& d) {
  // Both stored fatigue stresses are multiplied by 10 before formatar2, so a stored 1.25 is
  // printed from 12.5; the two resistances are fixed inputs.
  const TDimensionamento& m = d.sessao().dimensionamento;
  return {"Consideração quanto à Fadiga", "Resistência da armadura no coroamento = 180,00 MPa",
          "Tensão máxima calculada no coroamento = " + formatar2(10.0 * m.tensaoFadigaCoroamento) +
              " MPa",
          "Resistência da armadura na quina superior = 110,00 MPa",
          "Tensão máxima calculada na quina superior = " + formatar2(10.0 * m.tensaoFadigaQuina) +
              " MPa"};
}

// The half-minimum marker worked out here: the mid-span face never
// tensioned in the three ELU arrangements and the listed mesh area below
// 3,5·t·fcd/fyd (CA-60).
bool metadeDaMinima(const TDocumento& doc, int local) {
  // Groups the placement index into three regions (base, wall, top) and uses the same grouping
  // below to pick both the mid-span section and the thickness.
  const TSessao& s = doc.sessao();
  const TProjeto& p = doc.projeto();
  // Indexes 0–2 map to meioInferior, 3–6 to meioParede and 7 and up to meioSuperior; detalhamento
  // passes 1 and 2, 5 and 6, 9 and 10, two per region.
  const int secao = local <= 2 ? meioInferior : local <= 6 ? meioParede : meioSuperior;
  // Model node of that section, used to read its initial moment in each load case.
  const int no = s.analise.secoes.noSecao[static_cast<size_t>(secao)];
  double m = 0.0;
  // Reads cases 1 to 3 only; index 0 of momentoIni is never read here.
  for (int caso = 1; caso <= 3; ++caso) {
    const double v =
        s.analise.modelo.momentoIni[static_cast<size_t>(no)][static_cast<size_t>(caso)];
    // Odd indexes keep the largest value starting from zero, so only positive moments move m; even
    // indexes keep the smallest, so only negative ones do. For an odd index with moments -3, -1
    // and 0, m stays 0 and the marker check goes on.
    m = local % 2 == 1 ? std::max(m, v) : std::min(m, v);
  }
  // Exact comparison with zero: any moment of the tensioning sign, however small, rules the marker
  // out.
  if (m != 0.0) return false;
  // Thickness of the same region: hb for indexes up to 2, hp up to 6, hc above.
  const double t = local <= 2 ? p.Geometria.hb : local <= 6 ? p.Geometria.hp : p.Geometria.hc;
  // With fck 30 and coefC 1,30 this gives 30/10/1.3 ≈ 2.3077; fyd with coefA 1,15 is 60/1.15 ≈
  // 52.174.
  const double fcd = p.Criterio.fck / 10.0 / p.Armadura.coefC;
  const double fyd = 60.0 / p.Armadura.coefA;
  // Areas indexed directly by telaEscolhida, so the chosen index must lie in 0–10.
  const double areas[] = {1.13, 1.38, 1.59, 1.96, 2.46, 2.83, 3.35, 3.96, 5.03, 6.36, 7.85};
  const int tela = s.dimensionamento.telaEscolhida[static_cast<size_t>(local)];
  // Worked example with t = 15: 3.5·15·2.3077/52.174 ≈ 2.3222 after arredondar4, so areas 1.13 to
  // 1.96 get the marker and 2.46 and above do not; the comparison is strict, so an area equal to
  // the rounded limit does not.
  return areas[tela] < arredondar4(3.5 * t * fcd / fyd);
}

// Returns the chosen alternative's text, or textoSemBarras when the index is negative or past the
// end of the list, which also covers any index into an empty list.
std::string escolhido(const TListaBarras& lista, int i) {
  return i >= 0 && i < static_cast<int>(lista.size())
             ? textoAlternativa(lista[static_cast<size_t>(i)])
             : textoSemBarras;
}

// Builds the detailing band in three groups (meshes, bars, fatigue bars); each line pairs a
// placement or list index with a length taken from comprimentoPeca or comprimentoBarra.
V detalhamento(const TDocumento& doc) {
  const TDimensionamento& d = doc.sessao().dimensionamento;
  const auto& cp = d.comprimentoPeca;
  const auto& cb = d.comprimentoBarra;
  // Mesh line: label, catalogue designation of the chosen mesh, length through inteiro, and "(*)"
  // placed after "cm" when metadeDaMinima holds for that placement.
  auto tela = [&](const char* rotulo, int local, double c) {
    return rotulo +
           construirCatalogoTelas().tela(d.telaEscolhida[static_cast<size_t>(local)]).designacao +
           " c=" + inteiro(c) + (metadeDaMinima(doc, local) ? "cm (*)" : "cm");
  };
  // A missing bar prints the label followed by dashes and no length. Otherwise only the text
  // before the first '-' is kept; with no '-' find returns npos and substr keeps the whole text.
  auto posicao = [](const char* rotulo, const std::string& texto, double c) {
    if (texto == textoSemBarras) return std::string(rotulo) + "-------";
    return rotulo + texto.substr(0, texto.find('-')) + " c=" + inteiro(c) + "cm";
  };
  // Ordinary bars read alternativasBarras and barraEscolhida at the same placement index that the
  // meshes use.
  auto barra = [&](const char* rotulo, int local, double c) {
    return posicao(rotulo,
                   escolhido(d.alternativasBarras[static_cast<size_t>(local)],
                             d.barraEscolhida[static_cast<size_t>(local)]),
                   c);
  };
  // Fatigue bars read their own lists, at indexes 1 and 2, which are not placement indexes.
  auto fad = [&](const char* rotulo, int lista, double c) {
    return posicao(rotulo,
                   escolhido(d.alternativasFadiga[static_cast<size_t>(lista)],
                             d.fadigaEscolhida[static_cast<size_t>(lista)]),
                   c);
  };
  // Some lengths are sums: N1 is 2·cp[4] + cp[5] (both end pieces plus the middle), N10 adds cp[1]
  // to cp[3], and N15 to N18 add the bar parts that the lengths band lists one by one.
  return {"Detalhamento da Galeria",
          "Tela",
          tela("N1  = ", 9, 2 * cp[4] + cp[5]),
          tela("N5  = ", 10, cp[8]),
          tela("N6  = ", 2, cp[8]),
          tela("N9  = ", 1, 2 * cp[6] + cp[5]),
          tela("N10 = ", 5, cp[1] + cp[2] + cp[3]),
          tela("N13 = ", 6, cp[7]),
          "Barras",
          barra("N2  = ", 9, cb[11]),
          barra("N4  = ", 10, cb[12]),
          barra("N7  = ", 2, cb[12]),
          barra("N8  = ", 1, cb[11]),
          barra("N11 = ", 5, cb[13]),
          barra("N12 = ", 6, cb[14]),
          barra("N15 = ", 7, cb[6] + cb[7]),
          barra("N16 = ", 8, cb[8] + cb[9] + cb[10]),
          barra("N17 = ", 4, cb[3] + cb[4] + cb[5]),
          barra("N18 = ", 3, cb[1] + cb[2]),
          "Fadiga",
          fad("N3  = ", 1, cb[12]),
          fad("N14 = ", 2, cb[6] + cb[7])};
}

// Lists the single pieces behind the sums in detalhamento; shared values print twice (cp[4] as c1e
// and c1d, cp[5] as c1m and c9m), and the c17 and c18 parts are taken in descending index, so c17e
// is cb[5] and c18d is cb[1].
V comprimentos(const TDocumento& doc) {
  const TDimensionamento& d = doc.sessao().dimensionamento;
  const auto& cp = d.comprimentoPeca;
  const auto& cb = d.comprimentoBarra;
  // Each length goes through inteiro and gets " cm" appended; the label already carries the "= "
  // separator.
  auto c = [](const char* r, double v) { return r + inteiro(v) + " cm"; };
  return {"Detalhe das dobras das telas e das barras",
          "Comprimento das telas",
          c("c1e = ", cp[4]),
          c("c1m = ", cp[5]),
          c("c1d = ", cp[4]),
          c("c9e = ", cp[6]),
          c("c9m = ", cp[5]),
          c("c9d = ", cp[6]),
          c("c10e = ", cp[1]),
          c("c10m = ", cp[2]),
          c("c10d = ", cp[3]),
          "Comprimento das barras",
          c("c15e = ", cb[6]),
          c("c15d = ", cb[7]),
          c("c16e = ", cb[8]),
          c("c16m = ", cb[9]),
          c("c16d = ", cb[10]),
          c("c17e = ", cb[5]),
          c("c17m = ", cb[4]),
          c("c17d = ", cb[3]),
          c("c18e = ", cb[2]),
          c("c18d = ", cb[1]),
          "OBS:  1) Nas telas que tiverem (*) o momento na seção é igual a zero, adotou-se a "
          "armadura como sendo a metade da minima ",
          "2) O detalhamento mostrado acima é dado por metro linear;",
          "3) Cuidado com a posição da peça, pois a armadura da laje de cobertura pode ser "
          "diferente da armadura da laje de fundo."};
}

V estribos(const TDocumento& doc) {
  const TResultadoCortante& r = doc.sessao().cortante;
  // Prints Vc when the check was calculated and Vrd1 otherwise, for both the haunch and the wall.
  auto resistente = [](const TVerificacaoCortante& v) {
    return "Resistente = " + formatar2(v.calculado ? v.Vc : v.Vrd1) + " kN";
  };
  // Steel area and distance come as ready-made texts from the shear results, so only the forces
  // are formatted here; the words must match the report exactly, spelling included.
  return {"Esquema de confecção dos estribos",
          "Armadura Transversal",
          "Area de aço =",
          r.textoArea,
          "Distância (d) = " + r.textoDistancia,
          "Esforços de Cortante",
          "Na mísula:",
          "Atuante = " + formatar2(r.cortanteMisula.Vsd) + " kN",
          resistente(r.cortanteMisula),
          "Na parende:",
          "Atuante = " + formatar2(r.cortanteParede.Vsd) + " kN",
          resistente(r.cortanteParede)};
}

// Any value other than normal and cortante falls through to the bending-moment texts.
V grafico(const TDocumento& doc, TGraficoRelatorio g) {
  const TEnvoltoria& e = doc.sessao().analise.envoltoria;
  // Absolute values, so the sign never shows; internal and external are told apart only by the
  // envelope, max or min, that feeds each line.
  auto n = [](const char* r, double v) { return r + formatar2(std::fabs(v)) + " kN"; };
  // Divided by 100 after fabs, so a stored -1234.5 is formatted from 12.345.
  auto m = [](const char* r, double v) { return r + formatar2(std::fabs(v) / 100.0) + " kN.m"; };
  // Sides 1 to 3 are base, right flank and crown; the left flank reuses side 2. On the crown and
  // left flank Next reads the max envelope and Nint the min, the reverse of the base and right
  // flank.
  if (g == TGraficoRelatorio::normal)
    return {"Grafico de deslocamentos, esforços e envoltorías",
            "Deslocamentos",
            "Esforços Normais",
            "Valores dos Esforços Normais",
            "Base:",
            n("Next= ", e.normalEnvMinLado[1]),
            n("Nint=  ", e.normalEnvMaxLado[1]),
            "Flanco direito:",
            n("Next= ", e.normalEnvMinLado[2]),
            n("Nint=  ", e.normalEnvMaxLado[2]),
            "Coroamento:",
            n("Next= ", e.normalEnvMaxLado[3]),
            n("Nint=  ", e.normalEnvMinLado[3]),
            "Flanco esquerdo:",
            n("Next= ", e.normalEnvMaxLado[2]),
            n("Nint=  ", e.normalEnvMinLado[2])};
  // Cext always reads the max envelope and Cint the min; the left flank repeats side 2's values.
  if (g == TGraficoRelatorio::cortante)
    return {"Esforços Cortantes",
            "Valores dos Esforços Cortantes",
            "Base:",
            n("Cext= ", e.cortanteEnvMaxLado[1]),
            n("Cint=  ", e.cortanteEnvMinLado[1]),
            "Flanco direito:",
            n("Cext= ", e.cortanteEnvMaxLado[2]),
            n("Cint=  ", e.cortanteEnvMinLado[2]),
            "Coroamento:",
            n("Cext= ", e.cortanteEnvMaxLado[3]),
            n("Cint=  ", e.cortanteEnvMinLado[3]),
            "Flanco esquerdo:",
            n("Cext= ", e.cortanteEnvMaxLado[2]),
            n("Cint=  ", e.cortanteEnvMinLado[2])};
  // Only the moment texts read side 4 for the left flank.
  return {"Momentos Fletores",
          "Valores dos Momentos Fletores",
          "Base:",
          m("Mext= ", e.momentoEnvMaxLado[1]),
          m("Mint=  ", e.momentoEnvMinLado[1]),
          "Flanco direito:",
          m("Mext= ", e.momentoEnvMaxLado[2]),
          m("Mint=  ", e.momentoEnvMinLado[2]),
          "Coroamento:",
          m("Mext= ", e.momentoEnvMaxLado[3]),
          m("Mint=  ", e.momentoEnvMinLado[3]),
          "Flanco esquerdo:",
          m("Mext= ", e.momentoEnvMaxLado[4]),
          m("Mint=  ", e.momentoEnvMinLado[4])};
}

V custo(const TDocumento& doc) {
  // Fixed prices go into doc.custo, whose results come back already as text; the quantity line is
  // written by hand as one piece.
  const TResultadoCusto c = doc.custo({5.0, 4.0, 170.0, 1.0});
  return {"Custo e consumo", "Quantidade de peças = 1,00 unidade(s)",
          "Consumo de concreto = " + c.consumoConcreto, "Consumo de aço = " + c.consumoAco,
          "Taxa = " + c.taxa};
}

// ---- bands that only print inputs ----

std::function<V(const TDocumento&)> fixos(V textos) {
  // The lambda keeps its own copy of the texts, so it stays valid after the argument is gone; the
  // document is not read.
  return [textos](const TDocumento&) { return textos; };
}

// Shared by the typical and trench scenarios; the runs of spaces inside labels are kept exactly as
// the report writes them.
const V solo{"Especificação do Solo de Aterro:",
             "Nome do solo =",
             "Solo Padrão",
             "Peso específico do solo =",
             "18,00 kN/m³",
             "Ângulo de atrito do solo (     ) =",
             "30,00 graus",
             "Coeficiente de empuxo ativo ( k   ) =",
             "0,3333",
             "Coeficiente de empuxo em repouso ( k    ) =",
             "0,5000",
             "Coeficiente de atrito interno (     ) =",
             "0,5774"};

// Only soil height and pavement thickness change between scenarios; the handling inputs are fixed.
V manuseio(const char* hs, const char* hpav) {
  return {"Informações de Manuseio:",
          "Resistencia do Concreto ( f    ) =",
          "20,00 MPa",
          "Coeficiente de Impacto (     ) =",
          "1,20",
          "Distância de Içamento ( d      ) =",
          "30,00 cm",
          "Dados da Instalação:",
          "Altura de Terra ( h    ) =",
          hs,
          "Espessura do Pavimento ( h       ) =",
          hpav};
}

// fck defaults to "30,00 MPa" and every apoio case in the table uses that default.
V apoio(const char* tipo, const char* modulo, const char* fck = "30,00 MPa") {
  return {"Resistência do Solo na Base (Apoio Elástico):",
          tipo,
          modulo,
          "Dados do Material:",
          "Resistência característica do concreto ( f      ) =",
          fck,
          "Peso específico do concreto =",
          "25,00 kN/m³",
          "Modulo de Deformação Longitudinal ( E    ) =",
          "26071,59 MPa"};
}

// Class 45 changes only the vehicle weight and the contact area; axle and wheel spacings are the
// same for both classes.
V veiculo(bool classe45) {
  return {
      "Sobrecarga:",
      classe45 ? "Tipo = Rodoviario - Classe 45" : "Tipo = Rodoviario - Classe 30",
      classe45 ? "Peso do veículo tipo (Q) = 450,00 kN" : "Peso do veículo tipo (Q) = 300,00 kN",
      "Distância entre eixos (e  ) = 1,50 m",
      "Distancia entre rodas (e  ) = 2,00 m",
      classe45 ? "Área de Contato (a  x b  ) = 20 x 50 cm"
               : "Área de Contato (a  x b  ) = 20 x 40 cm"};
}

// Constant-section geometry; the five empty strings stand where the variable section prints its
// haunch and thickness lines, so both forms have 14 texts.
V constante(const char* bl, const char* hl, const char* m, const char* h, const char* comp,
            const char* finalidade) {
  return {"Dados da Geometria:",
          std::string("Largura Livre (b  ) = ") + bl + " m",
          std::string("Altura Livre (h  ) = ") + hl + " m",
          std::string("Mísula (m) = ") + m + " cm",
          std::string("Espessura (h) = ") + h + " cm",
          "",
          "",
          "",
          "",
          "",
          "Comprimento Longitudinal:",
          comp,
          "Finalidade:",
          finalidade};
}

using C = TCenario;
using F = TFaixaRelatorio;

// Each entry is one test; the same band runs under several scenarios so that both the typical
// values and the other branches (surcharge type, arching, support class, stiffness reduction) are
// compared.
const TCasoFaixa casos[] = {
    {"Cabecalho",
     C::tipico,
     F::cabecalho,
     fixos({"Programa para Cálculo de Esforços e Dimensionamento de Galerias", "Página 1"}),
     {}},
    {"TituloSemBrancosIniciais",
     C::tipico,
     F::titulo,
     fixos({"Pré-Moldados Exemplo Ltda.",
            "Rodovia dos Tamoios,  km 12 - Bairro: Distrito Industrial",
            "Cidade: Jacareí - Estado: SP",
            "Telefone: (12) 3951-0000 - E-mail: vendas@exemplo.com.br"}),
     {"logotipo"}},
    {"Geracao",
     C::tipico,
     F::geracao,
     fixos({"Relatório de Resultados", "Gerado no Dia:", "05/03/2024", "ás", "09:07:03", "hs"}),
     {}},
    {"Obra",
     C::tipico,
     F::obra,
     fixos({"Dados da Obra:", "Especificação dos Serviços Prestados:",
            "Galeria de drenagem da Avenida Brasil", "Endereço:", "Avenida Brasil",
            "Número:", "1500", "Bairro:", "Jardim América", "Cidade:", "São José dos Campos",
            "Estado:", "SP", "CEP:", "12230-000"}),
     {}},
    {"ObraDaVala",
     C::vala,
     F::obra,
     fixos({"Dados da Obra:", "Especificação dos Serviços Prestados:",
            "Exemplo: seção variável em vala, com arqueamento", "Endereço:", "", "Número:", "",
            "Bairro:", "", "Cidade:", "", "Estado:", "", "CEP:", ""}),
     {}},
    {"Cliente",
     C::tipico,
     F::cliente,
     fixos({"Dados do Cliente:",
            "Nome:",
            "Prefeitura Municipal",
            "Endereço:",
            "Rua Sete de Setembro",
            "Número:",
            "10",
            "Bairro:",
            "Centro",
            "Cidade:",
            "São José dos Campos",
            "Estado:",
            "SP",
            "CEP:",
            "12210-000",
            "Telefone:",
            "(12) 3947-8000",
            "Celular:",
            "(12) 99876-5432",
            "E - mail:",
            "obras@exemplo.gov.br"}),
     {}},
    {"GeometriaConstante",
     C::tipico,
     F::geometria,
     fixos(constante("3,20", "2,20", "15,00", "15,00", "1,00 m", "Águas Pluviais")),
     {"Secconstante.bmp"}},
    {"GeometriaConstanteGaleriaTecnica",
     C::distribuida,
     F::geometria,
     fixos(constante("2,00", "2,00", "15,00", "15,00", "2,00 m", "Galeria Técnica")),
     {"Secconstante.bmp"}},
    {"GeometriaVariavel",
     C::vala,
     F::geometria,
     fixos({"Dados da Geometria:", "Largura Livre (b  ) = 2,50 m", "Altura Livre (h  ) = 2,00 m",
            "Mísula Horizontal no Coroamento (mhc) = 20,00 cm",
            "Mísula Vertical no Coroamento (mvc) = 20,00 cm",
            "Mísula Horizontal na Base (mhb) = 25,00 cm",
            "Mísula Vertical na Base (mvb) = 25,00 cm", "Espessura no Coroamento (h  ) = 18,00 cm",
            "Espessura no Flanco (h  ) = 16,00 cm", "Espessura na Base (h  ) = 20,00 cm",
            "Comprimento Longitudinal:", "1,50 m", "Finalidade:", "Águas Pluviais"}),
     {"secvariavel.bmp"}},
    {"Solo", C::tipico, F::solo, fixos(solo), {}},
    {"SoloDaVala", C::vala, F::solo, fixos(solo), {}},
    {"Manuseio", C::tipico, F::manuseio, fixos(manuseio("0,30 m", "0,20 m")), {"icamento.bmp"}},
    {"ManuseioDaVala", C::vala, F::manuseio, fixos(manuseio("3,50 m", "0,20 m")), {"icamento.bmp"}},
    {"SobrecargaClasse30", C::tipico, F::sobrecarga, fixos(veiculo(false)), {"rodoviario.bmp"}},
    {"SobrecargaClasse45", C::vala, F::sobrecarga, fixos(veiculo(true)), {"rodoviario.bmp"}},
    {"SobrecargaDistribuida",
     C::distribuida,
     F::sobrecarga,
     fixos({"Sobrecarga:", "Tipo = Carga Linearmente Distribuida", "q = 20,00 kN/m²", "", "", ""}),
     {"distribuida.bmp"}},
    {"SobrecargaParcial",
     C::parcial,
     F::sobrecarga,
     fixos({"Sobrecarga:", "Tipo = Força Parcialmente Distribuida", "Q = 50,00 kN", "a = 0,60 m",
            "b = 0,40 m", ""}),
     {"parcialmente.bmp"}},
    {"SobrecargaNula",
     C::aterro,
     F::sobrecarga,
     fixos({"Sobrecarga:", "Tipo = Nula ou Despresível", "", "", "", ""}),
     {"nula.bmp"}},
    {"ApoioBaixa",
     C::tipico,
     F::apoio,
     fixos(apoio("Tipo = Baixa", "Módulo de reação = 15,00 MPa/m")),
     {}},
    {"ApoioMedia",
     C::aterro,
     F::apoio,
     fixos(apoio("Tipo = Média", "Módulo de reação = 25,00 MPa/m")),
     {}},
    {"ApoioDoUsuario",
     C::parcial,
     F::apoio,
     fixos(apoio("Tipo = Definido pelo usuário", "Módulo de reação = 40,00 MPa/m")),
     {}},
    {"SemArqueamento",
     C::tipico,
     F::arqueamento,
     fixos({"Consideração quanto ao Arqueamento",
            "Neste caso NÃO HOUVE consideração do arqueamento", "", ""}),
     {}},
    {"ArqueamentoEmVala",
     C::vala,
     F::arqueamento,
     fixos({"Consideração quanto ao Arqueamento", "Neste caso HOUVE consideração do arqueamento",
            "Tipo de instalação: Vala", "Largura da vala = 3,20 m"}),
     {}},
    {"ArqueamentoEmAterro",
     C::aterro,
     F::arqueamento,
     fixos({"Consideração quanto ao Arqueamento", "Neste caso HOUVE consideração do arqueamento",
            "Tipo de instalação: Aterro com projeção positiva", "Razão de recalque = 0,50"}),
     {}},
    {"FissuraComReducao",
     C::tipico,
     F::fissura,
     [](const TDocumento& d) { return fissura(d, true); },
     {}},
    {"FissuraDaVala",
     C::vala,
     F::fissura,
     [](const TDocumento& d) { return fissura(d, true); },
     {}},
    {"FissuraSemReducao",
     C::robusta,
     F::fissura,
     [](const TDocumento& d) { return fissura(d, false); },
     {}},
    {"Fadiga", C::tipico, F::fadiga, fadiga, {}},
    {"FadigaDaVala", C::vala, F::fadiga, fadiga, {}},
    {"Cobrimento",
     C::tipico,
     F::cobrimento,
     fixos({"Cobrimento das Armaduras:", "3,00 cm",
            "Comprimento Máximo de Cada Elemento Finito:", "20 cm"}),
     {}},
    {"CoeficientesMateriais",
     C::tipico,
     F::coeficientesMateriais,
     fixos({"Coeficiente de Ponderação Para os Materiais:", "Concreto (      ) = 1,30",
            "Aço (      ) = 1,15"}),
     {}},
    {"CoeficientesAcoes",
     C::tipico,
     F::coeficientesAcoes,
     fixos({"Coeficiente de Ponderação Para as Ações:", "Estado limite de serviço:", "Permanente:",
            "Peso Próprio = 1,00", "Solo = 1,00",
            "Combinação frequente:", "Fissuração (    ) = 0,50", "Fadiga (           ) = 0,80",
            "Estado limite último:", "Permanente:", "Peso Próprio = 1,30", "Solo = 1,35",
            "Variáveis:", "Carga Móvel = 1,50", "Água = 1,20"}),
     {}},
    {"Detalhamento", C::tipico, F::detalhamento, detalhamento, {"armrel.bmp"}},
    {"DetalhamentoDaVala", C::vala, F::detalhamento, detalhamento, {"armrel.bmp"}},
    {"DetalhamentoDistribuida", C::distribuida, F::detalhamento, detalhamento, {"armrel.bmp"}},
    {"Comprimentos", C::tipico, F::comprimentos, comprimentos, {"compTelBar.bmp"}},
    {"ComprimentosDaVala", C::vala, F::comprimentos, comprimentos, {"compTelBar.bmp"}},
    {"Estribos", C::tipico, F::estribos, estribos, {"estribos.bmp", "cortanteNao.bmp"}},
    {"EstribosDaVala", C::vala, F::estribos, estribos, {"estribos.bmp", "cortanteNao.bmp"}},
    {"GraficoNormal",
     C::tipico,
     F::graficoNormal,
     [](const TDocumento& d) { return grafico(d, TGraficoRelatorio::normal); },
     {}},
    {"GraficoCortante",
     C::tipico,
     F::graficoCortante,
     [](const TDocumento& d) { return grafico(d, TGraficoRelatorio::cortante); },
     {}},
    {"GraficoMomento",
     C::tipico,
     F::graficoMomento,
     [](const TDocumento& d) { return grafico(d, TGraficoRelatorio::momento); },
     {}},
    {"GraficoMomentoDaVala",
     C::vala,
     F::graficoMomento,
     [](const TDocumento& d) { return grafico(d, TGraficoRelatorio::momento); },
     {}},
    {"NotaDaFlexao",
     C::tipico,
     F::flexaoNota,
     fixos({"Armaduras principais sumetidas a flexo compressão com grande excentricidade",
            "As equações de equilíbrio da seção seguem a teoria da flexão composta do concreto "
            "armado no estado limite último,",
            "com o diagrama parábola-retângulo do concreto (P. B. Fusco, Estruturas de Concreto - "
            "Solicitações Normais)."}),
     {"araco.bmp", "figeq01.bmp"}},
    {"NotaDaFissura",
     C::tipico,
     F::fissuraNota,
     fixos({"Verificação do limite de abertura de fissuras conforme NBR 6118/2003",
            "Obs: A verificação da abertura de fissuras é feita baseada nas seguintes equações:"}),
     {"figeq02.bmp", "armfis.bmp"}},
    {"Custo", C::tipico, F::custo, custo, {}},
    {"CustoDaVala", C::vala, F::custo, custo, {}},
};

// Fixture without state: every case builds what it needs from its parameter.
class FaixaRelatorio : public ::testing::TestWithParam<TCasoFaixa> {};

TEST_P(FaixaRelatorio, TextosComoORelatorioOsEscreve) {
  const TCasoFaixa& c = GetParam();
  const TDocumento& doc = documento(c.cenario);
  // The document supplies the expected numbers and the prepared report supplies the band that is
  // compared, both for the same scenario.
  const TRelatorioPreparado r = relatorioDe(c.cenario);
  // ASSERT stops the test if the lookup returned a band with another id, before any text is
  // compared.
  const TFaixa& faixa = r.relatorio.faixa(c.faixa);
  ASSERT_EQ(faixa.id, c.faixa);
  // Whole-vector comparison: count, order and blank entries must all match.
  EXPECT_EQ(textosDaFaixa(faixa), c.textos(doc));
  EXPECT_EQ(figurasDaFaixa(faixa), c.figuras);
}

// Test names come from each case's nome through the lambda.
INSTANTIATE_TEST_SUITE_P(Relatorio, FaixaRelatorio, ::testing::ValuesIn(casos),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace galeria::teste
