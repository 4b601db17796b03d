/*
 * Runs the installation-type dialog on a TFormTipo. abrir copies the record and the installation
 * dialog's boxes, takes the snapshot, then applies the state. The buttons change campos and rerun
 * aplicarEstado, which empties every box with arching off, or else fills the trench or embankment
 * texts. confirmar first records the arching decision in the shared state, checks the chosen
 * type's box and builds the accepted TTipo, using mudouTipo against the snapshot to detect a
 * change. cancelar restores the snapshot. One remembered text swaps between bv and rr whenever the
 * type changes.
 */
#include "forms/form_tipo.h"

#include "forms/invalidacao.h"
#include "forms/verificacao.h"
#include "project/numeros.h"

namespace galeria {

namespace {

using C = TCaixaTipo;

constexpr int foco(C c) { return static_cast<int>(c); }

// A box as compared for a change: an empty text counts as 0.
double numeroOuZero(const std::string& texto) { return lerCaixa2(texto).value_or(0.0); }

// A box holding a number becomes the accepted decimal; otherwise the value is 0 with the box's
// text kept as it stands.
TDecimal decimalDaCaixa(const std::string& texto) {
  if (const auto v = lerCaixa2(texto)) return decimalAceito(*v);
  return TDecimal(0.0, texto);
}

// A ratio of class 4 that one of the fixed classes recommends: the class's name.
const char* classeRecomendada(double rr) {
  // The comparison is exact, with each fixed ratio passed through arredondar2 so both sides are in
  // the same rounded form.
  if (rr == arredondar2(0.30)) return "solo pouco compactado";
  if (rr == arredondar2(0.50)) return "solo natural comum";
  if (rr == arredondar2(1.00)) return "rocha ou laje de concreto";
  return nullptr;
}

// Turning arching on or off always counts as a change; with arching off nothing else is compared.
// Empty boxes read as 0.
bool mudouTipo(const TCamposTipo& antes, const TCamposTipo& depois) {
  if (antes.arqueamento != depois.arqueamento) return true;
  if (!depois.arqueamento) return false;
  // For a trench, switching to trench or a different bv counts.
  if (depois.tipoInstalacao == tipoVala)
    return antes.tipoInstalacao != tipoVala ||
           mudouNumero(numeroOuZero(antes.bv), numeroOuZero(depois.bv));
  // For an embankment, switching to it, a different rr or a different class counts.
  return antes.tipoInstalacao != tipoAterro ||
         mudouNumero(numeroOuZero(antes.rr), numeroOuZero(depois.rr)) ||
         antes.classeRecalque != depois.classeRecalque;
}

}  // namespace

const char* faixaDaClasse(int classe) {
  switch (classe) {
    case 1:
      return "rr > 1,00";
    case 2:
      return "0,50 > rr > 0,80";
    case 3:
      return "0 > rr > 0,50";
    default:
      return "";
  }
}

const char* rrFixoDaClasse(int classe) {
  switch (classe) {
    case 1:
      return "1,00";
    case 2:
      return "0,50";
    case 3:
      return "0,30";
    default:
      return "";
  }
}

// ---- states ----

namespace {

// ht is the installation's fill height in two-decimal form, or empty if that box holds no number.
// kami is 0,80·ka·μ, for example 0.80·0.5·0.6 = 0.24.
void estadoVala(TFormTipo& f) {
  TCamposTipo& c = f.campos;
  const auto hs = lerCaixa2(f.hsInstalacao);
  c.ht = hs ? formatar2(*hs) : "";
  c.kami = formatar4(0.80 * f.ka * f.mi);
  c.faixa.clear();
  c.rr.clear();
}

void aplicarClasse(TCamposTipo& c) {
  c.faixa = faixaDaClasse(c.classeRecalque);
  // Class 4 keeps the typed ratio; a fixed class overwrites it.
  if (c.classeRecalque != 4) c.rr = rrFixoDaClasse(c.classeRecalque);
}

void estadoAterro(TCamposTipo& c) {
  c.ht.clear();
  c.kami.clear();
  c.bv.clear();
  aplicarClasse(c);
}

void esvaziar(TCamposTipo& c) {
  c.faixa.clear();
  c.rr.clear();
  c.ht.clear();
  c.bv.clear();
  c.kami.clear();
}

void aplicarEstado(TFormTipo& f) {
  if (!f.campos.arqueamento)
    esvaziar(f.campos);
  else if (f.campos.tipoInstalacao == tipoVala)
    estadoVala(f);
  else
    estadoAterro(f.campos);
}

}  // namespace

TFormTipo TFormTipo::abrir(const TTipo& t, const TFormInstalacao& instalacao,
                           const TEstadoDialogosInstalacao& estado) {
  TFormTipo f;
  f.hsInstalacao = instalacao.campos.caixa(TCaixaInstalacao::hs);
  f.ka = lerNumero(instalacao.solo.ka).value_or(0.0);
  f.mi = lerNumero(instalacao.solo.mi).value_or(0.0);
  f.larguraExterna = instalacao.larguraExterna;
  f.lembrado = estado.lembradoTipo;
  TCamposTipo& c = f.campos;
  c.arqueamento = t.arqueamento;
  // Any type other than trench is taken as embankment, and a class outside 1..4 falls back to 1.
  c.tipoInstalacao = t.tipoInstalacao == tipoVala ? tipoVala : tipoAterro;
  c.classeRecalque = t.classeRecalque >= 1 && t.classeRecalque <= 4 ? t.classeRecalque : 1;
  // With arching off the boxes were emptied when "Desconsiderar" was checked.
  if (c.arqueamento) {
    c.bv = t.bv.texto;
    c.rr = t.rr.texto;
  }
  // The snapshot is taken before aplicarEstado, so it holds the record's texts rather than the
  // computed ht and kami; cancelar therefore reapplies the state after restoring.
  f.instantaneo = c;
  aplicarEstado(f);
  return f;
}

void TFormTipo::considerar() {
  if (campos.arqueamento) return;
  campos.arqueamento = true;
  aplicarEstado(*this);
}

void TFormTipo::desconsiderar() {
  if (!campos.arqueamento) return;
  campos.arqueamento = false;
  esvaziar(campos);
}

void TFormTipo::escolherTipo(int tipo) {
  if (tipo == campos.tipoInstalacao || (tipo != tipoVala && tipo != tipoAterro)) return;
  // One remembered text lets the trench width and a typed ratio survive.
  std::string trazido = lembrado;
  if (tipo == tipoVala) {
    lembrado = campos.rr;
    campos.bv = trazido;
  } else {
    lembrado = campos.bv;
    campos.rr = trazido;
  }
  campos.tipoInstalacao = tipo;
  if (campos.arqueamento) aplicarEstado(*this);
}

void TFormTipo::escolherClasse(int classe) {
  if (classe == campos.classeRecalque || classe < 1 || classe > 4) return;
  campos.classeRecalque = classe;
  if (campos.arqueamento && campos.tipoInstalacao == tipoAterro) aplicarClasse(campos);
}

TConfirmacaoTipo TFormTipo::confirmar(TEstadoDialogosInstalacao& estado) {
  // These are recorded before any check, so a refused confirmation still stores the decision, the
  // fill height in cm and the remembered text.
  estado.arqueamentoDecidido = true;
  estado.hsDecisao = metrosParaCm(lerCaixa2(hsInstalacao).value_or(0.0));
  estado.lembradoTipo = lembrado;

  if (campos.arqueamento && campos.tipoInstalacao == tipoVala) {
    const auto bv = lerCaixa2(campos.bv);
    if (!bv) return avisoEm({"Entre com um valor para a largura da vala"}, foco(C::bv));
    // Width B is in cm, plus 0.60 m, formatted and read back so the test uses the figure the
    // warning shows; B = 180 gives 2,40.
    const std::string minimoTexto = formatar2(larguraExterna / 100.0 + 0.60);
    if (lerNumero(minimoTexto).value_or(0.0) > *bv)
      return avisoEm({"A largura da vala deverá ser maior que a largura total da galeria",
                      "mais 60 cm, totalizando um mínimo de " + minimoTexto + " m."},
                     foco(C::bv));
    if (*bv > maximoDoCampo("Tipo.bv"))
      return avisoEm({"A largura da vala " + menorOuIgualA("Tipo.bv", "m") + "."}, foco(C::bv));
    campos.bv = formatar2(*bv);
  } else if (campos.arqueamento) {
    const auto rr = lerCaixa2(campos.rr);
    if (!rr) return avisoEm({"Entre com um valor para a razão de recalque"}, foco(C::rr));
    if (*rr < 0.0)
      return avisoEm({"A razão de recalque devera", "ser maior ou igual a zero"}, foco(C::rr));
    // With class 4, a value equal to a fixed class's ratio is cleared and the warning names that
    // class.
    if (campos.classeRecalque == 4)
      if (const char* classe = classeRecomendada(*rr)) {
        campos.rr.clear();
        return avisoEm({"Este valor é recomendado para ", classe}, foco(C::rr));
      }
    if (*rr > maximoDoCampo("Tipo.rr"))
      return avisoEm({"A razão de recalque " + menorOuIgualA("Tipo.rr") + "."}, foco(C::rr));
    campos.rr = formatar2(*rr);
  }

  TTipoAceito aceito;
  aceito.tipo.arqueamento = campos.arqueamento;
  aceito.tipo.tipoInstalacao = campos.tipoInstalacao;
  aceito.tipo.classeRecalque = campos.classeRecalque;
  aceito.tipo.bv = decimalDaCaixa(campos.bv);
  aceito.tipo.rr = decimalDaCaixa(campos.rr);
  // The comparison runs after the box was rewritten in two-decimal form, so a retyped equal value
  // is no change.
  aceito.alterou = mudouTipo(instantaneo, campos);
  if (aceito.alterou) estado.tipoAlterado = true;
  return aceito;
}

void TFormTipo::cancelar(TEstadoDialogosInstalacao& estado) {
  campos = instantaneo;
  aplicarEstado(*this);
  // The remembered text goes back to the shared state even on cancel, so a swap made during this
  // opening carries over.
  estado.lembradoTipo = lembrado;
}

int TFormTipo::focoAoAbrir() const {
  const bool rrEditavel =
      campos.arqueamento && campos.tipoInstalacao == tipoAterro && campos.classeRecalque == 4;
  return rrEditavel ? foco(C::rr) : 0;
}

TAparenciaTipo aparenciaTipo(const TCamposTipo& c) {
  TAparenciaTipo a;
  // The figure follows the type even with arching off; nothing else is shown then.
  a.figura = c.tipoInstalacao == tipoVala ? "vala.bmp" : "positivo.bmp";
  if (!c.arqueamento) return a;
  a.botoesTipo = true;
  if (c.tipoInstalacao == tipoVala) {
    a.rotulosDados = true;
    a.bvHabilitada = true;
    return a;
  }
  a.botoesClasse = true;
  a.painelFaixa = true;
  a.rotuloRr = true;
  // Only class 4 lets the ratio be typed; the fixed classes show the range labels instead.
  a.rrHabilitada = c.classeRecalque == 4;
  a.rotulosFaixa = c.classeRecalque != 4;
  return a;
}

}  // namespace galeria
