#pragma once
// The one table of the project's fields. Each entry names a field
// ("Grupo.campo"), says how the project file writes it and on which
// condition, how it is read back, and the range of values a calculation
// accepts. The file writer, the file reader, the batch command's --definir
// and the range check all walk this table: adding a field to the project is
// one entry in tabelaCampos (campos.cpp).
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "project/projeto.h"

namespace galeria {

// Sections of the project file, in order; "RESULTADOS" follows them.
enum class TSecao { obra, cliente, geometria, instalacao, tipo, sobrecarga, armadura, criterio };

// The header line of a section.
const char* tituloSecao(TSecao s);

// How a field stands in the file and how --definir takes it.
enum class TFormato {
  texto,    // a free text line
  decimal,  // a number with a decimal comma, as the dialog shows it
  inteiro,  // a whole number (an index, the element length)
  opcao,    // a whole number among `opcoes`; any other refuses the file
  escolha,  // a whole number: `opcoes[0]` when the line is exactly `marcado`, else `opcoes[1]`
  simNao,   // a yes/no switch written as `opcoes[0]` (yes) or `opcoes[1]` (no); read as
            // escolha, or as opcao when `estrito`. --definir takes 1 or 0.
};

// The values a calculation accepts; a field without limits has none.
struct TLimites {
  double minimo = 0, maximo = 0;
  bool minimoExclusivo = false;  // "greater than zero" rather than "at least"
  bool definidos = false;

  bool aceita(double v) const {
    if (!definidos) return true;
    const bool acimaDoMinimo = minimoExclusivo ? v > minimo : v >= minimo;
    return acimaDoMinimo && v <= maximo;  // false for NaN
  }
};

using TAlvo = std::variant<std::string*, TDecimal*, int*, bool*>;

struct TCampo {
  std::string nome;    // "Geometria.bl"
  std::string rotulo;  // the field as named in the file reader's messages
  TSecao secao;
  TFormato formato;
  TAlvo alvo;
  std::vector<int> opcoes = {};
  const char* marcado = nullptr;  // escolha and simNao: the file text meaning the first option
  bool estrito = false;           // simNao read as opcao
  bool noArquivo = true;          // false: only --definir sets it
  // Whether the file holds the line, from the fields before it; none: always.
  bool (*presente)(const TProjeto&) = nullptr;
  // What choosing this value does besides (a settlement or support class
  // puts its fixed ratio or modulus in place).
  void (*aoEscolher)(TProjeto&) = nullptr;
  TLimites limites = {};
};

// Every field of `p`, in file order; the entries point into `p`.
std::vector<TCampo> tabelaCampos(TProjeto& p);

// Whether the file holds the field's line for this record.
bool campoPresente(const TCampo& c, const TProjeto& p);

// Sets one field from the text a dialog would show ("4,50"; a point is
// accepted as the decimal separator), as the dialog that owns it would: a
// decimal is rewritten in the two-decimal form and the record keeps the
// number of that text, so that what is calculated is what is saved; a choice
// takes only its options. Limits are not checked here (see
// verificarLimites). Returns an empty string on success, otherwise one line
// in Portuguese naming the problem; on failure `p` is unchanged.
std::string definirCampo(TProjeto& p, const std::string& nome, const std::string& valor);

// definirCampo, then the field's limits: a value outside them is refused
// (the record keeps its value) with a message giving the range.
std::string definirCampoNosLimites(TProjeto& p, const std::string& nome, const std::string& valor);

// Every settable name, in group order.
std::vector<std::string> nomesDosCampos();

// The limits of a field by its name; none for an unknown name.
std::optional<TLimites> limitesDoCampo(const std::string& nome);

// "Valor fora dos limites: <campo> = <valor>" for the first field in use
// (present in the file, or one of the fields outside the file) whose number
// lies outside its limits or is not finite; empty when every one is inside.
std::string verificarLimites(const TProjeto& p);

// A value as shown in a message: at most 40 characters (then "..."), control
// characters shown as "\n", "\r", "\t" or "\xHH"; citarValor adds quotes.
std::string encurtarTexto(const std::string& valor);
std::string citarValor(const std::string& valor);

// What confirming the dialogs does after their fields changed: a constant
// section equalises legs and thicknesses, the support and settlement classes
// 1 to 3 fix kr and rr, ELS soil follows ELS self-weight.
void aplicarRegrasDosDialogos(TProjeto& p);

// A combination of fields that the dialogs refuse and the file could not
// hold (arching in a trench without a trench width): the dialog's own
// message, or empty.
std::string verificarCombinacoes(const TProjeto& p);

}  // namespace galeria
