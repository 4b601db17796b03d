/*
 * Keeps one open project with its analysis session and routes every change to it: file operations,
 * dialog confirmations, command-line field definitions, the calculation and the result choices.
 * Three pieces of state tie these together. The saved project lines are what alterado compares
 * against. The geometry and element length the current mesh was built from are what malhaAtual
 * checks before a rebuild. The cached report table is dropped whenever results are. Confirming
 * changed input drops results, so a calculation must follow before results, bar choices or cost
 * mean anything.
 */
#include "document/documento.h"

#include "analysis/analise.h"
#include "analysis/malha.h"
#include "design/custo_sessao.h"
#include "design/revisao.h"
#include "project/arquivo_projeto.h"
#include "project/campos.h"
#include "project/numeros.h"

namespace galeria {

namespace {

// Same cross-section, number for number: the mesh of one serves the other.
bool mesmaSecao(const TGeometria& a, const TGeometria& b) {
  // Compares the effective geometries with exact double equality, so any difference in the nine
  // dimensions or in secaoConstante calls for a new mesh.
  const TGeometria ea = geometriaEfetiva(a), eb = geometriaEfetiva(b);
  const auto valores = [](const TGeometria& g) {
    return std::array<double, 9>{g.bl, g.hl, g.mhc, g.mvc, g.mhb, g.mvb, g.hc, g.hp, g.hb};
  };
  return ea.secaoConstante == eb.secaoConstante && valores(ea) == valores(eb);
}

// Unless the fill is higher than the outer width and than 1 m, the soil
// cannot arch over the culvert.
void aplicarRegraDoArqueamento(TProjeto& p) {
  // hs is in metres and the width in cm, and both tests must pass: hs = 1,5 m gives 150 cm, which
  // against an outer width of 180 cm clears the flag. The rule only ever switches arching off.
  const double hsCm = metrosParaCm(p.Instalacao.hs);
  const double B = valoresGeometricos(p.Geometria).larguraExterna;
  if (!(hsCm > B) || !(hsCm > 100.0)) p.Tipo.arqueamento = false;
}

// Applies --definir values to `p` as the dialogs would; empty or the message.
std::string aplicarDefinicoes(TProjeto& p, const TCatalogoSolos& solos,
                              const std::vector<std::pair<std::string, std::string>>& definicoes) {
  // With no definitions, nothing is applied and no dialog rules run.
  if (definicoes.empty()) return {};
  bool soloDefinido = false;
  for (const auto& [campo, valor] : definicoes) {
    // Stops at the first refused field, with the fields before it already in p; callers therefore
    // pass a copy they can discard.
    std::string erro = definirCampoNosLimites(p, campo, valor);
    if (!erro.empty()) return erro;
    soloDefinido = soloDefinido || campo == "Instalacao.solo";
  }
  if (soloDefinido) {
    // The soil index is checked only after all fields are set; a valid one loads the catalogue
    // soil into Instalacao.
    if (!solos.indiceValido(p.Instalacao.solo))
      return "O solo " + std::to_string(p.Instalacao.solo) +
             " não existe no catálogo de solos (0 a " + std::to_string(solos.tamanho() - 1) + ").";
    selecionarSolo(solos, p.Instalacao.solo, p.Instalacao);
  }
  // Dialog rules run once every field is set; the combination check then returns its message,
  // which is empty when accepted.
  aplicarRegrasDosDialogos(p);
  return verificarCombinacoes(p);
}

}  // namespace

TDocumento::TDocumento(TConfiguracao configuracao) : configuracao_(std::move(configuracao)) {
  sessao_.projeto = projetoInicial();
  // Soil 0 of the catalogue fills the installation data.
  selecionarSolo(configuracao_.solos, 0, sessao_.projeto.Instalacao);
  // Marking the document as saved here makes a fresh document count as unaltered.
  marcarGravado();
}

// Any difference between the project's file lines and those of the last save or open counts as a
// change.
bool TDocumento::alterado() const { return linhasProjeto(projeto()) != linhasGravadas_; }

void TDocumento::marcarGravado() { linhasGravadas_ = linhasProjeto(projeto()); }

bool TDocumento::malhaAtual() const {
  // The mesh depends only on the element length and the cross-section.
  return compElementoDaMalha_ == projeto().Criterio.compElemento &&
         mesmaSecao(geometriaDaMalha_, projeto().Geometria);
}

void TDocumento::refazerMalha() {
  gerarMalha(sessao_.projeto, sessao_.analise.modelo);
  // Records what the mesh was built from, so malhaAtual holds until the section or the element
  // length changes.
  geometriaDaMalha_ = projeto().Geometria;
  compElementoDaMalha_ = projeto().Criterio.compElemento;
}

// ---------------------------------------------------------------- files

void TDocumento::novo() {
  TProjeto& p = sessao_.projeto;
  // Soil 0's weight and angle seed the new project before its installation is filled from the same
  // soil.
  novoProjeto(p, pesoSolo(configuracao_.solos, 0), anguloSolo(configuracao_.solos, 0));
  selecionarSolo(configuracao_.solos, 0, p.Instalacao);
  compElementoDaMalha_ = -1;  // the panes are cleared; a new geometry makes a new mesh
  tabelaRelatorio_.reset();
  marcarGravado();
}

TAbertura TDocumento::abrir(const std::filesystem::path& caminho, TProgresso& progresso,
                            const std::vector<std::pair<std::string, std::string>>& definicoes) {
  TAjusteAbertura ajuste;
  bool definicaoRecusada = false;
  if (!definicoes.empty())
    ajuste = [this, &definicoes, &definicaoRecusada](TProjeto& p) {
      std::string erro = aplicarDefinicoes(p, configuracao_.solos, definicoes);
      definicaoRecusada = !erro.empty();
      return erro;
    };
  // The mesh was rebuilt for the record read just before the calculation.
  TCalculoAberturaSessao calculo = [this](TSessao&, TProgresso& prog) {
    geometriaDaMalha_ = projeto().Geometria;
    compElementoDaMalha_ = projeto().Criterio.compElemento;
    calcularSemRefazerMalha(prog);
  };
  TAberturaSessao lida =
      abrirProjetoSessao(sessao_, caminho, configuracao_, progresso, ajuste, calculo);
  TAbertura r;
  r.aberto = lida.aberto;
  r.definicaoRecusada = definicaoRecusada;
  r.erro = std::move(lida.erro);
  r.avisos = std::move(lida.avisos);
  // A failed open leaves the report table and the saved lines untouched.
  if (r.aberto) {
    tabelaRelatorio_.reset();
    marcarGravado();
  }
  return r;
}

std::string TDocumento::salvar(const std::filesystem::path& caminho) {
  std::string erro = salvarProjeto(caminho, projeto());
  // Only a successful save clears the altered state.
  if (erro.empty()) marcarGravado();
  return erro;
}

// ---------------------------------------------------------------- input

TConfirmacao TDocumento::confirmarGeometria(const TGeometria& g, bool alterou) {
  TProjeto& p = sessao_.projeto;
  p.Geometria = g;
  igualarSecaoConstante(p.Geometria);
  TConfirmacao r;
  // Unchanged input on an already confirmed geometry returns without a rebuild and without
  // dropping results.
  if (!alterou && p.estado.geometriaConfirmada) return r;
  if (!malhaAtual()) {
    refazerMalha();
    r.malhaRefeita = true;
  }
  p.estado.geometriaConfirmada = true;
  retirarResultados();
  r.resultadosRetirados = true;
  // The outer width may have changed, so the arching rule is checked again.
  aplicarRegraDoArqueamento(p);
  return r;
}

TConfirmacao TDocumento::confirmarInstalacao(const TInstalacao& i, bool alterou) {
  TProjeto& p = sessao_.projeto;
  p.Instalacao = i;
  // A new fill height can switch arching off, whether or not alterou is set.
  aplicarRegraDoArqueamento(p);
  TConfirmacao r;
  r.resultadosRetirados = retirarResultadosSe(alterou);
  return r;
}

bool TDocumento::retirarResultadosSe(bool alterou) {
  if (alterou) retirarResultados();
  return alterou;
}

void TDocumento::retirarResultados() {
  redefinirResultados(sessao_.projeto);
  tabelaRelatorio_.reset();
}

// Only stores the type: results are kept and the arching rule is not applied here.
void TDocumento::confirmarTipo(const TTipo& t) { sessao_.projeto.Tipo = t; }

TConfirmacao TDocumento::confirmarSobrecarga(const TSobrecarga& s, bool alterou) {
  sessao_.projeto.Sobrecarga = s;
  TConfirmacao r;
  r.resultadosRetirados = retirarResultadosSe(alterou);
  return r;
}

TConfirmacao TDocumento::confirmarArmadura(const TArmadura& a, bool alterou) {
  sessao_.projeto.Armadura = a;
  TConfirmacao r;
  r.resultadosRetirados = retirarResultadosSe(alterou);
  return r;
}

TConfirmacao TDocumento::confirmarCriterio(const TCriterio& c, bool alterou) {
  TProjeto& p = sessao_.projeto;
  p.Criterio = c;
  // elsSolo always follows elsPesoProprio.
  p.Criterio.elsSolo = p.Criterio.elsPesoProprio;
  TConfirmacao r;
  // No mesh is rebuilt before the geometry is confirmed; the first confirmation builds it.
  if (p.estado.geometriaConfirmada && !malhaAtual()) {
    refazerMalha();
    r.malhaRefeita = true;
  }
  r.resultadosRetirados = retirarResultadosSe(alterou);
  return r;
}

void TDocumento::definirObra(const TObra& o) { sessao_.projeto.Obra = o; }
void TDocumento::definirCliente(const TCliente& c) { sessao_.projeto.Cliente = c; }

std::string TDocumento::definirCampos(
    const std::vector<std::pair<std::string, std::string>>& definicoes) {
  // Works on a copy, so a refused definition leaves the project untouched; a success always drops
  // results.
  TProjeto p = projeto();
  std::string erro = aplicarDefinicoes(p, configuracao_.solos, definicoes);
  if (!erro.empty()) return erro;
  sessao_.projeto = std::move(p);
  retirarResultados();
  return {};
}

// ---------------------------------------------------------------- calculation

void TDocumento::calcular(TProgresso& progresso) {
  // The calculation always runs on a mesh that matches the current section and element length.
  if (!malhaAtual()) refazerMalha();
  calcularSemRefazerMalha(progresso);
}

void TDocumento::calcularSemRefazerMalha(TProgresso& progresso) {
  TProjeto& p = sessao_.projeto;
  const std::string foraDosLimites = verificarLimites(p);
  // Out of limits, the calculation is not started, and the project is marked interrupted with
  // invalid results.
  if (foraDosLimites.empty()) {
    executarCalculo(sessao_, progresso);
    return;
  }
  progresso.registrar("");
  progresso.registrar(foraDosLimites);
  registrarPar(progresso, "Verifique os dados de entrada e recalcule");
  p.estado.calculoInterrompido = true;
  p.estado.resultadosValidos = false;
  sessao_.banner = bannerInterrompido;
  progresso.repintar();
}

// ---------------------------------------------------------------- results

void TDocumento::escolherTelas(const std::array<int, 6>& telas, TProgresso& progresso) {
  // The analysis stands; only the design is redone. A design that failed for
  // the meshes tried before must not keep the next choice from being designed.
  sessao_.projeto.estado.calculoInterrompido = false;
  redimensionarComTelas(sessao_, telas, progresso);
}

void TDocumento::escolherBarras(const std::array<int, 10>& barras,
                                const std::array<int, 2>& fadiga) {
  // Results are kept; only the chosen entries change.
  definirEscolhaBarras(sessao_, barras, fadiga);
}

TResultadoCusto TDocumento::custo(const TValoresPrecos& precos) const {
  // Cost is worked out afresh from the session on every call.
  return calcularCusto(entradaCustoDaSessao(sessao_, precos));
}

}  // namespace galeria
