/*
 * Runs one of the two batch studies on the already opened and calculated document, and reports it
 * as text or as JSON. verificarEstudo refuses bad option combinations and parses the fill range
 * before any file is read. executarEstudo then checks the installation prices, stores them in the
 * document, and dispatches to the fill table or to the least-cost section. Each study writes its
 * file before it prints any warning or result, so a failed write leaves only its error line.
 */
#include "estudos.h"

#include <iostream>

#include "document/resumo_calculo.h"
#include "document/secao_economica.h"
#include "document/tabela_aterros_csv.h"
#include "precos_saida.h"
#include "project/configuracao.h"
#include "project/disco.h"
#include "secao_economica_saida.h"
#include "tabela_aterros_saida.h"

namespace galeria {

namespace {

// These statuses match the batch command's own. The usage status 2 comes from main when
// verificarEstudo returns a message.
constexpr int saidaCompleta = 0;
constexpr int saidaInterrompida = 1;
constexpr int saidaArquivo = 3;

// The prices must be usable: the studies rank and report costs.
bool precosAceitos(TDocumento& doc) {
  const std::optional<TValoresPrecos> precos = precosDaInstalacao(doc);
  // Accepted prices are stored in the document before the study uses them. A refusal has already
  // printed its message in precosDaInstalacao, so the caller only returns saidaArquivo.
  if (precos) doc.definirPrecos(*precos);
  return precos.has_value();
}

void imprimirJson(nlohmann::json json, const TOpcoesEstudo& o,
                  const std::vector<std::string>& avisos) {
  json["avisos"] = avisos;
  if (o.projeto) json["arquivo"] = nomeParaMensagem(*o.projeto);
  // Indent 1, and the replace handler turns invalid UTF-8 in strings into replacement characters
  // instead of throwing.
  std::cout << json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

int tabelaAterros(const TOpcoesEstudo& o, const TDocumento& doc,
                  const std::vector<std::string>& avisos) {
  const TTabelaAterros tabela = calcularTabelaAterros(doc, o.faixa);
  if (o.csv) {
    // A failed CSV write ends with status 3 before any warning or table is printed.
    if (std::string erro = gravarArquivoSeguro(*o.csv, csvTabelaAterros(tabela)); !erro.empty()) {
      std::cerr << erro << '\n';
      return saidaArquivo;
    }
  }
  // Warnings go to stderr in both modes; in JSON they also appear under "avisos".
  for (const std::string& aviso : avisos) std::cerr << aviso << '\n';
  if (o.json) {
    nlohmann::json json = tabelaAterrosJson(tabela, o.faixa);
    if (o.csv) json["csv"] = nomeParaMensagem(*o.csv);
    imprimirJson(std::move(json), o, avisos);
  } else {
    imprimirTabelaAterros(tabela, std::cout);
    if (o.csv) std::cout << "\nTabela gravada em \"" << o.csv->string() << "\".\n";
  }
  return saidaCompleta;
}

int secaoEconomica(const TOpcoesEstudo& o, TDocumento& doc,
                   const std::vector<std::string>& avisos) {
  const TSecaoEconomica secao = buscarSecaoEconomica(doc);
  // A search error stops the run with status 3 before anything is saved or printed.
  if (!secao.erro.empty()) {
    std::cerr << secao.erro << '\n';
    return saidaArquivo;
  }
  if (o.salvar && secao.encontrada) {
    // The project with the cheapest section, calculated and with its
    // meshes and bars chosen, written as "Salvar" does.
    TRegistroMemoria registro;
    std::string erro = aplicarSecaoEconomica(doc, secao, registro);
    // The save runs only when applying the section gave no error. Either error ends with status 3
    // and nothing printed.
    if (erro.empty()) erro = doc.salvar(*o.salvar);
    if (!erro.empty()) {
      std::cerr << erro << '\n';
      return saidaArquivo;
    }
  }
  for (const std::string& aviso : avisos) std::cerr << aviso << '\n';
  if (o.json) {
    nlohmann::json json = secaoEconomicaJson(secao);
    if (o.salvar && secao.encontrada) json["salvo"] = nomeParaMensagem(*o.salvar);
    imprimirJson(std::move(json), o, avisos);
  } else {
    imprimirSecaoEconomica(secao, std::cout);
    if (o.salvar && secao.encontrada)
      std::cout << "\nProjeto gravado em \"" << o.salvar->string() << "\".\n";
    if (o.salvar && !secao.encontrada) std::cout << "\nNada foi gravado.\n";
  }
  // Without a passing section the report is still printed, but the exit status is 1 and --salvar
  // writes nothing.
  return secao.encontrada ? saidaCompleta : saidaInterrompida;
}

}  // namespace

bool estudoPedido(const TOpcoesEstudo& o) { return o.faixaAterros || o.secaoEconomica; }

std::string verificarEstudo(TOpcoesEstudo& o) {
  // This check comes before the estudoPedido test, so --csv alone is refused even when no study is
  // asked.
  if (o.csv && !o.faixaAterros) return "--csv só pode ser usado com --tabela-aterros.";
  if (!estudoPedido(o)) return {};
  if (o.faixaAterros && o.secaoEconomica)
    return "--tabela-aterros e --secao-economica não podem ser pedidos juntos.";
  // o.custo is copied from the batch options by main before this check runs.
  if (o.custo) return "--custo não pode ser usado com --tabela-aterros nem com --secao-economica.";
  if (o.faixaAterros && o.salvar)
    return "--salvar não pode ser usado com --tabela-aterros (use --csv para gravar a tabela).";
  // Parses the range into o.faixa, which tabelaAterros reads later. A parse message becomes a
  // usage error.
  if (o.faixaAterros) return lerFaixaAterros(*o.faixaAterros, o.faixa);
  return {};
}

int executarEstudo(const TOpcoesEstudo& o, TDocumento& doc, std::vector<std::string>& avisos) {
  // Prices are checked first for both studies. A refusal returns 3 before either study runs.
  if (!precosAceitos(doc)) return saidaArquivo;
  // Only one study reaches this point, since verificarEstudo refuses both together.
  if (o.faixaAterros) return tabelaAterros(o, doc, avisos);
  return secaoEconomica(o, doc, avisos);
}

}  // namespace galeria
