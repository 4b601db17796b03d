#pragma once
// The calculation report as data: a fixed sequence of bands, each a list of
// placed items (texts, tables, pictures, diagrams, rules and frames), with
// every position and size in millimetres on an A4 portrait page. The Qt side
// lays the bands out on pages (paginacao.h) and paints the items; it adds no
// text of its own.
#include <string>
#include <variant>
#include <vector>

#include "drawing/membros.h"
#include "drawing/superficie.h"

namespace galeria {

// ---------------------------------------------------------------- the page

// A4 portrait with the report's margins, mm.
struct TPaginaRelatorio {
  double largura = 210.0, altura = 297.0;
  double margemSuperior = 10.0, margemInferior = 10.0;
  double margemEsquerda = 14.0, margemDireita = 10.0;

  constexpr double larguraUtil() const { return largura - margemEsquerda - margemDireita; }
  constexpr double alturaUtil() const { return altura - margemSuperior - margemInferior; }
};

// The unit the report's fixed placements are written in (the dimension lines
// of the geometry band, the diagram surfaces): a screen pixel at 96 dpi.
inline constexpr double mmPorUnidade = 25.4 / 96.0;

// A rectangle inside its band: x from the band's left edge (the page's left
// margin), y from the band's top, mm.
struct TRetanguloMm {
  double x = 0, y = 0, largura = 0, altura = 0;
  bool operator==(const TRetanguloMm&) const = default;
};

// ---------------------------------------------------------------- texts

// A piece of a text. Subscripts and Greek letters are small separate texts:
// a run of `sobreposto` pieces is drawn from the current pen position and
// the pen then goes back to where the run began, so the run lies over the
// blanks that follow it ("Largura Livre (b" + "l" + "  ) = 3,20 m").
enum class TEstiloTrecho { normal, subscrito, simbolo };
struct TTrecho {
  std::string texto;
  TEstiloTrecho estilo = TEstiloTrecho::normal;
  bool sobreposto = false;
  bool operator==(const TTrecho&) const = default;
};

struct TTextoRico {
  std::vector<TTrecho> trechos;

  TTextoRico() = default;
  TTextoRico(std::string simples);  // one normal piece (implicit: most texts are plain)
  TTextoRico(const char* simples) : TTextoRico(std::string(simples)) {}

