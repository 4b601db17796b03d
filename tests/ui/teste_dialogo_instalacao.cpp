// The installation and handling dialog driven through its widgets in the
// real main window: what a confirmation puts in the project and in the
// window's state, the warnings with their focus, the snapshot on cancel, the
// lifting charts, and the typical run typed through the dialogs.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QToolButton>

#include "analysis/progresso.h"
#include "apoio_instalacao.h"
#include "forms/limite_icamento.h"
#include "project/arquivo_projeto.h"
#include "project/numeros.h"
#include "testes.h"
#include "ui/caixa_numerica.h"
#include "ui/dialogo_geometria.h"
#include "ui/grupo_icamento.h"
#include "ui/painel.h"
#include "ui/saida/texto_qt.h"

namespace galeria::ui::teste {

namespace {

using C = TCaixaInstalacao;

// Scans every pixel for the exact RGB value of the colour and stops at the first match. An image
// with no pixels, such as a null one, gives false. The tests use it to tell that a chart was drawn
// in the line colour.
bool temCor(const QImage& imagem, TCor cor) {
  const QRgb procurada = corQt(cor).rgb();
  for (int y = 0; y < imagem.height(); ++y)
    for (int x = 0; x < imagem.width(); ++x)
      if (imagem.pixel(x, y) == procurada) return true;
  return false;
}

// Each private slot is a Qt Test function; the _data slot supplies the rows that QFETCH reads in
// avisosComFoco.
class TesteDialogoInstalacao : public QObject {
  Q_OBJECT
 private slots:
  // Typed with "." and refused keys, confirmed with a change after a
  // calculation: the boxes show two decimals, the record takes the numbers
  // and the results are withdrawn, lifting charts included.
  void digitadoEConfirmadoRetiraResultados() {
    TJanelaTeste t;
    // calcular brings the window to Calculado, so the confirmation below has results to withdraw.
    calcular(t);
    QCOMPARE(t.janela->estado().estado(), TEstadoPrincipal::Calculado);
    QString mostrado, confirmado;
    const bool fechou = comInstalacao(t, [&](TDialogoInstalacao* d) {
      // The "." becomes "," while "a" and "-" are refused, so the box keeps "0,4"; this is read
      // before confirming.
      digitarNaCaixa(d->caixa(C::hs), QStringLiteral("0.4a-"));
      mostrado = d->caixa(C::hs)->text();
      digitarNaCaixa(d->caixa(C::fcj), QStringLiteral("25.5"));
      clicar(d, "Confirma");
      // Confirming rewrites each box with two decimals; the widget still holds that text after the
      // dialog closes.
      confirmado = d->caixa(C::hs)->text();
    });
    QVERIFY(fechou);
    QCOMPARE(mostrado, QStringLiteral("0,4"));
    QCOMPARE(confirmado, QStringLiteral("0,40"));
    QVERIFY(t.interacao.avisos.empty());
    const TInstalacao& i = t.janela->documento().projeto().Instalacao;
    QCOMPARE(i.hs.texto, std::string("0,40"));
    // QCOMPARE on doubles is fuzzy, so this checks the parsed number rather than its exact bits.
    QCOMPARE(i.hs.valor, 0.40);
    QCOMPARE(i.fcj.texto, std::string("25,50"));
    // A real change withdraws the results: the state falls back to ProntoParaCalcular and Calcular
    // is offered again.
    QCOMPARE(t.janela->estado().estado(), TEstadoPrincipal::ProntoParaCalcular);
    QVERIFY(!t.janela->documento().resultadosValidos());
    QVERIFY(t.janela->acao(TComando::Calcular)->isEnabled());
    // Without results the lifting group shows its warning, disables the displacement chart and
    // draws nothing.
    const TGrupoIcamento* g = t.janela->dialogoInstalacao()->grupoIcamento();
    QVERIFY(!g->botao(TGraficoIcamento::deslocamentos)->isEnabled());
    QVERIFY(!g->aviso()->isHidden());
    QVERIFY(g->painel()->imagem().isNull());
  }

