#pragma once
// Inside the report: what every band builder reads, the helper that places a
// band's items, and one builder per group of bands.
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "design/calculo.h"
#include "document/tabela_aterros.h"
#include "project/configuracao.h"
#include "report/preparar.h"
#include "report/relatorio.h"

namespace galeria::relatorio {

// What the bands are filled from.
struct TContexto {
  const TSessao& sessao;
  const TConfiguracao& configuracao;
  const TDadosFabricante& fabricante;  // leading blanks already removed
  const TDataHora& agora;
  const TRelatorio* anterior;        // the previous generation, or none
  const TVerificacaoPrecos& precos;  // the cost boxes as checked
  const TResultadoCusto& custo;      // valid only when the boxes were accepted

  const TProjeto& projeto() const { return sessao.projeto; }
};

// ---- sizes, mm ----
inline constexpr double larguraUtil = TPaginaRelatorio{}.larguraUtil();
inline constexpr double alturaLinha = 4.6;   // one line of 9-point text
inline constexpr double alturaTitulo = 6.5;  // a band title, 11-point bold
inline constexpr double folgaFaixa = 3.0;    // below the lowest item of a band
inline constexpr double alturaLinhaTabela = 4.6;

inline const TFonteRelatorio fonteTexto{9.0, false};
inline const TFonteRelatorio fonteTitulo{11.0, true};
inline const TFonteRelatorio fonteSubtitulo{9.0, true};

// Places the items of one band; the band is as tall as its lowest item
// plus folgaFaixa.
class TMontadorFaixa {
 public:
  explicit TMontadorFaixa(TFaixaRelatorio id) { faixa_.id = id; }

  // A band title across the page at y; returns the y below it.
  double titulo(double y, const std::string& texto);
  // A static text / a field of one line at (x, y), `largura` wide.
  void fixo(double x, double y, double largura, TTextoRico texto,
            const TFonteRelatorio& fonte = fonteTexto);
  void campo(double x, double y, double largura, TTextoRico texto,
             const TFonteRelatorio& fonte = fonteTexto);
  void figura(const TRetanguloMm& caixa, std::string arquivo);
  // Any item, built in place in the band.
  template <class TItem>
  void item(TItem item) {
    faixa_.itens.emplace_back(std::in_place_type<TItem>, std::move(item));
  }

  TFaixa& faixa() { return faixa_; }
  // The band, its height taken from its items.
  TFaixa terminar();

 private:
  TFaixa faixa_;
};

// A picture box `larguraPx` × `alturaPx` picture pixels shown at `escala`
// report units per pixel.
TRetanguloMm caixaFigura(double x, double y, int larguraPx, int alturaPx, double escala = 1.0);

// ---- number and text forms ----
// "Integer": no decimals, a half rounded away from zero, never "-0".
std::string formatarInteiro(double valor);
// The shortest general form, up to 15 significant digits, decimal comma.
std::string formatarGeral(double valor);
// Leading blanks removed.
std::string semBrancosIniciais(const std::string& texto);

// ---- the band builders, one file each group ----
TFaixa faixaCabecalho();
TFaixa faixaTitulo(const TContexto& c);
TFaixa faixaGeracao(const TContexto& c);
TFaixa faixaObra(const TContexto& c);
TFaixa faixaCliente(const TContexto& c);

TFaixa faixaGeometria(const TContexto& c);
TFaixa faixaSolo(const TContexto& c);
TFaixa faixaManuseio(const TContexto& c);
TFaixa faixaSobrecarga(const TContexto& c);
TFaixa faixaApoio(const TContexto& c);
TFaixa faixaArqueamento(const TContexto& c);
TFaixa faixaFissura(const TContexto& c);
TFaixa faixaFadiga(const TContexto& c);
TFaixa faixaCobrimento(const TContexto& c);
TFaixa faixaCoeficientesMateriais(const TContexto& c);
TFaixa faixaCoeficientesAcoes(const TContexto& c);

TFaixa faixaDetalhamento(const TContexto& c);
TFaixa faixaComprimentos(const TContexto& c);
TFaixa faixaEstribos(const TContexto& c);

TFaixa faixaGrafico(const TContexto& c, TGraficoRelatorio grafico);

TFaixa faixaEsforcos(const TContexto& c, int arranjo);
TFaixa faixaCortante(const TContexto& c);
TFaixa faixaFlexaoNota();
TFaixa faixaFlexao(const TContexto& c);
TFaixa faixaFissuraNota();
TFaixa faixaFissuras(const TContexto& c, int arranjo);

TFaixa faixaCusto(const TContexto& c);

// The appendix "Tabela de Aterros": the calculated rows in four tables
// (outcome and quantities, meshes and fatigue bars, the bars of locations 1
// to 5, of 6 to 10), each cut into bands of at most linhasPorFaixaAterros
// rows that repeat the heading; the first band starts a page.
inline constexpr int linhasPorFaixaAterros = 45;
std::vector<TFaixa> faixasTabelaAterros(const TTabelaAterros& tabela);

}  // namespace galeria::relatorio
