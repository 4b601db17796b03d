// The geometry dialog driven through its widgets in the real main window.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "apoio.h"
#include "testes.h"
#include "ui/caixa_numerica.h"
#include "ui/dialogo_geometria.h"

namespace galeria::ui::teste {

namespace {

// Looks the button up by its object name among the dialog's descendants, so each test presses the
// real widget and goes through the dialog's own click handling.
QPushButton* botaoDo(QWidget* d, const char* nome) {
  return d->findChild<QPushButton*>(QString::fromUtf8(nome));
}

// Runs `passos` inside the dialog's modal loop, then the command that opens it.
void comDialogo(TJanelaTeste& t, const std::function<void(TDialogoGeometria*)>& passos) {
  // The timer is queued before the trigger because the trigger returns only once the modal loop
  // ends. With a zero delay the steps run as soon as that loop handles events, so the steps must
  // close the dialog themselves. With d as context, Qt drops the call if the dialog is gone.
  TDialogoGeometria* d = t.janela->dialogoGeometria();
  QTimer::singleShot(0, d, [d, passos] { passos(d); });
  t.janela->acao(TComando::Geometria)->trigger();
}

// Focus, select-all and Backspace empty the box through the keyboard. keyClicks then sends each
// character as a key press, so the box's key filter sees every one. An empty texto leaves the box
// empty.
void digitar(TCaixaNumerica* caixa, const QString& texto) {
  caixa->setFocus();
  caixa->selectAll();
  QTest::keyClick(caixa, Qt::Key_Backspace);
  QTest::keyClicks(caixa, texto);
}

class TesteDialogoGeometria : public QObject {
  Q_OBJECT
 private slots:
  // Typed with "." the span shows ",", the confirmed box "3,50", and the
  // mesh belongs to the new span: the wall axes lie blCm + hp apart.
  void confirmadoPelosWidgetsRefazAMalha() {
    TJanelaTeste t;
    // A fresh window has no nodes, so the later count proves the confirmation built a mesh.
    QCOMPARE(t.janela->documento().sessao().analise.modelo.nNos, 0);
    QString mostrado, confirmado;
    comDialogo(t, [&](TDialogoGeometria* d) {
      digitar(d->caixa(TCaixaGeometria::bl), QStringLiteral("3.5"));
      mostrado = d->caixa(TCaixaGeometria::bl)->text();
      QTest::mouseClick(botaoDo(d, "Confirma"), Qt::LeftButton);
      // Read after "Confirma" closed the dialog: the widget outlives the modal loop, and the
      // confirmation has rewritten the box with two decimals.
      confirmado = d->caixa(TCaixaGeometria::bl)->text();
    });
    QCOMPARE(mostrado, QStringLiteral("3,5"));
    QCOMPARE(confirmado, QStringLiteral("3,50"));
    QVERIFY(!t.janela->dialogoGeometria()->isVisible());
    QVERIFY(t.interacao.avisos.empty());

    const TDocumento& doc = t.janela->documento();
    QCOMPARE(doc.projeto().Geometria.bl.texto, std::string("3,50"));
    const TModeloEF& m = doc.sessao().analise.modelo;
    QVERIFY(m.nNos > 0);
    const double hp = doc.projeto().Geometria.hp;
    // Node 1 and noInfDir are compared in centimetres. The 3,50 m typed is 350, so with hp = 15
    // the two abscissas would lie 365 apart.
    QCOMPARE(m.xNo[m.noInfDir] - m.xNo[1], 350.0 + hp);
    QCOMPARE(t.janela->estado().estado(), TEstadoPrincipal::ProntoParaCalcular);
    QVERIFY(t.janela->acao(TComando::Calcular)->isEnabled());
    QVERIFY(t.janela->acao(TComando::Salvar)->isEnabled());
  }