  // The same numbers written otherwise keep the project calculated; Enter
  // and Esc close nothing, Alt+F4 confirms.
  void semMudancaMantemOCalculo() {
    TJanelaTeste t;
    calcular(t);
    bool abertoDepoisDeEnterEsc = false;
    const bool fechou = comInstalacao(t, [&](TDialogoInstalacao* d) {
      // "30,004" rounds to "30,00", the distance already held, so the confirmation finds no change
      // and the results stay.
      digitarNaCaixa(d->caixa(C::dica), QStringLiteral("30,004"));
      // All three keys go to the box, and none of them may close the dialog.
      for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(d->caixa(C::dica), tecla);
      abertoDepoisDeEnterEsc = d->isVisible();
      // Alt+F4 ends the loop and counts as a confirmation, as the stored "30,00" shows.
      QTest::keyClick(d->caixa(C::dica), Qt::Key_F4, Qt::AltModifier);
    });
    QVERIFY(abertoDepoisDeEnterEsc);
    QVERIFY(fechou);
    QCOMPARE(t.janela->estado().estado(), TEstadoPrincipal::Calculado);
    QVERIFY(t.janela->documento().resultadosValidos());
    QCOMPARE(t.janela->documento().projeto().Instalacao.dica.texto, std::string("30,00"));
  }

  // Each check of the confirmation reached through the boxes: its message,
  // the focus in its box, the dialog open; a cancel then leaves the project
  // as it was.
  void avisosComFoco_data() {
    QTest::addColumn<QStringList>("caixas");  // hs, hpav, fcj, coefImpacto, dica
    QTest::addColumn<QStringList>("linhas");
    QTest::addColumn<int>("foco");
    // Builds the five texts in column order. avisosComFoco types text k into caixa(k + 1), so the
    // box enum counts from 1 in that same order.
    const auto linha = [](const char* hs, const char* hpav, const char* fcj, const char* coef,
                          const char* dica) {
      return QStringList{QString::fromUtf8(hs), QString::fromUtf8(hpav), QString::fromUtf8(fcj),
                         QString::fromUtf8(coef), QString::fromUtf8(dica)};
    };
    const auto u = [](const char* s) { return QString::fromUtf8(s); };
    // The rows follow the order of the checks. The empty-box checks run fcj, coefImpacto, dica,
    // hs, hpav, and each later row fills the boxes an earlier one left empty, so every row fails
    // at exactly the check it names.
    QTest::newRow("fcj vazio") << linha("0,3", "0,2", "", "", "")
                               << QStringList{u("Entre com um valor para a resistência do "
                                                "concreto.")}
                               << int(C::fcj);
    QTest::newRow("coeficiente vazio")
        << linha("", "", "20", "", "")
        << QStringList{u("Entre com um valor para o coeficiente de impacto.")}
        << int(C::coefImpacto);
    QTest::newRow("diça vazia") << linha("", "", "20", "1,2", "")
                                << QStringList{u("Entre com um valor para a distância de "
                                                 "içamento.")}
                                << int(C::dica);
    QTest::newRow("hs vazio") << linha("", "", "20", "1,2", "30")
                              << QStringList{u("Entre com um valor para a altura de terra.")}
                              << int(C::hs);
    QTest::newRow("hpav vazio") << linha("0,3", "", "20", "1,2", "30")
                                << QStringList{u("Entre com um valor para a espessura do "
                                                 "pavimento.")}
                                << int(C::hpav);
    // Typed with "."; 9,99 is below the 10,00 MPa floor, and the warning has two lines.
    QTest::newRow("fcj 9,99") << linha("0,3", "0,2", "9.99", "1,2", "30")
                              << QStringList{u("A resistência do concreto na data de içamento "),
                                             u("deverá ser maior ou igual a 10,00 MPa.")}
                              << int(C::fcj);
    // 40,01 is just above the 40,00 MPa ceiling.
    QTest::newRow("fcj 40,01") << linha("0,3", "0,2", "40,01", "1,2", "30")
                               << QStringList{u("A resistência do concreto na data de içamento "),
                                              u("deverá ser menor ou igual a 40,00 MPa.")}
                               << int(C::fcj);
    QTest::newRow("coeficiente zero")
        << linha("0,3", "0,2", "20", "0", "30")
        << QStringList{u("O coeficiente de impacto deverá ser maior que zero.")}
        << int(C::coefImpacto);
    QTest::newRow("diça zero") << linha("0,3", "0,2", "20", "1,2", "0,00")
                               << QStringList{u("A distância de içamento deverá ser maior que "
                                                "zero.")}
                               << int(C::dica);
    // With no pavement the fill must reach 0,30 m, so 0,29 fails. The next row is the mirror case,
    // where no fill asks for at least 0,22 m of pavement.
    QTest::newRow("hs 0,29 sem pavimento")
        << linha("0,29", "0", "20", "1,2", "30")
        << QStringList{u("Se a espessura do pavimento for igual a zero,"),
                       u("a altura de terra não poderá ser menor que 0,30 m.")}
        << int(C::hs);
    QTest::newRow("pavimento 0,21 sem aterro")
        << linha("0", "0,21", "20", "1,2", "30")
        << QStringList{u("Se a altura de terra for igual a zero,"),
                       u("a espessura do pavimento não poderá ser menor que 0,22 m.")}
        << int(C::hpav);
    // The limit is told by limiteIcamento; the message carries it.
    QTest::newRow("diça além do meio do vão")
        << linha("0,3", "0,2", "20", "1,2", "200") << QStringList{u("limite")} << int(C::dica);
  }
  void avisosComFoco() {
    QFETCH(QStringList, caixas);
    QFETCH(QStringList, linhas);
    QFETCH(int, foco);
    TJanelaTeste t;
    t.confirmarGeometria();
    // Snapshot of the project's lines, compared after the cancel to show that the refused
    // confirmation left nothing behind.
    const std::vector<std::string> antes = linhasProjeto(t.janela->documento().projeto());
    Linhas esperadas;
    for (const QString& l : linhas) esperadas.push_back(ss(l));
    // The placeholder row gets the message with the maximum from limiteIcamento printed to two
    // decimals, so the row needs no fixed number.
    if (esperadas == Linhas{"limite"})
      esperadas = {"A distancia de içamento deve ser menor ou igual a " +
                   formatar2(limiteIcamento(t.janela->documento().projeto()).maximo()) + " cm."};

    bool aberto = false, focado = false;
    comInstalacao(t, [&](TDialogoInstalacao* d) {
      // Every box is retyped, the empty ones too, so no opening text decides the outcome.
      for (int k = 0; k < nCaixasInstalacao; ++k)
        digitarNaCaixa(d->caixa(static_cast<C>(k + 1)), caixas[k]);
      clicar(d, "Confirma");
      aberto = d->isVisible();
      // Read while the refused dialog is still open, before "Cancela" closes it.
      focado = d->focusWidget() == d->caixa(static_cast<C>(foco));
      clicar(d, "Cancela");
    });
    QVERIFY(aberto);
    QVERIFY(focado);
    // Exactly one warning, with the expected lines in order.
    QCOMPARE(t.interacao.avisos, std::vector<Linhas>{esperadas});
    QCOMPARE(linhasProjeto(t.janela->documento().projeto()), antes);
    // Geometry was confirmed and nothing calculated, so ProntoParaCalcular is also the state the
    // window started in.
    QCOMPARE(t.janela->estado().estado(), TEstadoPrincipal::ProntoParaCalcular);
  }

