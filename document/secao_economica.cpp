#include "document/secao_economica.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>
#include <mutex>
#include <optional>

#include "document/execucao_paralela.h"
#include "project/catalogo_telas.h"

namespace galeria {

namespace {

// An arrangement that passes and has a cost.
bool aprovado(const TResumoCalculo& r) { return r.passa && r.custo.valido; }

// Strictly better: passing beats failing, then the lower cost per metre.
bool maisBarato(const TResumoCalculo& a, const TResumoCalculo& b) {
  if (!aprovado(a)) return false;
  if (!aprovado(b)) return true;
  return a.custo.custoPorMetro < b.custo.custoPorMetro;
}

// How hard to look: where to start and how far a slot moves in one step.
struct TModoBusca {
  std::vector<TTelas> inicios;  // tried in order; the first keeps a tie
  bool proposta = true;         // also from the design's proposal
  bool leve = true;             // also from the lightest candidates
  int alcance = 0;              // candidate positions either way a slot tries; 0: all
};

// The search of the meshes of one calculated section.
//
// The six slots are not independent: the corner locations carry the sum of
// two meshes, each section is designed with the mesh of its compressed face
// as well, and the lengths of the bar pieces (which size the meshes too)
// follow the bars the other locations need. So the search moves on the whole
// arrangement, each one evaluated by the design itself:
//  - coordinate descent: each slot in turn takes the best of its candidates
//    with the others fixed, until a full round changes nothing;
//  - then the slots that share a location or a section move in pairs, one
//    candidate each way, and the descent resumes after a gain;
//  - from several starts: the design's proposal, the lightest candidates,
//    the best arrangement of a neighbouring section.
// Every arrangement is calculated once (memo). A round costs about ten
// designs per slot, so a section takes some tens to a few hundred designs
// instead of the 11^6 of every combination. It is a local search, with no
// bound that proves the optimum over the whole catalogue; the tests compare
// it with every combination of small grids.
class TBuscaLocal {
 public:
  TBuscaLocal(const TDocumento& base, const TCandidatasTelas& candidatas, TModoBusca modo,
              const std::atomic<bool>* cancelar)
      : base_(base), candidatas_(candidatas), modo_(std::move(modo)), cancelar_(cancelar) {}

  TBuscaTelas executar() {
    TBuscaTelas r;
    bool primeiro = true;
    for (const TTelas& inicio : inicios()) {
      if (cancelado()) break;
      TTelas t = inicio;
      do descer(t);
      while (!cancelado() && moverPares(t));
      // The first start's outcome stands unless a later one is cheaper.
      if (primeiro || maisBarato(avaliar(t), r.resumo)) {
        r.telas = t;
        r.resumo = avaliar(t);
        r.encontrada = aprovado(r.resumo);
      }
      primeiro = false;
    }
    r.avaliacoes = static_cast<int>(vistos_.size());
    r.cancelada = cancelado();
    return r;
  }

 private:
  bool cancelado() const { return cancelar_ && cancelar_->load(std::memory_order_relaxed); }

  const TResumoCalculo& avaliar(const TTelas& t) {
    auto it = vistos_.find(t);
    if (it == vistos_.end()) it = vistos_.emplace(t, calcular(t)).first;
    return it->second;
  }

  // As avaliarTelas, on one working copy: the design for new meshes starts
  // from the analysis alone, so the copy serves again unless it stopped.
  TResumoCalculo calcular(const TTelas& t) {
    if (!trabalho_ || trabalho_->calculoInterrompido()) trabalho_ = base_;
    TRegistroMemoria registro;
    trabalho_->escolherTelas(t, registro);
    return resumirCalculo(*trabalho_, registro.linhas);
  }

  // Position of a mesh among the slot's candidates (the nearest by index).
  size_t posicao(size_t slot, int tela) const {
    const std::vector<int>& c = candidatas_[slot];
    size_t melhor = 0;
    for (size_t i = 1; i < c.size(); ++i)
      if (std::abs(c[i] - tela) < std::abs(c[melhor] - tela)) melhor = i;
    return melhor;
  }

