#pragma once
// The rules of the "Critério e Constantes" dialog: the materials with the
// automatic Ec switch, the support classes with kr, the element length of the
// scroll bar, the load factors with ELS soil following ELS self-weight; the
// snapshot, the checks in their order, the change detection; the steel unit
// weight, taken as typed whichever button closes the dialog.
#include <array>
#include <optional>
#include <string>
#include <variant>

#include "forms/aviso.h"
#include "project/projeto.h"

namespace galeria {

// The boxes, numbered as laid out (the focus of a warning).
enum class TCaixaCriterio {
  fck = 1,
  pesoConcreto,
  pesoAco,
  Ec,
  kr,
  elsPesoProprio,
  elsSolo,  // read-only, always equal to elsPesoProprio
  psi1Fissuracao,
  psi1Fadiga,
  eluPesoProprio,
  eluSolo,
  eluCargaMovel,
  eluAgua,
};
inline constexpr int nCaixasCriterio = 13;

inline constexpr int compElementoMinimo = 5, compElementoMaximo = 30;

struct TCamposCriterio {
  std::array<std::string, nCaixasCriterio> caixas;  // box k at index k-1
  bool EcAutomatico = true;                         // "Calculo automatico  ->"
  int apoio = 1;                                    // 1..4
  int compElemento = 20;                            // the scroll bar, cm

  std::string& caixa(TCaixaCriterio c) { return caixas[static_cast<int>(c) - 1]; }
  const std::string& caixa(TCaixaCriterio c) const { return caixas[static_cast<int>(c) - 1]; }
  bool operator==(const TCamposCriterio&) const = default;
};

struct TCriterioAceito {
  TCriterio criterio;
  bool alterou = false;  // the document then also rebuilds the mesh if the length changed
};

using TConfirmacaoCriterio = std::variant<TAviso, TCriterioAceito>;

struct TFormCriterio {
  TCamposCriterio campos;       // bound to the widgets
  TCamposCriterio instantaneo;  // as shown on opening (pesoAco is not part of it)
  TCriterio original;

  static TFormCriterio abrir(const TCriterio& c);

  // Typing in the fck box: a text that begins with the separator is emptied.
  void aoEditarFck();
  // Typing in the ELS "Peso Próprio" box: the ELS "Solo" box follows.
  void aoEditarElsPesoProprio();
  // The check box "Calculo automatico  ->". Switching on with the fck box
  // empty is refused with the warning (nothing changes); otherwise the Ec
  // box shows formatar2(4760·√fck). Switching off empties the Ec box.
  std::optional<TAviso> alternarEcAutomatico(bool ligado);
  // A support class: 1..3 put their fixed kr; 4 empties the box.
  void escolherApoio(int apoio);
  // The scroll bar, 5..30.
  void definirCompElemento(int cm);

  // "Confirma" or Alt+F4.
  TConfirmacaoCriterio confirmar();
  // "Cancela" or the close button: the snapshot returns. The record for the
  // document: the values on opening with the steel unit weight as typed.
  TCriterio cancelar();
};

// The panel beside the scroll bar: "20 cm".
std::string legendaCompElemento(int cm);

struct TAparenciaCriterio {
  bool EcHabilitado = false;
  bool krHabilitado = false;

  bool operator==(const TAparenciaCriterio&) const = default;
};

TAparenciaCriterio aparenciaCriterio(const TCamposCriterio& c);

// Texts of the dialog's frame.
inline constexpr const char* tituloCriterio = "Critério e Constantes";
inline constexpr const char* grupoMateriais = "Dados dos Materiais";
inline constexpr const char* legendaEcAutomatico = "Calculo automatico  ->";
inline constexpr const char* grupoApoio = "Resistência do Solo na Base (Apoio Elástico)";
inline constexpr std::array<const char*, 4> opcoesApoio = {"Baixa", "Média", "Alta",
                                                           "Definido pelo usuário"};
inline constexpr const char* rotuloKr = "Módulo de reação do solo recomendado";
inline constexpr const char* grupoCompElemento = "Comprimento Máximo de Cada Elemento Finito";
inline constexpr const char* grupoPonderacaoAcoes = "Coeficiente de Ponderação Para as Ações";

}  // namespace galeria