  // A soil and the boxes changed, then "Cancela": the opening texts and the
  // old soil with its weight, angle and coefficients come back; nothing of
  // the project nor of the window's state changed.
  void cancelarRepoeOInstantaneo() {
    TJanelaTeste t;
    // The project is calculated first, so the unchanged Calculado state at the end shows the
    // results were kept.
    calcular(t);
    const std::vector<std::string> antes = linhasProjeto(t.janela->documento().projeto());
    QString anguloEscolhido, anguloDepois, kaDepois, hsDepois;
    int soloDepois = -1;
    comInstalacao(t, [&](TDialogoInstalacao* d) {
      // Down moves the soil list to entry 1, which loads that soil's angle into caixaSolo(1); the
      // angle is captured before cancelling.
      QTest::keyClick(d->listaSolos(), Qt::Key_Down);
      anguloEscolhido = d->caixaSolo(1)->text();
      digitarNaCaixa(d->caixa(C::hs), QStringLiteral("1"));
      clicar(d, "Cancela");
      // After "Cancela" the list is back on entry 0. Its boxes show that soil's angle "30,00" and
      // coefficient "0,3333", and hs is back at "0,30".
      soloDepois = d->listaSolos()->currentIndex();
      anguloDepois = d->caixaSolo(1)->text();
      kaDepois = d->caixaSolo(2)->text();
      hsDepois = d->caixa(C::hs)->text();
    });
    const TCatalogoSolos& solos = t.janela->documento().configuracao().solos;
    // The angle shown came straight from catalogue entry 1.
    QCOMPARE(anguloEscolhido, qs(solos.solos[1].angulo));
    QCOMPARE(soloDepois, 0);
    QCOMPARE(anguloDepois, QStringLiteral("30,00"));
    QCOMPARE(kaDepois, QStringLiteral("0,3333"));
    QCOMPARE(hsDepois, QStringLiteral("0,30"));
    QCOMPARE(linhasProjeto(t.janela->documento().projeto()), antes);
    QCOMPARE(t.janela->estado().estado(), TEstadoPrincipal::Calculado);
  }

