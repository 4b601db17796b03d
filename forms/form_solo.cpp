#include "forms/form_solo.h"

#include "forms/verificacao.h"
#include "project/numeros.h"

namespace galeria {

namespace {

constexpr int foco(TCaixaSolo c) { return static_cast<int>(c); }

}  // namespace

TConfirmacaoSolo TFormAdicionarSolo::confirmar(TCatalogoSolos& catalogo) {
  // A name of blanks is a name; a box that holds no number counts as empty.
  if (campos.nome.empty()) return avisoEm({"Entre com o Nome do Solo."}, foco(TCaixaSolo::nome));
  const auto peso = lerCaixa2(campos.peso);
  if (!peso) return avisoEm({"Entre com o Peso Específico."}, foco(TCaixaSolo::peso));
  const auto angulo = lerCaixa2(campos.angulo);
  if (!angulo) return avisoEm({"Entre com o Ângulo de Atrito."}, foco(TCaixaSolo::angulo));
  // Past 90° the tangent turns negative: no friction angle of a soil.
  if (*angulo >= 90.0)
    return avisoEm({"O Ângulo de Atrito deverá ser menor que 90,00 graus."},
                   foco(TCaixaSolo::angulo));

  TInstalacao descarte;  // the installation dialog selects the soil itself
  const TResultadoSolo r =
      adicionarSolo(catalogo, campos.nome, formatar2(*peso), formatar2(*angulo), descarte);
  if (!r.aceito) return avisoEm({r.mensagem}, foco(TCaixaSolo::nome));
  campos = {};
  return r.selecionado.indice;
}

std::variant<TAviso, TPergunta> pedidoRemocaoSolo(const TCatalogoSolos& catalogo, int indice) {
  if (indice == 0) return TAviso{{"Não é permitido excluir o Solo Padrão."}, 0};
  if (!catalogo.indiceValido(indice)) return TAviso{{"Nenhum solo selecionado."}, 0};
  TPergunta p;
  p.linhas = {perguntaRemoverSolo(catalogo, indice)};
  p.botoes = {TResposta::Sim, TResposta::Nao};
  p.respostaAoFechar = TResposta::Nao;
  p.respostaAltF4 = TResposta::Sim;
  return p;
}

int removerSoloDoCatalogo(TCatalogoSolos& catalogo, int indice) {
  TInstalacao descarte;
  const TResultadoSolo r = removerSolo(catalogo, indice, descarte);
  return r.aceito ? r.selecionado.indice : indice;
}

}  // namespace galeria
