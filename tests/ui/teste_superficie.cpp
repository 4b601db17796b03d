// The Qt drawing surface: what each primitive leaves on an image, and the
// panes of the main window drawn through it.
#include <QAction>
#include <QImage>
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
