/*
 * Implements the live-load dialog. abrir fills the three boxes from the record or from remembered
 * texts, depending on the type. escolherTipo moves the typed texts into the memory and refills the
 * boxes for the new type. confirmar checks the boxes of the distributed or partial type before
 * building the new record. The memory of typed texts is handed back through `saida` on acceptance
 * and on cancel, so it outlives the dialog; cancel restores only the boxes and the panel.
 * aparenciaSobrecarga derives what is shown and enabled from the type and the panel.
 */
#include "forms/form_sobrecarga.h"

#include <optional>

#include "forms/invalidacao.h"
#include "forms/verificacao.h"
#include "project/numeros.h"

namespace galeria {

namespace {

using C = TCaixaSobrecarga;

// A box's enum value is the focus number that a warning carries.
constexpr int foco(C c) { return static_cast<int>(c); }

// The road and partial types have their own panels; any other type, including the null one, shows
// the distributed-load panel.
TPainelSobrecarga painelDoTipo(int tipo) {
  switch (tipo) {
    case sobrecargaRodoviaria:
      return TPainelSobrecarga::veiculo;
    case sobrecargaParcial:
      return TPainelSobrecarga::parcial;
    default:  // type 4 opens on the entry panel, disabled
      return TPainelSobrecarga::distribuida;
  }
}

// One box's pair of checks: empty, then not greater than zero.
struct TChecagemCaixa {
  C caixa;
  const char* vazia;
  const char* naoPositiva;
};

// Each table is walked in order, and the first failing check is the one reported.
constexpr TChecagemCaixa checagensDistribuida[] = {
    {C::carga, "Entre com um valor para a Carga Linearmente Distribuida.",
     "A Carga Linearmente Distribuida deverá ser maior que zero"},
};
constexpr TChecagemCaixa checagensParcial[] = {
    {C::carga, "Entre com um valor para a Força Parcialmente Distribuida.",
     "A Força Parcialmente Distribuida deverá ser maior que zero"},
    {C::a, "Entre com um valor para a distância \"a\".",
     "A distância \"a\" deverá ser maior que zero"},
    {C::b, "Entre com um valor para a distância \"b\".",
     "A distância \"b\" deverá ser maior que zero"},
};

// The upper ends of the ranges the calculation accepts, after the dialog's checks.
struct TMaximoCaixa {
  C caixa;
  const char* campo;
  const char* inicio;
  const char* unidade;
};

// campo names the range entry whose maximum is read; inicio starts the warning text and unidade
// ends it.
constexpr TMaximoCaixa maximosDistribuida[] = {
    {C::carga, "Sobrecarga.q", "A Carga Linearmente Distribuida ", "kN/m²"},
};
constexpr TMaximoCaixa maximosParcial[] = {
    {C::carga, "Sobrecarga.Q", "A Força Parcialmente Distribuida ", "kN"},
    {C::a, "Sobrecarga.a", "A distância \"a\" ", "m"},
    {C::b, "Sobrecarga.b", "A distância \"b\" ", "m"},
};

template <std::size_t N, std::size_t M>
std::optional<TAviso> primeiraFalha(const TCamposSobrecarga& c,
                                    const TChecagemCaixa (&checagens)[N],
                                    const TMaximoCaixa (&maximos)[M]) {
  // The empty and positive checks of every box run before any maximum. Example: with a partial
  // load whose Q is above its maximum and an empty "a", the warning is for the empty "a".
  for (const TChecagemCaixa& k : checagens) {
    const auto v = lerCaixa2(c.caixa(k.caixa));
    if (!v) return avisoEm({k.vazia}, foco(k.caixa));
    if (*v <= 0.0) return avisoEm({k.naoPositiva}, foco(k.caixa));
  }
  // The value is read without a test because each box in the maximum table is also in the check
  // table and has already read as a number.
  for (const TMaximoCaixa& m : maximos)
    if (*lerCaixa2(c.caixa(m.caixa)) > maximoDoCampo(m.campo))
      return avisoEm({m.inicio + menorOuIgualA(m.campo, m.unidade)}, foco(m.caixa));
  return std::nullopt;
}

}  // namespace

TFormSobrecarga TFormSobrecarga::abrir(const TSobrecarga& s,
                                       const TLembrancaSobrecarga& lembranca) {
  TFormSobrecarga f;
  f.original = s;
  f.lembranca = lembranca;
  TCamposSobrecarga& c = f.campos;
  // A type outside 1..4 opens as type 1, and any class other than 45 opens as 30.
  c.tipo = s.tipoSobrecarga >= 1 && s.tipoSobrecarga <= 4 ? s.tipoSobrecarga : 1;
  c.classe = s.classe == 45 ? 45 : 30;
  const auto& lem = lembranca.textos;
  switch (c.tipo) {
    case sobrecargaRodoviaria:
      c.caixas = lem;
      break;
    case sobrecargaDistribuida:
      c.caixas = {s.q.texto, lem[1], lem[2]};
      break;
    case sobrecargaParcial:
      c.caixas = {s.Q.texto, s.a.texto, s.b.texto};
      break;
    default:
      c.caixas = {};
  }
  f.painel = painelDoTipo(c.tipo);
  // For the distributed type, the snapshot keeps the remembered texts in boxes 2 and 3, while the
  // boxes shown are cleared on the next line.
  f.instantaneo = c;
  if (c.tipo == sobrecargaDistribuida) c.caixa(C::a).clear(), c.caixa(C::b).clear();
  return f;
}

void TFormSobrecarga::escolherTipo(int tipo) {
  // Choosing the current type again, or a value outside 1..4, changes nothing.
  if (tipo == campos.tipo || tipo < 1 || tipo > 4) return;
  // Only non-empty boxes are remembered, so clearing a box does not erase its remembered text.
  // Example: "5,00" is typed as a distributed load and then partial is chosen; text 1 becomes
  // "5,00", and boxes a and b get their remembered texts.
  for (int i = 0; i < nCaixasSobrecarga; ++i)
    if (!campos.caixas[i].empty()) lembranca.textos[i] = campos.caixas[i];
  const auto& lem = lembranca.textos;
  switch (tipo) {
    case sobrecargaRodoviaria:
      // The road type keeps the boxes as they are; only the panel changes.
      painel = TPainelSobrecarga::veiculo;
      break;
    case sobrecargaDistribuida:
      painel = TPainelSobrecarga::distribuida;
      campos.caixas = {lem[0], "", ""};
      break;
    case sobrecargaParcial:
      painel = TPainelSobrecarga::parcial;
      campos.caixas = lem;
      break;
    default:  // the panel shown before stays, disabled
      campos.caixas = {};
  }
  campos.tipo = tipo;
}

void TFormSobrecarga::escolherClasse(int classe) {
  // Any other class is ignored.
  if (classe == 30 || classe == 45) campos.classe = classe;
}

TConfirmacaoSobrecarga TFormSobrecarga::confirmar(TLembrancaSobrecarga& saida) {
  // Starting from the record keeps the values of the types not being edited. The road and null
  // types run no checks.
  TSobrecarga s = original;
  s.tipoSobrecarga = campos.tipo;
  s.classe = campos.classe;
  if (campos.tipo == sobrecargaDistribuida) {
    if (auto a = primeiraFalha(campos, checagensDistribuida, maximosDistribuida)) return *a;
    // The accepted value's text is the two-decimal form, and it is written back into the box.
    s.q = decimalAceito(*lerCaixa2(campos.caixa(C::carga)));
    // Boxes 2 and 3 get their remembered texts back for a later switch to type 3.
    campos.caixas = {s.q.texto, lembranca.textos[1], lembranca.textos[2]};
  } else if (campos.tipo == sobrecargaParcial) {
    if (auto a = primeiraFalha(campos, checagensParcial, maximosParcial)) return *a;
    s.Q = decimalAceito(*lerCaixa2(campos.caixa(C::carga)));
    s.a = decimalAceito(*lerCaixa2(campos.caixa(C::a)));
    s.b = decimalAceito(*lerCaixa2(campos.caixa(C::b)));
    campos.caixas = {s.Q.texto, s.a.texto, s.b.texto};
  }
  // Reached only on acceptance: a warning returns before the memory is handed out.
  saida = lembranca;
  // The flag comes from comparing the record on opening with the new one.
  return TSobrecargaAceita{s, sobrecargaInvalida(original, s)};
}

void TFormSobrecarga::cancelar(TLembrancaSobrecarga& saida) {
  // The boxes and the panel go back to their state on opening. The memory keeps the texts saved by
  // type switches and is still handed out.
  campos = instantaneo;
  painel = painelDoTipo(campos.tipo);
  saida = lembranca;
}

std::array<std::string, 5> textosVeiculo(int classe) {
  // Class 45 gives the texts of the heavier vehicle; any other class gives those of 30.
  const bool c45 = classe == 45;
  return {c45 ? "Peso do veículo tipo (Q) =       450,00 kN"
              : "Peso do veículo tipo (Q) =       300,00 kN",
          "Distância entre eixos (e   ) =         1,50 m",
          "Distancia entre rodas (e  ) =         2,00 m", "(a  ) = 20 cm",
          c45 ? "(b  ) = 50 cm" : "(b  ) = 40 cm"};
}

TAparenciaSobrecarga aparenciaSobrecarga(const TFormSobrecarga& f) {
  TAparenciaSobrecarga a;
  const int tipo = f.campos.tipo;
  static constexpr const char* figuras[] = {"rodoviario.bmp", "distribuida.bmp", "parcialmente.bmp",
                                            "nula.bmp"};
  // A type outside 1..4 shows the first picture.
  a.figura = figuras[tipo >= 1 && tipo <= 4 ? tipo - 1 : 0];
  a.botoesClasse = tipo == sobrecargaRodoviaria;
  // The panel decides this, not the type: after road and then null, the vehicle panel stays shown
  // but disabled.
  a.painelVeiculo = f.painel == TPainelSobrecarga::veiculo;
  a.painelHabilitado = tipo != sobrecargaNula;
  a.rotuloCarga =
      f.painel == TPainelSobrecarga::parcial ? rotuloCargaParcial : rotuloCargaDistribuida;
  // Box 1 is enabled for distributed and partial loads, and boxes a and b for partial loads only.
  a.caixasHabilitadas = {tipo == sobrecargaDistribuida || tipo == sobrecargaParcial,
                         tipo == sobrecargaParcial, tipo == sobrecargaParcial};
  a.observacaoHabilitada = tipo == sobrecargaParcial;
  return a;
}

}  // namespace galeria
