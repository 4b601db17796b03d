#pragma once
// The rules of the cost dialog "Custo": the four price boxes with their
// checks, messages and focus (forms/precos_custo.h), the title with the piece
// length, the quantities and the cost computed by the document for the
// chosen reinforcement, the boxes remembered on opening and "Cancela". The
// prices are the installation's: an accepted "Voltar" writes them to the
// configuration, which keeps them in "Fabricante.ini" at exit.
#include <array>
#include <optional>
#include <string>

#include "document/documento.h"
#include "forms/aviso.h"
#include "forms/precos_custo.h"

namespace galeria {

// The four boxes, numbered 1..4 (Edit1..Edit4) as the focus of a warning.
inline constexpr int focoCusto(TCampoCusto campo) { return static_cast<int>(campo); }

class TFormCusto {
 public:
  // Opening: the boxes show the configuration's prices and are remembered,
  // the title is set and the cost is computed as "Calcular" does; a refused
  // box gives its warning in avisoAbertura().
  static TFormCusto abrir(TDocumento& documento);

  // The four boxes as typed (bound to the widgets).
  TPrecosCusto& caixas() { return caixas_; }
  const TPrecosCusto& caixas() const { return caixas_; }
  // "Comprimento da Galeria = 1,00 m".
  const std::string& titulo() const { return titulo_; }
  // The quantities and the four result texts of the last computation that
  // passed; before any, no texts (`valido` false).
  const TResultadoCusto& resultado() const { return resultado_; }
  const std::optional<TAviso>& avisoAbertura() const { return avisoAbertura_; }

  // "Calcular": the checks in their order; the first failure is the warning
  // (the box to focus in `foco`) and the previous results stay. Otherwise the
  // boxes are rewritten with two decimals and the results computed anew.
  std::optional<TAviso> calcular();
  // "Voltar" or Alt+F4: the same checks; a failure keeps the dialog open.
  // Otherwise the boxes are rewritten with two decimals, the prices go to
  // the configuration and to the document (definirPrecos) and the dialog
  // closes. The results are not recomputed.
  std::optional<TAviso> confirmar();
  // "Cancela" or the window's frame: the boxes get back the texts they had on
  // opening; the results stay as the last "Calcular" left them.
  void cancelar() { caixas_ = instantaneo_; }

 private:
  explicit TFormCusto(TDocumento& documento) : documento_(documento) {}
  // The checks; on success the boxes rewritten and the numbers returned.
  std::optional<TAviso> verificar(TValoresPrecos& valores);

  TDocumento& documento_;
  TPrecosCusto caixas_, instantaneo_;
  std::string titulo_;
  TResultadoCusto resultado_;
  std::optional<TAviso> avisoAbertura_;
};

// ---- texts of the dialog ----

inline constexpr const char* tituloCustoDialogo = "Custo";
inline constexpr const char* botaoCalcular = "Calcular";
inline constexpr const char* observacaoMoeda = "OBS: UM - Unidade Monetária";

// The four boxes in order: group caption and unit text.
struct TRotuloPreco {
  const char* grupo;
  const char* unidade;
};
inline constexpr std::array<TRotuloPreco, 4> rotulosPrecos{{
    {"Preço do aço CA 60", "UM / Kg"},
    {"Preço do aço CA 50", "UM / Kg"},
    {"Preço do concreto", "UM / m³"},
    {"Quantidades de peças", "unidades"},
}};

// Captions of the four results, in the order of TResultadoCusto's texts
// (consumoConcreto, consumoAco, taxa, custo).
inline constexpr std::array<const char*, 4> rotulosResultadosCusto = {
    "Consumo de concreto =", "Consumo de aço =", "Taxa =", "Custo ="};

}  // namespace galeria