  TTelas entreCandidatas(TTelas t) const {
    for (size_t s = 0; s < 6; ++s) t[s] = candidatas_[s][posicao(s, t[s])];
    return t;
  }

  std::vector<TTelas> inicios() const {
    std::vector<TTelas> r;
    auto incluir = [&](const TTelas& t) {
      const TTelas c = entreCandidatas(t);
      if (std::find(r.begin(), r.end(), c) == r.end()) r.push_back(c);
    };
    for (const TTelas& t : modo_.inicios) incluir(t);
    if (modo_.proposta || r.empty()) incluir(base_.projeto().Resultados.telaEscolhida);
    if (modo_.leve) {
      TTelas leve{};
      for (size_t s = 0; s < 6; ++s) leve[s] = candidatas_[s].front();
      incluir(leve);
    }
    return r;
  }

  // Replaces t by u when u is better; true if it did.
  bool tentar(const TTelas& u, TTelas& t) {
    if (cancelado() || !maisBarato(avaliar(u), avaliar(t))) return false;
    t = u;
    return true;
  }

  void descer(TTelas& t) {
    for (bool mudou = true; mudou && !cancelado();) {
      mudou = false;
      for (size_t s = 0; s < 6; ++s) {
        const std::vector<int>& c = candidatas_[s];
        const long atual = static_cast<long>(posicao(s, t[s]));
        const long n = static_cast<long>(c.size());
        const long de = modo_.alcance > 0 ? std::max(0L, atual - modo_.alcance) : 0;
        const long ate = modo_.alcance > 0 ? std::min(n - 1, atual + modo_.alcance) : n - 1;
        TTelas melhor = t;
        for (long i = de; i <= ate; ++i) {
          TTelas u = t;
          u[s] = c[static_cast<size_t>(i)];
          tentar(u, melhor);
        }
        if (melhor != t) {
          t = melhor;
          mudou = true;
        }
      }
    }
  }

  // One candidate step on two coupled slots at once; true after a gain.
  bool moverPares(TTelas& t) {
    // Slots in file order: 0 top ext, 1 wall ext, 2 bottom ext, 3 top int,
    // 4 wall int, 5 bottom int. Pairs that share a corner or a section.
    static constexpr std::array<std::array<size_t, 2>, 7> pares = {
        {{2, 1}, {1, 0}, {2, 5}, {0, 3}, {1, 4}, {2, 4}, {0, 4}}};
    bool ganhou = false;
    for (const auto& [a, b] : pares) {
      const long pa = static_cast<long>(posicao(a, t[a]));
      const long pb = static_cast<long>(posicao(b, t[b]));
      for (long da : {-1L, 1L})
        for (long db : {-1L, 1L}) {
          const long na = pa + da, nb = pb + db;
          if (na < 0 || nb < 0 || na >= static_cast<long>(candidatas_[a].size()) ||
              nb >= static_cast<long>(candidatas_[b].size()))
            continue;
          TTelas u = t;
          u[a] = candidatas_[a][static_cast<size_t>(na)];
          u[b] = candidatas_[b][static_cast<size_t>(nb)];
          ganhou = tentar(u, t) || ganhou;
        }
    }
    return ganhou;
  }

