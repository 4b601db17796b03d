/*
 * Builds the start-up screen as a frameless splash widget of fixed size, laid out with absolute
 * rectangles. It holds three installation pictures, four centred text lines and a progress bar,
 * and it is centred on the primary screen. executar first waits for the window to be exposed. It
 * then steps the bar, repainting and processing events with user input excluded between steps.
 */
#include "ui/janela_abertura.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QWindow>

#include "forms/textos_janela.h"
#include "ui/figuras.h"
#include "ui/saida/texto_qt.h"

namespace galeria::ui {

namespace {

constexpr int largura = larguraAbertura;
constexpr int altura = alturaAbertura;

// A picture larger than its place in either direction is scaled down with its aspect ratio kept,
// so a 280 × 70 picture in a 140 × 70 place shows at 140 × 35. A smaller picture is shown unscaled
// and centred. A missing one leaves an empty label.
QLabel* figura(QWidget* pai, const std::filesystem::path& pasta, const char* nome,
               const QRect& lugar) {
  auto* l = new QLabel(pai);
  l->setObjectName(QString::fromUtf8(nome));
  l->setGeometry(lugar);
  l->setAlignment(Qt::AlignCenter);
  const QPixmap p = carregarFigura(pasta, nome);
  if (!p.isNull())
    l->setPixmap(p.size().width() > lugar.width() || p.size().height() > lugar.height()
                     ? p.scaled(lugar.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                     : p);
  return l;
}

// The label is centred in its fixed rectangle, its size is given in points and its colour goes
// through the palette's WindowText.
QLabel* rotulo(QWidget* pai, const QString& texto, const QRect& lugar, const QColor& cor,
               bool negrito, int pontos) {
  auto* l = new QLabel(texto, pai);
  l->setGeometry(lugar);
  l->setAlignment(Qt::AlignCenter);
  QFont f = l->font();
  f.setBold(negrito);
  f.setPointSize(pontos);
  l->setFont(f);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, cor);
  l->setPalette(p);
  return l;
}

}  // namespace

TJanelaAbertura::TJanelaAbertura(const std::filesystem::path& pastaPrograma)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("TFabertura"));
  setFixedSize(largura, altura);
  QPalette fundo = palette();
  fundo.setColor(QPalette::Window, Qt::white);
  setPalette(fundo);
  setAutoFillBackground(true);

  // Orvel and Sindar at the top corners, the culvert on the left.
  figura(this, pastaPrograma, figurasAbertura[0], QRect(12, 10, 140, 70));
  // Mirrors the left picture: the 140-pixel place ends 12 pixels from the right edge.
  figura(this, pastaPrograma, figurasAbertura[1], QRect(largura - 152, 10, 140, 70));
  figura(this, pastaPrograma, figurasAbertura[2], QRect(12, 92, 130, 130));

  const QColor verde(0, 128, 0);
  // The text column starts right of the culvert picture (12 + 130 = 142, plus a gap) and ends 8
  // pixels from the right edge.
  const int x = 148, w = largura - x - 8;
  rotulo(this, qs(tituloAbertura[0]), QRect(x, 100, w, 24), verde, true, 11);
  rotulo(this, qs(tituloAbertura[1]), QRect(x, 124, w, 24), verde, true, 11);
  rotulo(this, qs(carregandoAbertura), QRect(x, 168, w, 20), QColor(255, 0, 0), false, 10);
  rotulo(this, qs(versaoAbertura), QRect(x, 194, w, 20), Qt::black, false, 9);

  barra_ = new QProgressBar(this);
  barra_->setRange(0, maximoBarraAbertura);
  barra_->setValue(0);
  barra_->setTextVisible(false);
  // The bar is inset 12 pixels from each side, and its top lies 40 pixels above the bottom edge.
  barra_->setGeometry(12, altura - 40, largura - 24, 20);

  // Without a primary screen, the window keeps its default position.
  if (QScreen* tela = QGuiApplication::primaryScreen())
    move(tela->availableGeometry().center() - rect().center());
}

void TJanelaAbertura::executar() {
  // The screen shows the window only once the window system has mapped it;
  // the steps before that would run unseen.
  QElapsedTimer espera;
  espera.start();
  // Waits at most one second for exposure, processing events for up to 20 ms per pass; if the
  // window is never exposed, the steps run anyway.
  while (!(windowHandle() && windowHandle()->isExposed()) && espera.elapsed() < 1000)
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
  for (int passo = 1; passo <= passosAbertura; ++passo) {
    // Steps past the bar's maximum are clamped, so the later steps keep the bar full.
    barra_->setValue(std::min(passo, maximoBarraAbertura));
    // repaint paints immediately rather than scheduling an update, since the loop yields only
    // through the processEvents call below.
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
}

}  // namespace galeria::ui
