/*
 * Paints the paginated report on a QPainter. TPintorRelatorio paginates the report once when
 * built; for each page, pintarPagina places every band at the left margin and at the top margin
 * plus the band's offset. It hands the band to a TPinturaPagina, which converts millimetres to
 * device pixels and paints the band's texts, tables, pictures, lines and then its diagrams.
 * Pictures are decoded once per painter and cached by name. pintar sets the report's page layout
 * on the device and paints all pages in order.
 */
#include "ui/saida/pintor_relatorio.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <algorithm>
#include <memory>
#include <utility>
#include <variant>

#include "project/disco.h"
#include "report/diagramas.h"
#include "ui/saida/superficie_qt.h"

namespace galeria::ui {

namespace {

QColor qcor(TCorRGB c) { return QColor(c.r, c.g, c.b); }

// A subscript is this much of its line's type, its baseline this much of the
// line's ascent lower.
constexpr double escalaSubscrito = 0.7;
constexpr double quedaSubscrito = 0.3;

}  // namespace

QPageLayout layoutPaginaRelatorio(const TPaginaRelatorio& pagina) {
  // ExactMatch keeps the given millimetre size as it is instead of letting Qt snap it to a nearby
  // standard size.
  QPageLayout l(QPageSize(QSizeF(pagina.largura, pagina.altura), QPageSize::Millimeter,
                          QStringLiteral("A4"), QPageSize::ExactMatch),
                QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  // Full-page mode puts the painter's origin at the paper's corner instead of inside the margins.
  l.setMode(QPageLayout::FullPageMode);
  return l;
}

// Painting one page: the report's millimetres turned into the device's
// pixels here, so that type sizes in points keep their meaning on any device.
class TPinturaPagina {
 public:
  TPinturaPagina(TPintorRelatorio& dono, QPainter& pintor)
      : dono_(dono),
        pintor_(pintor),
        pxX_(pintor.device()->logicalDpiX() / 25.4),
        pxY_(pintor.device()->logicalDpiY() / 25.4) {}

  // The band's origin is kept for retangulo; each item is painted by its kind, and the diagrams
  // come after all the other items, so they are painted over them.
  void faixa(const TFaixa& f, double x0, double y0) {
    x0_ = x0;
    y0_ = y0;
    for (const TItemRelatorio& item : f.itens) {
      if (const auto* t = std::get_if<TItemTexto>(&item)) texto(*t);
      if (const auto* t = std::get_if<TItemTabela>(&item)) tabela(*t);
      if (const auto* t = std::get_if<TItemFigura>(&item)) figura(*t);
      if (const auto* t = std::get_if<TItemTraco>(&item)) traco(*t);
    }
    if (!diagramasDaFaixa(f).empty()) diagramas(f);
  }

 private:
  // Item boxes are in millimetres relative to the band: a box at x 10 mm in a band starting at 20
  // mm, on a 600-dpi device, begins at 30 × 600/25.4 ≈ 708.7 px.
  QRectF retangulo(const TRetanguloMm& r) const {
    return QRectF((x0_ + r.x) * pxX_, (y0_ + r.y) * pxY_, r.largura * pxX_, r.altura * pxY_);
  }

  // Binding the font to the painter's device makes its metrics agree with what is drawn there, so
  // measured widths match the drawn text.
  QFont fonte(const TFonteRelatorio& f, double escala = 1.0) const {
    QFont q;
    q.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                   QStringLiteral("DejaVu Sans")});
    q.setStyleHint(QFont::SansSerif);
    q.setPointSizeF(f.pontos * escala);
    q.setBold(f.negrito);
    return QFont(q, pintor_.device());
  }

  QFont fonteDoTrecho(const TTrecho& t, const TFonteRelatorio& f) const {
    return fonte(f, t.estilo == TEstiloTrecho::subscrito ? escalaSubscrito : 1.0);
  }

