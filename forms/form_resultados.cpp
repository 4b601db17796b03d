/*
 * Implements the results dialog on top of the window's document. The reading methods pull the
 * lists and selections back from the document's session and project. Each change copies the
 * current selection array, replaces one entry and hands the whole array to the document, which
 * recomputes. Opening takes a snapshot of the project's selections before redoing the design, and
 * cancelling replays that snapshot, meshes first. All changes and the cancel are ignored when the
 * document had no valid results on opening.
 */
#include "forms/form_resultados.h"

#include "design/alternativa_barras.h"
#include "design/cortante.h"
#include "project/catalogo_telas.h"

namespace galeria {

namespace {

// The bar enum starts at 1, so local gives the location number 1..10. The session's lists are
// indexed by that number, and the project's selection arrays by that number minus 1.
std::size_t indice(TComboTela l) { return static_cast<std::size_t>(l); }
std::size_t local(TComboBarras l) { return static_cast<std::size_t>(l); }
std::size_t indice(TComboFadiga l) { return static_cast<std::size_t>(l); }

// Checks an int index that comes from a widget: a negative value is rejected before the unsigned
// comparison.
bool dentro(int i, std::size_t tamanho) { return i >= 0 && static_cast<std::size_t>(i) < tamanho; }

}  // namespace

const char* nomeCombo(TComboTela l) {
  constexpr const char* nomes[] = {"ComboCE", "ComboFE", "ComboBE",
                                   "ComboCI", "ComboFI", "ComboBI"};
  return nomes[indice(l)];
}

const char* nomeCombo(TComboBarras l) {
  constexpr const char* nomes[] = {"EBE", "EBI",  "EQIE", "EQII", "EFE",
                                   "EFI", "EQSE", "EQSI", "ECE",  "ECI"};
  // EBE is 1, so it takes nomes[0].
  return nomes[local(l) - 1];
}

const char* nomeCombo(TComboFadiga l) { return l == TComboFadiga::Efs ? "Efs" : "Efq"; }

TFormResultados::TFormResultados(TDocumento& documento) : documento_(documento) {}

TFormResultados TFormResultados::abrir(TDocumento& documento, TProgresso& progresso) {
  TFormResultados f(documento);
  // The snapshot must be taken before escolherTelas, because that call reselects the bar options.
  // Taken after it, Cancela would restore the reselected bars instead of those on record.
  f.instantaneo_ = documento.projeto().Resultados;
  f.comResultados_ = documento.resultadosValidos();
  if (f.comResultados_) documento.escolherTelas(f.instantaneo_.telaEscolhida, progresso);
  return f;
}

// The design entry points need the frame model of a successful calculation.
bool TFormResultados::listasValidas() const { return comResultados_; }

// ---------------------------------------------------------------- reading

std::vector<std::string> TFormResultados::opcoesTela() const {
  return construirCatalogoTelas().designacoes();
}

int TFormResultados::telaSelecionada(TComboTela l) const {
  return selecoes().telaEscolhida[indice(l)];
}

std::vector<TOpcaoBarras> TFormResultados::opcoesBarras(TComboBarras l) const {
  const std::size_t k = local(l);
  // The design and the screening are both indexed by location number, so option i of list k is
  // marked by alternativaAtende[k][i].
  const auto& lista = documento_.sessao().dimensionamento.alternativasBarras[k];
  const std::vector<bool>& atende = documento_.sessao().triagem.alternativaAtende[k];
  std::vector<TOpcaoBarras> opcoes;
  opcoes.reserve(lista.size());
  // Options the screening has not seen (lists of a calculation not yet
  // reviewed) are not marked.
  for (std::size_t i = 0; i < lista.size(); ++i)
    opcoes.push_back({textoAlternativa(lista[i]), i >= atende.size() || atende[i]});
  return opcoes;
}

int TFormResultados::barraSelecionada(TComboBarras l) const {
  return selecoes().barraEscolhida[local(l) - 1];
}

std::vector<std::string> TFormResultados::opcoesFadiga(TComboFadiga l) const {
  // The fatigue lists sit at indices 1 and 2 of the design's lists: Efs at 1, Efq at 2.
  const auto& lista = documento_.sessao().dimensionamento.alternativasFadiga[indice(l) + 1];
  std::vector<std::string> textos;
  textos.reserve(lista.size());
  for (const TAlternativaBarras& a : lista) textos.push_back(textoAlternativa(a));
  return textos;
}

int TFormResultados::fadigaSelecionada(TComboFadiga l) const {
  return selecoes().fadigaEscolhida[indice(l)];
}

TPainelCortante TFormResultados::painelCortante() const {
  const TResultadoCortante& c = documento_.sessao().cortante;
  return {c.textoArea, c.textoDistancia, arquivoFiguraCortante(c.figura)};
}

// ---------------------------------------------------------------- changes

void TFormResultados::escolherTela(TComboTela l, int tela, TProgresso& progresso) {
  if (!listasValidas() || !construirCatalogoTelas().indiceValido(tela)) return;
  // The document takes the six meshes together, so the other five keep their current values.
  std::array<int, 6> telas = selecoes().telaEscolhida;
  telas[indice(l)] = tela;
  documento_.escolherTelas(telas, progresso);
}

bool TFormResultados::escolherBarras(TComboBarras l, int opcao) {
  const std::size_t k = local(l);
  if (!listasValidas() ||
      !dentro(opcao, documento_.sessao().dimensionamento.alternativasBarras[k].size()))
    return false;
  std::array<int, 10> barras = selecoes().barraEscolhida;
  barras[k - 1] = opcao;
  // The fatigue selections are passed unchanged, since the document takes bars and fatigue in one
  // call.
  documento_.escolherBarras(barras, selecoes().fadigaEscolhida);
  return true;
}

void TFormResultados::escolherFadiga(TComboFadiga l, int opcao) {
  if (!listasValidas() ||
      !dentro(opcao, documento_.sessao().dimensionamento.alternativasFadiga[indice(l) + 1].size()))
    return;
  std::array<int, 2> fadiga = selecoes().fadigaEscolhida;
  fadiga[indice(l)] = opcao;
  documento_.escolherBarras(selecoes().barraEscolhida, fadiga);
}

void TFormResultados::cancelar(TProgresso& progresso) {
  // Without results on opening nothing was changed, so there is nothing to restore.
  if (!listasValidas()) return;
  // The lists are rebuilt for the remembered meshes first, so that the
  // remembered bar indices point at the options they pointed at on opening.
  documento_.escolherTelas(instantaneo_.telaEscolhida, progresso);
  documento_.escolherBarras(instantaneo_.barraEscolhida, instantaneo_.fadigaEscolhida);
}

std::optional<TCor> corTextoOpcaoBarras(bool atende, bool selecionada) {
  // The failing test comes first, so a failing option stays grey even when it is selected.
  if (!atende) return corOpcaoReprovada;
  if (selecionada) return std::nullopt;
  return corListasBarras;
}

}  // namespace galeria
