/*
 * Confirms the installation dialog. The five boxes must read as numbers, then pass value checks in
 * a fixed order. The accepted record is built from the record on opening, the chosen soil's data
 * and the five values, and the boxes are rewritten from it. Before the record is accepted, the
 * arching question may be asked, and the lifting limit is checked last. TEstadoDialogosInstalacao
 * carries state between calls: abrir clears tipoAlterado and sets hsDecisao, and a "Não" answer
 * records the height so the question is not repeated at that height. Each soil selection refreshes
 * dadosSolo and campos.solo together.
 */
#include "forms/form_instalacao.h"

#include "forms/form_solo.h"
#include "forms/invalidacao.h"
#include "forms/verificacao.h"
#include "project/numeros.h"

namespace galeria {

namespace {

using C = TCaixaInstalacao;

constexpr int foco(C c) { return static_cast<int>(c); }

struct TCaixaVazia {
  C caixa;
  const char* mensagem;
};

// Step 1, in its order (the handling boxes first).
constexpr TCaixaVazia vazias[] = {
    {C::fcj, "Entre com um valor para a resistência do concreto."},
    {C::coefImpacto, "Entre com um valor para o coeficiente de impacto."},
    {C::dica, "Entre com um valor para a distância de içamento."},
    {C::hs, "Entre com um valor para a altura de terra."},
    {C::hpav, "Entre com um valor para a espessura do pavimento."},
};

// The five numbers as the accepted boxes will show them.
struct TValores {
  // hs and hpav are in metres (converted with metrosParaCm before the cm rules), dica is in cm and
  // fcj in MPa.
  double hs, hpav, fcj, coefImpacto, dica;
};

TValores valoresDosCampos(const TCamposInstalacao& c) {
  // Each dereference requires that step 1 passed, since vazias lists all five boxes.
  auto ler = [&](C caixa) { return *lerCaixa2(c.caixa(caixa)); };
  return {ler(C::hs), ler(C::hpav), ler(C::fcj), ler(C::coefImpacto), ler(C::dica)};
}

// Step 2, in its order; then the upper ends of the ranges the calculation
// accepts, which the dialog's own checks leave open.
std::optional<TAviso> primeiraFalha(const TValores& v) {
  const std::string fcjData = "A resistência do concreto na data de içamento ";
  // fcj is accepted from 10 to 40 MPa inclusive.
  if (v.fcj < 10.0)
    return avisoEm({fcjData, "deverá ser maior ou igual a 10,00 MPa."}, foco(C::fcj));
  if (v.fcj > 40.0)
    return avisoEm({fcjData, "deverá ser menor ou igual a 40,00 MPa."}, foco(C::fcj));
  if (v.coefImpacto <= 0.0)
    return avisoEm({"O coeficiente de impacto deverá ser maior que zero."}, foco(C::coefImpacto));
  if (v.dica <= 0.0)
    return avisoEm({"A distância de içamento deverá ser maior que zero."}, foco(C::dica));
  const double hsCm = metrosParaCm(v.hs), hpavCm = metrosParaCm(v.hpav);
  // hs = 0,20 m with hpav = 0 fails here, with focus on hs. hs = 0 with hpav = 0,20 m passes here
  // and fails the next check, with focus on hpav. With both zero, this first rule is the one
  // reported.
  if (hsCm < 30.0 && hpavCm == 0.0)
    return avisoEm({"Se a espessura do pavimento for igual a zero,",
                    "a altura de terra não poderá ser menor que 0,30 m."},
                   foco(C::hs));
  if (hsCm == 0.0 && hpavCm < 22.0)
    return avisoEm({"Se a altura de terra for igual a zero,",
                    "a espessura do pavimento não poderá ser menor que 0,22 m."},
                   foco(C::hpav));

  // The bound and the message's limit both take the same field key, and the bound is compared in
  // the box's own unit.
  if (v.hs > maximoDoCampo("Instalacao.hs"))
    return avisoEm({"A altura de terra " + menorOuIgualA("Instalacao.hs", "m") + "."}, foco(C::hs));
  if (v.hpav > maximoDoCampo("Instalacao.hpav"))
    return avisoEm({"A espessura do pavimento " + menorOuIgualA("Instalacao.hpav", "m") + "."},
                   foco(C::hpav));
  if (v.coefImpacto > maximoDoCampo("Instalacao.coefImpacto"))
    return avisoEm({"O coeficiente de impacto " + menorOuIgualA("Instalacao.coefImpacto") + "."},
                   foco(C::coefImpacto));
  if (v.dica > maximoDoCampo("Instalacao.dica"))
    return avisoEm({"A distância de içamento " + menorOuIgualA("Instalacao.dica", "cm") + "."},
                   foco(C::dica));
  return std::nullopt;
}

// Each box takes the decimal's stored text: the recorded text in abrir, and the text from
// decimalAceito in confirmar.
void preencherCaixas(TCamposInstalacao& c, const TInstalacao& i) {
  c.caixa(C::hs) = i.hs.texto;
  c.caixa(C::hpav) = i.hpav.texto;
  c.caixa(C::fcj) = i.fcj.texto;
  c.caixa(C::coefImpacto) = i.coefImpacto.texto;
  c.caixa(C::dica) = i.dica.texto;
}

}  // namespace

std::vector<std::string> avisoSemArqueamento() {
  return {"Para altura de terra menor ou igual que a largura da galeria ",
          "ou para altura de terra menor ou igual que 1,00 m não se",
          "considera o efeito de arqueamento do solo."};
}

// Both values are in cm and are divided by 100 for display. With hsCm 250 and a width of 180, the
// lines show 2.5 m and 1.8 m as formatar2 writes them. Closing the box counts as "Não".
TPergunta perguntaArqueamento(double hsCm, double larguraExterna) {
  TPergunta p;
  p.linhas = {
      "Quando a altura de terra (" + formatar2(hsCm / 100.0) + " m) for maior do que a largura da",
      "galeria (" + formatar2(larguraExterna / 100.0) +
          " m) e a altura de terra for maior que 1,00 m, deve-se",
      "considerar o efeito de arqueamento do solo. Deseja considera-lo?"};
  p.botoes = {TResposta::Sim, TResposta::Nao};
  p.respostaAoFechar = TResposta::Nao;
  return p;
}

// The snapshot is taken after selecionarSolo, so it holds the soil index actually selected.
// arqueamentoDecidido is not reset here, while hsDecisao becomes the current height in cm.
TFormInstalacao TFormInstalacao::abrir(const TProjeto& p, const TCatalogoSolos& solos,
                                       TEstadoDialogosInstalacao& estado) {
  TFormInstalacao f;
  f.original = p.Instalacao;
  f.larguraExterna = valoresGeometricos(geometriaEfetiva(p.Geometria)).larguraExterna;
  f.geometriaConfirmada = p.estado.geometriaConfirmada;
  f.limite = limiteIcamento(p);
  preencherCaixas(f.campos, p.Instalacao);
  f.selecionarSolo(solos, p.Instalacao.solo);
  f.instantaneo = f.campos;
  estado.tipoAlterado = false;
  estado.hsDecisao = metrosParaCm(p.Instalacao.hs);
  return f;
}

void TFormInstalacao::selecionarSolo(const TCatalogoSolos& solos, int indice) {
  // The qualified name reaches the free function rather than this member. campos.solo follows the
  // index actually chosen, which may differ from the one asked for.
  solo = galeria::selecionarSolo(solos, indice, dadosSolo);
  campos.solo = solo.indice;
}

std::variant<TAviso, TPergunta> TFormInstalacao::pedirRemocaoSolo(
    const TCatalogoSolos& solos) const {
  return pedidoRemocaoSolo(solos, campos.solo);
}

void TFormInstalacao::removerSolo(TCatalogoSolos& solos) {
  // removerSoloDoCatalogo gives the index to select next, and this index goes through the same
  // selection as any other.
  selecionarSolo(solos, removerSoloDoCatalogo(solos, campos.solo));
}

double TFormInstalacao::hsCmDaCaixa() const {
  // An unreadable hs box counts as 0 cm, which never meets the arching condition.
  return metrosParaCm(lerCaixa2(campos.caixa(C::hs)).value_or(0.0));
}

std::optional<TAviso> TFormInstalacao::botaoTipo() const {
  const double hsCm = hsCmDaCaixa();
  // With hs = 1,20 m and a width of 150 cm, 120 > 150 is false, so the no-arching warning is
  // returned.
  if (hsCm > larguraExterna && hsCm > 100.0) return std::nullopt;
  return TAviso{avisoSemArqueamento(), 0};
}

TConfirmacaoInstalacao TFormInstalacao::confirmar(const TEstadoDialogosInstalacao& estado) {
  for (const TCaixaVazia& v : vazias)
    if (!lerCaixa2(campos.caixa(v.caixa))) return avisoEm({v.mensagem}, foco(v.caixa));
  const TValores v = valoresDosCampos(campos);
  if (auto a = primeiraFalha(v)) return *a;

  // Step 3: the boxes show the numbers accepted so far.
  TInstalacao i = original;
  // Starting from original carries over the fields the dialog does not show; the soil comes from
  // dadosSolo.
  aplicarSolo(i, dadosSolo.solo, dadosSolo.gamaS, dadosSolo.fi);
  i.hs = decimalAceito(v.hs);
  i.hpav = decimalAceito(v.hpav);
  i.fcj = decimalAceito(v.fcj);
  i.coefImpacto = decimalAceito(v.coefImpacto);
  i.dica = decimalAceito(v.dica);
  // The boxes are rewritten before steps 4 and 5, so they show the accepted forms even when a
  // question or a warning is returned.
  preencherCaixas(campos, i);

  // Step 4: a fill high enough to arch, not yet decided at this height.
  const double hsCm = metrosParaCm(v.hs);
  // After "Não" at 250 cm, confirming again at 250 cm skips the question, but 260 cm asks it
  // again. Without a confirmed geometry the question is never asked.
  if (geometriaConfirmada && hsCm > larguraExterna && hsCm > 100.0 &&
      (!estado.arqueamentoDecidido || hsCm != estado.hsDecisao))
    return perguntaArqueamento(hsCm, larguraExterna);

  // Step 5.
  if (limite.excede(v.dica))
    return avisoEm({"A distancia de içamento deve ser menor ou igual a " +
                    formatar2(limite.maximo()) + " cm."},
                   foco(C::dica));

  // alterou also takes into account whether the type was changed during this opening.
  return TInstalacaoAceita{i, instalacaoInvalida(original, i, estado.tipoAlterado)};
}

bool TFormInstalacao::responderArqueamento(TResposta resposta,
                                           TEstadoDialogosInstalacao& estado) const {
  // "Sim" returns true and leaves the state as it was, so the question can come again on the next
  // confirmation.
  if (resposta == TResposta::Sim) return true;
  estado.arqueamentoDecidido = true;
  estado.hsDecisao = hsCmDaCaixa();
  return false;
}

// The soil is reselected from the snapshot so that dadosSolo matches the restored index. A record
// is returned only when that soil's data differ in soil, unit weight or angle from the record on
// opening.
std::optional<TInstalacao> TFormInstalacao::cancelar(const TCatalogoSolos& solos) {
  campos = instantaneo;
  selecionarSolo(solos, instantaneo.solo);
  TInstalacao restaurada = original;
  aplicarSolo(restaurada, dadosSolo.solo, dadosSolo.gamaS, dadosSolo.fi);
  if (restaurada.solo == original.solo && restaurada.gamaS == original.gamaS &&
      restaurada.fi == original.fi)
    return std::nullopt;
  return restaurada;
}

}  // namespace galeria