  // Only the soil changed: the record takes it and the results go.
  void soSoloMudadoRetiraResultados() {
    TJanelaTeste t;
    calcular(t);
    comInstalacao(t, [](TDialogoInstalacao* d) {
      // Only the soil moves and no box is typed, so the soil alone must count as a change.
      QTest::keyClick(d->listaSolos(), Qt::Key_Down);
      clicar(d, "Confirma");
    });
    const TInstalacao& i = t.janela->documento().projeto().Instalacao;
    const TSolo& s = t.janela->documento().configuracao().solos.solos[1];
    QCOMPARE(i.solo, 1);
    // The record takes the soil's angle too: its two-decimal text equals the catalogue's.
    QCOMPARE(formatar2(i.fi), s.angulo);
    QCOMPARE(t.janela->estado().estado(), TEstadoPrincipal::ProntoParaCalcular);
  }

  // The typical run typed as a user would (3,20 × 2,20 m, 15 cm members,
  // 0,30 m of fill and 0,20 m of pavement, the class-30 vehicle chosen)
  // calculates to the example "galeria1.gal": same record, same choice,
  // same forces.
  void corridaTipicaDigitadaEhOExemploGaleria1() {
    TJanelaTeste t;
    const bool geometria = dentroDe<TDialogoGeometria>(
        t.janela->dialogoGeometria(),
        [](TDialogoGeometria* g) {
          // The steps run inside the geometry dialog that the last callable opens. "Sim" picks the
          // constant section, and the boxes are typed with "." and "," in turn.
          marcar(g, "Sim");
          digitarNaCaixa(g->caixa(TCaixaGeometria::bl), QStringLiteral("3.2"));
          digitarNaCaixa(g->caixa(TCaixaGeometria::hl), QStringLiteral("2,2"));
          digitarNaCaixa(g->caixa(TCaixaGeometria::mhc), QStringLiteral("15"));
          digitarNaCaixa(g->caixa(TCaixaGeometria::hc), QStringLiteral("15"));
          clicar(g, "Confirma");
        },
        [&t] { t.janela->acao(TComando::Geometria)->trigger(); });
    QVERIFY(geometria);
    // Only fill and pavement are typed; the other installation boxes keep their opening texts,
    // which must match the example's.
    QVERIFY(comInstalacao(t, [](TDialogoInstalacao* d) {
      digitarNaCaixa(d->caixa(C::hs), QStringLiteral("0.3"));
      digitarNaCaixa(d->caixa(C::hpav), QStringLiteral("0.2"));
      clicar(d, "Confirma");
    }));
    QVERIFY(noDialogo(t, TComando::Sobrecarga, [](QDialog* d) {
      clicar(d, QStringLiteral("tipo1"));
      // The later click replaces the earlier one, which the record comparison below checks.
      clicar(d, QStringLiteral("classe45"));  // a second thought, then the class wanted
      clicar(d, QStringLiteral("classe30"));
      clicar(d, QStringLiteral("Confirma"));
    }));
    t.janela->acao(TComando::Calcular)->trigger();
    t.voltar();
    QCOMPARE(t.janela->estado().estado(), TEstadoPrincipal::Calculado);

    // A second document with the same configuration opens the example; its log stays in memory.
    TDocumento exemplo(t.janela->documento().configuracao());
    TRegistroMemoria log;
    QVERIFY(exemplo.abrir(t.instalacao.exemplo("galeria1.gal"), log).aberto);
    const TDocumento& digitado = t.janela->documento();
    // Banner, record lines and momentoIni are compared exactly with ==, so the typed run must
    // reproduce the example's forces, not just come close.
    QCOMPARE(digitado.sessao().banner, exemplo.sessao().banner);
    QCOMPARE(linhasProjeto(digitado.projeto()), linhasProjeto(exemplo.projeto()));
    QVERIFY(digitado.sessao().analise.modelo.momentoIni ==
            exemplo.sessao().analise.modelo.momentoIni);
  }