  // A refused confirmation: the warning, the focus in the box it names, the
  // dialog still open; "Cancela" then puts the opening texts back.
  void avisoPoeOFocoNaCaixaEODialogoFica() {
    TJanelaTeste t;
    bool aberto = false, focado = false;
    QString depoisDeCancelar;
    comDialogo(t, [&](TDialogoGeometria* d) {
      digitar(d->caixa(TCaixaGeometria::hl), QString());
      QTest::mouseClick(botaoDo(d, "Confirma"), Qt::LeftButton);
      // Both flags are read inside the loop, since the dialog is closed by the time the trigger
      // returns.
      aberto = d->isVisible();
      focado = d->focusWidget() == d->caixa(TCaixaGeometria::hl);
      QTest::mouseClick(botaoDo(d, "Cancela"), Qt::LeftButton);
      depoisDeCancelar = d->caixa(TCaixaGeometria::hl)->text();
    });
    QVERIFY(aberto);
    QVERIFY(focado);
    QCOMPARE(t.interacao.avisos.size(), size_t{1});
    QCOMPARE(t.interacao.avisos[0],
             std::vector<std::string>{"Entre com um valor para a altura livre."});
    // "Cancela" takes the box back to the project's text, not to the empty one typed.
    QCOMPARE(depoisDeCancelar,
             QString::fromStdString(t.janela->documento().projeto().Geometria.hl.texto));
    // The refusal and the cancel leave the window without geometry and without a mesh.
    QCOMPARE(t.janela->estado().estado(), TEstadoPrincipal::SemGeometria);
    QCOMPARE(t.janela->documento().sessao().analise.modelo.nNos, 0);
  }

  void caixaNumericaFiltraAsTeclas_data() {
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("texto");
    // Each row gives the keys typed and the text the box keeps. In "1,2,3" the second comma is
    // dropped, leaving "1,23", and a "." after a comma is dropped the same way.
    QTest::newRow("ponto vira vírgula") << "2.2"
                                        << "2,2";
    QTest::newRow("uma vírgula só") << "1,2,3"
                                    << "1,23";
    QTest::newRow("ponto depois de vírgula") << "1,2.3"
                                             << "1,23";
    QTest::newRow("sem sinal") << "-5"
                               << "5";
    QTest::newRow("sem letras nem espaços") << "a1 b2"
                                            << "12";
  }
  void caixaNumericaFiltraAsTeclas() {
    QFETCH(QString, teclas);
    QFETCH(QString, texto);
    TCaixaNumerica caixa;
    // A box made and shown on its own, outside any dialog, so only its key filtering is under
    // test.
    caixa.show();
    QTest::keyClicks(&caixa, teclas);
    QCOMPARE(caixa.text(), texto);
    // Backspace removes just the last character kept: "1,23" becomes "1,2".
    QTest::keyClick(&caixa, Qt::Key_Backspace);
    QCOMPARE(caixa.text(), texto.left(texto.size() - 1));
  }

