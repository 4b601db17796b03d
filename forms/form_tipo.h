#pragma once
// The rules of the installation type and arching dialog ("Ftipo"): arching
// on or off, trench or positive-projection embankment, the trench width, the
// settlement class with its range panel and ratio; the texts computed from
// the installation dialog's boxes; the remembered text carried across a
// switch of type; the confirmation, which records the arching decision even
// when a check refuses it, and detects a change of the installation type.
#include <array>
#include <string>
#include <variant>

#include "forms/aviso.h"
#include "forms/estado_instalacao.h"
#include "forms/form_instalacao.h"
#include "project/projeto.h"

namespace galeria {

// The two editable boxes (the focus of a warning).
enum class TCaixaTipo { bv = 1, rr };

inline constexpr int tipoVala = 1, tipoAterro = 2;

struct TCamposTipo {
  bool arqueamento = false;  // "Considerar" / "Desconsiderar"
  int tipoInstalacao = tipoVala;
  int classeRecalque = 1;  // 1..4
  std::string bv, rr;      // the trench width and settlement ratio boxes
  std::string ht, kami;    // read-only: fill height, 0,80·ka·μ
  std::string faixa;       // the range panel

  bool operator==(const TCamposTipo&) const = default;
};

struct TTipoAceito {
  TTipo tipo;            // for the document, which takes it at once
  bool alterou = false;  // also recorded as tipoAlterado
};

using TConfirmacaoTipo = std::variant<TAviso, TTipoAceito>;

struct TFormTipo {
  TCamposTipo campos;       // bound to the widgets
  TCamposTipo instantaneo;  // as recorded on opening
  std::string lembrado;     // the text carried across a switch of type
  // From the installation dialog that opened this one.
  std::string hsInstalacao;     // its "Altura de Terra" box
  double ka = 0.0, mi = 0.0;    // its coefficient boxes
  double larguraExterna = 0.0;  // B, cm

  // Opening from the installation dialog: the record's choices and texts
  // (empty boxes when arching is off), the state they call for.
  static TFormTipo abrir(const TTipo& t, const TFormInstalacao& instalacao,
                         const TEstadoDialogosInstalacao& estado);

  // The radio buttons and class buttons. Choosing what is already chosen
  // does nothing.
  void considerar();
  void desconsiderar();
  void escolherTipo(int tipo);
  void escolherClasse(int classe);

  // "Confirma" or Alt+F4: first the arching decision is recorded in
  // `estado` (even if a check then refuses); with arching on, the checks of
  // the chosen type. On acceptance the box is rewritten in the two-decimal
  // form and a change against the snapshot sets estado.tipoAlterado.
  TConfirmacaoTipo confirmar(TEstadoDialogosInstalacao& estado);

  // "Cancela" or the close button: the snapshot is put back; the
  // remembered text is kept for the next opening.
  void cancelar(TEstadoDialogosInstalacao& estado);

  // The box that takes the focus on opening (the rr box with class 4), or 0.
  int focoAoAbrir() const;
};

// ---- look of the dialog ----

struct TAparenciaTipo {
  std::string figura;         // "vala.bmp" or "positivo.bmp"
  bool botoesTipo = false;    // "Vala", "Aterro com projeção positiva"
  bool rotulosDados = false;  // labels of "Dados da instalação"
  bool bvHabilitada = false;  // the trench width box
  bool botoesClasse = false;  // the four settlement classes
  bool painelFaixa = false;   // the range panel
  bool rotuloRr = false;      // "rr ="
  bool rrHabilitada = false;  // the ratio box
  bool rotulosFaixa = false;  // "Faixa de valores:", "Recomendação da ATHA:"

  bool operator==(const TAparenciaTipo&) const = default;
};

TAparenciaTipo aparenciaTipo(const TCamposTipo& c);

// The range panel text and fixed ratio of a settlement class (empty for class 4).
const char* faixaDaClasse(int classe);
const char* rrFixoDaClasse(int classe);

// Texts of the dialog's frame.
inline constexpr const char* tituloTipo = "Ftipo";
inline constexpr const char* grupoArqueamento = "Efeito de Arqueamento";
inline constexpr std::array<const char*, 2> opcoesArqueamento = {"Considerar", "Desconsiderar"};
inline constexpr const char* grupoTipoInstalacao = "Tipo de instalação";
inline constexpr std::array<const char*, 2> opcoesTipoInstalacao = {"Vala",
                                                                    "Aterro com projeção positiva"};
inline constexpr const char* grupoDadosTipo = "Dados da instalação";
inline constexpr const char* rotuloHt = "Altura de terra (ht) =";
inline constexpr const char* rotuloBv = "Largura da vala (bv) =";
inline constexpr const char* rotuloKami = "0,80 . ka . μ = ka . μ' =";
inline constexpr const char* unidadeDadosTipo = "m";
inline constexpr const char* grupoRecalque = "Razão de Recalque";
inline constexpr std::array<const char*, 4> opcoesRecalque = {
    "Rocha ou laje de concreto", "Solo natural comum", "Solo pouco compactado",
    "Definido pelo usuário"};
inline constexpr const char* rotuloFaixaValores = "Faixa de valores:";
inline constexpr const char* rotuloRecomendacao = "Recomendação da ATHA:";
inline constexpr const char* rotuloRr = "rr =";

}  // namespace galeria
