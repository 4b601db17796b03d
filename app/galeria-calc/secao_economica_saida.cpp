/*
 * Turns the result of the least-cost section search into a JSON document or into text. In the
 * JSON, "melhor" is null when no section passed; otherwise it holds the thicknesses, the chosen
 * reinforcement, the crack opening and the costs. "tentativas" keeps every tried section in search
 * order, with either its cost and meshes or its reason for failing. The text form prints the same
 * two parts, and adds a closing note when the search was cancelled.
 */
#include "secao_economica_saida.h"

#include <string>

#include "project/catalogo_telas.h"
#include "project/numeros.h"

namespace galeria {

namespace {

using nlohmann::json;

// Designations in the order of locations 1, 2, 5, 6, 9, 10 (the slots are
// held in file order 9, 5, 1, 10, 6, 2).
json telasPorLocal(const TTelas& t) {
  // A slot whose index the catalogue rejects becomes an empty string, so the array always has six
  // entries in the location order.
  const TCatalogoTelas& catalogo = construirCatalogoTelas();
  json v = json::array();
  for (size_t i : {2u, 5u, 1u, 4u, 0u, 3u})
    v.push_back(catalogo.indiceValido(t[i]) ? catalogo.tela(t[i]).designacao : "");
  return v;
}

json tentativaJson(const TTentativaSecao& t) {
  json j = {{"hc", t.espessuras.hc},
            {"hp", t.espessuras.hp},
            {"hb", t.espessuras.hb},
            {"passa", t.passa},
            {"avaliacoes", t.avaliacoes}};
  // Only passing attempts carry cost and meshes, and only failing ones carry "motivo", so readers
  // must check "passa" before looking for the other keys.
  if (t.passa) {
    j["custoPorMetro"] = t.custoPorMetro;
    j["telaEscolhida"] = telasPorLocal(t.telas);
  } else {
    j["motivo"] = t.motivo;
  }
  return j;
}

json melhorJson(const TSecaoEconomica& s) {
  // nullptr turns into a JSON null, which marks that no section met every check.
  if (!s.encontrada) return nullptr;
  const TResumoCalculo& r = s.melhor;
  return {{"hc", s.espessuras.hc},
          {"hp", s.espessuras.hp},
          {"hb", s.espessuras.hb},
          {"telaEscolhida", json(r.telaEscolhida)},
          {"barraEscolhida", json(r.barraEscolhida)},
          {"fadigaEscolhida", json(r.fadigaEscolhida)},
          {"aberturaMaxima", r.aberturaMaxima},
          {"acoKgPorMetro", r.custo.acoKgPorMetro},
          {"custoPorMetro", r.custo.custoPorMetro}};
}

std::string espessuras(const TEspessuras& e) {
  // Joins the three thicknesses in the same hc / hp / hb order as the headings that print them.
  return std::to_string(e.hc) + " / " + std::to_string(e.hp) + " / " + std::to_string(e.hb);
}

}  // namespace

json secaoEconomicaJson(const TSecaoEconomica& s) {
  json tentativas = json::array();
  for (const TTentativaSecao& t : s.tentativas) tentativas.push_back(tentativaJson(t));
  return {{"melhor", melhorJson(s)}, {"tentativas", std::move(tentativas)}};
}

void imprimirSecaoEconomica(const TSecaoEconomica& s, std::ostream& o) {
  o << "SEÇÃO ECONÔMICA\n\n";
  if (s.encontrada) {
    const TResumoCalculo& r = s.melhor;
    o << "Seção mais econômica: hc / hp / hb = " << espessuras(s.espessuras) << " cm\n"
      << "  Custo = " << formatar2(r.custo.custoPorMetro)
      << " UM/m; aço = " << formatar2(r.custo.acoKgPorMetro)
      << " kg/m; abertura máxima = " << formatar4(r.aberturaMaxima) << " mm (limite "
      << formatar2(r.aberturaLimite) << ")\n"
      << "  Telas (locais 1, 2, 5, 6, 9, 10):";
    // Prints each designation after a space, in whatever order telaEscolhida holds them.
    for (const std::string& t : r.telaEscolhida) o << ' ' << t;
    o << "\n  Barras (locais 1 a 10):\n";
    // Bars are numbered from 1, so entry k prints as location k + 1.
    for (size_t k = 0; k < r.barraEscolhida.size(); ++k)
      o << "    " << k + 1 << ": " << r.barraEscolhida[k] << '\n';
    // Reads fatigue entries 0 and 1 directly, so fadigaEscolhida needs at least two entries
    // whenever a section was found.
    o << "  Fadiga: " << r.fadigaEscolhida[0] << " | " << r.fadigaEscolhida[1] << '\n';
  } else {
    o << "Nenhuma seção atende a todas as verificações.\n";
  }
  o << "\nSeções tentadas (hc / hp / hb, cm):\n";
  for (const TTentativaSecao& t : s.tentativas) {
    o << "  " << espessuras(t.espessuras) << ": ";
    if (t.passa)
      o << formatar2(t.custoPorMetro) << " UM/m\n";
    else
      o << "não passa: " << t.motivo << '\n';
  }
  // The cancellation note comes after the attempt list, because the list shows the sections tried
  // before the stop.
  if (s.cancelada) o << "\nBusca interrompida antes do fim.\n";
}

}  // namespace galeria