  // The lifting charts: none before a calculation; after it the
  // displacement chart is drawn with "Deslocamentos" down; the force charts
  // show the side panels.
  void graficosDeIcamento() {
    TJanelaTeste t;
    t.confirmarGeometria();
    // Both flags start at the opposite of what is expected, so steps that never ran would fail the
    // checks.
    bool antesHabilitado = true, antesAviso = false;
    comInstalacao(t, [&](TDialogoInstalacao* d) {
      antesHabilitado = d->grupoIcamento()->botao(TGraficoIcamento::deslocamentos)->isEnabled();
      antesAviso = d->grupoIcamento()->aviso()->isVisible();
      clicar(d, "Cancela");
    });
    QVERIFY(!antesHabilitado);
    QVERIFY(antesAviso);

    t.janela->acao(TComando::Calcular)->trigger();
    t.voltar();
    // The charts' line colour; finding it in a pane's image shows that something was drawn.
    const TCor linha = t.janela->documento().configuracao().cores.corHmenor;
    // Gathers what is read inside the modal loop, so the checks can run after the trigger returns.
    struct {
      bool desDown = false, avisoOculto = false, desenhado = false, paineisOcultos = false;
      QString titulo, tituloNormal;
      bool norDown = false, desUp = false, paineisVisiveis = false, lateralDesenhado = false;
    } v;
    comInstalacao(t, [&](TDialogoInstalacao* d) {
      TGrupoIcamento* g = d->grupoIcamento();
      // The displacement chart opens pressed, with its warning hidden and the side frames hidden.
      v.desDown = g->botao(TGraficoIcamento::deslocamentos)->isChecked();
      v.avisoOculto = !g->aviso()->isVisible();
      v.desenhado = temCor(g->painel()->imagem(), linha);
      v.paineisOcultos = !g->molduraLateral(TPainelLateral::Pe)->isVisible();
      v.titulo = g->titulo()->text();
      // Pressing "normal" retitles the chart, releases "deslocamentos" and shows both side frames,
      // Pe and Pb, with the Pb pane drawn in the line colour.
      QTest::mouseClick(g->botao(TGraficoIcamento::normal), Qt::LeftButton);
      v.tituloNormal = g->titulo()->text();
      v.norDown = g->botao(TGraficoIcamento::normal)->isChecked();
      v.desUp = !g->botao(TGraficoIcamento::deslocamentos)->isChecked();
      v.paineisVisiveis = g->molduraLateral(TPainelLateral::Pe)->isVisible() &&
                          g->molduraLateral(TPainelLateral::Pb)->isVisible();
      v.lateralDesenhado = temCor(g->painelLateral(TPainelLateral::Pb)->imagem(), linha);
      clicar(d, "Cancela");
    });
    QVERIFY(v.desDown);
    QVERIFY(v.avisoOculto);
    QVERIFY(v.desenhado);
    QVERIFY(v.paineisOcultos);
    QCOMPARE(v.titulo, QStringLiteral("DESLOCAMENTOS"));
    QCOMPARE(v.tituloNormal, QStringLiteral("FORÇA NORMAL"));
    QVERIFY(v.norDown);
    QVERIFY(v.desUp);
    QVERIFY(v.paineisVisiveis);
    QVERIFY(v.lateralDesenhado);
    // The main window's own chart is not touched by the dialog's buttons.
    QVERIFY(t.janela->estado().graficoAtivo() == TGrafico::deslocamentos);
  }
};

}  // namespace

// Factory handing the test object to the runner, which owns it through the unique_ptr.
std::unique_ptr<QObject> criarTesteDialogoInstalacao() {
  return std::make_unique<TesteDialogoInstalacao>();
}

}  // namespace galeria::ui::teste

#include "teste_dialogo_instalacao.moc"