  const TDocumento& base_;
  const TCandidatasTelas& candidatas_;
  const TModoBusca modo_;
  const std::atomic<bool>* cancelar_;
  std::map<TTelas, TResumoCalculo> vistos_;
  std::optional<TDocumento> trabalho_;
};

bool candidatasValidas(const TCandidatasTelas& candidatas) {
  for (const std::vector<int>& c : candidatas)
    if (c.empty()) return false;
  return true;
}

// The geometry fields of a section: the constant one has one thickness.
std::vector<std::pair<std::string, std::string>> camposEspessura(const TDocumento& doc,
                                                                 const TEspessuras& e) {
  if (doc.projeto().Geometria.secaoConstante) return {{"Geometria.hc", std::to_string(e.hc)}};
  return {{"Geometria.hc", std::to_string(e.hc)},
          {"Geometria.hp", std::to_string(e.hp)},
          {"Geometria.hb", std::to_string(e.hb)}};
}

// The document with the thicknesses confirmed as the geometry dialog would
// and calculated; the message of a refusal, or empty.
std::string calcularSecao(TDocumento& doc, const TEspessuras& e, TProgresso& progresso) {
  if (std::string erro = doc.definirCampos(camposEspessura(doc, e)); !erro.empty()) return erro;
  doc.confirmarGeometria(doc.projeto().Geometria, true);
  doc.calcular(progresso);
  return {};
}

// A section tried, with the summary of its cheapest arrangement.
struct TSecaoAvaliada {
  TTentativaSecao tentativa;
  TResumoCalculo resumo;
  bool completa = false;  // its meshes had the full search
  bool cancelada = false;
};

// A calculated section (the thicknesses confirmed and "Calcular"), or why
// there is none: a refused value, or the stop of its calculation (then the
// results dialog is not reached and there is no other arrangement to try).
struct TSecaoCalculada {
  TDocumento doc;
  std::string motivo;
};

TSecaoCalculada calcularSecaoDe(const TDocumento& doc, const TEspessuras& e) {
  TSecaoCalculada r{doc, {}};
  TRegistroMemoria registro;
  if (std::string erro = calcularSecao(r.doc, e, registro); !erro.empty()) {
    r.motivo = std::move(erro);
  } else if (TResumoCalculo calculo = resumirCalculo(r.doc, registro.linhas); !calculo.passa) {
    r.motivo = std::move(calculo.motivo);
  }
  return r;
}

TSecaoAvaliada buscarNaSecao(const TSecaoCalculada& secao, const TEspessuras& e,
                             const TCandidatasTelas& telas, const TModoBusca& modo,
                             const std::atomic<bool>* cancelar) {
  TSecaoAvaliada r;
  TTentativaSecao& t = r.tentativa;
  t.espessuras = e;
  if (!secao.motivo.empty()) {
    t.motivo = secao.motivo;
    r.completa = true;
    return r;
  }
  const TBuscaTelas busca = TBuscaLocal(secao.doc, telas, modo, cancelar).executar();
  r.completa = modo.leve && modo.alcance == 0;
  r.cancelada = busca.cancelada;
  r.resumo = busca.resumo;
  t.avaliacoes = busca.avaliacoes;
  t.passa = busca.encontrada;
  if (busca.encontrada) {
    t.custoPorMetro = busca.resumo.custo.custoPorMetro;
    t.telas = busca.telas;
  } else {
    t.motivo = busca.resumo.motivo.empty() ? busca.resumo.custo.mensagem : busca.resumo.motivo;
  }
  return r;
}

bool melhorSecao(const TSecaoAvaliada& a, const TSecaoAvaliada& b) {
  return a.tentativa.passa &&
         (!b.tentativa.passa || a.tentativa.custoPorMetro < b.tentativa.custoPorMetro);
}

bool uniforme(const TEspessuras& e) { return e.hc == e.hp && e.hp == e.hb; }

// The sections of one search, each calculated once and kept by its
// thicknesses. Safe to call from the worker threads for distinct sections.
class TSecoes {
 public:
  TSecoes(const TDocumento& doc, const TOpcoesSecaoEconomica& opcoes)
      : doc_(doc), opcoes_(opcoes) {}

  bool cancelado() const { return opcoes_.cancelar && opcoes_.cancelar->load(); }
  bool cancelada() const { return cancelada_ || cancelado(); }

  const TSecaoCalculada& calculada(const TEspessuras& e) {
    {
      const std::lock_guard<std::mutex> trava(trava_);
      if (auto it = calculadas_.find(e); it != calculadas_.end()) return it->second;
    }
    TSecaoCalculada nova = calcularSecaoDe(doc_, e);
    const std::lock_guard<std::mutex> trava(trava_);
    return calculadas_.try_emplace(e, std::move(nova)).first->second;
  }

  // The cost of the design's own proposal, a first guess of where the
  // cheapest thickness lies.
  double custoDaProposta(const TEspessuras& e) {
    const TSecaoCalculada& s = calculada(e);
    if (!s.motivo.empty()) return std::numeric_limits<double>::infinity();
    const TCustoPorMetro c = custoPorMetro(s.doc);
    return c.valido ? c.custoPorMetro : std::numeric_limits<double>::infinity();
  }

