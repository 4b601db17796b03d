#pragma once
// The warning box "Aviso" of every input dialog: a picture, a panel of three
// text lines and the button "Voltar"; and its question variant, whose buttons
// answer instead of "Voltar".
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace galeria {

inline constexpr const char* tituloAviso = "Aviso";
inline constexpr const char* botaoVoltar = "Voltar";

// A refused confirmation: one to three lines and the box that takes the focus
// when the warning is closed (the dialog's own box number, 1-based; 0 none).
struct TAviso {
  std::vector<std::string> linhas;
  int foco = 0;

  bool operator==(const TAviso&) const = default;
};

// The three lines of the text panel: one line fills the middle one, two lines
// the upper and lower ones, three lines all three.
std::array<std::string, 3> linhasDoPainel(const std::vector<std::string>& linhas);

enum class TResposta { Sim, Nao, Cancelar };

// A question in the same box, titled "Aviso", answered by its buttons. Closing
// the box by its frame answers `respostaAoFechar`; Alt+F4 answers
// `respostaAltF4` where a box gives that key its own answer, and closes it
// like the frame otherwise.
struct TPergunta {
  std::vector<std::string> linhas;
  std::vector<TResposta> botoes{TResposta::Sim, TResposta::Nao};
  TResposta respostaAoFechar = TResposta::Nao;
  std::optional<TResposta> respostaAltF4;
};

// "Sim", "Não", "Cancelar".
const char* legendaResposta(TResposta r);

}  // namespace galeria
