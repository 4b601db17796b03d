#pragma once
// One entry of a bar list (the CA-50 bars of a reinforcement location, or the
// fatigue bars) held as the numbers it stands for. Its text is made only where
// a list is shown, printed or exported, by textoAlternativa.
#include <string>
#include <vector>

#include "project/catalogo_telas.h"

namespace galeria {

// The entry of a location (or a fatigue area) that needs no bars.
inline constexpr const char* textoSemBarras = "-------------------------------------------------";

// The rule that produced an entry; each has its own written form.
enum class TFormaAlternativa {
  semBarras,      // the line of 49 hyphens
  acima,          // "10 d6,3 - (3,9% acima)": n + 1 bars, n falling short beyond the tolerance
  acimaSeparada,  // "12 d8,0 -  (0,07% acima)": n + 1 bars written with two blanks, as the
                  // fatigue lists write them and as the fall-back from n bars whose spacing
                  // is outside the limits is written
  abaixo,         // "3 d8,0 -  (2,72% abaixo)": n bars, short of the need within the tolerance
  minima,         // "3 d6,3 - (minima)": the fatigue fall-back when no diameter fits
};

struct TAlternativaBarras {
  TFormaAlternativa forma = TFormaAlternativa::semBarras;
  // Bars per metre, a whole number. A double because the fatigue fall-back
  // covers any area, so its count has no bound an integer type could hold.
  double quantidade = 0.0;
  double diametro = 0.0;      // mm, as the bar table lists it; 0 for the hyphen line
  double areaBarra = 0.0;     // cm², one bar
  double areaPorMetro = 0.0;  // quantidade × areaBarra, cm²/m; 0 for the hyphen line
  // Percentage by which the bars exceed (acima) or fall short of (abaixo) the
  // need, already rounded to two decimals; 0 for the other forms.
  double percentual = 0.0;

  bool operator==(const TAlternativaBarras&) const = default;
};

using TListaBarras = std::vector<TAlternativaBarras>;

// `quantidade` bars per metre of the diameter `bitola`.
TAlternativaBarras alternativaBarras(TFormaAlternativa forma, double quantidade,
                                     const TBitola& bitola, double percentual = 0.0);

// A percentage as an entry writes it: rounded to two decimals, shortest
// form, decimal comma ("3,9", "0", "22,71").
std::string formatarPercentual(double valor);

// The text of an entry in the results dialog's lists, the report and the
// batch command: the count, " d", the diameter with one decimal, and the
// form's tail.
std::string textoAlternativa(const TAlternativaBarras& alternativa);

// The chosen entry of a list, or nullptr when the index falls outside it.
const TAlternativaBarras* alternativaEscolhida(const TListaBarras& lista, int indice);

}  // namespace galeria
