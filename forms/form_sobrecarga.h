#pragma once
// The rules of the "Sobrecarga" dialog: the four kinds of surcharge, the
// vehicle classes 30 and 45 with the vehicle panel's texts, the entry panel's
// three boxes with their remembered texts; the snapshot, the checks of types
// 2 and 3 in their order, the change detection.
#include <array>
#include <string>
#include <variant>

#include "forms/aviso.h"
#include "project/projeto.h"

namespace galeria {

// The three boxes of the entry panel (the focus of a warning).
enum class TCaixaSobrecarga { carga = 1, a, b };
inline constexpr int nCaixasSobrecarga = 3;

inline constexpr int sobrecargaRodoviaria = 1, sobrecargaDistribuida = 2, sobrecargaParcial = 3,
                     sobrecargaNula = 4;

// The remembered text of each box, kept by the dialog between openings.
struct TLembrancaSobrecarga {
  std::array<std::string, nCaixasSobrecarga> textos{"5,00", "0,50", "0,50"};

  bool operator==(const TLembrancaSobrecarga&) const = default;
};

struct TCamposSobrecarga {
  std::array<std::string, nCaixasSobrecarga> caixas;  // box k at index k-1
  int tipo = sobrecargaRodoviaria;
  int classe = 30;

  std::string& caixa(TCaixaSobrecarga c) { return caixas[static_cast<int>(c) - 1]; }
  const std::string& caixa(TCaixaSobrecarga c) const { return caixas[static_cast<int>(c) - 1]; }
  bool operator==(const TCamposSobrecarga&) const = default;
};

struct TSobrecargaAceita {
  TSobrecarga sobrecarga;  // type 2 takes q, type 3 Q, a and b; the others keep them
  bool alterou = false;
};

using TConfirmacaoSobrecarga = std::variant<TAviso, TSobrecargaAceita>;

// Which panel "Características da Sobrecarga" shows.
enum class TPainelSobrecarga { veiculo, distribuida, parcial };

struct TFormSobrecarga {
  TCamposSobrecarga campos;       // bound to the widgets
  TCamposSobrecarga instantaneo;  // as shown on opening
  TLembrancaSobrecarga lembranca;
  TSobrecarga original;
  // The panel on show; type 4 keeps the one shown before it, disabled.
  TPainelSobrecarga painel = TPainelSobrecarga::veiculo;

  // Opening: the boxes show the record's values of its type (type 1 the
  // remembered texts, type 4 none); with type 2, boxes 2 and 3 are emptied
  // after the snapshot.
  static TFormSobrecarga abrir(const TSobrecarga& s, const TLembrancaSobrecarga& lembranca);

  // A type button: each non-empty box is remembered, then the type's boxes.
  // Choosing the type already chosen does nothing.
  void escolherTipo(int tipo);
  // A class button ("Classe 30" / "Classe 45").
  void escolherClasse(int classe);

  // "Confirma" or Alt+F4; the remembered texts go back to `lembranca` on acceptance.
  TConfirmacaoSobrecarga confirmar(TLembrancaSobrecarga& lembranca);
  // "Cancela" or the close button: the snapshot's texts, type and class return;
  // the remembered texts are kept.
  void cancelar(TLembrancaSobrecarga& lembranca);
};

// ---- look of the dialog ----

struct TAparenciaSobrecarga {
  std::string figura;
  bool botoesClasse = false;
  bool painelVeiculo = false;  // the vehicle panel shown (else the entry panel)
  bool painelHabilitado = false;
  std::string rotuloCarga;                                  // label of box 1
  std::array<bool, nCaixasSobrecarga> caixasHabilitadas{};  // with their labels
  bool observacaoHabilitada = false;                        // the red note

  bool operator==(const TAparenciaSobrecarga&) const = default;
};

TAparenciaSobrecarga aparenciaSobrecarga(const TFormSobrecarga& f);

// The vehicle panel's five texts for class 30 or 45: weight, axle spacing,
// wheel spacing, contact length, contact width.
std::array<std::string, 5> textosVeiculo(int classe);

// Texts of the dialog's frame.
inline constexpr const char* tituloSobrecarga = "Sobrecarga";
inline constexpr const char* grupoTrafego = "Sobrecarga Produzida Pelo Tráfego";
inline constexpr std::array<const char*, 4> opcoesSobrecarga = {
    "Rodoviário", "Força Uniformemente Distribuida", "Força Parcialmente Distribuida",
    "Nula ou Desprezível"};
inline constexpr const char* grupoTipoTrafego = "Tipo de Tráfego";
inline constexpr std::array<const char*, 2> opcoesClasse = {"Classe 30", "Classe 45"};
inline constexpr const char* grupoCaracteristicas = "Características da Sobrecarga";
inline constexpr const char* rotuloCargaDistribuida = "q =                     kN/m ²";
inline constexpr const char* rotuloCargaParcial = "Q =                    kN";
inline constexpr const char* rotuloA = "a =                m";
inline constexpr const char* rotuloB = "b =                m";
inline constexpr const char* observacaoSobrecarga = "Obs: a = direção do eixo da galeria";
inline constexpr const char* textoAreaContato = "Área de contato da roda ";

}  // namespace galeria
