// The charts of the main window as the person uses them: "Calcular" draws
// the displaced shape, each chart button draws its chart and alone stays
// down, the load-arrangement check boxes take curves away and bring them
// back, and a colour change shows in the curves drawn again.
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "apoio.h"
#include "project/configuracao.h"
#include "testes.h"
#include "ui/area_desenho.h"
#include "ui/dialogo_cores.h"
#include "ui/janela_calcular.h"
#include "ui/painel.h"
#include "ui/saida/texto_qt.h"

namespace galeria::ui::teste {

namespace {

constexpr std::array<TComando, 5> botoesGraficos = {TComando::Deslocamentos, TComando::Normal,
                                                    TComando::Cortante, TComando::Momento,
                                                    TComando::Envoltoria};
constexpr std::array<TPainelLateral, 4> laterais = {TPainelLateral::Pe, TPainelLateral::Ps,
                                                    TPainelLateral::Pb, TPainelLateral::Pd};

int pixelsDaCor(const QImage& imagem, TCor cor) {
  const QRgb procurada = corQt(cor).rgb();
  int n = 0;
  for (int y = 0; y < imagem.height(); ++y) {
    const auto* linha = reinterpret_cast<const QRgb*>(imagem.constScanLine(y));
    for (int x = 0; x < imagem.width(); ++x)
      if ((linha[x] | 0xff000000u) == (procurada | 0xff000000u)) ++n;
  }
  return n;
}

// The pixels of a colour in what the chart on show drew: the chart pane
// and the side panels when they are shown (hidden, they keep the last
// force chart's pictures).
int pixelsNoGrafico(TAreaDesenho* a, TCor cor) {
  int n = pixelsDaCor(a->painelGrafico()->imagem(), cor);
  for (TPainelLateral p : laterais)
    if (!a->molduraLateral(p)->isHidden()) n += pixelsDaCor(a->painelLateral(p)->imagem(), cor);
  return n;
}

struct TImagensGrafico {
  QImage grafico;
  std::array<QImage, 4> laterais;
  bool operator==(const TImagensGrafico&) const = default;
};
TImagensGrafico imagens(TAreaDesenho* a) {
  TImagensGrafico r{a->painelGrafico()->imagem(), {}};
  for (size_t i = 0; i < laterais.size(); ++i)
    r.laterais[i] = a->painelLateral(laterais[i])->imagem();
  return r;
}

TCor corDoCarregamento(const TCores& c, int k) {
  return k == 1 ? c.corVmaxHmin : k == 2 ? c.corVminHmax : c.corVmaxHmax;
}

// The typical run: geometry confirmed, "Calcular", "Voltar".
void calcularTipico(TJanelaTeste& t) {
  t.confirmarGeometria();
  QVERIFY(t.janela->acao(TComando::Calcular)->isEnabled());
  t.janela->acao(TComando::Calcular)->trigger();
  QVERIFY(t.janela->janelaCalcular()->isVisible());
  t.voltar();
  QVERIFY(t.janela->documento().resultadosValidos());
}

void verificarSoBotaoAbaixo(TJanelaPrincipal& j, TComando abaixo) {
  for (TComando c : botoesGraficos) {
    QVERIFY(j.botao(c)->isEnabled());
    QCOMPARE(j.botao(c)->isChecked(), c == abaixo);
    QCOMPARE(j.acao(c)->isChecked(), c == abaixo);
  }
}

}  // namespace

class TesteGraficos : public QObject {
  Q_OBJECT

 private slots:
  // After "Calcular" and "Voltar" the displaced shape is on show: the frame
  // and the three arrangements' curves on the chart pane, its button down.
  void calcularDesenhaDeslocamentos() {
    TJanelaTeste t;
    TAreaDesenho* a = t.janela->areaDesenho();
    QVERIFY(a->painelGrafico()->imagem().isNull());
    calcularTipico(t);
    verificarSoBotaoAbaixo(*t.janela, TComando::Deslocamentos);
    QCOMPARE(a->tituloGrafico()->text(), QStringLiteral("DESLOCAMENTOS"));
    const QImage& imagem = a->painelGrafico()->imagem();
    QCOMPARE(imagem.size(), a->painelGrafico()->size());
    const TCores& cores = t.janela->documento().configuracao().cores;
    QVERIFY(pixelsDaCor(imagem, cores.corElementos) > 100);
    for (int k = 1; k <= 3; ++k)
      QVERIFY2(pixelsDaCor(imagem, corDoCarregamento(cores, k)) > 100,
               qPrintable(QString::number(k)));
    for (TPainelLateral p : laterais) QVERIFY(!a->molduraLateral(p)->isVisible());
  }

