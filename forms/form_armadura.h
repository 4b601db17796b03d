#pragma once
// The rules of the "Armadura" dialog: eleven boxes (crack width, stiffness
// reduction, fatigue strengths, material factors, bar spacing, cover and the
// area deviations of a group never shown), the snapshot, the checks in their
// order, the change detection.
#include <array>
#include <string>
#include <variant>

#include "forms/aviso.h"
#include "project/projeto.h"

namespace galeria {

// The boxes, numbered as laid out (the focus of a warning).
enum class TCaixaArmadura {
  w = 1,
  redRigidez,
  rfs,
  rfq,
  coefC,
  coefA,
  espMin,
  espMax,
  cobrimento,
  varAbaixo,
  varAcima,
};
inline constexpr int nCaixasArmadura = 11;

struct TCamposArmadura {
  std::array<std::string, nCaixasArmadura> caixas;  // box k at index k-1

  std::string& caixa(TCaixaArmadura c) { return caixas[static_cast<int>(c) - 1]; }
  const std::string& caixa(TCaixaArmadura c) const { return caixas[static_cast<int>(c) - 1]; }
  bool operator==(const TCamposArmadura&) const = default;
};

struct TArmaduraAceita {
  TArmadura armadura;
  bool alterou = false;
};

using TConfirmacaoArmadura = std::variant<TAviso, TArmaduraAceita>;

struct TFormArmadura {
  TCamposArmadura campos;       // bound to the widgets
  TCamposArmadura instantaneo;  // as shown on opening
  TArmadura original;

  static TFormArmadura abrir(const TArmadura& a);
  void cancelar() { campos = instantaneo; }
  // "Confirma" or Alt+F4: the first failing check, or the accepted values
  // with the boxes rewritten in the two-decimal form.
  TConfirmacaoArmadura confirmar();
};

// Texts of the dialog's frame.
inline constexpr const char* tituloArmadura = "Armadura";
inline constexpr const char* grupoEsquema = "Esquema de Armação";
inline constexpr const char* figuraEsquema = "Esquema.bmp";
inline constexpr const char* grupoFissuracao = "Consideração Quanto à Fissuração";
inline constexpr const char* grupoFadiga = "Consideração Quanto à Fadiga";
inline constexpr const char* grupoPonderacaoMateriais = "Coeficiente de Ponderação (Materiais)";
inline constexpr const char* grupoEspacamento = "Espaçamento entre barras";
inline constexpr const char* grupoVariacao = "Variação entre a área calculada e área efetiva";

}  // namespace galeria
