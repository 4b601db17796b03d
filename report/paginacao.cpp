/*
 * Assigns report bands to pages with TPaginador, which keeps a running top y_ on the last page.
 * novaPagina opens a page and stacks the every-page bands from its top. montar then places the
 * first-page-only bands, then every remaining band in order. A band moves to a fresh page when it
 * is marked to start one or would cross alturaUtil_, but only if the page already holds a band
 * beyond its header.
 */
#include "report/paginacao.h"

namespace galeria {

namespace {

class TPaginador {
 public:
  TPaginador(const std::vector<TFaixaPaginacao>& faixas, double alturaUtil)
      : faixas_(faixas), alturaUtil_(alturaUtil) {}

  std::vector<TPaginaMontada> montar() {
    novaPagina();
    for (int i = 0; i < static_cast<int>(faixas_.size()); ++i)
      if (faixa(i).somentePrimeiraPagina && !faixa(i).todasPaginas) colocar(i);
    for (int i = 0; i < static_cast<int>(faixas_.size()); ++i) {
      const TFaixaPaginacao& f = faixa(i);
      if (f.todasPaginas || f.somentePrimeiraPagina) continue;
      const bool naoCabe = y_ + f.altura > alturaUtil_;
      // With y_ at 200 and alturaUtil_ at 250, a 60 mm band starts a new page; a page holding only
      // headers keeps even an oversized band.
      if (temConteudo_ && (f.iniciaPagina || naoCabe)) novaPagina();
      colocar(i);
    }
    return std::move(paginas_);
  }

 private:
  const TFaixaPaginacao& faixa(int i) const { return faixas_[static_cast<size_t>(i)]; }

  void novaPagina() {
    TPaginaMontada p;
    p.numero = static_cast<int>(paginas_.size()) + 1;
    paginas_.push_back(p);
    y_ = 0.0;
    temConteudo_ = false;
    for (int i = 0; i < static_cast<int>(faixas_.size()); ++i)
      if (faixa(i).todasPaginas) {
        paginas_.back().faixas.push_back({i, y_});
        y_ += faixa(i).altura;
      }
  }

  void colocar(int i) {
    paginas_.back().faixas.push_back({i, y_});
    y_ += faixa(i).altura;
    temConteudo_ = true;
  }

  const std::vector<TFaixaPaginacao>& faixas_;
  double alturaUtil_;
  std::vector<TPaginaMontada> paginas_;
  double y_ = 0.0;
  bool temConteudo_ = false;  // the page holds a band other than its header
};

}  // namespace

std::vector<TPaginaMontada> paginar(const std::vector<TFaixaPaginacao>& faixas, double alturaUtil) {
  return TPaginador(faixas, alturaUtil).montar();
}

std::vector<TPaginaMontada> paginar(const TRelatorio& relatorio) {
  std::vector<TFaixaPaginacao> f;
  for (const TFaixa& b : relatorio.faixas)
    f.push_back({b.altura, b.todasPaginas, b.somentePrimeiraPagina, b.iniciaPagina});
  return paginar(f, relatorio.pagina.alturaUtil());
}

}  // namespace galeria
