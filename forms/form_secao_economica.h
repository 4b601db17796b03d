#pragma once
// The rules of the window "Seção Econômica": which buttons answer while the
// search runs and after it, the sections tried as they arrive, the texts of
// the cheapest section (thicknesses, meshes, bars, cost) and of the table of
// every section tried. What "Aplicar" does to the main window is the window
// controller's (TEstadoJanela::aoAplicarSecao) and the document's
// (aplicarSecaoEconomica).
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/secao_economica.h"
#include "forms/aviso.h"

namespace galeria {

inline constexpr const char* tituloSecaoEconomica = "Seção Econômica";

// The studies rank and report costs: a copy of the document priced with the
// installation's prices (those of the cost dialog), or the warning when the
// prices are refused.
std::optional<TAviso> documentoDoEstudo(const TDocumento& doc, TDocumento& estudo);

enum class TFaseSecao { parada, buscando, cancelando };

class TFormSecaoEconomica {
 public:
  // "Buscar": the previous result withdrawn; the window is searching.
  void iniciar();
  // A section tried (again, when its full mesh search lowered its cost: the
  // row of the same thicknesses is replaced).
  void aoConcluirTentativa(const TTentativaSecao& tentativa);
  void cancelar();
  void aoTerminar(TSecaoEconomica resultado);

  TFaseSecao fase() const { return fase_; }
  const std::optional<TSecaoEconomica>& resultado() const { return resultado_; }
  // The sections tried so far (during the search) or the result's.
  const std::vector<TTentativaSecao>& tentativas() const { return tentativas_; }

  // ---- which controls answer ----
  bool buscarHabilitado() const { return fase_ == TFaseSecao::parada; }
  bool cancelarHabilitado() const { return fase_ == TFaseSecao::buscando; }
  // Only a search that ran to its end proves its section the cheapest.
  bool aplicarHabilitado() const {
    return fase_ == TFaseSecao::parada && resultado_ && resultado_->encontrada &&
           !resultado_->cancelada;
  }
  bool fecharHabilitado() const { return fase_ == TFaseSecao::parada; }

  std::string situacao() const;

 private:
  TFaseSecao fase_ = TFaseSecao::parada;
  std::optional<TSecaoEconomica> resultado_;
  std::vector<TTentativaSecao> tentativas_;
};

// The cheapest section as (caption, value) lines: thicknesses, cost and
// steel per metre, the six meshes, the ten bars and the two fatigue bars.
std::vector<std::pair<std::string, std::string>> linhasMelhorSecao(const TSecaoEconomica& r);

// The table of the sections tried.
std::vector<std::string> colunasTentativas();
std::vector<std::string> camposTentativa(const TTentativaSecao& t);

}  // namespace galeria
