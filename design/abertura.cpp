/*
 * Opens a stored project into a session: reads the file, lets an optional adjustment reject it,
 * rebuilds the mesh, runs the calculation and then reapplies the stored mesh and bar choices. The
 * session's project is replaced only after both the read and the adjustment pass; on either error
 * only the error text comes back. The stored choices are applied through a callback that redesigns
 * with the chosen meshes and reports the bar-list sizes, so stored indexes are checked against
 * lists built for this calculation.
 */
#include "design/abertura.h"

#include <utility>

#include "analysis/malha.h"
#include "design/revisao.h"
#include "project/arquivo_projeto.h"

namespace galeria {

// Order matters: the new mesh first, then the geometry marked confirmed, then results reset, so no
// result from an earlier mesh survives.
void reconstruirMalha(TSessao& s) {
  gerarMalha(s.projeto, s.analise.modelo);
  s.projeto.estado.geometriaConfirmada = true;
  redefinirResultados(s.projeto);
}

TAberturaSessao abrirProjetoSessao(TSessao& s, const std::filesystem::path& caminho,
                                   const TConfiguracao& configuracao, TProgresso& progresso,
                                   const TAjusteAbertura& ajuste,
                                   const TCalculoAberturaSessao& calcular) {
  TAberturaSessao r;
  TLeituraProjeto leitura = lerProjeto(caminho, configuracao.solos, s.projeto);
  if (!leitura.ok) {
    r.erro = std::move(leitura.erro);
    return r;
  }
  // A non-empty string from the adjustment rejects the project before anything in the session
  // changes.
  if (ajuste) {
    std::string erro = ajuste(leitura.projeto);
    if (!erro.empty()) {
      r.erro = std::move(erro);
      return r;
    }
  }

  r.aberto = true;
  r.avisos = std::move(leitura.avisos);
  s.projeto = std::move(leitura.projeto);
  reconstruirMalha(s);
  // A supplied calculation replaces executarCalculo entirely; it is not run in addition to it.
  if (calcular)
    calcular(s, progresso);
  else
    executarCalculo(s, progresso);

  // The meshes first: the bar lists the stored bar indexes point into are
  // the ones built for these meshes.
  TRefazerComTelas refazer = [&s, &progresso](TProjeto& p) {
    redimensionarComTelas(s, p.Resultados.telaEscolhida, progresso);
    // The twelve sizes are split: the first t.nBarras.size() go to the bar lists, while n[10] and
    // n[11] go to the fatigue pair.
    const std::array<int, 12> n = tamanhosDasListas(s.dimensionamento);
    TTamanhosListas t;
    for (size_t k = 0; k < t.nBarras.size(); ++k) t.nBarras[k] = n[k];
    t.nFadiga = {n[10], n[11]};
    return t;
  };
  TProjeto& p = s.projeto;
  // The interrupted flag and the mesh count let aplicarResultados judge the stored choices against
  // the calculation just run.
  TAplicacaoEscolhas escolhas = aplicarResultados(p, leitura.escolhas, p.estado.calculoInterrompido,
                                                  TCatalogoTelas::nTelas, refazer);
  for (std::string& aviso : escolhas.avisos) r.avisos.push_back(std::move(aviso));
  r.escolhaAplicada = escolhas.aplicada;

  if (escolhas.aplicada) {
    if (p.estado.calculoInterrompido) {
      // The design failed for the stored meshes: what is in memory is no result.
      s.banner = bannerInterrompido;
      p.estado.resultadosValidos = false;
    } else {
      // The arrays are copied out of the project first, because definirEscolhaBarras receives the
      // whole session that owns them.
      const std::array<int, 10> barras = p.Resultados.barraEscolhida;
      const std::array<int, 2> fadiga = p.Resultados.fadigaEscolhida;
      definirEscolhaBarras(s, barras, fadiga);
    }
  }
  return r;
}

}  // namespace galeria