  // The width the text takes on the line: the laid-over pieces take none.
  double larguraTexto(const TTextoRico& t, const TFonteRelatorio& f) const {
    double w = 0.0;
    for (const TTrecho& p : t.trechos)
      if (!p.sobreposto) w += largura(p, f);
    return w;
  }

  double largura(const TTrecho& p, const TFonteRelatorio& f) const {
    return QFontMetricsF(fonteDoTrecho(p, f), pintor_.device())
        .horizontalAdvance(QString::fromStdString(p.texto));
  }

  // Where a laid-over run that starts at piece i begins, the pen being at x:
  // a Greek letter written in a gap of blanks ("( " + "γ" + "c" + "    ) =")
  // is centred in the gap; a subscript stays right after its letter.
  double inicioDoSobreposto(const TTextoRico& t, size_t i, const TFonteRelatorio& f,
                            double x) const {
    if (t.trechos[i].estilo != TEstiloTrecho::simbolo) return x;
    double run = 0.0;
    size_t j = i;
    for (; j < t.trechos.size() && t.trechos[j].sobreposto; ++j) run += largura(t.trechos[j], f);
    if (j == t.trechos.size()) return x;
    const std::string& seguinte = t.trechos[j].texto;
    // An all-blank piece makes find_first_not_of return npos, so min caps the count at the piece's
    // length.
    const size_t brancos = std::min(seguinte.find_first_not_of(' '), seguinte.size());
    const double vao = QFontMetricsF(fonte(f), pintor_.device()).horizontalAdvance(QChar(u' ')) *
                       static_cast<double>(brancos);
    // With a gap of 4 blanks of 3 px each (12 px) and a run 6 px wide, the run starts (12 − 6)/2 =
    // 3 px after the pen; a run wider than its gap starts at the pen.
    return x + std::max(0.0, (vao - run) / 2.0);
  }

  // The pieces from `x` on the baseline `base`; a run of laid-over pieces
  // lies over the blanks after it and the pen goes back to where it began.
  void trechos(const TTextoRico& t, const TFonteRelatorio& f, double x, double base) {
    // The subscript drop is taken from the main font's ascent, not from the smaller subscript
    // font.
    const double ascendente = QFontMetricsF(fonte(f), pintor_.device()).ascent();
    pintor_.setPen(qcor(f.cor));
    double retorno = x;
    bool emSobreposto = false;
    for (size_t i = 0; i < t.trechos.size(); ++i) {
      const TTrecho& p = t.trechos[i];
      // On entering a run the pen position is saved, and on the first piece after it the pen goes
      // back there, so the laid-over pieces take no width, as larguraTexto counts them.
      if (p.sobreposto && !emSobreposto) {
        retorno = x;
        x = inicioDoSobreposto(t, i, f, x);
      }
      if (!p.sobreposto && emSobreposto) x = retorno;
      emSobreposto = p.sobreposto;
      const double y =
          base + (p.estilo == TEstiloTrecho::subscrito ? quedaSubscrito * ascendente : 0.0);
      pintor_.setFont(fonteDoTrecho(p, f));
      pintor_.drawText(QPointF(x, y), QString::fromStdString(p.texto));
      x += largura(p, f);
    }
  }

  // A text in its box, aligned across and centred down when `centrar`,
  // otherwise from the box's top.
  void textoNaCaixa(const TTextoRico& t, const TFonteRelatorio& f, const QRectF& caixa,
                    TAlinhamento alinhamento, bool centrar) {
    if (t.trechos.empty()) return;
    const QFontMetricsF m(fonte(f), pintor_.device());
    const double w = larguraTexto(t, f);
    const double x = alinhamento == TAlinhamento::esquerda ? caixa.left()
                     : alinhamento == TAlinhamento::centro ? caixa.center().x() - w / 2.0
                                                           : caixa.right() - w;
    // When centred, the line's height is split evenly around the box's middle; the baseline is
    // then one ascent below that top.
    const double topo = centrar ? caixa.center().y() - m.height() / 2.0 : caixa.top();
    trechos(t, f, x, topo + m.ascent());
  }

