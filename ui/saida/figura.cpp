#include "ui/saida/figura.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>

#include "drawing/secao.h"
#include "forms/layout_janela.h"
#include "project/disco.h"
#include "ui/saida/superficie_qt.h"
#include "ui/saida/texto_qt.h"

namespace galeria::ui {

namespace {

QRect qrect(const TRetangulo& r) { return QRect(r.esquerda, r.topo, r.largura, r.altura); }

// The raised bevel of a side panel, 2 pixels wide, as the window draws it.
void chanfro(QPainter& p, const QRect& r) {
  p.setTransform(QTransform());
  p.setClipping(false);
  const QColor claro(255, 255, 255), escuro(128, 128, 128);
  for (int i = 0; i < 2; ++i) {
    const QRect a = r.adjusted(i, i, -i, -i);  // right() and bottom() inside
    p.setPen(claro);
    p.drawLine(a.topLeft(), a.topRight());
    p.drawLine(a.topLeft(), a.bottomLeft());
    p.setPen(escuro);
    p.drawLine(a.bottomLeft(), a.bottomRight());
    p.drawLine(a.topRight(), a.bottomRight());
  }
}

// The chart title line: its background and the name centred in corTexto.
void tituloDoGrafico(QPainter& p, const QRect& r, const std::string& titulo, const TCores& cores) {
  p.setTransform(QTransform());
  p.setClipping(false);
  p.fillRect(r, corQt(cores.corFundo));
  QFont f = p.font();
  f.setPixelSize(12);
  f.setBold(false);
  p.setFont(f);
  p.setPen(corQt(cores.corTexto));
  p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, qs(titulo));
}

void desenharGraficoFigura(QPainter& p, TGrafico g, int largura, int altura,
                           const TDadosFigura& d) {
  const TLayoutGrafico l = layoutGrafico(largura, altura);
  TSuperficieQt painel(p, QRect(0, 0, largura, altura));
  // Each side panel draws inside its bevel, 4 pixels smaller each way.
  auto lateral = [&](TPainelLateral q) {
    return qrect(l.paineisLaterais[static_cast<size_t>(q)]).adjusted(2, 2, -2, -2);
  };
  TSuperficieQt pb(p, lateral(TPainelLateral::Pb)), pd(p, lateral(TPainelLateral::Pd)),
      ps(p, lateral(TPainelLateral::Ps)), pe(p, lateral(TPainelLateral::Pe));
  const TDadosGrafico dados{d.sessao.analise.modelo, d.sessao.analise.envoltoria, d.cores,
                            d.mostrar};
  const TGraficoDesenhado r = desenharGrafico(g, {painel, {pb, pd, ps, pe}}, dados);
  if (r.paineisLaterais)
    for (const TRetangulo& q : l.paineisLaterais) chanfro(p, qrect(q));
  tituloDoGrafico(p, qrect(l.titulo), r.titulo, d.cores);
}

// Qt writes the drawing's width and height in millimetres at its own
// resolution, which viewers turn back into pixels at theirs (a 640-pixel
// picture opened 800 wide). Unitless, they are the pixels of the viewBox.
void emPixels(QByteArray& svg, int largura, int altura) {
  const qsizetype inicio = svg.indexOf("<svg");
  const qsizetype fim = inicio < 0 ? -1 : svg.indexOf('>', inicio);
  if (fim < 0) return;
  QString cabecalho = QString::fromUtf8(svg.mid(inicio, fim - inicio));
  static const QRegularExpression w(QStringLiteral(R"( width="[^"]*")")),
      h(QStringLiteral(R"( height="[^"]*")"));
  cabecalho.replace(w, QStringLiteral(" width=\"%1\"").arg(largura));
  cabecalho.replace(h, QStringLiteral(" height=\"%1\"").arg(altura));
  svg.replace(inicio, fim - inicio, cabecalho.toUtf8());
}

}  // namespace

void desenharFigura(QPainter& p, TFigura f, int largura, int altura, const TDadosFigura& d) {
  p.save();
  if (const auto g = graficoDaFigura(f)) {
    desenharGraficoFigura(p, *g, largura, altura, d);
  } else {
    // The mesh is drawn on the pixel points of the section's fit, as in the
    // window, where the two panes have the same size.
    TSuperficieQt s(p, QRect(0, 0, largura, altura));
    const TModeloEF& m = d.sessao.analise.modelo;
    const TAjuste a = ajusteDaSecao(m, largura, altura);
    if (f == TFigura::secao)
      tracarSecao(s, m, a, paleta(d.cores));
    else
      tracarMalha(s, m, a, d.sessao.projeto.Criterio.compElemento, paleta(d.cores));
  }
  p.restore();
}

QByteArray bytesDaFigura(TFigura f, TFormatoFigura formato, int largura, int altura,
                         const TDadosFigura& d) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (formato == TFormatoFigura::svg) {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(largura, altura));
    svg.setViewBox(QRect(0, 0, largura, altura));
    svg.setTitle(qs(nomeFigura(f)));
    svg.setDescription(
        QStringLiteral("Programa para cálculo de esforços e dimensionamento de galerias"));
    {
      QPainter p(&svg);
      desenharFigura(p, f, largura, altura, d);
    }
    emPixels(bytes, largura, altura);
  } else {
    QImage imagem(largura, altura, QImage::Format_RGB32);
    imagem.fill(corQt(d.cores.corFundo));
    {
      QPainter p(&imagem);
      desenharFigura(p, f, largura, altura, d);
    }
    imagem.save(&buffer, "PNG");
  }
  return bytes;
}

std::string gravarFigura(const std::filesystem::path& destino, TFigura f, int largura, int altura,
                         const TDadosFigura& d) {
  const auto formato = formatoDaFigura(destino);
  if (!formato)
    return "Não foi possível gravar \"" + nomeParaMensagem(destino) +
           "\": a figura é gravada como .png ou .svg.";
  const QByteArray bytes = bytesDaFigura(f, *formato, largura, altura, d);
  if (bytes.isEmpty())
    return "Não foi possível desenhar a figura \"" + nomeParaMensagem(destino) + "\".";
  return gravarArquivoSeguro(
      destino, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

}  // namespace galeria::ui
