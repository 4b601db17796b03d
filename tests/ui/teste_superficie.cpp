// The Qt drawing surface: what each primitive leaves on an image, and the
// panes of the main window drawn through it.
#include <QAction>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>

#include "apoio.h"
#include "testes.h"
#include "ui/area_desenho.h"
#include "ui/painel.h"
#include "ui/saida/superficie_qt.h"

namespace galeria::ui::teste {

namespace {

constexpr TCorRGB branco{255, 255, 255}, vermelho{255, 0, 0}, azul{0, 0, 255};

QColor qcor(TCorRGB c) { return QColor(c.r, c.g, c.b); }

// The pixels of `cor` inside `r`.
int contar(const QImage& img, const QRect& r, const QColor& cor) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += img.pixelColor(x, y) == cor;
  return n;
}

// The colours an image holds.
[[maybe_unused]] int cores(const QImage& img) {
  QSet<QRgb> vistas;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) vistas.insert(img.pixel(x, y));
  return static_cast<int>(vistas.size());
}

class TesteSuperficie : public QObject {
  Q_OBJECT
 private slots:
  void primitivasNaImagem() {
    QImage img(100, 60, QImage::Format_RGB32);
    img.fill(Qt::black);
    {
      TSuperficieQt s(img, 100, 60);
      QCOMPARE(s.largura(), 100);
      QCOMPARE(s.altura(), 60);
      s.preencher(branco);
      s.caneta(1, vermelho);
      s.linha({10, 5}, {90, 5});
      s.caneta(2, azul);
      s.circulo({10, 20}, {30, 40});
      s.texto({50, 20}, "Mext", TFonte{15, TEstiloFonte::negrito, vermelho});
    }
    QCOMPARE(img.pixelColor(0, 59), qcor(branco));
    // The line, whole pixels, its colour.
    QCOMPARE(contar(img, QRect(10, 5, 81, 1), qcor(vermelho)), 81);
    // The circle: its outline in blue, its inside left as it was.
    QVERIFY(contar(img, QRect(9, 19, 23, 23), qcor(azul)) > 40);
    QCOMPARE(img.pixelColor(20, 30), qcor(branco));
    // The text: inside the line height from its top-left corner, in its colour.
    QVERIFY(contar(img, QRect(50, 20, 50, 15), qcor(vermelho)) > 20);
    QCOMPARE(contar(img, QRect(50, 36, 50, 24), qcor(vermelho)), 0);
    QCOMPARE(contar(img, QRect(40, 6, 60, 13), qcor(vermelho)), 0);
  }

  // Confirming the geometry draws the section and the mesh on their panes;
  // "Calcular" and "Voltar" draw the displacement chart.
  // Two parts of one picture drawn in turn through one painter: each draws
  // from its own origin, with its own pen, and nothing of it passes its edge.
  void partesDeUmaImagemComUmPintor() {
    QImage img(100, 50, QImage::Format_RGB32);
    img.fill(Qt::black);
    {
      QPainter pintor(&img);
      TSuperficieQt esquerda(pintor, QRect(0, 0, 50, 50)), direita(pintor, QRect(50, 10, 40, 30));
      esquerda.preencher(branco);
      direita.preencher(branco);
      esquerda.caneta(1, vermelho);
      direita.caneta(3, azul);
      // Interleaved, each line far past its surface's right edge.
      esquerda.linha({0, 5}, {500, 5});
      direita.linha({0, 15}, {500, 15});
      esquerda.linha({0, 45}, {500, 45});
      direita.circulo({-10, -10}, {10, 10});
    }
    QCOMPARE(contar(img, QRect(0, 5, 50, 1), qcor(vermelho)), 50);
    QCOMPARE(contar(img, QRect(0, 45, 50, 1), qcor(vermelho)), 50);
    QCOMPARE(contar(img, QRect(50, 0, 50, 50), qcor(vermelho)), 0);
    // The right part's line at its own y 15 (image y 25), 3 pixels wide,
    // stopping at its edge x = 89.
    QCOMPARE(contar(img, QRect(50, 25, 40, 1), qcor(azul)), 40);
    QCOMPARE(contar(img, QRect(50, 24, 40, 3), qcor(azul)), 120);
    QCOMPARE(contar(img, QRect(90, 0, 10, 50), qcor(azul)), 0);
    QCOMPARE(img.pixelColor(95, 25), QColor(Qt::black));
    // The circle around its origin is cut to its top-left quarter.
    QVERIFY(contar(img, QRect(50, 10, 12, 12), qcor(azul)) > 5);
    QCOMPARE(contar(img, QRect(0, 0, 50, 50), qcor(azul)), 0);
  }

  void paineisDesenhadosPelaCamadaDeDesenho() {
    TJanelaTeste t;
    TAreaDesenho* a = t.janela->areaDesenho();
    t.confirmarGeometria();
    QVERIFY(cores(a->painelSecao()->imagem()) > 2);
    QVERIFY(cores(a->painelMalha()->imagem()) > 4);
    t.janela->acao(TComando::Calcular)->trigger();
    t.voltar();
    QVERIFY(cores(a->painelGrafico()->imagem()) > 3);
  }
};

}  // namespace

std::unique_ptr<QObject> criarTesteSuperficie() { return std::make_unique<TesteSuperficie>(); }

}  // namespace galeria::ui::teste

#include "teste_superficie.moc"
