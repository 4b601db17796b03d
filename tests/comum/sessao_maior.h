#pragma once
// The largest section calculated once per process: what the drawing and
// figure benchmarks draw.
#include <memory>

#include "comum/projetos_teste.h"
#include "design/calculo.h"

namespace galeria::teste {

inline const TSessao& sessaoMaiorCalculada() {
  static const std::unique_ptr<TSessao> s = [] {
    auto r = std::make_unique<TSessao>();
    r->projeto = projetoMaior();
    confirmarGeometria(r->projeto, r->analise.modelo);
    TProgressoSilencioso progresso;
    executarCalculo(*r, progresso);
    return r;
  }();
  return *s;
}

}  // namespace galeria::teste