  // Each chart button draws its own chart where the window puts it
  // (the displaced shape on the pane, the force charts on the side panels
  // with the pane left clear) and alone stays down.
  void cadaBotaoDesenhaSeuGrafico_data() {
    QTest::addColumn<int>("indice");
    QTest::addColumn<QString>("titulo");
    const char* titulos[] = {"DESLOCAMENTOS", "FORÇA NORMAL", "FORÇA CORTANTE", "MOMENTO FLETOR",
                             "ENVOLTORIA"};
    for (int i = 0; i < 5; ++i) QTest::newRow(titulos[i]) << i << QString::fromUtf8(titulos[i]);
  }
  void cadaBotaoDesenhaSeuGrafico() {
    QFETCH(int, indice);
    QFETCH(QString, titulo);
    TJanelaTeste t;
    calcularTipico(t);
    TJanelaPrincipal& j = *t.janela;
    TAreaDesenho* a = j.areaDesenho();
    const TCores& cores = j.documento().configuracao().cores;
    // From another chart, so that the pictures must change.
    const TComando antes = indice == 3 ? TComando::Normal : TComando::Momento;
    QTest::mouseClick(j.botao(antes), Qt::LeftButton);
    const TImagensGrafico anteriores = imagens(a);

    const TComando botao = botoesGraficos[static_cast<size_t>(indice)];
    QTest::mouseClick(j.botao(botao), Qt::LeftButton);
    verificarSoBotaoAbaixo(j, botao);
    QCOMPARE(a->tituloGrafico()->text(), titulo);
    QVERIFY(!(imagens(a) == anteriores));
    const bool deslocamentos = botao == TComando::Deslocamentos;
    const bool envoltoria = botao == TComando::Envoltoria;
    for (TPainelLateral p : laterais) {
      QCOMPARE(a->molduraLateral(p)->isVisible(), !deslocamentos);
      if (deslocamentos) continue;
      // Every member is drawn, with its curves, in its own panel: the
      // envelope's colour or the arrangements' (an arrangement's curve may
      // lie under another's where their forces agree; the envelope's blue
      // markers are the colour of "Vmax e Hmax").
      const QImage& lateral = a->painelLateral(p)->imagem();
      QVERIFY(pixelsDaCor(lateral, cores.corElementos) > 20);
      QCOMPARE(pixelsDaCor(lateral, cores.corEnvoltoria) > 20, envoltoria);
      const int arranjos1e2 =
          pixelsDaCor(lateral, cores.corVmaxHmin) + pixelsDaCor(lateral, cores.corVminHmax);
      if (envoltoria)
        QCOMPARE(arranjos1e2, 0);
      else
        QVERIFY(arranjos1e2 + pixelsDaCor(lateral, cores.corVmaxHmax) > 20);
    }
    if (!deslocamentos) {
      // The force charts leave the chart pane clear.
      const QImage& pane = a->painelGrafico()->imagem();
      QCOMPARE(pixelsDaCor(pane, cores.corFundo), pane.width() * pane.height());
    }
    // Only the envelope fills the maximum-moment panel.
    QCOMPARE(j.estado().valoresMaximos()[0].empty(), !envoltoria);
    // Pressing the button that is down draws the same again and keeps it down.
    const TImagensGrafico desenhadas = imagens(a);
    QTest::mouseClick(j.botao(botao), Qt::LeftButton);
    verificarSoBotaoAbaixo(j, botao);
    QVERIFY(imagens(a) == desenhadas);
  }

