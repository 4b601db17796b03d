/*
 * Holds the state of the cheapest-section search window. Its phase goes from stopped to searching
 * (iniciar), possibly to cancelling (cancelar), and back to stopped when aoTerminar delivers the
 * result. Sections reported in between are collected as one row per set of thicknesses, and
 * callbacks that arrive while stopped are ignored. The free functions price a copy of the document
 * for the study and turn the result and the sections tried into caption, value and table texts.
 */
#include "forms/form_secao_economica.h"

#include "analysis/envoltoria.h"
#include "design/dimensionamento.h"
#include "forms/precos_custo.h"
#include "project/numeros.h"

namespace galeria {

namespace {

std::string local(int k) { return std::string(rotuloLocal(k)) + " " + faceLocal(k); }

std::string espessuras(const TEspessuras& e) {
  // When the three thicknesses are equal a single h is shown; otherwise hc, hp and hb are each
  // shown.
  if (e.hc == e.hp && e.hp == e.hb) return "h = " + std::to_string(e.hc) + " cm";
  return "hc = " + std::to_string(e.hc) + " cm, hp = " + std::to_string(e.hp) +
         " cm, hb = " + std::to_string(e.hb) + " cm";
}

}  // namespace

std::optional<TAviso> documentoDoEstudo(const TDocumento& doc, TDocumento& estudo) {
  const TVerificacaoPrecos precos = verificarPrecosCusto(doc.configuracao().precos);
  // When the prices are refused, the warning carries focus 0 and `estudo` is left as it was.
  if (!precos.aceitos)
    return TAviso{{"Os preços do diálogo Custo não permitem calcular o custo:", precos.mensagem},
                  0};
  // The whole document is copied before the prices are set, so the caller's document keeps its own
  // prices.
  estudo = doc;
  estudo.definirPrecos(precos.valores);
  return std::nullopt;
}

void TFormSecaoEconomica::iniciar() {
  // A second Buscar during a search or a cancellation is ignored.
  if (fase_ != TFaseSecao::parada) return;
  resultado_.reset();
  tentativas_.clear();
  fase_ = TFaseSecao::buscando;
}

void TFormSecaoEconomica::aoConcluirTentativa(const TTentativaSecao& tentativa) {
  // A section reported after the search has ended is dropped, so the result's list is left as it
  // is.
  if (fase_ == TFaseSecao::parada) return;
  // A row with the same thicknesses is replaced in place and keeps its position in the table.
  for (TTentativaSecao& t : tentativas_)
    if (t.espessuras == tentativa.espessuras) {
      t = tentativa;
      return;
    }
  tentativas_.push_back(tentativa);
}

void TFormSecaoEconomica::cancelar() {
  if (fase_ == TFaseSecao::buscando) fase_ = TFaseSecao::cancelando;
}

void TFormSecaoEconomica::aoTerminar(TSecaoEconomica resultado) {
  if (fase_ == TFaseSecao::parada) return;
  // The result's own list replaces the rows gathered during the search.
  tentativas_ = resultado.tentativas;
  resultado_ = std::move(resultado);
  fase_ = TFaseSecao::parada;
}

std::string TFormSecaoEconomica::situacao() const {
  const std::string tentadas = std::to_string(tentativas_.size()) + " seções avaliadas";
  if (fase_ == TFaseSecao::buscando) return "Buscando: " + tentadas + ".";
  if (fase_ == TFaseSecao::cancelando) return "Cancelando: " + tentadas + ".";
  // Stopped with no search run yet: no text is shown.
  if (!resultado_) return {};
  const TSecaoEconomica& r = *resultado_;
  // An error outranks a cancellation, and a cancellation outranks a section not found.
  if (!r.erro.empty()) return r.erro;
  if (r.cancelada) return "Busca cancelada: " + tentadas + ".";
  if (!r.encontrada) return "Nenhuma seção atende a todas as verificações.";
  return "Seção mais econômica: " + espessuras(r.espessuras) + ", " +
         formatar2(r.melhor.custo.custoPorMetro) + " UM/m.";
}

std::vector<std::pair<std::string, std::string>> linhasMelhorSecao(const TSecaoEconomica& r) {
  std::vector<std::pair<std::string, std::string>> v;
  // A search that found nothing yields no lines at all.
  if (!r.encontrada) return v;
  const TResumoCalculo& m = r.melhor;
  v.emplace_back("Espessuras", espessuras(r.espessuras));
  v.emplace_back("Custo (UM/m)", formatar2(m.custo.custoPorMetro));
  v.emplace_back("Aço (kg/m)", formatar2(m.custo.acoKgPorMetro));
  for (size_t i = 0; i < locaisComTela.size(); ++i)
    v.emplace_back("Tela " + local(locaisComTela[i]), m.telaEscolhida[i]);
  for (int k = 1; k <= nLocaisArmadura; ++k)
    v.emplace_back("Barras " + local(k), m.barraEscolhida[static_cast<size_t>(k - 1)]);
  v.emplace_back("Fadiga Meio Superior (Armadura Interna)", m.fadigaEscolhida[0]);
  v.emplace_back("Fadiga Quina Superior (Armadura Externa)", m.fadigaEscolhida[1]);
  return v;
}

std::vector<std::string> colunasTentativas() {
  return {"hc (cm)", "hp (cm)", "hb (cm)", "Passa", "Custo (UM/m)", "Motivo"};
}

std::vector<std::string> camposTentativa(const TTentativaSecao& t) {
  const TEspessuras& e = t.espessuras;
  // A passing section shows its cost and an empty reason; a failing one shows an empty cost and
  // its reason.
  return {std::to_string(e.hc),
          std::to_string(e.hp),
          std::to_string(e.hb),
          t.passa ? "Sim" : "Não",
          t.passa ? formatar2(t.custoPorMetro) : "",
          t.passa ? "" : t.motivo};
}

}  // namespace galeria
