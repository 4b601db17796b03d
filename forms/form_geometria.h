#pragma once
// The rules of the "Geometria" dialog: the nine box texts, the two radio
// choices and the list index as the widgets show them; the opening snapshot
// and its restoration on cancel; the confirmation with its checks in their
// fixed order; the captions and enabled state for "Sim" / "Não".
#include <array>
#include <string>
#include <variant>

#include "forms/aviso.h"
#include "project/projeto.h"

namespace galeria {

// The nine boxes, numbered 1..9 as the dialog lays them out (the number is
// the focus of a warning).
enum class TCaixaGeometria { bl = 1, hl, mhc, mvc, mhb, mvb, hc, hp, hb };
inline constexpr int nCaixasGeometria = 9;

// What the dialog shows and the user edits.
struct TCamposGeometria {
  std::array<std::string, nCaixasGeometria> caixas;  // box k at index k-1
  bool secaoConstante = true;                        // "Sim" / "Não"
  int finalidade = 1;                                // 1 "Águas Pluviais", 2 "Galeria Técnica"
  int comprimento = 0;                               // list index: "1,00", "1,50", "2,00", "2,50"

  std::string& caixa(TCaixaGeometria c) { return caixas[static_cast<int>(c) - 1]; }
  const std::string& caixa(TCaixaGeometria c) const { return caixas[static_cast<int>(c) - 1]; }
  bool operator==(const TCamposGeometria&) const = default;
};

// A confirmation that closes the dialog.
struct TGeometriaAceita {
  // The record to hand to the document: every number as read back from its
  // two-decimal text, the texts in that form.
  TGeometria geometria;
  // The confirmation counts as a change: the results are withdrawn.
  bool alterou = false;
  // The section outline and the frame mesh must be rebuilt and redrawn.
  bool refazerMalha = false;
};

using TConfirmacaoGeometria = std::variant<TAviso, TGeometriaAceita>;

struct TFormGeometria {
  TCamposGeometria campos;       // bound to the widgets
  TCamposGeometria instantaneo;  // as shown on opening
  TGeometria original;           // the record on opening: the numbers compared
  bool geometriaConfirmada = false;

  // Opening: the boxes show the record's texts and the snapshot is taken.
  static TFormGeometria abrir(const TGeometria& g, bool geometriaConfirmada);

  // "Cancela" or the window's close button: the snapshot is put back.
  void cancelar() { campos = instantaneo; }

  // "Confirma" or Alt+F4: the first failing check as a warning (the dialog
  // stays open, the snapshot still in force), or the accepted geometry, in
  // which case the boxes have been rewritten in the two-decimal form.
  TConfirmacaoGeometria confirmar();
};

// ---- look of the dialog for "Sim" (constant) and "Não" (variable) ----

struct TRotuloCaixaGeometria {
  std::string legenda;    // caption beside the box
  std::string subscrito;  // small letter under the symbol ("" for none)
  bool subscritoVisivel = false;
  bool habilitada = true;  // the box, its caption and its subscript
};

struct TAparenciaGeometria {
  std::string figura;  // file in the picture folder
  std::array<TRotuloCaixaGeometria, nCaixasGeometria> caixas;
};

TAparenciaGeometria aparenciaGeometria(bool secaoConstante);

// Texts of the dialog's frame.
inline constexpr const char* tituloGeometria = "Geometria";
inline constexpr const char* grupoSecaoConstante = "Seção constante";
inline constexpr const char* grupoComprimento = "Comprimento longitudinal";
inline constexpr const char* grupoFinalidade = "Finalidade";
inline constexpr const char* grupoDimensoes = "Dimensões da seção transversal";
inline constexpr const char* botaoConfirma = "Confirma";
inline constexpr const char* botaoCancela = "Cancela";

// The captions of the list "l =" and of the two radio groups.
inline constexpr std::array<const char*, 4> opcoesComprimento = {"1,00", "1,50", "2,00", "2,50"};
inline constexpr std::array<const char*, 2> opcoesFinalidade = {"Águas Pluviais",
                                                                "Galeria Técnica"};

}  // namespace galeria
