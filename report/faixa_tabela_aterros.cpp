// Appendix: the fill-height table marked for the report. The CSV holds every
// column in one line per height; an A4 portrait page does not, so the report
// splits the columns into four tables, each keeping the fill height first.
#include <algorithm>
#include <string>
#include <vector>

#include "analysis/envoltoria.h"
#include "design/dimensionamento.h"
#include "project/numeros.h"
#include "report/faixas.h"

namespace galeria::relatorio {

namespace {

struct TColuna {
  std::string titulo;
  double largura;  // mm
};

// One of the four tables: its title, columns and the cells of a row (empty
// cells for a row that does not pass, beyond the outcome).
struct TTabelaApendice {
  std::string titulo;
  std::vector<TColuna> colunas;
  std::vector<std::string> (*celulas)(const TLinhaAterro&);
  bool legenda = true;  // columns headed by location numbers
};

const TFonteRelatorio fonteCabecalhoAterros{7.0, true};
const TFonteRelatorio fonteAterros{7.0, false};

// The locations by number under the heading; the columns are headed by
// number alone, so that they fit the page.
std::vector<std::string> legendaLocais() {
  std::string t = "Locais:";
  for (int k = 1; k <= nLocaisArmadura; k += 2)
    t += std::string(k > 1 ? "," : "") + " " + std::to_string(k) + " e " + std::to_string(k + 1) +
         " " + rotuloLocal(k);
  return {t + ".", "Número ímpar: armadura externa; número par: armadura interna."};
}
const TFonteRelatorio fonteLegenda{8.0, false};

// A reason cut to what its cell holds (whole UTF-8 characters), "..." at the
// cut; the CSV keeps it whole.
std::string caberNaCelula(const std::string& texto, size_t caracteres) {
  auto inicioDeCaractere = [&texto](size_t i) {
    return (static_cast<unsigned char>(texto[i]) & 0xC0) != 0x80;
  };
  size_t total = 0;
  for (size_t i = 0; i < texto.size(); ++i) total += inicioDeCaractere(i);
  if (total <= caracteres) return texto;
  size_t contados = 0;
  for (size_t i = 0; i < texto.size(); ++i)
    if (inicioDeCaractere(i) && contados++ == caracteres - 3) return texto.substr(0, i) + "...";
  return texto;
}
constexpr size_t caracteresMotivo = 50;

std::string altura(const TLinhaAterro& l) { return formatar2(l.hsCm / 100.0); }

std::vector<std::string> celulasResumo(const TLinhaAterro& l) {
  const TResumoCalculo& r = l.resumo;
  std::vector<std::string> c = {altura(l),
                                r.passa ? "Sim" : caberNaCelula(r.motivo, caracteresMotivo),
                                r.fatorArqueamento ? formatar4(*r.fatorArqueamento) : ""};
  if (!r.passa) {
    c.resize(7);
    return c;
  }
  c.push_back(r.armaduraCortante ? formatar2(r.aswMaximo) : "Não");
  c.push_back(formatar4(r.aberturaMaxima) + " / " + formatar2(r.aberturaLimite));
  c.push_back(r.custo.valido ? formatar2(r.custo.acoKgPorMetro) : "");
  c.push_back(r.custo.valido ? formatar2(r.custo.custoPorMetro) : "");
  return c;
}

// A location without bars: the lists' long run of dashes, one dash in a cell.
std::string textoBarras(const std::string& escolha) {
  const bool soTracos = !escolha.empty() && escolha.find_first_not_of('-') == std::string::npos;
  return soTracos ? "-" : escolha;
}

std::vector<std::string> celulasTelas(const TLinhaAterro& l) {
  std::vector<std::string> c = {altura(l)};
  if (!l.resumo.passa) {
    c.resize(9);
    return c;
  }
  c.insert(c.end(), l.resumo.telaEscolhida.begin(), l.resumo.telaEscolhida.end());
  for (const std::string& fadiga : l.resumo.fadigaEscolhida) c.push_back(textoBarras(fadiga));
  return c;
}

template <int primeiro>
std::vector<std::string> celulasBarras(const TLinhaAterro& l) {
  std::vector<std::string> c = {altura(l)};
  for (int k = primeiro; k < primeiro + 5; ++k)
    c.push_back(l.resumo.passa ? textoBarras(l.resumo.barraEscolhida[static_cast<size_t>(k - 1)])
                               : "");
  return c;
}

std::vector<TTabelaApendice> tabelas() {
  const double hs = 14.0;
  std::vector<TTabelaApendice> t;
  t.push_back({"Resultado por altura de terra",
               {{"hs (m)", hs},
                {"Passa / motivo", 62.0},
                {"Arqueamento", 20.0},
                {"Asw (cm²/m)", 20.0},
                {"Abertura / limite (mm)", 32.0},
                {"Aço (kg/m)", 18.0},
                {"Custo (UM/m)", 20.0}},
               celulasResumo,
               false});
  std::vector<TColuna> telas = {{"hs (m)", hs}};
  // A mesh name is short; the fatigue bars' texts take what is left.
  for (int k : locaisComTela) telas.push_back({"Tela " + std::to_string(k), 14.0});
  // The fatigue bars of the crown's inner face and of the upper corner's outer face.
  telas.push_back({"Fadiga 10", 0.0});
  telas.push_back({"Fadiga 7", 0.0});
  t.push_back({"Telas e barras de fadiga por altura de terra", telas, celulasTelas});
  for (int grupo : {1, 6}) {
    std::vector<TColuna> barras = {{"hs (m)", hs}};
    for (int k = grupo; k < grupo + 5; ++k) barras.push_back({"Barras " + std::to_string(k), 0.0});
    t.push_back({"Barras por altura de terra (locais " + std::to_string(grupo) + " a " +
                     std::to_string(grupo + 4) + ")",
                 barras, grupo == 1 ? celulasBarras<1> : celulasBarras<6>});
  }
  // Columns without a width share what the fill height leaves.
  for (TTabelaApendice& tab : t) {
    double fixas = 0.0;
    int livres = 0;
    for (const TColuna& c : tab.colunas) {
      if (c.largura > 0.0)
        fixas += c.largura;
      else
        ++livres;
    }
    for (TColuna& c : tab.colunas)
      if (c.largura == 0.0) c.largura = (larguraUtil - fixas) / livres;
  }
  return t;
}

TFaixa faixaDeLinhas(const TTabelaApendice& tab, const std::vector<const TLinhaAterro*>& linhas,
                     size_t inicio, size_t fim, bool primeira) {
  TMontadorFaixa m(TFaixaRelatorio::tabelaAterros);
  double y = 0.0;
  if (primeira) y = m.titulo(y, "Tabela de Aterros");
  m.fixo(0.0, y, larguraUtil, tab.titulo + (inicio > 0 ? " (continuação)" : ""), fonteSubtitulo);
  y += alturaLinha;
  if (tab.legenda)
    for (std::string& linha : legendaLocais()) {
      m.fixo(0.0, y, larguraUtil, std::move(linha), fonteLegenda);
      y += alturaLinha;
    }
  y += 1.0;
  TItemTabela t;
  t.alturaLinha = alturaLinhaTabela;
  t.fonteCabecalho = fonteCabecalhoAterros;
  t.fonte = fonteAterros;
  for (const TColuna& c : tab.colunas) {
    t.larguras.push_back(c.largura);
    t.cabecalho.push_back({c.titulo});
  }
  for (size_t i = inicio; i < fim; ++i) {
    std::vector<TCelula> linha;
    for (std::string& texto : tab.celulas(*linhas[i])) linha.push_back({std::move(texto)});
    t.linhas.push_back(std::move(linha));
  }
  t.caixa = {0.0, y, larguraUtil, t.alturaLinha * static_cast<double>(t.linhas.size() + 1)};
  m.item(std::move(t));
  TFaixa f = m.terminar();
  // Each of the four tables starts on a page of its own.
  f.iniciaPagina = inicio == 0;
  return f;
}

}  // namespace

std::vector<TFaixa> faixasTabelaAterros(const TTabelaAterros& tabela) {
  std::vector<const TLinhaAterro*> linhas;
  for (const TLinhaAterro& l : tabela.linhas)
    if (l.calculada) linhas.push_back(&l);
  std::vector<TFaixa> faixas;
  if (linhas.empty()) return faixas;
  const size_t porFaixa = linhasPorFaixaAterros;
  bool primeira = true;
  for (const TTabelaApendice& tab : tabelas())
    for (size_t inicio = 0; inicio < linhas.size(); inicio += porFaixa) {
      faixas.push_back(
          faixaDeLinhas(tab, linhas, inicio, std::min(linhas.size(), inicio + porFaixa), primeira));
      primeira = false;
    }
  return faixas;
}

}  // namespace galeria::relatorio
