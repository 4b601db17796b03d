#pragma once
// The rules of the results dialog "Resultados do Dimensionamento": the
// eighteen lists (six meshes, ten bar lists, two fatigue lists) with their
// texts, the grey mark of every bar option that fails the crack-width
// screening, the selections, the shear panel; what each change recomputes
// through the document; the selections remembered on opening and "Cancela".
//
// The form acts on the window's document: every change goes to it at once,
// so the document always holds the results of the selections on show, and
// the lists are read back from it.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "document/documento.h"
#include "project/cores.h"

namespace galeria {

// The six mesh lists, numbered by their place in the project file (locations
// 9, 5, 1, 10, 6, 2): top slab, wall and bottom slab, external then internal.
enum class TComboTela { CE, FE, BE, CI, FI, BI };
inline constexpr int nCombosTela = 6;

// The ten bar lists, numbered as their reinforcement locations 1..10.
enum class TComboBarras { EBE = 1, EBI, EQIE, EQII, EFE, EFI, EQSE, EQSI, ECE, ECI };
inline constexpr int nCombosBarras = 10;

// The two fatigue lists: the crown ("Meio Superior (Armadura Interna)") and
// the upper corner ("Quina Superior (Armadura Externa)").
enum class TComboFadiga { Efs, Efq };

// The names of the controls ("ComboCE", "EBE", "Efs").
const char* nomeCombo(TComboTela l);
const char* nomeCombo(TComboBarras l);
const char* nomeCombo(TComboFadiga l);

// One line of a bar list.
struct TOpcaoBarras {
  std::string texto;
  // Keeps every crack width it governs within the limit; false: drawn grey,
  // still selectable.
  bool atende = true;

  bool operator==(const TOpcaoBarras&) const = default;
};

// The panel "Armadura Transversal" and the shear picture.
struct TPainelCortante {
  std::string area;       // "4,14 cm²/m/m", or 20 hyphens
  std::string distancia;  // "60 cm", or 20 hyphens
  std::string figura;     // file in the picture folder: "cortantePar.bmp", ...

  bool operator==(const TPainelCortante&) const = default;
};

class TFormResultados {
 public:
  // Opening ("Resumo"): the eighteen selections are remembered, then the
  // design is redone for the meshes on record, so that every bar list is
  // refilled, screened against the crack limit and shows its first passing
  // option (the first when none passes); the mesh and fatigue lists keep
  // their selections. A document without valid results is left untouched.
  static TFormResultados abrir(TDocumento& documento, TProgresso& progresso);

  // ---- what the dialog shows, read from the document ----
  // The catalogue designations, the same in the six mesh lists.
  std::vector<std::string> opcoesTela() const;
  int telaSelecionada(TComboTela l) const;
  std::vector<TOpcaoBarras> opcoesBarras(TComboBarras l) const;
  int barraSelecionada(TComboBarras l) const;
  std::vector<std::string> opcoesFadiga(TComboFadiga l) const;
  int fadigaSelecionada(TComboFadiga l) const;
  TPainelCortante painelCortante() const;
  // The eighteen selections as the project records them.
  const TResultados& selecoes() const { return documento_.projeto().Resultados; }
  // The selections remembered on opening.
  const TResultados& instantaneo() const { return instantaneo_; }

  // ---- changes made by the user (an index outside its list does nothing) ----
  // A mesh: the design is redone, the ten bar lists refilled, screened and
  // reselected; the quantities follow. A design failure writes its lines to
  // `progresso`.
  void escolherTela(TComboTela l, int indice, TProgresso& progresso);
  // A bar option: the chosen areas, the crack widths, the requirement along
  // the frame and the piece lengths are recomputed. True when taken: the
  // window then calls habilitarCustoRelatorio().
  bool escolherBarras(TComboBarras l, int indice);
  // A fatigue option: the choice goes to the document, which recomputes the
  // crack widths (they read the fatigue bar's diameter) and the quantities.
  // It does not make "Custo" and "Relatório" available.
  void escolherFadiga(TComboFadiga l, int indice);

