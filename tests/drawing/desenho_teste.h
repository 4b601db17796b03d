#pragma once
// Calculated sessions, small hand-made rings and queries over what a
// recording surface holds, shared by the drawing tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "analysis/malha.h"
#include "comum/projetos_teste.h"
#include "design/calculo.h"
#include "drawing/graficos.h"
#include "drawing/superficie_gravacao.h"
#include "project/campos.h"

namespace galeria::teste {

// The typical run of the program: 3,20 × 2,20 m, 15 cm, haunches 15 cm, fill
// 0,30 m, pavement 0,20 m, class-30 vehicle (the start record).
inline std::unique_ptr<TSessao> sessaoCalculada(const TProjeto& p) {
  auto s = std::make_unique<TSessao>();
  s->projeto = p;
  aplicarRegrasDosDialogos(s->projeto);
  confirmarGeometria(s->projeto, s->analise.modelo);
  TProgressoSilencioso progresso;
  executarCalculo(*s, progresso);
  return s;
}

// Calculated once per test program and only read afterwards.
inline const TSessao& sessaoTipica() {
  static const std::unique_ptr<TSessao> s = sessaoCalculada(projetoTipico());
  return *s;
}

// Variable section with unequal haunches at both levels: bl 2,00 m, hl 1,50 m,
// hc 20, hp 15, hb 25 cm, top haunch 20 × 10 cm, bottom haunch 30 × 15 cm.
inline TProjeto projetoVariavel() {
  TProjeto p = projetoInicial();
  TGeometria& g = p.Geometria;
  g.secaoConstante = false;
  g.bl = 2.00;
  g.hl = 1.50;
  g.hc = 20.0;
  g.hp = 15.0;
  g.hb = 25.0;
  g.mhc = 20.0;
  g.mvc = 10.0;
  g.mhb = 30.0;
  g.mvb = 15.0;
  return p;
}

inline const TSessao& sessaoVariavel() {
  static const std::unique_ptr<TSessao> s = sessaoCalculada(projetoVariavel());
  return *s;
}

// A square ring of side `lado` cm with `porLado` equal elements on each
// member, its case matrices sized and zero.
inline TModeloEF anelQuadrado(double lado, int porLado) {
  TModeloEF m;
  m.nNos = 4 * porLado;
  m.noInfDir = 1 + porLado;
  m.noSupDir = 1 + 2 * porLado;
  m.noSupEsq = 1 + 3 * porLado;
  m.noFecho = m.nNos + 1;
  m.xNo = criarVreal(m.nNos);
  m.yNo = criarVreal(m.nNos);
  const double passo = lado / porLado;
  for (int i = 0; i < porLado; ++i) {
    const auto no = [&](int lado0) { return static_cast<std::size_t>(1 + lado0 * porLado + i); };
    m.xNo[no(0)] = i * passo, m.yNo[no(0)] = 0;
    m.xNo[no(1)] = lado, m.yNo[no(1)] = i * passo;
    m.xNo[no(2)] = lado - i * passo, m.yNo[no(2)] = lado;
    m.xNo[no(3)] = 0, m.yNo[no(3)] = lado - i * passo;
  }
  alocarModelo(m);
  m.elementosPorLado = {0, porLado, porLado, porLado, porLado};
  return m;
}

// The four side panels of the main window (drawing surfaces 236 × 96 and 96 × 236).
struct TPaineisGravacao {
  TSuperficieGravacao inferior{236, 96}, direito{96, 236}, superior{236, 96}, esquerdo{96, 236};
  TPaineis paineis() { return {inferior, direito, superior, esquerdo}; }
  TSuperficieGravacao& operator[](TMembro m) {
    return m == lajeInferior    ? inferior
           : m == paredeDireita ? direito
           : m == lajeSuperior  ? superior
                                : esquerdo;
  }
};

// The lifting chart's side panels (126 × 56 and 56 × 126).
struct TPaineisIcamento : TPaineisGravacao {
  TPaineisIcamento() {
    inferior = TSuperficieGravacao{126, 56};
    direito = TSuperficieGravacao{56, 126};
    superior = TSuperficieGravacao{126, 56};
    esquerdo = TSuperficieGravacao{56, 126};
  }
};

inline TCorRGB rgb(int r, int g, int b) {
  return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
}

// Primitives of one kind drawn with a pen (or text) of the given colour.
inline std::vector<TPrimitiva> comCor(const TSuperficieGravacao& s, TTipoPrimitiva tipo,
                                      TCorRGB cor) {
  std::vector<TPrimitiva> v;
  for (const TPrimitiva& p : s.primitivas())
    if (p.tipo == tipo && p.cor == cor) v.push_back(p);
  return v;
}
inline std::vector<TPrimitiva> linhasCor(const TSuperficieGravacao& s, TCorRGB cor) {
  return comCor(s, TTipoPrimitiva::linha, cor);
}
inline std::vector<std::string> descricoes(const std::vector<TPrimitiva>& v) {
  std::vector<std::string> d;
  for (const TPrimitiva& p : v) d.push_back(descrever(p));
  return d;
}
inline bool temLinha(const std::vector<TPrimitiva>& v, TPontoPx a, TPontoPx b) {
  return std::any_of(v.begin(), v.end(), [&](const TPrimitiva& p) {
    return p.tipo == TTipoPrimitiva::linha && p.a == a && p.b == b;
  });
}

// Every coordinate the surface received is finite and within the guard's limit.
inline bool coordenadasFinitas(const TSuperficieGravacao& s) {
  return std::all_of(s.primitivas().begin(), s.primitivas().end(), [](const TPrimitiva& p) {
    for (double v : {p.a.x, p.a.y, p.b.x, p.b.y})
      if (!std::isfinite(v) || std::fabs(v) >= 1e6) return false;
    return true;
  });
}

}  // namespace galeria::teste