  const TSecaoAvaliada* buscar(const TEspessuras& e) {
    const std::lock_guard<std::mutex> trava(trava_);
    auto it = avaliadas_.find(e);
    return it == avaliadas_.end() ? nullptr : &it->second;
  }

  // A section with a quick search of its meshes (each slot a few candidates
  // either way per step), started from the best arrangement of a
  // neighbouring section, or else from the design's proposal. Nothing is
  // kept when cancelled (null then).
  const TSecaoAvaliada* avaliar(const TEspessuras& e, const TSecaoAvaliada* vizinha) {
    if (const TSecaoAvaliada* feita = buscar(e)) return feita;
    TModoBusca modo;
    const bool comVizinha = vizinha && vizinha->tentativa.passa;
    if (comVizinha) modo.inicios = {vizinha->tentativa.telas};
    modo.proposta = !comVizinha;
    modo.leve = false;
    modo.alcance = 3;
    TSecaoAvaliada nova = buscarNaSecao(calculada(e), e, opcoes_.telas, modo, opcoes_.cancelar);
    if (nova.cancelada || cancelado()) {
      cancelada_ = true;
      return nullptr;
    }
    const TSecaoAvaliada* r = nullptr;
    {
      const std::lock_guard<std::mutex> trava(trava_);
      r = &avaliadas_.try_emplace(e, std::move(nova)).first->second;
    }
    avisar(*r);
    return r;
  }

  // The full search on a section searched quickly, from its result as well.
  void completar(const TEspessuras& e) {
    TSecaoAvaliada* atual = nullptr;
    {
      const std::lock_guard<std::mutex> trava(trava_);
      auto it = avaliadas_.find(e);
      if (it == avaliadas_.end() || it->second.completa || !it->second.tentativa.passa) return;
      atual = &it->second;
    }
    TModoBusca modo;
    modo.inicios = {atual->tentativa.telas};
    modo.proposta = false;  // the quick search started there or near it
    TSecaoAvaliada nova = buscarNaSecao(calculada(e), e, opcoes_.telas, modo, opcoes_.cancelar);
    if (nova.cancelada || cancelado()) {
      cancelada_ = true;
      return;
    }
    // Started from the quick result, the full search cannot end worse.
    nova.tentativa.avaliacoes += atual->tentativa.avaliacoes;
    {
      const std::lock_guard<std::mutex> trava(trava_);
      *atual = std::move(nova);
    }
    avisar(*atual);
  }

  // Every section searched, in the order of their thicknesses.
  std::vector<const TSecaoAvaliada*> todas() const {
    std::vector<const TSecaoAvaliada*> r;
    for (const auto& [e, s] : avaliadas_) r.push_back(&s);
    return r;
  }

  // The passing sections, cheapest first (ties by thickness).
  std::vector<const TSecaoAvaliada*> porCusto() const {
    std::vector<const TSecaoAvaliada*> r;
    for (const TSecaoAvaliada* s : todas())
      if (s->tentativa.passa) r.push_back(s);
    std::stable_sort(r.begin(), r.end(), [](const TSecaoAvaliada* a, const TSecaoAvaliada* b) {
      return a->tentativa.custoPorMetro < b->tentativa.custoPorMetro;
    });
    return r;
  }

 private:
  void avisar(const TSecaoAvaliada& s) {
    if (!opcoes_.aoConcluir) return;
    const std::lock_guard<std::mutex> trava(avisos_);
    opcoes_.aoConcluir(s.tentativa);
  }