  void texto(const TItemTexto& t) {
    textoNaCaixa(t.texto, t.fonte, retangulo(t.caixa), t.alinhamento, false);
  }

  void tabela(const TItemTabela& t) {
    // Rules are 0.2 mm wide, converted with the horizontal scale.
    pintor_.setPen(QPen(Qt::black, 0.2 * pxX_));
    pintor_.setBrush(Qt::NoBrush);
    auto linha = [&](const std::vector<TCelula>& celulas, int indice,
                     const TFonteRelatorio& fonteLinha) {
      double x = t.caixa.x;
      for (size_t c = 0; c < celulas.size() && c < t.larguras.size(); ++c) {
        const TCelula& celula = celulas[c];
        const double w = t.larguras[c];
        // A cell with zero lines draws nothing but still advances x; one with n lines spans n row
        // heights downward.
        if (celula.linhas > 0) {
          const QRectF r =
              retangulo({x, t.caixa.y + indice * t.alturaLinha, w, celula.linhas * t.alturaLinha});
          // The pen is set again for each cell because drawing the previous cell's text changed it
          // to the text colour.
          pintor_.setPen(QPen(Qt::black, 0.2 * pxX_));
          pintor_.drawRect(r);
          // A text wider than its cell stays inside it.
          pintor_.save();
          pintor_.setClipRect(r, Qt::IntersectClip);
          textoNaCaixa(celula.texto, fonteLinha, r, TAlinhamento::centro, true);
          pintor_.restore();
        }
        x += w;
      }
    };
    linha(t.cabecalho, 0, t.fonteCabecalho);
    for (size_t l = 0; l < t.linhas.size(); ++l)
      linha(t.linhas[l], static_cast<int>(l) + 1, t.fonte);
  }

  void figura(const TItemFigura& f) {
    const QImage& imagem = dono_.figura(f);
    if (imagem.isNull()) return;
    QRectF alvo = retangulo(f.caixa);
    if (f.manterProporcao) {
      // The picture is scaled to fit inside the box and centred: a 200×100 picture in a 100×100
      // box becomes 100×50, placed 25 from the top.
      const QSizeF s = QSizeF(imagem.size()).scaled(alvo.size(), Qt::KeepAspectRatio);
      alvo = QRectF(alvo.center() - QPointF(s.width() / 2, s.height() / 2), s);
    }
    pintor_.drawImage(alvo, imagem);
  }

  void traco(const TItemTraco& t) {
    pintor_.setPen(QPen(qcor(t.cor), t.espessura * pxX_));
    pintor_.setBrush(Qt::NoBrush);
    const QRectF r = retangulo(t.caixa);
    // A frame draws the box's outline; any other kind draws its diagonal from top-left to
    // bottom-right, which for a box of zero height is a horizontal rule.
    if (t.tipo == TTipoTraco::moldura)
      pintor_.drawRect(r);
    else
      pintor_.drawLine(r.topLeft(), r.bottomRight());
  }

  // The band's charts, each surface mapped into its box on this page.
  void diagramas(const TFaixa& f) {
    pintor_.save();
    // One surface per chart item, made when desenharDiagramas first asks for that item and reused
    // on its later requests.
    std::map<const TItemDiagrama*, std::unique_ptr<TSuperficieQt>> superficies;
    auto superficie = [&](const TItemDiagrama& d) -> Superficie& {
      auto& s = superficies[&d];
      if (!s) {
        const QRectF r = retangulo(d.caixa);
        // Each surface keeps the chart's own pixel size, at least 1 so the scale never divides by
        // zero; the transform maps those pixels onto the box in device pixels.
        const int w = std::max(1, d.larguraPx), h = std::max(1, d.alturaPx);
        QTransform posicao;
        posicao.translate(r.x(), r.y());
        posicao.scale(r.width() / w, r.height() / h);
        s = std::make_unique<TSuperficieQt>(pintor_, w, h, posicao);
      }
      return *s;
    };
    desenharDiagramas(f, dono_.modelo_, dono_.cores_, superficie);
    pintor_.restore();
  }

