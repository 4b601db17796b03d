/*
 * Presents the fill-height table as JSON or as a fixed-width text table. Rows whose calculada flag
 * is false are left out of both forms. Heights are held in centimetres and shown in metres. A
 * failing row keeps its reason and limit, but its design values become null in JSON and dashes in
 * text. Cost fields are also blanked when the cost is not valid.
 */
#include "tabela_aterros_saida.h"

#include <string>

#include "project/numeros.h"

namespace galeria {

namespace {

using nlohmann::json;

// Null where the design is not there to show.
json seAprovado(bool passa, json valor) { return passa ? std::move(valor) : json(nullptr); }

json linhaJson(const TLinhaAterro& linha) {
  const TResumoCalculo& r = linha.resumo;
  // A row can pass without a valid cost. It then shows its design and leaves only the two cost
  // fields null.
  const bool custo = r.passa && r.custo.valido;
  return {
      {"hs", linha.hsCm / 100.0},
      {"passa", r.passa},
      {"motivo", r.motivo},
      {"fatorArqueamento", r.fatorArqueamento ? json(*r.fatorArqueamento) : json(nullptr)},
      {"telaEscolhida", seAprovado(r.passa, json(r.telaEscolhida))},
      {"barraEscolhida", seAprovado(r.passa, json(r.barraEscolhida))},
      {"fadigaEscolhida", seAprovado(r.passa, json(r.fadigaEscolhida))},
      {"armaduraCortante", seAprovado(r.passa, r.armaduraCortante)},
      {"aswMaximo", seAprovado(r.passa, r.aswMaximo)},
      {"aberturaMaxima", seAprovado(r.passa, r.aberturaMaxima)},
      {"aberturaLimite", r.aberturaLimite},
      {"acoKgPorMetro", seAprovado(custo, r.custo.acoKgPorMetro)},
      {"custoPorMetro", seAprovado(custo, r.custo.custoPorMetro)},
  };
}

std::string coluna(std::string texto, size_t largura) {
  // Counts characters the same way as the summary's padder, skipping UTF-8 continuation bytes, and
  // never truncates.
  size_t caracteres = 0;  // by characters, so accented texts line up
  for (unsigned char c : texto)
    if ((c & 0xC0) != 0x80) ++caracteres;
  if (caracteres < largura) texto.append(largura - caracteres, ' ');
  return texto;
}

}  // namespace

// Only calculated rows are written. The range is converted to metres, so a 50 cm step appears as
// 0.5.
json tabelaAterrosJson(const TTabelaAterros& tabela, const TFaixaAterros& faixa) {
  json linhas = json::array();
  for (const TLinhaAterro& linha : tabela.linhas)
    if (linha.calculada) linhas.push_back(linhaJson(linha));
  return {{"faixa",
           {{"primeiro", faixa.primeiroCm / 100.0},
            {"ultimo", faixa.ultimoCm / 100.0},
            {"passo", faixa.passoCm / 100.0}}},
          {"linhas", std::move(linhas)}};
}

void imprimirTabelaAterros(const TTabelaAterros& tabela, std::ostream& o) {
  o << "TABELA DE ATERROS\n\n"
    << "Telas nos locais Meio Inferior, Meio Parede e Meio Superior (externa/interna); "
       "barras nos locais 1 a 10.\n\n";
  o << coluna("hs (m)", 8) << coluna("Fator", 8) << coluna("w máx (mm)", 12)
    << coluna("Aço (kg/m)", 12) << coluna("Custo (UM/m)", 14) << "Resultado\n";
  for (const TLinhaAterro& linha : tabela.linhas) {
    if (!linha.calculada) continue;
    const TResumoCalculo& r = linha.resumo;
    o << coluna(formatar2(linha.hsCm / 100.0), 8)
      << coluna(r.fatorArqueamento ? formatar4(*r.fatorArqueamento) : "-", 8);
    // A failing row fills the three design columns with dashes to keep alignment, puts its reason
    // in the last column and gets no detail lines.
    if (!r.passa) {
      o << coluna("-", 12) << coluna("-", 12) << coluna("-", 14) << "não passa: " << r.motivo
        << '\n';
      continue;
    }
    o << coluna(formatar4(r.aberturaMaxima), 12)
      << coluna(r.custo.valido ? formatar2(r.custo.acoKgPorMetro) : "-", 12)
      << coluna(r.custo.valido ? formatar2(r.custo.custoPorMetro) : "-", 14) << "passa\n";
    // Detail lines start with eight spaces, the width of the height column, so they begin under
    // the factor column.
    o << "        telas:";
    for (const std::string& t : r.telaEscolhida) o << ' ' << t;
    o << "\n        barras:";
    for (size_t k = 0; k < r.barraEscolhida.size(); ++k)
      o << (k ? " | " : " ") << r.barraEscolhida[k];
    o << "\n        fadiga: " << r.fadigaEscolhida[0] << " | " << r.fadigaEscolhida[1]
      << "; armadura transversal: "
      << (r.armaduraCortante ? "sim, Asw = " + formatar2(r.aswMaximo) + " cm²/m" : "não") << '\n';
  }
  if (tabela.cancelada) o << "\nTabela interrompida antes do fim.\n";
}

}  // namespace galeria
