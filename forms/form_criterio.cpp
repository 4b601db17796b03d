/*
 * Validates and accepts the criteria dialog. camposCaixas links each editable box to a TCriterio
 * member for abrir and confirmar, and the read-only elsSolo box mirrors elsPesoProprio. The steel
 * unit weight is never checked. It goes through pesoAcoDigitado, which keeps the recorded value
 * when the text is unusable, both on confirmation and on cancellation. The edit handlers keep the
 * Ec and kr boxes in step with the automatic-modulus switch and the apoio choice.
 */
#include "forms/form_criterio.h"

#include <algorithm>
#include <vector>

#include "forms/caixa_numerica.h"
#include "forms/invalidacao.h"
#include "forms/verificacao.h"
#include "project/campos.h"
#include "project/numeros.h"

namespace galeria {

namespace {

using C = TCaixaCriterio;

constexpr int foco(C c) { return static_cast<int>(c); }

// The decimal fields behind the boxes (all but the read-only ELS soil).
struct TCampoCaixa {
  C caixa;
  TDecimal TCriterio::*membro;
};
// pesoAco is listed here for abrir, but confirmar skips it.
constexpr TCampoCaixa camposCaixas[] = {
    {C::fck, &TCriterio::fck},
    {C::pesoConcreto, &TCriterio::pesoConcreto},
    {C::pesoAco, &TCriterio::pesoAco},
    {C::Ec, &TCriterio::Ec},
    {C::kr, &TCriterio::kr},
    {C::elsPesoProprio, &TCriterio::elsPesoProprio},
    {C::psi1Fissuracao, &TCriterio::psi1Fissuracao},
    {C::psi1Fadiga, &TCriterio::psi1Fadiga},
    {C::eluPesoProprio, &TCriterio::eluPesoProprio},
    {C::eluSolo, &TCriterio::eluSolo},
    {C::eluCargaMovel, &TCriterio::eluCargaMovel},
    {C::eluAgua, &TCriterio::eluAgua},
};

// Shared by the empty-box check and by alternarEcAutomatico when fck cannot be read.
const std::vector<std::string> fckVazio = {"Entre com um valor para a resistência",
                                           "característica do concreto."};

struct TChecagem {
  C caixa;
  std::vector<std::string> linhas;
};

const std::string coeficiente = "Entre com um valor para o coeficiente de ponderação";

// Checks 1 to 11: empty boxes.
const TChecagem vazias[] = {
    {C::fck, fckVazio},
    {C::pesoConcreto, {"Entre com um valor para o peso específico do concreto."}},
    {C::Ec, {"Entre com um valor para o", "modulo de deformação longitudinal."}},
    {C::kr, {"Entre com um valor para o", "modulo de reação."}},
    {C::elsPesoProprio, {coeficiente, "do peso próprio (Estado limite de serviço)."}},
    {C::psi1Fissuracao, {coeficiente, "da fissuração (Estado limite de serviço)."}},
    {C::psi1Fadiga, {coeficiente, "da fadiga (Estado limite de serviço)."}},
    {C::eluPesoProprio, {coeficiente, "do peso próprio (Estado limite de último)."}},
    {C::eluSolo, {coeficiente, "do aterro (Estado limite de último)."}},
    {C::eluCargaMovel, {coeficiente, "da carga móvel (Estado limite de último)."}},
    {C::eluAgua, {coeficiente, "da água (Estado limite de último)."}},
};

// Checks 14 to 23: greater than zero. The first line, and the second up to
// "deverá": the added upper ends share them.
struct TPositivo {
  C caixa;
  const char* campo;
  const char* primeira;
  const char* segunda;  // before "deverá ..."
  const char* unidade;
};
// Neither fck, which has its own 15 to 50 range, nor pesoAco appears here. A non-empty segunda
// ends in a space, so it joins the text that follows.
const TPositivo positivos[] = {
    {C::pesoConcreto, "Criterio.pesoConcreto", "O peso específico do concreto", "", "kN/m³"},
    {C::Ec, "Criterio.Ec", "O módulo de deformação do concreto", "", "MPa"},
    {C::kr, "Criterio.kr", "O módulo de reação", "", "MPa/m"},
    {C::elsPesoProprio, "Criterio.elsPesoProprio", "O coeficiente de ponderação do peso próprio",
     "(Estado limite de serviço) ", ""},
    {C::psi1Fissuracao, "Criterio.psi1Fissuracao", "O coeficiente de ponderação da fissura",
     "(Estado limite de serviço) ", ""},
    {C::psi1Fadiga, "Criterio.psi1Fadiga", "O coeficiente de ponderação da fadiga",
     "(Estado limite de serviço) ", ""},
    {C::eluPesoProprio, "Criterio.eluPesoProprio", "O coeficiente de ponderação do peso próprio",
     "(Estado limite de último) ", ""},
    {C::eluSolo, "Criterio.eluSolo", "O coeficiente de ponderação do aterro",
     "(Estado limite de último) ", ""},
    {C::eluCargaMovel, "Criterio.eluCargaMovel", "O coeficiente de ponderação da carga móvel",
     "(Estado limite de último) ", ""},
    {C::eluAgua, "Criterio.eluAgua", "O coeficiente de ponderação da água",
     "(Estado limite de último) ", ""},
};

std::optional<TAviso> primeiraFalha(const TCamposCriterio& c) {
  // Every box in vazias must be readable before any value is tested; pesoAco is not in the list,
  // and valor is never called on it.
  for (const TChecagem& v : vazias)
    if (!lerCaixa2(c.caixa(v.caixa))) return avisoEm(v.linhas, foco(v.caixa));
  auto valor = [&](C caixa) { return *lerCaixa2(c.caixa(caixa)); };
  const std::string fck = "A resistência caracteristica do concreto";
  // E.g. "12,00" stops here with the 15,00 MPa message, while "55" stops at the next test.
  if (valor(C::fck) < 15.0)
    return avisoEm({fck, "deverá ser maior ou igual a 15,00 MPa."}, foco(C::fck));
  if (valor(C::fck) > 50.0)
    return avisoEm({fck, "deverá ser menor ou igual a 50,00 MPa."}, foco(C::fck));
  // All positivity checks run before any upper end, so a zero in eluAgua is reported ahead of an
  // Ec above its limit.
  for (const TPositivo& p : positivos)
    if (valor(p.caixa) <= 0.0)
      return avisoEm({p.primeira, std::string(p.segunda) + "deverá ser maior que zero."},
                     foco(p.caixa));
  for (const TPositivo& p : positivos)
    if (valor(p.caixa) > maximoDoCampo(p.campo))
      return avisoEm({p.primeira, p.segunda + menorOuIgualA(p.campo, p.unidade) + "."},
                     foco(p.caixa));
  return std::nullopt;
}

// The steel unit weight as typed, when the box holds a number the
// calculation accepts; otherwise the one on record stays.
TDecimal pesoAcoDigitado(const TDecimal& antes, const std::string& texto) {
  // The recorded value stays if the text is not a number, the field has no limits, or the limits
  // reject it; otherwise the typed text is kept with its number.
  const auto v = lerCaixaNumerica(texto);
  const auto limites = limitesDoCampo("Criterio.pesoAco");
  if (!v || !limites || !limites->aceita(*v)) return antes;
  return TDecimal(*v, texto);
}

}  // namespace

TFormCriterio TFormCriterio::abrir(const TCriterio& k) {
  TFormCriterio f;
  f.original = k;
  for (const TCampoCaixa& c : camposCaixas) f.campos.caixa(c.caixa) = (k.*c.membro).texto;
  // The read-only box shows the service self-weight factor, not the record's elsSolo.
  f.campos.caixa(C::elsSolo) = k.elsPesoProprio.texto;
  f.campos.EcAutomatico = k.EcAutomatico;
  // An apoio outside 1..4 opens as 1, and compElemento is clamped to its range.
  f.campos.apoio = k.apoio >= 1 && k.apoio <= 4 ? k.apoio : 1;
  f.campos.compElemento = std::clamp(k.compElemento, compElementoMinimo, compElementoMaximo);
  f.instantaneo = f.campos;
  return f;
}

void TFormCriterio::aoEditarFck() {
  std::string& fck = campos.caixa(C::fck);
  // A box that starts with a comma or a point, e.g. ",5", is emptied whole.
  if (!fck.empty() && (fck[0] == ',' || fck[0] == '.')) fck.clear();
}

void TFormCriterio::aoEditarElsPesoProprio() {
  campos.caixa(C::elsSolo) = campos.caixa(C::elsPesoProprio);
}

std::optional<TAviso> TFormCriterio::alternarEcAutomatico(bool ligado) {
  // Switching off empties Ec, and the empty-box check then requires a value in it.
  if (!ligado) {
    campos.EcAutomatico = false;
    campos.caixa(C::Ec).clear();
    return std::nullopt;
  }
  const auto fck = lerCaixaNumerica(campos.caixa(C::fck));
  // Without a readable fck, the switch stays as it was and the fck warning is returned.
  if (!fck) return avisoEm(fckVazio, foco(C::fck));
  campos.EcAutomatico = true;
  campos.caixa(C::Ec) = formatar2(moduloAutomatico(*fck));
  return std::nullopt;
}

void TFormCriterio::escolherApoio(int apoio) {
  if (apoio < 1 || apoio > 4) return;
  campos.apoio = apoio;
  // Apoio 4 empties kr for a typed value, and 1 to 3 fill it from krDaClasse; out-of-range choices
  // are ignored.
  campos.caixa(C::kr) = apoio == 4 ? std::string() : formatar2(krDaClasse(apoio));
}

void TFormCriterio::definirCompElemento(int cm) {
  campos.compElemento = std::clamp(cm, compElementoMinimo, compElementoMaximo);
}

TConfirmacaoCriterio TFormCriterio::confirmar() {
  if (auto a = primeiraFalha(campos)) return *a;
  TCriterio k = original;
  for (const TCampoCaixa& c : camposCaixas) {
    // The steel weight skips the parse-and-rewrite because it was never checked; it is set below.
    if (c.caixa == C::pesoAco) continue;
    k.*c.membro = decimalAceito(*lerCaixa2(campos.caixa(c.caixa)));
    campos.caixa(c.caixa) = (k.*c.membro).texto;
  }
  // elsSolo always copies the service self-weight factor.
  k.elsSolo = k.elsPesoProprio;
  campos.caixa(C::elsSolo) = k.elsPesoProprio.texto;
  k.pesoAco = pesoAcoDigitado(original.pesoAco, campos.caixa(C::pesoAco));
  k.EcAutomatico = campos.EcAutomatico;
  k.apoio = campos.apoio;
  k.compElemento = std::clamp(campos.compElemento, compElementoMinimo, compElementoMaximo);
  // alterou comes from criterioInvalido on the record before and after.
  return TCriterioAceito{k, criterioInvalido(original, k)};
}

// A cancellation still carries a valid typed steel weight into the returned record, while every
// other value comes from the record on opening.
TCriterio TFormCriterio::cancelar() {
  TCriterio k = original;
  k.pesoAco = pesoAcoDigitado(original.pesoAco, campos.caixa(C::pesoAco));
  // Saved before the snapshot overwrites the boxes, so the steel weight box keeps its typed text.
  const std::string pesoAco = campos.caixa(C::pesoAco);
  campos = instantaneo;
  campos.caixa(C::pesoAco) = pesoAco;
  return k;
}

// E.g. 120 gives "120 cm".
std::string legendaCompElemento(int cm) { return std::to_string(cm) + " cm"; }

// The flags are !EcAutomatico and apoio == 4, in the order of TAparenciaCriterio's members.
TAparenciaCriterio aparenciaCriterio(const TCamposCriterio& c) {
  return {!c.EcAutomatico, c.apoio == 4};
}

}  // namespace galeria