  const TDocumento& doc_;
  const TOpcoesSecaoEconomica& opcoes_;
  std::mutex trava_, avisos_;
  // Node-based maps: the references handed out stay valid.
  std::map<TEspessuras, TSecaoCalculada> calculadas_;
  std::map<TEspessuras, TSecaoAvaliada> avaliadas_;
  std::atomic<bool> cancelada_{false};
};

// Every uniform thickness of the range. All are calculated first: their
// proposals give a first guess of the cheapest thickness. Then two chains
// walk from that guess outwards, one down and one up, each section starting
// its mesh search from the best meshes of the one before it (neighbouring
// thicknesses have nearly the same best meshes). The lower chain, when done,
// takes the thickest sections from the top down, so both chains get the
// same number of sections. The chains follow from the data alone, so the
// results do not depend on the number of threads.
void buscarUniformes(TSecoes& secoes, const TOpcoesSecaoEconomica& o) {
  std::vector<TEspessuras> todas;
  for (int h = o.espessuraMinima; h <= o.espessuraMaxima; ++h) todas.push_back({h, h, h});
  std::vector<double> custos(todas.size());
  executarEmParalelo(todas.size(), o.threads, o.cancelar,
                     [&](size_t i) { custos[i] = secoes.custoDaProposta(todas[i]); });
  const size_t n = todas.size();
  const size_t inicio =
      static_cast<size_t>(std::min_element(custos.begin(), custos.end()) - custos.begin());
  const size_t fimSubida = std::min(n - 1, inicio + n / 2);
  // Chain 0: inicio down to the first, then the last down to fimSubida + 1;
  // chain 1: inicio + 1 up to fimSubida. True marks where a chain starts afresh.
  std::array<std::vector<std::pair<TEspessuras, bool>>, 2> cadeias;
  for (size_t i = inicio + 1; i-- > 0;) cadeias[0].push_back({todas[i], i == inicio});
  for (size_t i = n; i-- > fimSubida + 1;) cadeias[0].push_back({todas[i], i == n - 1});
  for (size_t i = inicio + 1; i <= fimSubida; ++i) cadeias[1].push_back({todas[i], false});
  executarEmParalelo(cadeias.size(), o.threads, nullptr, [&](size_t c) {
    const TSecaoAvaliada* anterior = nullptr;
    for (const auto& [e, recomeco] : cadeias[c]) {
      if (secoes.cancelado()) return;
      if (recomeco) anterior = nullptr;
      const TSecaoAvaliada* s = secoes.avaliar(e, anterior);
      if (!s) return;
      if (s->tentativa.passa) anterior = s;
    }
  });
}

// The full search on the sections that may hold the cheapest arrangement:
// the three cheapest and any within 2 % of the cheapest (a quick search may
// stop a little above a section's best). Taken two at a time, cheapest
// first, the ranking renewed after each pair as the full searches lower the
// costs; the pairs follow from the data alone, whatever the threads.
void completarMelhores(TSecoes& secoes, const TOpcoesSecaoEconomica& o) {
  constexpr size_t porVez = 2;
  for (;;) {
    const std::vector<const TSecaoAvaliada*> ordem = secoes.porCusto();
    std::vector<TEspessuras> escolhidas;
    for (size_t i = 0; i < ordem.size() && escolhidas.size() < porVez; ++i) {
      const double custo = ordem[i]->tentativa.custoPorMetro;
      if (i >= 3 && custo > 1.02 * ordem[0]->tentativa.custoPorMetro) break;
      if (!ordem[i]->completa) escolhidas.push_back(ordem[i]->tentativa.espessuras);
    }
    if (escolhidas.empty() || secoes.cancelado()) return;
    executarEmParalelo(escolhidas.size(), o.threads, o.cancelar,
                       [&](size_t i) { secoes.completar(escolhidas[i]); });
  }
}

// A variable section: compass search over (hc, hp, hb) from the cheapest
// uniform section, steps of 4, 2 and 1 cm; each step tries the six
// neighbours (in parallel) and moves to the cheapest one that improves.
void buscarVariavel(TSecoes& secoes, const TOpcoesSecaoEconomica& o) {
  const std::vector<const TSecaoAvaliada*> ordem = secoes.porCusto();
  if (ordem.empty()) return;
  TEspessuras atual = ordem.front()->tentativa.espessuras;
  for (int passo : {4, 2, 1}) {
    for (bool moveu = true; moveu && !secoes.cancelado();) {
      moveu = false;
      const TSecaoAvaliada* centro = secoes.buscar(atual);
      std::vector<TEspessuras> vizinhos;
      for (int membro = 0; membro < 3; ++membro)
        for (int sinal : {-1, 1}) {
          TEspessuras v = atual;
          int& h = membro == 0 ? v.hc : membro == 1 ? v.hp : v.hb;
          h += sinal * passo;
          if (h >= o.espessuraMinima && h <= o.espessuraMaxima) vizinhos.push_back(v);
        }
      executarEmParalelo(vizinhos.size(), o.threads, o.cancelar,
                         [&](size_t i) { secoes.avaliar(vizinhos[i], centro); });
      for (const TEspessuras& v : vizinhos) {
        const TSecaoAvaliada* s = secoes.buscar(v);
        if (s && melhorSecao(*s, *secoes.buscar(atual))) {
          atual = v;
          moveu = true;
        }
      }
    }
  }
}

}  // namespace

TCandidatasTelas todoOCatalogo() {
  std::vector<int> todas;
  for (int i = 0; i < TCatalogoTelas::nTelas; ++i) todas.push_back(i);
  TCandidatasTelas c;
  c.fill(todas);
  return c;
}

TResumoCalculo avaliarTelas(const TDocumento& calculado, const TTelas& telas) {
  TDocumento copia = calculado;
  TRegistroMemoria registro;
  copia.escolherTelas(telas, registro);
  return resumirCalculo(copia, registro.linhas);
}

TBuscaTelas buscarTelasEconomicas(const TDocumento& calculado, const TCandidatasTelas& candidatas,
                                  const std::atomic<bool>* cancelar) {
  if (!candidatasValidas(candidatas)) return {};
  return TBuscaLocal(calculado, candidatas, TModoBusca{}, cancelar).executar();
}

TTentativaSecao avaliarSecao(const TDocumento& doc, const TEspessuras& e,
                             const TCandidatasTelas& telas, TResumoCalculo* resumo,
                             const std::atomic<bool>* cancelar) {
  TSecaoAvaliada s = buscarNaSecao(calcularSecaoDe(doc, e), e, telas, TModoBusca{}, cancelar);
  if (resumo) *resumo = std::move(s.resumo);
  return s.tentativa;
}

TSecaoEconomica buscarSecaoEconomica(const TDocumento& doc, const TOpcoesSecaoEconomica& opcoes) {
  TSecaoEconomica r;
  const TCustoPorMetro precos = custoPorMetro(doc);
  if (precos.precosRecusados) {
    r.erro = precos.mensagem;
    return r;
  }
  if (!candidatasValidas(opcoes.telas) || opcoes.espessuraMinima > opcoes.espessuraMaxima) {
    r.erro = "Nenhuma espessura ou tela para buscar.";
    return r;
  }
  TSecoes secoes(doc, opcoes);
  buscarUniformes(secoes, opcoes);
  if (!doc.projeto().Geometria.secaoConstante) buscarVariavel(secoes, opcoes);
  completarMelhores(secoes, opcoes);
  r.cancelada = secoes.cancelada();

  // Every section tried: the uniform ones by thickness, then the others.
  std::vector<const TSecaoAvaliada*> todas = secoes.todas();
  std::stable_partition(todas.begin(), todas.end(),
                        [](const TSecaoAvaliada* s) { return uniforme(s->tentativa.espessuras); });
  const TSecaoAvaliada* melhor = nullptr;
  for (const TSecaoAvaliada* s : todas) {
    r.tentativas.push_back(s->tentativa);
    if (s->tentativa.passa && (!melhor || melhorSecao(*s, *melhor))) melhor = s;
  }
  if (melhor) {
    r.encontrada = true;
    r.espessuras = melhor->tentativa.espessuras;
    r.melhor = melhor->resumo;
  }
  return r;
}

std::string aplicarSecaoEconomica(TDocumento& doc, const TSecaoEconomica& secao,
                                  TProgresso& progresso) {
  if (!secao.encontrada) return "Nenhuma seção atende a todas as verificações.";
  TDocumento novo = doc;
  if (std::string erro = calcularSecao(novo, secao.espessuras, progresso); !erro.empty())
    return erro;
  if (novo.calculoInterrompido()) return "O cálculo da seção foi interrompido.";
  novo.escolherTelas(secao.melhor.telasArquivo, progresso);
  novo.escolherBarras(secao.melhor.barrasArquivo, secao.melhor.fadigaArquivo);
  doc = std::move(novo);
  return {};
}

}  // namespace galeria
