/*
 * Builds the fill-height table. lerFaixaAterros checks a "first:last:step" text in metres and
 * stores it as whole centimetres, and alturasDaFaixa expands that range into heights.
 * calcularTabelaAterros runs calcularLinhaAterro for each height on worker threads. Each worker
 * writes only its own slot of the presized row vector, and a mutex makes the completion callbacks
 * take turns.
 */
#include "document/tabela_aterros.h"

#include <cmath>
#include <mutex>
#include <optional>

#include "document/execucao_paralela.h"
#include "project/numeros.h"

namespace galeria {

namespace {

// A length in metres that is a whole number of centimetres.
std::optional<int> centimetros(const std::string& texto) {
  const auto metros = lerNumero(texto);
  if (!metros) return std::nullopt;
  const double cm = *metros * 100.0;
  // The negated comparison also rejects NaN, and the bound keeps the later int cast in range.
  if (!(std::fabs(cm) <= 1e7)) return std::nullopt;
  const double inteiro = std::round(cm);
  // A value read as 0.305 gives 30.5 cm, which is 0.5 from its rounding, so it is refused. A value
  // of 0.30 gives 30 cm within 1e-6, so it is accepted.
  if (std::fabs(cm - inteiro) > 1e-6) return std::nullopt;
  return static_cast<int>(inteiro);
}

// The installation dialog's refusals of a fill height with this pavement.
std::string recusaDoPavimento(int hsCm, double hpav) {
  const double hpavCm = hpav * 100.0;
  // The first check wins when both apply. For example, hs 0 with no pavement gets the 0,30 m
  // message, not the 0,22 m one.
  if (hsCm < 30 && hpavCm == 0.0)
    return "Se a espessura do pavimento for igual a zero, a altura de terra não poderá ser "
           "menor que 0,30 m.";
  if (hsCm == 0 && hpavCm < 22.0)
    return "Se a altura de terra for igual a zero, a espessura do pavimento não poderá ser "
           "menor que 0,22 m.";
  return {};
}

}  // namespace

std::string lerFaixaAterros(const std::string& texto, TFaixaAterros& faixa) {
  const std::string formato =
      "Use PRIMEIRO:ÚLTIMO:PASSO em metros, ex.: " + std::string(textoFaixaAterrosPadrao) + ".";
  const size_t a = texto.find(':');
  const size_t b = a == std::string::npos ? a : texto.find(':', a + 1);
  // The text needs exactly two colons. With no first colon, b stays npos, and a third colon is
  // refused as well. So "0,30:10,00" fails here.
  if (b == std::string::npos || texto.find(':', b + 1) != std::string::npos)
    return "Faixa de alturas de terra inválida: \"" + texto + "\". " + formato;
  const auto primeiro = centimetros(texto.substr(0, a));
  const auto ultimo = centimetros(texto.substr(a + 1, b - a - 1));
  const auto passo = centimetros(texto.substr(b + 1));
  if (!primeiro || !ultimo || !passo)
    return "Os valores da faixa \"" + texto + "\" devem ser números em metros com no máximo " +
           "duas casas decimais (centímetros inteiros). " + formato;
  if (*primeiro < 0 || *passo <= 0 || *primeiro > *ultimo)
    return "A faixa \"" + texto + "\" deve ter o primeiro valor não negativo, " +
           "o último não menor que o primeiro e o passo maior que zero.";
  // Integer division counts the heights actually produced. The default 30 to 1000 step 10 gives 97
  // + 1 = 98 rows. Also, 30 to 100 step 20 gives four heights and never reaches 100.
  if ((*ultimo - *primeiro) / *passo + 1 > maximoLinhasAterros)
    return "A faixa \"" + texto + "\" tem mais de " + std::to_string(maximoLinhasAterros) +
           " alturas de terra.";
  // faixa is assigned only after every check has passed, so a refused text leaves it unchanged.
  faixa = {*primeiro, *ultimo, *passo};
  return {};
}

std::vector<int> alturasDaFaixa(const TFaixaAterros& faixa) {
  std::vector<int> alturas;
  // A step of zero or less would never end the loop, so the result is empty.
  if (faixa.passoCm <= 0) return alturas;
  for (int hs = faixa.primeiroCm; hs <= faixa.ultimoCm; hs += faixa.passoCm) alturas.push_back(hs);
  return alturas;
}

TLinhaAterro calcularLinhaAterro(const TDocumento& doc, int hsCm) {
  TLinhaAterro linha;
  linha.hsCm = hsCm;
  linha.calculada = true;
  TResumoCalculo& r = linha.resumo;
  // This is set before the checks, so a refused row still reports the limit. A calculated row gets
  // its value from resumirCalculo instead.
  r.aberturaLimite = doc.projeto().Armadura.w;

  // Each row works on its own copy, so rows calculated in parallel share no document state.
  TDocumento copia = doc;
  std::string recusa = copia.definirCampos({{"Instalacao.hs", formatar2(hsCm / 100.0)}});
  // The pavement check runs only if the field was accepted, and it reads the pavement from the
  // copy.
  if (recusa.empty()) recusa = recusaDoPavimento(hsCm, copia.projeto().Instalacao.hpav);
  if (!recusa.empty()) {
    r.motivo = std::move(recusa);
    return linha;
  }
  // Confirming the installation dialog: below the arching threshold the
  // soil cannot arch, whatever the project chose.
  copia.confirmarInstalacao(copia.projeto().Instalacao, true);
  TRegistroMemoria registro;
  copia.calcular(registro);
  // The summary replaces the whole resumo, including the limit set above.
  r = resumirCalculo(copia, registro.linhas);
  return linha;
}

TTabelaAterros calcularTabelaAterros(const TDocumento& doc, const TFaixaAterros& faixa,
                                     const TOpcoesTabelaAterros& opcoes) {
  const std::vector<int> alturas = alturasDaFaixa(faixa);
  TTabelaAterros tabela;
  tabela.linhas.resize(alturas.size());
  // Rows are presized and given their height up front. Rows skipped by cancellation therefore keep
  // hsCm, with calculada still false.
  for (size_t i = 0; i < alturas.size(); ++i) tabela.linhas[i].hsCm = alturas[i];

  // The mutex guards only the callback. Row writes need no lock because each index is distinct.
  std::mutex aviso;
  const size_t feitas =
      executarEmParalelo(alturas.size(), opcoes.threads, opcoes.cancelar, [&](size_t i) {
        tabela.linhas[i] = calcularLinhaAterro(doc, alturas[i]);
        if (opcoes.aoConcluir) {
          const std::lock_guard<std::mutex> trava(aviso);
          opcoes.aoConcluir(i, tabela.linhas[i]);
        }
      });
  // Fewer rows done than heights means cancellation skipped some.
  tabela.cancelada = feitas < alturas.size();
  return tabela;
}

}  // namespace galeria
