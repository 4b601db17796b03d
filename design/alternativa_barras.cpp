/*
 * Builds bar-list entries from a bar count and a catalogue diameter, and writes them as the text
 * that lists, reports and the batch command show. The percentage is rounded to two decimals and
 * trimmed of trailing zeros after the comma. An entry is looked up by an index that is checked
 * against the list size.
 */
#include "design/alternativa_barras.h"

#include "project/numeros.h"

namespace galeria {

TAlternativaBarras alternativaBarras(TFormaAlternativa forma, double quantidade,
                                     const TBitola& bitola, double percentual) {
  TAlternativaBarras a;
  a.forma = forma;
  a.quantidade = quantidade;
  a.diametro = bitola.diametroMm;
  a.areaBarra = bitola.areaBarra;
  // The area per metre is the count times one bar's area; for example, 10 bars of 0,5 cm² give 5
  // cm²/m.
  a.areaPorMetro = quantidade * bitola.areaBarra;
  a.percentual = percentual;
  return a;
}

std::string formatarPercentual(double valor) {
  // + 0.0 turns a rounded −0 into 0.
  std::string texto = formatar2(arredondar2(valor) + 0.0);
  // Only a text with a comma is trimmed: zeros go first, then a comma left bare, so "3,90" gives
  // "3,9" and "0,00" gives "0".
  const size_t virgula = texto.find(',');
  if (virgula == std::string::npos) return texto;
  while (texto.back() == '0') texto.pop_back();
  if (texto.back() == ',') texto.pop_back();
  return texto;
}

std::string textoAlternativa(const TAlternativaBarras& a) {
  // The count in whole digits however large; the diameter as the bar table
  // writes it ("6,3", "10,0").
  auto barras = [&a] {
    return formatarDecimais(a.quantidade, 0) + " d" + formatarDecimais(a.diametro, 1);
  };
  auto percentual = [&a] { return formatarPercentual(a.percentual); };
  switch (a.forma) {
    case TFormaAlternativa::semBarras:
      return textoSemBarras;
    case TFormaAlternativa::acima:
      return barras() + " - (" + percentual() + "% acima)";
    case TFormaAlternativa::acimaSeparada:
      return barras() + " -  (" + percentual() + "% acima)";
    case TFormaAlternativa::abaixo:
      return barras() + " -  (" + percentual() + "% abaixo)";
    case TFormaAlternativa::minima:
      return barras() + " - (minima)";
  }
  // Reached only by a value outside the five listed forms, which then reads as the hyphen line.
  return textoSemBarras;
}

const TAlternativaBarras* alternativaEscolhida(const TListaBarras& lista, int indice) {
  // Both -1 (nothing chosen) and any index at or past the size give nullptr.
  if (indice < 0 || static_cast<size_t>(indice) >= lista.size()) return nullptr;
  return &lista[static_cast<size_t>(indice)];
}

}  // namespace galeria