  TPintorRelatorio& dono_;
  QPainter& pintor_;
  double pxX_, pxY_;
  double x0_ = 0.0, y0_ = 0.0;
};

TPintorRelatorio::TPintorRelatorio(const TRelatorio& relatorio, std::filesystem::path pastaPrograma,
                                   const TModeloEF& modelo, const TCores& cores)
    : relatorio_(relatorio),
      pastaPrograma_(std::move(pastaPrograma)),
      modelo_(modelo),
      cores_(cores),
      paginas_(paginar(relatorio)) {}

const QImage& TPintorRelatorio::figura(const TItemFigura& item) {
  const std::string chave = item.logotipo ? std::string("\n logotipo") : item.arquivo;
  auto [it, nova] = figuras_.try_emplace(chave);
  // A name already seen returns its cached picture, null or not, so a missing file is listed only
  // once.
  if (!nova) return it->second;
  if (item.logotipo) {
    // The logo's bytes come with the item; a logo that fails to decode is not added to the missing
    // list.
    it->second = QImage::fromData(reinterpret_cast<const uchar*>(item.bytes.data()),
                                  static_cast<int>(item.bytes.size()));
    return it->second;
  }
  const std::filesystem::path caminho =
      localizarSemCaixa(pastaPrograma_, std::filesystem::path("Figuras") / item.arquivo);
  const TLeituraArquivo lido = lerArquivoInteiro(caminho);
  if (lido.ok)
    it->second = QImage::fromData(reinterpret_cast<const uchar*>(lido.conteudo.data()),
                                  static_cast<int>(lido.conteudo.size()));
  // A file that could not be read or decoded stays null in the cache, and its name goes into
  // ausentes_.
  if (it->second.isNull()) ausentes_.push_back(item.arquivo);
  return it->second;
}

void TPintorRelatorio::pintarPagina(QPainter& pintor, int indice) {
  if (indice < 0 || indice >= numeroPaginas()) return;
  const TPaginaMontada& pagina = paginas_[static_cast<size_t>(indice)];
  const TPaginaRelatorio& p = relatorio_.pagina;
  pintor.save();
  pintor.setRenderHint(QPainter::Antialiasing, true);
  pintor.setRenderHint(QPainter::TextAntialiasing, true);
  pintor.setRenderHint(QPainter::SmoothPixmapTransform, true);
  TPinturaPagina pintura(*this, pintor);
  for (const TFaixaColocada& c : pagina.faixas) {
    const TFaixa& faixa = relatorio_.faixas[static_cast<size_t>(c.faixa)];
    // Band tops are measured from the top margin; every band starts at the left margin.
    const double y0 = p.margemSuperior + c.topo;
    if (faixa.todasPaginas)
      pintura.faixa(faixaDaPagina(faixa, pagina.numero), p.margemEsquerda, y0);
    else
      pintura.faixa(faixa, p.margemEsquerda, y0);
  }
  pintor.restore();
}

bool TPintorRelatorio::pintar(QPagedPaintDevice& dispositivo) {
  const QPageLayout layout = layoutPaginaRelatorio(relatorio_.pagina);
  // The layout is set only when it differs from the report's or is not in full-page mode.
  if (!dispositivo.pageLayout().isEquivalentTo(layout) ||
      dispositivo.pageLayout().mode() != QPageLayout::FullPageMode)
    dispositivo.setPageLayout(layout);
  QPainter pintor;
  if (!pintor.begin(&dispositivo)) return false;
  for (int i = 0; i < numeroPaginas(); ++i) {
    // newPage is called only between pages, because the device begins on its first page.
    if (i > 0) dispositivo.newPage();
    pintarPagina(pintor, i);
  }
  return pintor.end();
}

}  // namespace galeria::ui