  // "Não" shows the variable section: its picture, the five boxes enabled
  // and the variable captions; "Sim" undoes it and keeps the texts. Enter
  // and Esc close nothing.
  void simENaoTrocamFiguraELegendas() {
    TJanelaTeste t;
    QString figuraVariavel, figuraConstante, legendaVariavel;
    bool habilitadasNao = false, desabilitadasSim = false, continuaAberto = false;
    bool figuraCarregada = false;
    QString mvcMantido;
    comDialogo(t, [&](TDialogoGeometria* d) {
      QTest::mouseClick(d->findChild<QRadioButton*>(QStringLiteral("Nao")), Qt::LeftButton);
      // The label names its picture in the dynamic property "arquivo"; a non-null pixmap shows the
      // file was actually loaded.
      auto* figura = d->findChild<QLabel*>(QStringLiteral("figura"));
      figuraVariavel = figura->property("arquivo").toString();
      figuraCarregada = !figura->pixmap().isNull();
      legendaVariavel =
          d->findChild<QLabel*>(QStringLiteral("descricao3"))->property("legenda").toString();
      habilitadasNao = true;
      for (auto c : {TCaixaGeometria::mvc, TCaixaGeometria::mhb, TCaixaGeometria::mvb,
                     TCaixaGeometria::hp, TCaixaGeometria::hb})
        habilitadasNao = habilitadasNao && d->caixa(c)->isEnabled();
      // Typed under "Não" so that the switch back to "Sim" can be seen to keep it.
      digitar(d->caixa(TCaixaGeometria::mvc), QStringLiteral("20"));
      QTest::mouseClick(d->findChild<QRadioButton*>(QStringLiteral("Sim")), Qt::LeftButton);
      figuraConstante = figura->property("arquivo").toString();
      desabilitadasSim = !d->caixa(TCaixaGeometria::mvc)->isEnabled() &&
                         !d->caixa(TCaixaGeometria::hb)->isEnabled();
      mvcMantido = d->caixa(TCaixaGeometria::mvc)->text();
      d->caixa(TCaixaGeometria::bl)->setFocus();
      for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(d->caixa(TCaixaGeometria::bl), tecla);
      continuaAberto = d->isVisible();
      // No button was pressed, so reject ends the modal loop and lets the trigger return. It
      // stores nothing, as the state check below shows.
      d->reject();
    });
    QCOMPARE(figuraVariavel, QStringLiteral("secvariavel.bmp"));
    // Read from the installation's pictures.
    QVERIFY(figuraCarregada);
    QCOMPARE(figuraConstante, QStringLiteral("Secconstante.bmp"));
    QCOMPARE(legendaVariavel,
             QStringLiteral("mhc =                 Mísula Horizontal na Cobertura (cm)"));
    QVERIFY(habilitadasNao);
    QVERIFY(desabilitadasSim);
    QCOMPARE(mvcMantido, QStringLiteral("20"));
    QVERIFY(continuaAberto);
    QCOMPARE(t.janela->estado().estado(), TEstadoPrincipal::SemGeometria);
  }

  // Confirming again without a change keeps a calculated project calculated;
  // changing only "Finalidade" withdraws the results but keeps the mesh.
  void confirmacaoSemMudancaMantemOCalculo() {
    TJanelaTeste t;
    // Confirm, calculate and go back to reach Calculado. A second, unchanged confirmation must
    // then leave the results in place.
    t.confirmarGeometria();
    t.janela->acao(TComando::Calcular)->trigger();
    t.voltar();
    QCOMPARE(t.janela->estado().estado(), TEstadoPrincipal::Calculado);
    t.confirmarGeometria();
    QCOMPARE(t.janela->estado().estado(), TEstadoPrincipal::Calculado);
    QVERIFY(t.janela->documento().resultadosValidos());

    comDialogo(t, [](TDialogoGeometria* d) {
      // "galeriaTecnica" sets the purpose to 2. The record changes, the state drops to
      // ProntoParaCalcular and "Deslocamentos" is disabled, while Calcular stays enabled.
      QTest::mouseClick(d->findChild<QRadioButton*>(QStringLiteral("galeriaTecnica")),
                        Qt::LeftButton);
      QTest::mouseClick(botaoDo(d, "Confirma"), Qt::LeftButton);
    });
    QCOMPARE(t.janela->estado().estado(), TEstadoPrincipal::ProntoParaCalcular);
    QVERIFY(!t.janela->documento().resultadosValidos());
    QCOMPARE(t.janela->documento().projeto().Geometria.finalidade, 2);
    QVERIFY(t.janela->acao(TComando::Calcular)->isEnabled());
    QVERIFY(!t.janela->acao(TComando::Deslocamentos)->isEnabled());
  }
};

}  // namespace

// Factory through which the test runner gets this object; ownership passes to the caller in the
// unique_ptr.
std::unique_ptr<QObject> criarTesteDialogoGeometria() {
  return std::make_unique<TesteDialogoGeometria>();
}

}  // namespace galeria::ui::teste

#include "teste_dialogo_geometria.moc"
