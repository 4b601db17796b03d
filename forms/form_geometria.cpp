/*
 * Confirms the Geometria dialog in fixed steps. First, each box the section type uses must read as
 * a number, checked in list order. Next, the numbers, rounded to two decimals, build a TGeometria,
 * and the geometric limits are checked in a set order. Only when every check passes are the nine
 * boxes rewritten from that record, and the change and remesh flags are computed against the
 * record held on opening. abrir fills the boxes from the record's texts and takes the snapshot
 * that cancel restores; aparenciaGeometria gives the captions and enabled state for each section
 * type.
 */
#include "forms/form_geometria.h"

#include "forms/caixa_numerica.h"
#include "forms/invalidacao.h"
#include "project/numeros.h"

namespace galeria {

namespace {

using C = TCaixaGeometria;

// Pairs a box with the message shown when the box does not read as a number.
struct TCaixaVazia {
  C caixa;
  const char* mensagem;
};

// Step 1: the boxes the section type uses, in the order they are checked.
constexpr TCaixaVazia vaziasConstante[] = {
    {C::bl, "Entre com um valor para a largura livre."},
    {C::hl, "Entre com um valor para a altura livre."},
    {C::mhc, "Entre com um valor para a misula."},
    {C::hc, "Entre com um valor para a espessura."},
};
// The variable section uses all nine boxes, while the constant list has only four, because
// geometriaDosCampos fills the other five from mhc and hc.
constexpr TCaixaVazia vaziasVariavel[] = {
    {C::bl, "Entre com um valor para a largura livre."},
    {C::hl, "Entre com um valor para a altura livre."},
    {C::mhc, "Entre com um valor para a misula horizontal no coroamento."},
    {C::mvc, "Entre com um valor para a mísula vertical no coroamento."},
    {C::mhb, "Entre com um valor para a mísula horizontal na base."},
    {C::mvb, "Entre com um valor para a mísula vertical na base."},
    {C::hc, "Entre com um valor para a espessura no coroamento."},
    {C::hp, "Entre com um valor para a espessura no flanco."},
    {C::hb, "Entre com um valor para a espessura na base."},
};

// The focus is the box's enum value, 1..9, which is the dialog's layout numbering.
TAviso aviso(std::vector<std::string> linhas, C foco) {
  return TAviso{std::move(linhas), static_cast<int>(foco)};
}

// N is deduced from the array, so both lists share this code. It stops at the first unreadable
// box, so later empty boxes are reported only on a later confirmation.
template <std::size_t N>
std::optional<TAviso> primeiraVazia(const TCamposGeometria& campos, const TCaixaVazia (&lista)[N]) {
  for (const TCaixaVazia& v : lista)
    if (!lerCaixaNumerica(campos.caixa(v.caixa))) return aviso({v.mensagem}, v.caixa);
  return std::nullopt;
}

// Step 2: the numbers as the accepted boxes will show them (two decimals),
// the constant section filling the legs and thicknesses it does not show.
TGeometria geometriaDosCampos(const TCamposGeometria& campos) {
  // The dereference requires that primeiraVazia found nothing for this section type, because that
  // is what guarantees each box read here holds a number.
  auto ler = [&](C c) { return arredondar2(*lerCaixaNumerica(campos.caixa(c))); };
  TGeometria g;
  g.secaoConstante = campos.secaoConstante;
  g.comprimento = campos.comprimento;
  g.finalidade = campos.finalidade;
  g.bl = ler(C::bl);
  g.hl = ler(C::hl);
  g.mhc = ler(C::mhc);
  g.hc = ler(C::hc);
  if (campos.secaoConstante) {
    // With m = 15 and h = 20, the constant section gets mvc = mhb = mvb = 15 and hp = hb = 20, so
    // the later checks and the rewritten boxes see a full variable-style record.
    g.mvc = g.mhb = g.mvb = g.mhc.valor;
    g.hp = g.hb = g.hc.valor;
  } else {
    g.mvc = ler(C::mvc);
    g.mhb = ler(C::mhb);
    g.mvb = ler(C::mvb);
    g.hp = ler(C::hp);
    g.hb = ler(C::hb);
  }
  return g;
}

// Step 3, in its order.
std::optional<TAviso> primeiraFalha(const TGeometria& g) {
  const bool constante = g.secaoConstante;
  // The free width and height come from valoresGeometricos in cm, matching the haunches. With bl =
  // 1,00 m, blCm is 100, and mhc = 50 fails because 100 <= 2·50: the width must exceed twice the
  // haunch strictly.
  const TValoresGeometricos v = valoresGeometricos(g);
  const std::string largura = "A largura livre deverá ser maior do que";
  if (v.blCm <= 2.0 * g.mhc)
    return aviso(
        {largura, constante ? " duas vezes a distância da misula."
                            : " duas vezes a distância da misula horizontal no coroamento."},
        C::bl);
  if (v.blCm <= 2.0 * g.mhb)
    return aviso({largura, constante ? " duas vezes a distância da misula."
                                     : " duas vezes a distância da misula horizontal na base."},
                 C::bl);
  // In the constant section both vertical haunches were set to mhc, which is why its message
  // speaks of twice the haunch.
  if (v.hlCm <= v.somaMisulasVerticais) {
    if (constante)
      return aviso({"A altura livre deverá ser maior do que", " duas vezes a distância da misula."},
                   C::hl);
    return aviso({"A altura livre deverá ser maior do que soma das distâncias",
                  " das misulas verticais na base e no coroamento."},
                 C::hl);
  }
  // In the constant section hp and hb equal hc, so once this check passes the next two cannot
  // fail, and the user only sees the single-thickness message.
  if (g.hc < 12.0) {
    if (constante) return aviso({"A espessura deverá ser maior ou igual a 12,00 cm."}, C::hc);
    return aviso({"A espessura do coroamento deverá", "ser maior ou igual a 12,00 cm."}, C::hc);
  }
  if (g.hp < 12.0)
    return aviso({"A espessura do flanco deverá", "ser maior ou igual a 12,00 cm."}, C::hp);
  if (g.hb < 12.0)
    return aviso({"A espessura da base deverá", "ser maior ou igual a 12,00 cm."}, C::hb);
  // The upper limits come last, so a lower-bound failure on any box is reported before a width or
  // height that is too large.
  if (v.blCm > 450.0) return aviso({"A largura livre deverá ser menor ou igual a 4,50 m."}, C::bl);
  if (v.hlCm > 400.0) return aviso({"A altura livre deverá ser menor ou igual a 4,00 m."}, C::hl);
  return std::nullopt;
}

// The order is the box numbering, so index i is box i+1; reescrever and the remesh comparison both
// depend on this.
std::array<double, nCaixasGeometria> nove(const TGeometria& g) {
  return {g.bl, g.hl, g.mhc, g.mvc, g.mhb, g.mvb, g.hc, g.hp, g.hb};
}

void reescrever(TCamposGeometria& campos, const TGeometria& g) {
  const auto valores = nove(g);
  // For the constant section the disabled boxes also receive the values copied from mhc and hc.
  for (int i = 0; i < nCaixasGeometria; ++i) campos.caixas[i] = formatar2(valores[i]);
}

}  // namespace

TFormGeometria TFormGeometria::abrir(const TGeometria& g, bool geometriaConfirmada) {
  TFormGeometria f;
  f.original = g;
  f.geometriaConfirmada = geometriaConfirmada;
  const TDecimal* campos[] = {&g.bl, &g.hl, &g.mhc, &g.mvc, &g.mhb, &g.mvb, &g.hc, &g.hp, &g.hb};
  // The boxes show the record's stored texts as they are, not the numbers reformatted.
  for (int i = 0; i < nCaixasGeometria; ++i) f.campos.caixas[i] = campos[i]->texto;
  f.campos.secaoConstante = g.secaoConstante;
  f.campos.finalidade = g.finalidade;
  f.campos.comprimento = g.comprimento;
  // The snapshot is taken after the radio choices and the list index are set, so cancel restores
  // them too.
  f.instantaneo = f.campos;
  return f;
}

TConfirmacaoGeometria TFormGeometria::confirmar() {
  if (auto a = campos.secaoConstante ? primeiraVazia(campos, vaziasConstante)
                                     : primeiraVazia(campos, vaziasVariavel))
    return *a;
  const TGeometria g = geometriaDosCampos(campos);
  if (auto a = primeiraFalha(g)) return *a;

  // The boxes are rewritten only after every check has passed, so a refused confirmation leaves
  // them exactly as typed.
  reescrever(campos, g);
  TGeometriaAceita aceita;
  aceita.geometria = g;
  // Step 5: compared with what the dialog showed on opening.
  aceita.alterou = geometriaInvalida(original, g, geometriaConfirmada);
  // Step 6: only the nine numbers shape the mesh.
  bool numeroMudou = false;
  const auto antes = nove(original), depois = nove(g);
  // The |= compares all nine pairs without stopping early, and it compares against the record on
  // opening rather than the boxes' texts.
  for (int i = 0; i < nCaixasGeometria; ++i) numeroMudou |= mudouNumero(antes[i], depois[i]);
  // Without a confirmed geometry the mesh is always rebuilt; otherwise a change in length or
  // purpose alone does not rebuild it.
  aceita.refazerMalha = !geometriaConfirmada || numeroMudou;
  return aceita;
}

TAparenciaGeometria aparenciaGeometria(bool constante) {
  TAparenciaGeometria a;
  a.figura = constante ? "Secconstante.bmp" : "secvariavel.bmp";
  const bool variavel = !constante;
  // Each entry is caption, subscript, subscript visible, enabled. The constant section leaves only
  // the four boxes of vaziasConstante enabled.
  a.caixas = {{
      {"b  =                    Largura Livre (m)", "l", true, true},
      {"h  =                     Altura Livre (m)", "l", true, true},
      {constante ? "m =                     Mísula (cm)"
                 : "mhc =                 Mísula Horizontal na Cobertura (cm)",
       "", false, true},
      {"mvc =                 Mísula Vertical na Cobertura (cm)", "", false, variavel},
      {"mhb =                 Mísula Horizontal no Fundo (cm)", "", false, variavel},
      {"mvb =                 Mísula Vertical no Fundo (cm)", "", false, variavel},
      {constante ? "h =                      Espessura (cm)"
                 : "h    =                   Espessura da Laje de Cobertura (cm)",
       "c", variavel, true},
      {"h    =                   Espessura da Parede Lateral (cm)", "p", true, variavel},
      {"h    =                   Espessura da Laje de Fundo (cm)", "b", true, variavel},
  }};
  return a;
}

}  // namespace galeria
