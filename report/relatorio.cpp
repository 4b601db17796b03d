/*
 * Rich text and band queries for the report. TTextoRico is a list of runs, each plain, subscript
 * or symbol, and each either inline or overlaid. simples joins the inline runs and sobrepostos
 * lists the overlaid ones, so both read the same runs from opposite sides. comSobrepostos builds
 * such texts, and the remaining functions read items of one kind out of a band or stamp page
 * numbers into a copy.
 */
#include "report/relatorio.h"

#include <type_traits>
#include <utility>

namespace galeria {

TTextoRico::TTextoRico(std::string simples) {
  // An empty string gives a text with no runs.
  if (!simples.empty()) trechos.push_back({std::move(simples)});
}

std::string TTextoRico::simples() const {
  std::string t;
  for (const TTrecho& p : trechos)
    if (!p.sobreposto) t += p.texto;
  return t;
}

std::vector<std::string> TTextoRico::sobrepostos() const {
  std::vector<std::string> s;
  for (const TTrecho& p : trechos)
    if (p.sobreposto) s.push_back(p.texto);
  return s;
}

TTrecho subscrito(std::string texto) { return {std::move(texto), TEstiloTrecho::subscrito, true}; }

TTrecho simbolo(std::string texto) { return {std::move(texto), TEstiloTrecho::simbolo, true}; }

TTextoRico comSobrepostos(const std::string& texto, const std::vector<TMarcaSobreposta>& marcas) {
  TTextoRico r;
  size_t inicio = 0;
  // Marks are searched in order from where the previous one cut, and a mark whose anchor is absent
  // cuts at the end. For "Vrd  (MPa)" with anchor "Vrd" and subscript "1", the cut is 3, so the
  // runs are "Vrd", the overlaid "1" and then "  (MPa)"; simples() still reads "Vrd  (MPa)".
  for (const TMarcaSobreposta& m : marcas) {
    const size_t p = texto.find(m.apos, inicio);
    const size_t corte = p == std::string::npos ? texto.size() : p + m.apos.size();
    if (corte > inicio) r.trechos.push_back({texto.substr(inicio, corte - inicio)});
    for (const TTrecho& t : m.pequenos) r.trechos.push_back(t);
    inicio = corte;
  }
  if (inicio < texto.size()) r.trechos.push_back({texto.substr(inicio)});
  return r;
}

TTextoRico comSobreposto(const std::string& texto, const std::string& apos,
                         std::vector<TTrecho> pequenos) {
  return comSobrepostos(texto, {{apos, std::move(pequenos)}});
}

std::string textoNumeroPagina(int pagina) { return "Página " + std::to_string(pagina); }

TFaixa faixaDaPagina(const TFaixa& faixa, int pagina) {
  TFaixa f = faixa;
  // Only the page-number text items are rewritten, and only in the copy of the band.
  for (TItemRelatorio& item : f.itens)
    if (auto* t = std::get_if<TItemTexto>(&item); t && t->tipo == TTipoTexto::numeroPagina)
      t->texto = textoNumeroPagina(pagina);
  return f;
}

const TFaixa& TRelatorio::faixa(TFaixaRelatorio id) const {
  for (const TFaixa& f : faixas)
    if (f.id == id) return f;
  // An id with no band returns one shared empty band instead of failing; if ids repeat, the first
  // match wins.
  static const TFaixa vazia;
  return vazia;
}

std::vector<std::string> textosDaFaixa(const TFaixa& faixa) {
  std::vector<std::string> textos;
  for (const TItemRelatorio& item : faixa.itens)
    if (const auto* t = std::get_if<TItemTexto>(&item)) textos.push_back(t->texto.simples());
  return textos;
}

std::vector<std::vector<std::string>> celulasDaTabela(const TItemTabela& tabela) {
  std::vector<std::vector<std::string>> c;
  auto linha = [](const std::vector<TCelula>& celulas) {
    std::vector<std::string> l;
    for (const TCelula& x : celulas) l.push_back(x.texto.simples());
    return l;
  };
  // The header row comes first, then the data rows, with each cell as plain text.
  c.push_back(linha(tabela.cabecalho));
  for (const auto& l : tabela.linhas) c.push_back(linha(l));
  return c;
}

std::vector<const TItemTabela*> tabelasDaFaixa(const TFaixa& faixa) {
  std::vector<const TItemTabela*> t;
  for (const TItemRelatorio& item : faixa.itens)
    if (const auto* x = std::get_if<TItemTabela>(&item)) t.push_back(x);
  return t;
}

std::vector<std::string> figurasDaFaixa(const TFaixa& faixa) {
  std::vector<std::string> f;
  for (const TItemRelatorio& item : faixa.itens)
    if (const auto* x = std::get_if<TItemFigura>(&item))
      f.push_back(x->logotipo ? "logotipo" : x->arquivo);
  return f;
}

std::vector<const TItemDiagrama*> diagramasDaFaixa(const TFaixa& faixa) {
  std::vector<const TItemDiagrama*> d;
  for (const TItemRelatorio& item : faixa.itens)
    if (const auto* x = std::get_if<TItemDiagrama>(&item)) d.push_back(x);
  return d;
}

}  // namespace galeria
