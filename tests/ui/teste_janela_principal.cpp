// The real main window: tool bar and menus, an example project opened and
// calculated, the progress window, the states, closing.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <fstream>

#include "apoio.h"
#include "project/configuracao.h"
#include "testes.h"
#include "ui/area_desenho.h"
#include "ui/calculadora.h"
#include "ui/janela_calcular.h"
#include "ui/painel.h"

namespace fs = std::filesystem;

namespace galeria::ui::teste {

namespace {

QString qtexto(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The menu item of a command, found by its menu's title and its caption.
QAction* itemDeMenu(TJanelaPrincipal& j, TComando c) {
  const TDescricaoComando& d = descricao(c);
  for (QAction* m : j.menuBar()->actions()) {
    if (m->text() != qtexto(tituloMenu(d.menu)) || !m->menu()) continue;
    for (QAction* item : m->menu()->actions())
      if (item->text() == qtexto(d.itemMenu)) return item;
  }
  return nullptr;
}

// Every command's tool button and menu item are one action, enabled and
// held down exactly as the window's state says; with the window disabled
// during a run none of them responds.
void verificarBotoesEItens(TJanelaPrincipal& j) {
  for (const TDescricaoComando& d : tabelaComandos()) {
    const QString nome = qtexto(d.botao);
    QToolButton* b = j.botao(d.comando);
    QAction* item = itemDeMenu(j, d.comando);
    QVERIFY2(item, qPrintable(nome));
    if (!d.naBarra) {
      // A menu item only.
      QVERIFY2(!b, qPrintable(nome));
      QCOMPARE(item->objectName(), nome);
      QCOMPARE(item->isEnabled(), j.estado().habilitado(d.comando));
      continue;
    }
    QVERIFY2(b, qPrintable(nome));
    QCOMPARE(b->defaultAction(), item);
    QCOMPARE(b->objectName(), nome);
    QCOMPARE(b->toolTip(), qtexto(d.dica));
    QCOMPARE(item->isEnabled(), j.estado().habilitado(d.comando));
    QCOMPARE(b->isEnabled(), j.estado().responde(d.comando));
    if (const auto g = graficoDoComando(d.comando)) {
      QCOMPARE(b->isChecked(), j.estado().graficoAtivo() == g);
      QCOMPARE(item->isChecked(), b->isChecked());
    }
  }
}

class TesteJanelaPrincipal : public QObject {
  Q_OBJECT
 private slots:
  void tituloBarraEMenusNaOrdem() {
    TJanelaTeste t;
    TJanelaPrincipal& j = *t.janela;
    QCOMPARE(j.windowTitle(),
             QStringLiteral("Programa para cálculo de esforços e dimensionamento de galerias."));
    QVERIFY(j.isMaximized());
    // The tool bar left to right, "|" for a separator.
    QStringList barra;
    for (QAction* a : j.findChild<QToolBar*>(QStringLiteral("barraFerramentas"))->actions())
      barra << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
    QCOMPARE(barra.join(' '),
             QStringLiteral("Bnov Babr Bsal Bsai | Bcalculadora Bcores | Bfab Bobr bcli Bcad | "
                            "Bgeo Bins Bsob Barm Bcri | Bcal | Bdes Bnor Bcor Bmom Benv | "
                            "Bres Bcus Brel | Bpro"));
    QStringList menus;
    for (QAction* m : j.menuBar()->actions()) menus << m->text();
    QCOMPARE(menus, (QStringList{"Arquivo", "Opções", "Dados", "Parâmetros", "Gráficos",
                                 "Resultados", "Sobre"}));
    QStringList parametros;
    for (QAction* a : j.menuBar()->actions()[3]->menu()->actions()) parametros << a->text();
    QCOMPARE(parametros, (QStringList{"Geometria", "Instalação e Manuseio", "Sobrecarga",
                                      "Armadura", "Criterio de Projeto", "Calcular"}));
    QCOMPARE(j.acao(TComando::Novo)->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    QCOMPARE(j.acao(TComando::Abrir)->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    QCOMPARE(j.acao(TComando::Salvar)->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(j.acao(TComando::Calcular)->shortcut(), QKeySequence(QStringLiteral("F9")));
  }

  // The start: only the commands that need no geometry; the check boxes
  // ticked but disabled; the side panels hidden; the two columns' boxes
  // 140 × 230 and centred alike.
  void inicioSemGeometria() {
    TJanelaTeste t;
    TJanelaPrincipal& j = *t.janela;
    QCOMPARE(j.estado().estado(), TEstadoPrincipal::SemGeometria);
    verificarBotoesEItens(j);
    TAreaDesenho* a = j.areaDesenho();
    for (int k = 1; k <= 3; ++k) {
      QVERIFY(a->caixaCarregamento(k)->isChecked());
      QVERIFY(!a->caixaCarregamento(k)->isEnabled());
    }
    for (auto p : {TPainelLateral::Pe, TPainelLateral::Ps, TPainelLateral::Pb, TPainelLateral::Pd})
      QVERIFY(!a->molduraLateral(p)->isVisible());
    auto* caixa1 = a->findChild<QFrame*>(QStringLiteral("caixaCarregamentos"));
    auto* caixa2 = a->findChild<QFrame*>(QStringLiteral("caixaMaximos"));
    QCOMPARE(caixa1->size(), QSize(140, 230));
    QCOMPARE(caixa2->size(), QSize(140, 230));
    QCOMPARE(caixa1->pos(), caixa2->pos());
    // Upper half: section and mesh side by side over the whole width.
    QCOMPARE(a->painelSecao()->width() + a->painelMalha()->width(), a->width());
    QCOMPARE(a->tituloGrafico()->text(), QString());
  }

  // Opening the typical example from the installation: the progress window
  // with its log and green banner, the main window disabled until "Voltar",
  // then the displacement chart on show; each button and item in step.
  void abreExemploCalculaEVolta() {
    TJanelaTeste t;
    TJanelaPrincipal& j = *t.janela;
    QVERIFY(j.abrirProjeto(t.instalacao.exemplo("galeria1.gal")));
    TJanelaCalcular* p = j.janelaCalcular();
    QVERIFY(p->isVisible());
    QVERIFY(!j.isEnabled());
    QCOMPARE(j.estado().estado(), TEstadoPrincipal::Calculando);
    verificarBotoesEItens(j);
    QVERIFY(p->textoLog().startsWith(QStringLiteral("\n***** INICIALIZANDO CÁLCULOS *****\n")));
    QCOMPARE(p->textoBanner(), QStringLiteral("***** CÁLCULOS FINALIZADOS COM SUCESSO *****"));
    QCOMPARE(p->corBanner(), QColor(0, 128, 0));
    QVERIFY(p->botaoVoltar()->isEnabled());

    t.voltar();
    QVERIFY(!p->isVisible());
    QVERIFY(j.isEnabled());
    QCOMPARE(j.estado().estado(), TEstadoPrincipal::Calculado);
    verificarBotoesEItens(j);
    QVERIFY(j.botao(TComando::Deslocamentos)->isChecked());
    QCOMPARE(j.areaDesenho()->tituloGrafico()->text(), QStringLiteral("DESLOCAMENTOS"));
    QVERIFY(j.areaDesenho()->caixaCarregamento(2)->isEnabled());
    QVERIFY(j.documento().resultadosValidos());
    QVERIFY(!j.documento().alterado());
    QVERIFY(t.interacao.avisos.empty());

    // A force chart shows the four side panels; its button alone is down.
    QTest::mouseClick(j.botao(TComando::Momento), Qt::LeftButton);
    QCOMPARE(j.areaDesenho()->tituloGrafico()->text(), QStringLiteral("MOMENTO FLETOR"));
    QVERIFY(j.areaDesenho()->molduraLateral(TPainelLateral::Pd)->isVisible());
    verificarBotoesEItens(j);
    // A load arrangement switched off by its check box.
    QTest::mouseClick(j.areaDesenho()->caixaCarregamento(2), Qt::LeftButton);
    QVERIFY(!j.estado().mostrarCarregamento(2));
  }

  // Through the states by the commands themselves: geometry, F9, "Voltar",
  // a chart, "Novo" (answered "Não").
  void botoesEItensConcordamEmCadaEstado() {
    TJanelaTeste t;
    TJanelaPrincipal& j = *t.janela;
    t.confirmarGeometria(QStringLiteral("2,5"));
    QCOMPARE(j.estado().estado(), TEstadoPrincipal::ProntoParaCalcular);
    verificarBotoesEItens(j);

    // The offscreen platform leaves the closed dialog active; a window
    // manager gives the activation back to the main window.
    QApplication::setActiveWindow(&j);
    QCOMPARE(QApplication::activeWindow(), &j);
    QTest::keyClick(j.windowHandle(), Qt::Key_F9);
    QCOMPARE(j.estado().estado(), TEstadoPrincipal::Calculando);
    QVERIFY(j.janelaCalcular()->isVisible());
    verificarBotoesEItens(j);

    t.voltar();
    QCOMPARE(j.estado().estado(), TEstadoPrincipal::Calculado);
    verificarBotoesEItens(j);
    QTest::mouseClick(j.botao(TComando::Envoltoria), Qt::LeftButton);
    verificarBotoesEItens(j);

    t.interacao.respostas = {TResposta::Nao};
    j.acao(TComando::Novo)->trigger();
    QCOMPARE(t.interacao.perguntas.size(), size_t{1});
    QCOMPARE(j.estado().estado(), TEstadoPrincipal::SemGeometria);
    QVERIFY(!j.documento().geometriaConfirmada());
    verificarBotoesEItens(j);
  }

  // A damaged file named for opening: its message, no progress window, and
  // the project in memory (here a calculated one) exactly as it was.
  void arquivoDanificadoDeixaOProjetoComoEstava() {
    TJanelaTeste t;
    TJanelaPrincipal& j = *t.janela;
    QVERIFY(j.abrirProjeto(t.instalacao.exemplo("galeria1.gal")));
    t.voltar();
    const std::string blAntes = j.documento().projeto().Geometria.bl.texto;

    const fs::path danificado = t.instalacao.pasta() / "Arquivos" / "danificado.gal";
    {
      std::ofstream f(danificado, std::ios::binary);
      f << "OBRA\r\n";
      for (int i = 0; i < 40; ++i) f << "???\r\n";
    }
    QVERIFY(!j.abrirProjeto(danificado));
    QCOMPARE(t.interacao.avisos.size(), size_t{1});
    QVERIFY(!t.interacao.avisos[0].empty());
    QVERIFY(!j.janelaCalcular()->isVisible());
    QVERIFY(j.isEnabled());
    QCOMPARE(j.estado().estado(), TEstadoPrincipal::Calculado);
    QCOMPARE(j.documento().projeto().Geometria.bl.texto, blAntes);
    QVERIFY(j.documento().resultadosValidos());
    verificarBotoesEItens(j);
  }

  // "Abrir" and "Salvar" start in the installation's "Arquivos" folder.
  void dialogosDeArquivoComecamEmArquivos() {
    TJanelaTeste t;
    TJanelaPrincipal& j = *t.janela;
    t.interacao.abrir = {t.instalacao.exemplo("galeria1.gal")};
    j.acao(TComando::Abrir)->trigger();
    t.voltar();
    const fs::path copia = t.instalacao.pasta() / "Arquivos" / "copia.gal";
    t.interacao.salvar = {copia};
    j.acao(TComando::Salvar)->trigger();
    QVERIFY(fs::exists(copia));
    QCOMPARE(t.interacao.pastasDosDialogos.size(), size_t{2});
    for (const fs::path& p : t.interacao.pastasDosDialogos)
      QCOMPARE(QString::fromStdString(p.string()),
               QString::fromStdString((t.instalacao.pasta() / "Arquivos").string()));
  }

  // Shrunk below the height it was activated at, the window is maximized
  // again; the panes follow the new size.
  void janelaMenorVoltaAMaximizada() {
    TJanelaTeste t;
    TJanelaPrincipal& j = *t.janela;
    QTRY_VERIFY(j.estado().alturaAreaDesenho() > 0);
    const int altura = j.areaDesenho()->height();
    j.showNormal();
    j.resize(500, 300);
    QTRY_VERIFY(j.isMaximized());
    QTRY_COMPARE(j.areaDesenho()->height(), altura);
    QCOMPARE(j.areaDesenho()->painelSecao()->height() + j.areaDesenho()->painelGrafico()->height(),
             altura);
  }

  // "Calculadora" with no calculator on the PATH says so in the status bar.
  void calculadoraAusente() {
    TJanelaTeste t;
    TJanelaPrincipal& j = *t.janela;
    const QByteArray caminho = qgetenv("PATH");
    qputenv("PATH", "");
    j.acao(TComando::Calculadora)->trigger();
    qputenv("PATH", caminho);
    QVERIFY(j.statusBar()->currentMessage().startsWith(
        QStringLiteral("Nenhuma calculadora encontrada")));
    QVERIFY(iniciarCalculadora({QStringLiteral("nao-existe-calculadora-galeria")}).isEmpty());
  }

  // Closing writes the three configuration files again, whole.
  void fecharReescreveAConfiguracao() {
    TJanelaTeste t;
    const fs::path pasta = t.instalacao.pasta();
    const TLeituraConfiguracao antes = lerConfiguracao(pasta);
    for (const fs::path& rel : {arquivoCores, arquivoFabricante, arquivoTerreno})
      QVERIFY(fs::remove(caminhoInstalacao(pasta, rel)));
    QVERIFY(t.janela->close());
    QVERIFY(!verificarArquivos(pasta).encerrar);
    const TLeituraConfiguracao depois = lerConfiguracao(pasta);
    QVERIFY(depois.avisos.empty());
    QVERIFY(depois.configuracao.cores == antes.configuracao.cores);
    QCOMPARE(depois.configuracao.solos.tamanho(), antes.configuracao.solos.tamanho());
  }
};

}  // namespace

std::unique_ptr<QObject> criarTesteJanelaPrincipal() {
  return std::make_unique<TesteJanelaPrincipal>();
}

}  // namespace galeria::ui::teste

#include "teste_janela_principal.moc"
