#pragma once
// What a keystroke does to a numeric entry box: digits, Backspace, Enter and
// one decimal comma; a typed "." or "," becomes ",", a second separator is
// refused, and so is anything else (no minus sign, no letters, no blanks).
#include <cstddef>
#include <optional>
#include <string>

namespace galeria {

// The box as the widget holds it. Positions count characters (code points of
// the UTF-8 text); the selection runs between `ancora` and `cursor` and is
// empty when they are equal.
struct TTextoCaixa {
  std::string texto;
  std::size_t cursor = 0;
  std::size_t ancora = 0;

  bool operator==(const TTextoCaixa&) const = default;
};

inline constexpr char32_t teclaRetrocesso = 0x08;
inline constexpr char32_t teclaEnter = 0x0D;

enum class TEfeitoTecla {
  Inserida,   // a digit or the comma replaced the selection
  Apagada,    // Backspace removed the selection or the character before the cursor
  SemEfeito,  // accepted but nothing to do: Enter, Backspace at the start
  Recusada,   // the box refuses the key; the widget must swallow it
};

struct TResultadoTecla {
  TEfeitoTecla efeito = TEfeitoTecla::Recusada;
  TTextoCaixa caixa;  // the box after the key (unchanged unless Inserida or Apagada)
};

TResultadoTecla teclarNumero(const TTextoCaixa& caixa, char32_t tecla);

// Whether a text could have been typed into a numeric box: only digits and at
// most one separator ("," or ".").
bool textoNumerico(const std::string& texto);

// A box text as a number: a text that could have been typed, with at least
// one digit. Anything else ("", ",", a text from elsewhere) is no number, and
// the dialogs treat such a box as empty.
std::optional<double> lerCaixaNumerica(const std::string& texto);

}  // namespace galeria
