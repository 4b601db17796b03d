/*
 * Works out the unsaved-changes flow as a pure function of what is known so far. The caller asks
 * again after each answer and after each save attempt, and passes in everything learned up to that
 * point.
 */
#include "forms/alteracoes.h"

namespace galeria {

TPergunta perguntaSalvarAlteracoes() {
  TPergunta p;
  p.linhas = {"Deseja salvar as alterações do projeto?"};
  p.botoes = {TResposta::Sim, TResposta::Nao, TResposta::Cancelar};
  p.respostaAoFechar = TResposta::Cancelar;
  return p;
}

TPassoDescarte passoDescarte(bool alterado, std::optional<TResposta> resposta,
                             std::optional<TSalvamento> salvamento) {
  // Only "Sim" goes on to the save. For example, changed + Sim + Cancelado gives Ficar.
  if (!alterado) return TPassoDescarte::Prosseguir;
  if (!resposta) return TPassoDescarte::Perguntar;
  switch (*resposta) {
    case TResposta::Nao:
      return TPassoDescarte::Prosseguir;
    case TResposta::Cancelar:
      return TPassoDescarte::Ficar;
    case TResposta::Sim:
      break;
  }
  if (!salvamento) return TPassoDescarte::AbrirDialogoSalvar;
  // A save that did not happen keeps the project: its changes would be lost.
  return *salvamento == TSalvamento::Gravado ? TPassoDescarte::Prosseguir : TPassoDescarte::Ficar;
}

}  // namespace galeria