  // ---- closing ----
  // "Confirma" or Alt+F4: every selection stays; the window then calls
  // habilitarCustoRelatorio(). Returns the choice kept.
  const TResultados& confirmar() const { return selecoes(); }
  // "Cancela" or the window's frame: the eighteen selections go back to those
  // remembered on opening, and every result that depends on them (design,
  // bar lists and their marks, chosen areas, crack widths, requirement along
  // the frame, piece lengths) is recomputed for them, so that the cost and
  // the report never show one choice beside the quantities of another.
  void cancelar(TProgresso& progresso);

 private:
  explicit TFormResultados(TDocumento& documento);
  bool listasValidas() const;

  TDocumento& documento_;
  TResultados instantaneo_;
  bool comResultados_ = false;  // the document had valid results on opening
};

// Colour of the text of a bar-list line: grey for an option that fails the
// screening (even when selected), none (the platform's selected-text colour)
// for the selected line, otherwise red.
std::optional<TCor> corTextoOpcaoBarras(bool atende, bool selecionada);

// ---- texts and look of the dialog ----

inline constexpr const char* tituloResultados = "Resultados do Dimensionamento";
inline constexpr int larguraResultados = 698;
inline constexpr int alturaResultados = 579;
inline constexpr const char* figuraArmadura = "armadura.bmp";

inline constexpr const char* tabelaArmaduraExterna = "Armadura Externa";
inline constexpr const char* tabelaArmaduraInterna = "Armadura Interna";
inline constexpr std::array<const char*, 2> colunaLocalizacao = {"Localização", "da armadura"};
inline constexpr const char* colunaTela = "Tela - CA60";
inline constexpr const char* colunaBarras = "Barras/m - CA50";
inline constexpr const char* celulaSemTela = "-----";

// A row of the two tables, top to bottom.
struct TLinhaResultados {
  const char* local;
  std::optional<TComboTela> telaExterna, telaInterna;  // none: the cell shows "-----"
  TComboBarras barrasExterna, barrasInterna;
};
inline constexpr std::array<TLinhaResultados, 5> linhasResultados{{
    {"Meio Superior", TComboTela::CE, TComboTela::CI, TComboBarras::ECE, TComboBarras::ECI},
    {"Quina Superior", std::nullopt, std::nullopt, TComboBarras::EQSE, TComboBarras::EQSI},
    {"Meio Parede", TComboTela::FE, TComboTela::FI, TComboBarras::EFE, TComboBarras::EFI},
    {"Quina Inferior", std::nullopt, std::nullopt, TComboBarras::EQIE, TComboBarras::EQII},
    {"Meio Inferior", TComboTela::BE, TComboTela::BI, TComboBarras::EBE, TComboBarras::EBI},
}};

inline constexpr const char* painelFadiga = "Armadura de Fadiga - Barras/m - CA50";
inline constexpr const char* linhaFadigaCoroamento = "Meio Superior (Armadura Interna)";
inline constexpr const char* linhaFadigaQuina = "Quina Superior (Armadura Externa)";
inline constexpr const char* painelTransversal = "Armadura Transversal";
inline constexpr const char* rotuloAreaCortante = "Area de aço =";
inline constexpr const char* rotuloDistanciaCortante = "Distância (dest) = ";

// Text colours of the lists (bold) and of the shear labels.
inline constexpr TCor corListasTela = corRGB(0, 0, 255);
inline constexpr TCor corListasBarras = corRGB(255, 0, 0);
inline constexpr TCor corListasFadiga = corRGB(0, 128, 0);
inline constexpr TCor corOpcaoReprovada = corRGB(128, 128, 128);
inline constexpr TCor corRotulosCortante = corRGB(255, 0, 255);

}  // namespace galeria