  // Unticking an arrangement takes its curves away on every chart that
  // follows the check boxes, leaves the others, and ticking it again draws
  // exactly what was there; the envelope does not follow them.
  void desmarcarTiraAsCurvasEMarcarDevolve_data() {
    QTest::addColumn<int>("indice");
    QTest::addColumn<int>("carregamento");
    QTest::newRow("deslocamentos, Vmin e Hmax") << 0 << 2;
    QTest::newRow("normal, Vmax e Hmin") << 1 << 1;
    QTest::newRow("cortante, Vmax e Hmax") << 2 << 3;
    QTest::newRow("momento, Vmin e Hmax") << 3 << 2;
  }
  void desmarcarTiraAsCurvasEMarcarDevolve() {
    QFETCH(int, indice);
    QFETCH(int, carregamento);
    TJanelaTeste t;
    calcularTipico(t);
    TJanelaPrincipal& j = *t.janela;
    TAreaDesenho* a = j.areaDesenho();
    const TCores& cores = j.documento().configuracao().cores;
    QTest::mouseClick(j.botao(botoesGraficos[static_cast<size_t>(indice)]), Qt::LeftButton);
    const TImagensGrafico completo = imagens(a);
    const TCor cor = corDoCarregamento(cores, carregamento);
    QVERIFY(pixelsNoGrafico(a, cor) > 50);

    QTest::mouseClick(a->caixaCarregamento(carregamento), Qt::LeftButton);
    QVERIFY(!a->caixaCarregamento(carregamento)->isChecked());
    QCOMPARE(pixelsNoGrafico(a, cor), 0);
    for (int k = 1; k <= 3; ++k)
      if (k != carregamento) QVERIFY(pixelsNoGrafico(a, corDoCarregamento(cores, k)) > 50);
    QVERIFY(pixelsNoGrafico(a, cores.corElementos) > 50);

    QTest::mouseClick(a->caixaCarregamento(carregamento), Qt::LeftButton);
    QVERIFY(a->caixaCarregamento(carregamento)->isChecked());
    QVERIFY(imagens(a) == completo);
  }

  void envoltoriaNaoSegueOsCarregamentos() {
    TJanelaTeste t;
    calcularTipico(t);
    TJanelaPrincipal& j = *t.janela;
    TAreaDesenho* a = j.areaDesenho();
    QTest::mouseClick(j.botao(TComando::Envoltoria), Qt::LeftButton);
    const TImagensGrafico antes = imagens(a);
    for (int k = 1; k <= 3; ++k) QTest::mouseClick(a->caixaCarregamento(k), Qt::LeftButton);
    QVERIFY(!j.estado().mostrarCarregamento(1));
    QVERIFY(imagens(a) == antes);
    // The displaced shape with nothing ticked is the frame alone.
    QTest::mouseClick(j.botao(TComando::Deslocamentos), Qt::LeftButton);
    const TCores& cores = j.documento().configuracao().cores;
    for (int k = 1; k <= 3; ++k) QCOMPARE(pixelsNoGrafico(a, corDoCarregamento(cores, k)), 0);
    QVERIFY(pixelsNoGrafico(a, cores.corElementos) > 100);
  }

  // "Default" and "Confirma" with a chart on show: the curves are drawn
  // again in the default colours, none is left in the colour replaced.
  void defaultConfirmadoRedesenhaAsCurvas() {
    TInstalacaoTemporaria inst;
    TInteracaoTeste interacao;
    TConfiguracao cfg = lerConfiguracao(inst.pasta()).configuracao;
    cfg.cores.corVminHmax = corRGB(20, 200, 90);
    cfg.cores.corElementos = corRGB(90, 20, 200);
    TJanelaPrincipal j(inst.pasta(), cfg, &interacao);
    j.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&j));
    QVERIFY(j.abrirProjeto(inst.exemplo("galeria1.gal")));
    QTest::mouseClick(j.janelaCalcular()->botaoVoltar(), Qt::LeftButton);
    QTest::mouseClick(j.botao(TComando::Momento), Qt::LeftButton);
    TAreaDesenho* a = j.areaDesenho();
    QVERIFY(pixelsNoGrafico(a, corRGB(20, 200, 90)) > 50);
    QVERIFY(pixelsNoGrafico(a, corRGB(90, 20, 200)) > 50);
    QCOMPARE(pixelsNoGrafico(a, TCores{}.corVminHmax), 0);

    TDialogoCores* d = j.dialogoCores();
    QTimer::singleShot(0, d, [d] {
      QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("Default")), Qt::LeftButton);
      QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("Confirma")), Qt::LeftButton);
    });
    j.acao(TComando::Cores)->trigger();
    QCOMPARE(pixelsNoGrafico(a, corRGB(20, 200, 90)), 0);
    QCOMPARE(pixelsNoGrafico(a, corRGB(90, 20, 200)), 0);
    QVERIFY(pixelsNoGrafico(a, TCores{}.corVminHmax) > 50);
    QVERIFY(pixelsNoGrafico(a, TCores{}.corElementos) > 50);
    QVERIFY(j.botao(TComando::Momento)->isChecked());
    QVERIFY(interacao.avisos.empty());
  }
};

std::unique_ptr<QObject> criarTesteGraficos() { return std::make_unique<TesteGraficos>(); }

}  // namespace galeria::ui::teste

#include "teste_graficos.moc"