  // The text as read on the page without the laid-over pieces: for a
  // dimension line, the line exactly as the report writes it.
  std::string simples() const;
  // The laid-over pieces in order ("l", "φ", "γ" + "c", ...).
  std::vector<std::string> sobrepostos() const;
  bool operator==(const TTextoRico&) const = default;
};

// `texto` with the small pieces `pequenos` laid over the blanks right after
// the first occurrence of `apos` (at the end of `texto` when `apos` is absent).
TTextoRico comSobreposto(const std::string& texto, const std::string& apos,
                         std::vector<TTrecho> pequenos);
// The same for several places, each searched after the one before.
struct TMarcaSobreposta {
  std::string apos;
  std::vector<TTrecho> pequenos;
};
TTextoRico comSobrepostos(const std::string& texto, const std::vector<TMarcaSobreposta>& marcas);
// A subscript / a Greek letter laid over.
TTrecho subscrito(std::string texto);
TTrecho simbolo(std::string texto);

struct TFonteRelatorio {
  double pontos = 9.0;
  bool negrito = false;
  TCorRGB cor{0, 0, 0};
  bool operator==(const TFonteRelatorio&) const = default;
};

enum class TAlinhamento { esquerda, centro, direita };

enum class TTipoTexto {
  fixo,          // titles, headings, captions
  campo,         // set by prepararRelatorio
  numeroPagina,  // the page number of the page header, set per page (textoNumeroPagina)
};

// ---------------------------------------------------------------- items

struct TItemTexto {
  TRetanguloMm caixa;  // one line of text, left edge at x, top at y
  TTextoRico texto;
  TTipoTexto tipo = TTipoTexto::fixo;
  TFonteRelatorio fonte;
  TAlinhamento alinhamento = TAlinhamento::esquerda;
};

// A cell of a table. `linhas` > 1 joins it with the cells below it in the
// same column (the corner sections' two rows under one number); the cells it
// covers have `linhas` = 0 and no text.
struct TCelula {
  TTextoRico texto;
  int linhas = 1;
};

// A ruled table: a heading row, then the rows, every cell framed, texts
// centred.
struct TItemTabela {
  TRetanguloMm caixa;
  std::vector<double> larguras;  // of the columns, mm; their sum is caixa.largura
  double alturaLinha = 5.0;      // mm, heading and rows alike
  std::vector<TCelula> cabecalho;
  std::vector<std::vector<TCelula>> linhas;
  TFonteRelatorio fonteCabecalho{8.0, true};
  TFonteRelatorio fonte{8.0, false};
};

// A picture stretched into its box: a file of the picture folder
// (pastaPrograma/Figuras/arquivo, matched without regard to letter case), or
// the manufacturer's logo held as the bytes of its BMP file.
struct TItemFigura {
  TRetanguloMm caixa;
  std::string arquivo;    // empty for the logo
  bool logotipo = false;  // the bytes below are the picture
  std::string bytes;      // BMP file bytes of the logo; empty when there is none
  // Fitted into the box keeping its proportions, centred (the logo, whose
  // size the manufacturer chooses), instead of stretched.
  bool manterProporcao = false;
};

// A chart of the frame, drawn with the program's own drawing operations on a
// surface of larguraPx × alturaPx pixels scaled into the box (diagramas.h):
// the displacement chart on one surface, a force chart on four, one per member.
enum class TGraficoRelatorio { deslocamentos, normal, cortante, momento };
struct TItemDiagrama {
  TRetanguloMm caixa;
  TGraficoRelatorio grafico = TGraficoRelatorio::deslocamentos;
  TMembro membro = lajeInferior;  // the member of a force chart's surface
  int larguraPx = 0, alturaPx = 0;
};

// A rule from (x, y) to (x + largura, y + altura), or the outline of the box.
enum class TTipoTraco { linha, moldura };
struct TItemTraco {
  TRetanguloMm caixa;
  TTipoTraco tipo = TTipoTraco::linha;
  double espessura = 0.3;  // mm
  TCorRGB cor{0, 0, 0};
};

using TItemRelatorio =
    std::variant<TItemTexto, TItemTabela, TItemFigura, TItemDiagrama, TItemTraco>;

// ---------------------------------------------------------------- bands

// The bands in printing order.
enum class TFaixaRelatorio {
  cabecalho = 1,          // page header, every page
  titulo,                 // manufacturer, first page only
  geracao,                // "Relatório de Resultados", date and time
  obra,                   // "Dados da Obra:"
  cliente,                // "Dados do Cliente:"
  geometria,              // "Dados da Geometria:"
  solo,                   // "Especificação do Solo de Aterro:"
  manuseio,               // "Informações de Manuseio:", "Dados da Instalação:"
  sobrecarga,             // "Sobrecarga:"
  apoio,                  // base support and material
  arqueamento,            // "Consideração quanto ao Arqueamento"
  fissura,                // "Consideração quanto à Fissura"
  fadiga,                 // "Consideração quanto à Fadiga"
  cobrimento,             // cover and element length
  coeficientesMateriais,  // material partial factors
  coeficientesAcoes,      // action factors
  detalhamento,           // "Detalhamento da Galeria"
  comprimentos,           // bends and piece lengths, notes
  estribos,               // stirrups and shear
  graficoNormal,          // displacements and normal force
  graficoCortante,        // shear force
  graficoMomento,         // bending moment
  esforcos1,              // internal forces at the design sections, arrangement 1
  esforcos2,
  esforcos3,
  cortante,     // shear check tables
  flexaoNota,   // note and pictures of the flexural theory
  flexao,       // flexural design table
  fissuraNota,  // crack-width equations
  fissuras1,    // crack table, arrangement 1
  fissuras2,
  fissuras3,
  custo,  // "Custo e consumo", on a new page
  // Appendix, only when the document holds a fill-height table marked for
  // the report: several bands of this kind, each a page's worth of rows.
  tabelaAterros,
};
// The bands every report has (the appendix comes after them).
inline constexpr int nFaixasRelatorio = static_cast<int>(TFaixaRelatorio::custo);

struct TFaixa {
  TFaixaRelatorio id = TFaixaRelatorio::cabecalho;
  double altura = 0.0;  // mm; every item lies inside it
  std::vector<TItemRelatorio> itens;
  bool todasPaginas = false;           // printed at the top of every page (page header)
  bool somentePrimeiraPagina = false;  // printed once, after the header of the first page
  bool iniciaPagina = false;           // always starts a new page
};

// The text of the page-number field on page n (1-based).
std::string textoNumeroPagina(int pagina);
// The band with its page-number fields written for page n.
TFaixa faixaDaPagina(const TFaixa& faixa, int pagina);

// ---------------------------------------------------------------- the report

struct TRelatorio {
  TPaginaRelatorio pagina;
  std::vector<TFaixa> faixas;  // nFaixasRelatorio bands, in TFaixaRelatorio order
  const TFaixa& faixa(TFaixaRelatorio id) const;
};

// The texts of a band's text items in item order (laid-over pieces left
// out), and the cells of its tables, heading then rows, row by row.
std::vector<std::string> textosDaFaixa(const TFaixa& faixa);
std::vector<std::vector<std::string>> celulasDaTabela(const TItemTabela& tabela);
// The band's tables / pictures (file names; "logotipo" for the logo) / diagrams in item order.
std::vector<const TItemTabela*> tabelasDaFaixa(const TFaixa& faixa);
std::vector<std::string> figurasDaFaixa(const TFaixa& faixa);
std::vector<const TItemDiagrama*> diagramasDaFaixa(const TFaixa& faixa);

}  // namespace galeria
