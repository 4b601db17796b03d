/*
 * Turns the fill-height table into CSV text. colunasTabelaAterros gives the header and
 * camposLinhaAterro gives one row's fields. csvTabelaAterros joins them with linhaCsv, padding
 * every line to the header's width and leaving out rows that were never calculated.
 */
#include "document/tabela_aterros_csv.h"

#include <vector>

#include "analysis/envoltoria.h"
#include "design/dimensionamento.h"
#include "project/numeros.h"

namespace galeria {

namespace {

// A field quoted when it holds the separator, a quote or a line break.
std::string campo(const std::string& texto) {
  // Inside quotes, each quote is doubled. For example, a"b;c becomes "a""b;c".
  if (texto.find_first_of(";\"\r\n") == std::string::npos) return texto;
  std::string q = "\"";
  for (char c : texto) {
    if (c == '"') q.push_back('"');
    q.push_back(c);
  }
  q.push_back('"');
  return q;
}

std::string local(const char* prefixo, int k) {
  return std::string(prefixo) + " " + rotuloLocal(k) + " " + faceLocal(k);
}

}  // namespace

std::vector<std::string> colunasTabelaAterros() {
  std::vector<std::string> c = {"Altura de terra (m)", "Passa", "Motivo", "Fator de arqueamento"};
  // Fields are appended in this same order (meshes, bars, fatigue, then the rest), so the two
  // lists must stay in step.
  for (int k : locaisComTela) c.push_back(local("Tela", k));
  for (int k = 1; k <= nLocaisArmadura; ++k) c.push_back(local("Barras", k));
  c.push_back("Fadiga Meio Superior (Armadura Interna)");
  c.push_back("Fadiga Quina Superior (Armadura Externa)");
  c.insert(c.end(), {"Armadura transversal", "Asw máximo (cm²/m)", "Abertura máxima (mm)",
                     "Abertura limite (mm)", "Aço (kg/m)", "Custo (UM/m)"});
  return c;
}

std::vector<std::string> camposLinhaAterro(const TLinhaAterro& linha) {
  const TResumoCalculo& r = linha.resumo;
  std::vector<std::string> v = {formatar2(linha.hsCm / 100.0), r.passa ? "Sim" : "Não", r.motivo,
                                r.fatorArqueamento ? formatar4(*r.fatorArqueamento) : ""};
  // A failing row has just four fields, and linhaCsv pads the rest of the line with empty fields.
  if (!r.passa) return v;  // the design columns stay empty
  v.insert(v.end(), r.telaEscolhida.begin(), r.telaEscolhida.end());
  v.insert(v.end(), r.barraEscolhida.begin(), r.barraEscolhida.end());
  v.insert(v.end(), r.fadigaEscolhida.begin(), r.fadigaEscolhida.end());
  v.push_back(r.armaduraCortante ? "Sim" : "Não");
  v.push_back(formatar2(r.aswMaximo));
  v.push_back(formatar4(r.aberturaMaxima));
  v.push_back(formatar2(r.aberturaLimite));
  // Without a valid cost, both the steel and cost cells are left empty.
  v.push_back(r.custo.valido ? formatar2(r.custo.acoKgPorMetro) : "");
  v.push_back(r.custo.valido ? formatar2(r.custo.custoPorMetro) : "");
  return v;
}

namespace {

void linhaCsv(const std::vector<std::string>& campos, size_t total, std::string& saida) {
  // Fields beyond total are dropped and missing ones are left empty, so every line has the same
  // number of separators.
  for (size_t i = 0; i < total; ++i) {
    if (i > 0) saida.push_back(';');
    if (i < campos.size()) saida += campo(campos[i]);
  }
  saida += "\r\n";
}

}  // namespace

std::string csvTabelaAterros(const TTabelaAterros& tabela) {
  const std::vector<std::string> titulos = colunasTabelaAterros();
  // The byte-order mark must come before the header.
  std::string saida = marcaOrdemBytes;
  linhaCsv(titulos, titulos.size(), saida);
  for (const TLinhaAterro& linha : tabela.linhas)
    if (linha.calculada) linhaCsv(camposLinhaAterro(linha), titulos.size(), saida);
  return saida;
}

}  // namespace galeria
