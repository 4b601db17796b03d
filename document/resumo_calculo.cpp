/*
 * Turns a calculated document and its progress log into the summary the design tables keep.
 * resumirCalculo settles the outcome in order: an interrupted calculation takes its reason from
 * the log, then a location without chosen bars, then a crack width over the limit. Only a passing
 * document gets its meshes, bars, fatigue choices, shear and crack figures and cost per metre
 * recorded. custoPorMetro divides the document's cost by the culvert length it prices.
 */
#include "document/resumo_calculo.h"

#include <algorithm>

#include "design/fissuracao.h"
#include "document/motivo_parada.h"
#include "project/catalogo_telas.h"
#include "project/numeros.h"

namespace galeria {

namespace {

constexpr const char* textoSemBarrasNoLocal =
    "Não Foram encontradas barras para satisfazer o problema";
constexpr const char* textoFissuracao = "Problemas de Fissuração (ELS)";
constexpr const char* textoInterrompido = "Cálculo interrompido";
// Logged right after the arching factor is known.
constexpr const char* linhaCargas = "Montando Vetores de Forças Nodais (ELU e ELS)";

std::string textoEscolhido(const TListaBarras& lista, int indice) {
  const TAlternativaBarras* alt = alternativaEscolhida(lista, indice);
  return alt ? textoAlternativa(*alt) : std::string();
}

bool todosOsLocaisComBarras(const TDimensionamento& d) {
  for (size_t k = 1; k <= nLocaisArmadura; ++k)
    if (!alternativaEscolhida(d.alternativasBarras[k], d.barraEscolhida[k])) return false;
  return true;
}

bool fissuracaoAtende(const TSessao& s) {
  for (int p = 1; p <= nPosicoes; ++p)
    if (fissuracaoExcedida(s.fissuracao, p, s.projeto.Armadura.w)) return false;
  return true;
}

// Only the cases from casoFissVmaxHmin to casoFissVmaxHmax are compared, at positions 1 to
// nPosicoes; the maximum starts at 0, so a table of zeros gives 0.
double maiorAbertura(const TFissuracao& f) {
  double maior = 0.0;
  for (int c = casoFissVmaxHmin; c <= casoFissVmaxHmax; ++c)
    for (int p = 1; p <= nPosicoes; ++p)
      maior = std::max(maior, f.aberturaFissura[static_cast<size_t>(c)][static_cast<size_t>(p)]);
  return maior;
}

// A mesh index outside the catalogue gives an empty designation. The *Arquivo arrays keep the raw
// indexes, which aplicarSecaoEconomica hands back to escolherTelas and escolherBarras.
void registrarDimensionamento(const TDocumento& doc, TResumoCalculo& r) {
  const TSessao& s = doc.sessao();
  const TDimensionamento& d = s.dimensionamento;
  const TCatalogoTelas& catalogo = construirCatalogoTelas();
  r.telasArquivo = doc.projeto().Resultados.telaEscolhida;
  for (size_t i = 0; i < locaisComTela.size(); ++i) {
    const int t = d.telaEscolhida[static_cast<size_t>(locaisComTela[i])];
    r.telaEscolhida[i] = catalogo.indiceValido(t) ? catalogo.tela(t).designacao : std::string();
  }
  for (size_t k = 1; k <= nLocaisArmadura; ++k) {
    r.barraEscolhida[k - 1] = textoEscolhido(d.alternativasBarras[k], d.barraEscolhida[k]);
    r.barrasArquivo[k - 1] = d.barraEscolhida[k];
  }
  for (size_t f = 1; f <= 2; ++f) {
    r.fadigaEscolhida[f - 1] = textoEscolhido(d.alternativasFadiga[f], d.fadigaEscolhida[f]);
    r.fadigaArquivo[f - 1] = d.fadigaEscolhida[f];
  }
  r.aswMaximo = s.cortante.aswMaximo;
  r.armaduraCortante = s.cortante.aswMaximo != 0.0;
  r.aberturaMaxima = maiorAbertura(s.fissuracao);
  r.custo = custoPorMetro(doc);
}

}  // namespace

TCustoPorMetro custoPorMetro(const TDocumento& doc) {
  TCustoPorMetro r;
  if (!doc.precos()) {
    r.precosRecusados = true;
    r.mensagem = "Os preços do custo não foram verificados.";
    return r;
  }
  const TResultadoCusto c = doc.custo(*doc.precos());
  r.mensagem = c.mensagem;
  const double comprimento = comprimentoPeca(doc.projeto().Geometria.comprimento);
  const double pecas = c.precos.quantidadePecas;
  // An invalid cost, or a piece count or length that is zero or not a number, leaves valido false
  // with the cost's message. For example, 500 UM for 10 pieces of 1 m gives 50 UM/m.
  if (!c.valido || !(pecas > 0.0) || !(comprimento > 0.0)) return r;
  r.valido = true;
  r.acoKgPorMetro = (c.pesoTelas + c.pesoBarras) / comprimento;
  r.custoPorMetro = c.custoTotal / (pecas * comprimento);
  return r;
}

TResumoCalculo resumirCalculo(const TDocumento& doc, const std::vector<std::string>& log) {
  TResumoCalculo r;
  const TSessao& s = doc.sessao();
  r.aberturaLimite = s.projeto.Armadura.w;
  if (doc.calculoInterrompido()) {
    r.motivo = motivoDaParada(log);
    if (r.motivo.empty()) r.motivo = textoInterrompido;
    // The factor belongs to this run only when its loads were built before the stop.
    const auto cargas = std::find(log.begin(), log.end(), linhaCargas);
    const auto parada = std::find(log.begin(), log.end(), r.motivo.substr(0, r.motivo.find("; ")));
    if (cargas < parada) r.fatorArqueamento = s.analise.cargas.fatorArqueamento;
    return r;
  }
  r.fatorArqueamento = s.analise.cargas.fatorArqueamento;
  if (!todosOsLocaisComBarras(s.dimensionamento))
    r.motivo = textoSemBarrasNoLocal;
  else if (!fissuracaoAtende(s))
    r.motivo = textoFissuracao;
  r.passa = r.motivo.empty();
  if (r.passa) registrarDimensionamento(doc, r);
  return r;
}

}  // namespace galeria
