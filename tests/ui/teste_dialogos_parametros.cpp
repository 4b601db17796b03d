// The surcharge, reinforcement and criteria dialogs driven through their
// widgets in the real main window, and the warnings of every input dialog of
// this group reached the same way.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "apoio.h"
#include "project/arquivo_projeto.h"
#include "testes.h"
#include "ui/caixa_numerica.h"
#include "ui/dialogo_armadura.h"
#include "ui/dialogo_criterio.h"
#include "ui/dialogo_sobrecarga.h"

namespace galeria::ui::teste {

namespace {

// Geometry confirmed as it stands, calculated, "Voltar".
void calcular(TJanelaTeste& t) {
  // Leaves the window back at its main view in the Calculado state, which is the starting point
  // the tests use to show that results are kept or withdrawn.
  t.confirmarGeometria();
  t.janela->acao(TComando::Calcular)->trigger();
  t.voltar();
}

// Whether the window shows a calculated project: results valid, the charts
// and "Resumo" reachable, "Calcular" not.
bool mostraCalculado(const TJanelaPrincipal& j) {
  // All four must hold; the enabled "Deslocamentos" action stands for the charts being reachable.
  return j.documento().resultadosValidos() && j.acao(TComando::Deslocamentos)->isEnabled() &&
         j.acao(TComando::Resumo)->isEnabled() && !j.acao(TComando::Calcular)->isEnabled();
}

// Results withdrawn: "Calcular" offered again, charts and "Resumo" gone.
bool mostraProntoParaCalcular(const TJanelaPrincipal& j) {
  // Besides the opposite action states, it also requires the ProntoParaCalcular state, so a
  // project without geometry does not pass.
  return !j.documento().resultadosValidos() &&
         j.estado().estado() == TEstadoPrincipal::ProntoParaCalcular &&
         !j.acao(TComando::Deslocamentos)->isEnabled() && !j.acao(TComando::Resumo)->isEnabled() &&
         j.acao(TComando::Calcular)->isEnabled();
}

// Each slot builds its own window, and most confirm the geometry first so the dialogs open on a
// project that can be calculated.
class TesteDialogosParametros : public QObject {
  Q_OBJECT
 private slots:
  // Each row: the dialog, buttons clicked, boxes typed ("caixa3=texto"),
  // the warning and the box that has the focus once it is closed. The
  // dialog stays open; "Cancela" then leaves the project as it was.
  void avisosPelosWidgets_data() {
    // The command is stored as an int and turned back into a TComando in the test.
    QTest::addColumn<int>("comando");
    QTest::addColumn<QStringList>("cliques");
    QTest::addColumn<QStringList>("digitado");
    QTest::addColumn<QStringList>("linhas");
    QTest::addColumn<QString>("foco");
    const int sob = int(TComando::Sobrecarga), arm = int(TComando::Armadura),
              cri = int(TComando::Criterio);
    // Type 2 is clicked first so the q box is the one in use, then the box is emptied.
    QTest::newRow("q vazia") << sob << QStringList{"tipo2"} << QStringList{"caixa1="}
                             << QStringList{"Entre com um valor para a Carga Linearmente "
                                            "Distribuida."}
                             << "caixa1";
    QTest::newRow("q zero") << sob << QStringList{"tipo2"} << QStringList{"caixa1=0.00"}
                            << QStringList{"A Carga Linearmente Distribuida deverá ser maior que "
                                           "zero"}
                            << "caixa1";
    // q is filled in and both a and b are empty; the warning about a and the focus on caixa2 show
    // that a is checked before b.
    QTest::newRow("a vazia antes de b") << sob << QStringList{"tipo3"}
                                        << QStringList{"caixa1=12", "caixa2=", "caixa3="}
                                        << QStringList{"Entre com um valor para a distância "
                                                       "\"a\"."}
                                        << "caixa2";
    QTest::newRow("b zero") << sob << QStringList{"tipo3"} << QStringList{"caixa3=0"}
                            << QStringList{"A distância \"b\" deverá ser maior que zero"}
                            << "caixa3";
    // Both caixa1 and caixa7 are empty, yet the warning is about caixa7, so the minimum spacing is
    // checked before the crack opening.
    QTest::newRow("espaçamento mínimo primeiro")
        << arm << QStringList{} << QStringList{"caixa1=", "caixa7="}
        << QStringList{"Entre com um valor para o espaçamento mínimo entre barras."} << "caixa7";
    QTest::newRow("abertura vazia") << arm << QStringList{} << QStringList{"caixa1="}
                                    << QStringList{"Entre com um valor para a abertura máxima "
                                                   "da fissura."}
                                    << "caixa1";
    QTest::newRow("cobrimento zero")
        << arm << QStringList{} << QStringList{"caixa9=0"}
        << QStringList{"O cobrimento da armadura", "deverá ser maior que zero."} << "caixa9";
    // 14.99, typed with a point, is just under the lower bound of 15; 50,01, typed with a comma,
    // is just over the upper bound of 50, so both separators reach the check.
    QTest::newRow("fck abaixo de 15") << cri << QStringList{} << QStringList{"caixa1=14.99"}
                                      << QStringList{"A resistência caracteristica do concreto",
                                                     "deverá ser maior ou igual a 15,00 MPa."}
                                      << "caixa1";
    QTest::newRow("fck acima de 50") << cri << QStringList{} << QStringList{"caixa1=50,01"}
                                     << QStringList{"A resistência caracteristica do concreto",
                                                    "deverá ser menor ou igual a 50,00 MPa."}
                                     << "caixa1";
    // apoio3 then apoio4 ends on the user support class, which leaves the kr box caixa5 empty and
    // enabled.
    QTest::newRow("kr do usuário vazio")
        << cri << QStringList{"apoio3", "apoio4"} << QStringList{}
        << QStringList{"Entre com um valor para o", "modulo de reação."} << "caixa5";
    // Clicking EcAutomatico turns automatic Ec off, leaving caixa4 empty and enabled.
    QTest::newRow("Ec vazio sem cálculo automático")
        << cri << QStringList{"EcAutomatico"} << QStringList{}
        << QStringList{"Entre com um valor para o", "modulo de deformação longitudinal."}
        << "caixa4";
    QTest::newRow("carga móvel zero")
        << cri << QStringList{} << QStringList{"caixa12=0"}
        << QStringList{"O coeficiente de ponderação da carga móvel",
                       "(Estado limite de último) deverá ser maior que zero."}
        << "caixa12";
  }
  void avisosPelosWidgets() {
    QFETCH(int, comando);
    QFETCH(QStringList, cliques);
    QFETCH(QStringList, digitado);
    QFETCH(QStringList, linhas);
    QFETCH(QString, foco);
    TJanelaTeste t;
    t.confirmarGeometria();
    // The project lines before the dialog, so the test can show that Cancela leaves the project
    // unchanged.
    const std::vector<std::string> antes = linhasProjeto(t.janela->documento().projeto());
    bool aberto = false;
    QString focado;
    const bool fechou = noDialogo(t, TComando(comando), [&](QDialog* d) {
      for (const QString& nome : cliques) clicar(d, nome);
      for (const QString& par : digitado) {
        // Splits at the first '='; an empty value after it empties the box. A pair without '='
        // gives index -1, so both the name and the value become the whole text.
        const auto igual = par.indexOf(QLatin1Char('='));
        if (auto* caixa = filho<QLineEdit>(d, par.left(igual)))
          digitarEm(caixa, par.mid(igual + 1));
      }
      clicar(d, QStringLiteral("Confirma"));
      // Read before Cancela: a refused confirm must leave the dialog visible.
      aberto = d->isVisible();
      // An empty name when nothing has the focus, which then fails the comparison with the
      // expected box.
      focado = d->focusWidget() ? d->focusWidget()->objectName() : QString();
      clicar(d, QStringLiteral("Cancela"));
    });
    QVERIFY(fechou);
    QVERIFY(aberto);
    std::vector<std::string> esperadas;
    for (const QString& l : linhas) esperadas.push_back(l.toStdString());
    // Exactly one warning, compared line by line with the row's lines.
    QCOMPARE(t.interacao.avisos.size(), size_t{1});
    QCOMPARE(t.interacao.avisos[0], esperadas);
    QCOMPARE(focado, foco);
    QCOMPARE(linhasProjeto(t.janela->documento().projeto()), antes);
    // Geometry confirmed but never calculated, so after the cancel the state stays
    // ProntoParaCalcular.
    QCOMPARE(t.janela->estado().estado(), TEstadoPrincipal::ProntoParaCalcular);
  }

  // Type 2 typed with "." after a calculation: the box shows ",", the
  // confirmed box the two-decimal form, the record the new load, and the
  // results are withdrawn. Confirming type 1 with the class unchanged keeps
  // a calculated project calculated; class 45 withdraws it.
  void sobrecargaConfirmadaRetiraResultadosQuandoMuda() {
    TJanelaTeste t;
    calcular(t);
    // Confirming the dialog with nothing changed keeps the calculated results.
    QVERIFY(noDialogo(t, TComando::Sobrecarga,
                      [](QDialog* d) { clicar(d, QStringLiteral("Confirma")); }));
    QVERIFY(mostraCalculado(*t.janela));

    QString mostrado, confirmado;
    QVERIFY(noDialogo(t, TComando::Sobrecarga, [&](QDialog* d) {
      clicar(d, QStringLiteral("tipo2"));
      auto* q = filho<QLineEdit>(d, QStringLiteral("caixa1"));
      // In "12.5x-", the '.' becomes ',' while the 'x' and '-' are refused, giving "12,5";
      // confirming then rewrites it with two decimals as "12,50", and the record takes that same
      // text.
      digitarEm(q, QStringLiteral("12.5x-"));
      mostrado = q->text();
      clicar(d, QStringLiteral("Confirma"));
      confirmado = q->text();
    }));
    QCOMPARE(mostrado, QStringLiteral("12,5"));
    QCOMPARE(confirmado, QStringLiteral("12,50"));
    const TSobrecarga& s = t.janela->documento().projeto().Sobrecarga;
    QCOMPARE(s.tipoSobrecarga, 2);
    QCOMPARE(s.q.texto, std::string("12,50"));
    QVERIFY(mostraProntoParaCalcular(*t.janela));

    // Calculated again so the class change below can be seen to withdraw the results a second
    // time.
    t.janela->acao(TComando::Calcular)->trigger();
    t.voltar();
    QVERIFY(noDialogo(t, TComando::Sobrecarga, [](QDialog* d) {
      clicar(d, QStringLiteral("tipo1"));
      // Class 45 differs from the class 30 the project starts with, as the cancel test shows.
      clicar(d, QStringLiteral("classe45"));
      clicar(d, QStringLiteral("Confirma"));
    }));
    QCOMPARE(t.janela->documento().projeto().Sobrecarga.classe, 45);
    QCOMPARE(t.janela->documento().projeto().Sobrecarga.tipoSobrecarga, 1);
    QVERIFY(mostraProntoParaCalcular(*t.janela));
  }

  // The panels, pictures and remembered texts as the type buttons change:
  // q typed under type 2 comes back as Q under type 3 with the remembered a
  // and b; type 4 empties and disables; "Cancela" brings type 1 back with
  // its vehicle panel, and the record never changed.
  void sobrecargaTiposPaineisELembrancas() {
    TJanelaTeste t;
    t.confirmarGeometria();
    const std::vector<std::string> antes = linhasProjeto(t.janela->documento().projeto());
    // One snapshot of what the dialog shows at each stage.
    struct TVisto {
      QString figura, rotulo1;
      QStringList caixas;
      bool veiculo = false, entrada = false, entradaHabilitada = false, classes = false;
    };
    std::vector<TVisto> vistos;
    QStringList veiculo45;
    auto ver = [&](QDialog* d) {
      TVisto v;
      // The picture and the legend are read from widget properties, not from the pixmap or the
      // label text.
      v.figura = filho<QLabel>(d, QStringLiteral("figura"))->property("arquivo").toString();
      v.rotulo1 = filho<QLabel>(d, QStringLiteral("simbolo1"))->property("legenda").toString();
      for (int i = 1; i <= 3; ++i)
        v.caixas << filho<QLineEdit>(d, QStringLiteral("caixa%1").arg(i))->text();
      // Seen against the dialog, which a cancel has hidden.
      v.veiculo = filho<QWidget>(d, QStringLiteral("painelVeiculo"))->isVisibleTo(d);
      auto* entrada = filho<QWidget>(d, QStringLiteral("painelEntrada"));
      v.entrada = entrada->isVisibleTo(d);
      v.entradaHabilitada = entrada->isEnabled();
      v.classes = filho<QRadioButton>(d, QStringLiteral("classe45"))->isEnabled();
      vistos.push_back(v);
    };
    QVERIFY(noDialogo(t, TComando::Sobrecarga, [&](QDialog* d) {
      ver(d);
      // classe45 is clicked under type 1 only to read the vehicle labels, before switching to type
      // 2.
      clicar(d, QStringLiteral("classe45"));
      for (int i = 1; i <= 5; ++i)
        veiculo45 << filho<QLabel>(d, QStringLiteral("veiculo%1").arg(i))->text();
      clicar(d, QStringLiteral("tipo2"));
      digitarEm(filho<QLineEdit>(d, QStringLiteral("caixa1")), QStringLiteral("12"));
      ver(d);
      clicar(d, QStringLiteral("tipo3"));
      ver(d);
      clicar(d, QStringLiteral("tipo4"));
      ver(d);
      clicar(d, QStringLiteral("Cancela"));
      ver(d);
    }));
    // Five snapshots: type 1 at opening, then types 2, 3 and 4, and finally the dialog after
    // Cancela.
    QCOMPARE(vistos.size(), size_t{5});
    QCOMPARE(vistos[0].figura, QStringLiteral("rodoviario.bmp"));
    QVERIFY(vistos[0].veiculo && !vistos[0].entrada && vistos[0].classes);
    QCOMPARE(veiculo45[0], QStringLiteral("Peso do veículo tipo (Q) =       450,00 kN"));
    QCOMPARE(veiculo45[4], QStringLiteral("(b  ) = 50 cm"));

    QCOMPARE(vistos[1].figura, QStringLiteral("distribuida.bmp"));
    QVERIFY(!vistos[1].veiculo && vistos[1].entrada && !vistos[1].classes);
    QCOMPARE(vistos[1].rotulo1, QStringLiteral("q =                     kN/m ²"));
    QCOMPARE(vistos[1].caixas, (QStringList{"12", "", ""}));

    QCOMPARE(vistos[2].figura, QStringLiteral("parcialmente.bmp"));
    QCOMPARE(vistos[2].rotulo1, QStringLiteral("Q =                    kN"));
    // Under type 3, the 12 typed as q shows in the first box, with 0,50 in the a and b boxes.
    QCOMPARE(vistos[2].caixas, (QStringList{"12", "0,50", "0,50"}));

    QCOMPARE(vistos[3].figura, QStringLiteral("nula.bmp"));
    QVERIFY(vistos[3].entrada && !vistos[3].entradaHabilitada);
    // Under type 4, the entry panel is still visible but disabled, and every box is empty.
    QCOMPARE(vistos[3].caixas, (QStringList{"", "", ""}));

    QCOMPARE(vistos[4].figura, QStringLiteral("rodoviario.bmp"));
    QVERIFY(vistos[4].veiculo && !vistos[4].entrada && vistos[4].classes);
    QCOMPARE(linhasProjeto(t.janela->documento().projeto()), antes);
    // Even though classe45 was clicked, the cancel leaves the class at 30.
    QCOMPARE(t.janela->documento().projeto().Sobrecarga.classe, 30);
    // The 12 typed is remembered for the next opening.
    QCOMPARE(t.janela->dialogoSobrecarga()->lembranca().textos[0], std::string("12"));
  }

  // "Armadura": typed with "." and refused keys, confirmed with a change
  // after a calculation; then opened, edited and cancelled: boxes and record
  // as before.
  void armaduraConfirmaECancela() {
    TJanelaTeste t;
    calcular(t);
    QVERIFY(noDialogo(t, TComando::Armadura,
                      [](QDialog* d) { clicar(d, QStringLiteral("Confirma")); }));
    QVERIFY(mostraCalculado(*t.janela));

    QString mostrado, confirmado;
    QVERIFY(noDialogo(t, TComando::Armadura, [&](QDialog* d) {
      auto* w = filho<QLineEdit>(d, QStringLiteral("caixa1"));
      // In "0.2a 5", the '.' becomes ',' and the letter and space are refused, giving "0,25"; it
      // already has two decimals, so confirming leaves it as it is.
      digitarEm(w, QStringLiteral("0.2a 5"));
      mostrado = w->text();
      clicar(d, QStringLiteral("Confirma"));
      confirmado = w->text();
    }));
    QCOMPARE(mostrado, QStringLiteral("0,25"));
    QCOMPARE(confirmado, QStringLiteral("0,25"));
    QCOMPARE(t.janela->documento().projeto().Armadura.w.texto, std::string("0,25"));
    QVERIFY(mostraProntoParaCalcular(*t.janela));

    const std::vector<std::string> antes = linhasProjeto(t.janela->documento().projeto());
    QString depoisDeCancelar;
    QVERIFY(noDialogo(t, TComando::Armadura, [&](QDialog* d) {
      digitarEm(filho<QLineEdit>(d, QStringLiteral("caixa9")), QStringLiteral("4"));
      clicar(d, QStringLiteral("Cancela"));
      // Read after Cancela: the box goes back to the record's cover text.
      depoisDeCancelar = filho<QLineEdit>(d, QStringLiteral("caixa9"))->text();
    }));
    QCOMPARE(depoisDeCancelar,
             QString::fromStdString(t.janela->documento().projeto().Armadura.cobrimento.texto));
    QCOMPARE(linhasProjeto(t.janela->documento().projeto()), antes);
  }

  // The automatic Ec: off empties and enables the box; on with fck empty
  // is refused with the fck warning, the switch staying off; on with
  // fck = 40 shows 30104,88 in a disabled box. A "," typed first empties fck.
  void criterioEcAutomatico() {
    TJanelaTeste t;
    t.confirmarGeometria();
    struct TEc {
      bool marcado, habilitado;
      QString texto;
    };
    std::vector<TEc> vistos;
    QString fckAposVirgula, focoAposAviso;
    QVERIFY(noDialogo(t, TComando::Criterio, [&](QDialog* d) {
      auto* ec = filho<QCheckBox>(d, QStringLiteral("EcAutomatico"));
      auto* caixaEc = filho<QLineEdit>(d, QStringLiteral("caixa4"));
      auto* fck = filho<QLineEdit>(d, QStringLiteral("caixa1"));
      // Records the checkbox state, whether the Ec box is enabled, and its text.
      auto ver = [&] {
        vistos.push_back({ec->isChecked(), caixaEc->isEnabled(), caixaEc->text()});
      };
      // At opening, automatic Ec is on and its box is disabled.
      ver();
      clicar(d, QStringLiteral("EcAutomatico"));
      ver();
      // A "." typed alone into fck leaves the box empty.
      digitarEm(fck, QStringLiteral("."));
      fckAposVirgula = fck->text();
      // Turning automatic Ec on with fck empty is refused with the fck warning; the switch stays
      // off and the focus moves to caixa1.
      clicar(d, QStringLiteral("EcAutomatico"));
      ver();
      focoAposAviso = d->focusWidget() ? d->focusWidget()->objectName() : QString();
      digitarEm(fck, QStringLiteral("40"));
      // With fck at 40, turning it on fills the Ec box with 30104,88 and disables the box.
      clicar(d, QStringLiteral("EcAutomatico"));
      ver();
      clicar(d, QStringLiteral("Cancela"));
    }));
    QCOMPARE(vistos.size(), size_t{4});
    QVERIFY(vistos[0].marcado && !vistos[0].habilitado);
    QVERIFY(!vistos[1].marcado && vistos[1].habilitado && vistos[1].texto.isEmpty());
    QCOMPARE(fckAposVirgula, QString());
    QVERIFY(!vistos[2].marcado && vistos[2].habilitado);
    QCOMPARE(t.interacao.avisos.size(), size_t{1});
    QCOMPARE(t.interacao.avisos[0],
             (std::vector<std::string>{"Entre com um valor para a resistência",
                                       "característica do concreto."}));
    QCOMPARE(focoAposAviso, QStringLiteral("caixa1"));
    QVERIFY(vistos[3].marcado && !vistos[3].habilitado);
    QCOMPARE(vistos[3].texto, QStringLiteral("30104,88"));
  }

  // Support classes set kr; the ELS soil box follows the ELS self-weight
  // box as it is typed.
  void criterioApoioEFatorDoSolo() {
    TJanelaTeste t;
    t.confirmarGeometria();
    QString krAlta, krUsuario, soloEls;
    bool habilitadaAlta = true, habilitadaUsuario = false, soloHabilitado = true;
    QVERIFY(noDialogo(t, TComando::Criterio, [&](QDialog* d) {
      auto* kr = filho<QLineEdit>(d, QStringLiteral("caixa5"));
      // apoio3 fills kr with 55,00 and disables the box; apoio4 then empties and enables it.
      clicar(d, QStringLiteral("apoio3"));
      krAlta = kr->text();
      habilitadaAlta = kr->isEnabled();
      clicar(d, QStringLiteral("apoio4"));
      krUsuario = kr->text();
      habilitadaUsuario = kr->isEnabled();
      // The "1.1" typed into caixa6 appears at once in the disabled caixa7 as "1,1".
      digitarEm(filho<QLineEdit>(d, QStringLiteral("caixa6")), QStringLiteral("1.1"));
      soloEls = filho<QLineEdit>(d, QStringLiteral("caixa7"))->text();
      soloHabilitado = filho<QLineEdit>(d, QStringLiteral("caixa7"))->isEnabled();
      clicar(d, QStringLiteral("Cancela"));
    }));
    QCOMPARE(krAlta, QStringLiteral("55,00"));
    QVERIFY(!habilitadaAlta);
    QCOMPARE(krUsuario, QString());
    QVERIFY(habilitadaUsuario);
    QCOMPARE(soloEls, QStringLiteral("1,1"));
    QVERIFY(!soloHabilitado);
  }

  // The element length from 20 to 10 cm: cancelled, the panel shows 20 cm
  // again and nothing changed; confirmed, the results are withdrawn and the
  // mesh is rebuilt with shorter elements. The steel unit weight alone
  // leaves a calculated project calculated, and is taken even on a cancel.
  void criterioCompElementoEPesoDoAco() {
    TJanelaTeste t;
    calcular(t);
    // The node count before the change, so the test can show that shorter elements give more
    // nodes.
    const int nosAntes = t.janela->documento().sessao().analise.modelo.nNos;
    QString painelMovido, painelCancelado;
    QVERIFY(noDialogo(t, TComando::Criterio, [&](QDialog* d) {
      auto* barra = filho<QScrollBar>(d, QStringLiteral("compElemento"));
      // Ten clicks on the left arrow.
      for (int i = 0; i < 10; ++i) barra->triggerAction(QAbstractSlider::SliderSingleStepSub);
      painelMovido = filho<QLabel>(d, QStringLiteral("painelCompElemento"))->text();
      clicar(d, QStringLiteral("Cancela"));
      // After Cancela, the panel shows 20 cm again; ten steps from 20 to 10 means one cm per step.
      painelCancelado = filho<QLabel>(d, QStringLiteral("painelCompElemento"))->text();
    }));
    QCOMPARE(painelMovido, QStringLiteral("10 cm"));
    QCOMPARE(painelCancelado, QStringLiteral("20 cm"));
    QCOMPARE(t.janela->documento().projeto().Criterio.compElemento, 20);
    QVERIFY(mostraCalculado(*t.janela));

    QVERIFY(noDialogo(t, TComando::Criterio, [&](QDialog* d) {
      // Typed and then cancelled, yet the record takes 77.5 anyway.
      digitarEm(filho<QLineEdit>(d, QStringLiteral("caixa3")), QStringLiteral("77.5"));
      clicar(d, QStringLiteral("Cancela"));
    }));
    QCOMPARE(t.janela->documento().projeto().Criterio.pesoAco.valor, 77.5);
    QVERIFY(noDialogo(t, TComando::Criterio, [&](QDialog* d) {
      digitarEm(filho<QLineEdit>(d, QStringLiteral("caixa3")), QStringLiteral("79"));
      clicar(d, QStringLiteral("Confirma"));
    }));
    QCOMPARE(t.janela->documento().projeto().Criterio.pesoAco.valor, 79.0);
    QVERIFY(mostraCalculado(*t.janela));

    QVERIFY(noDialogo(t, TComando::Criterio, [&](QDialog* d) {
      // Sets the value directly instead of stepping the scroll bar.
      filho<QScrollBar>(d, QStringLiteral("compElemento"))->setValue(10);
      clicar(d, QStringLiteral("Confirma"));
    }));
    QCOMPARE(t.janela->documento().projeto().Criterio.compElemento, 10);
    // Elements of 10 cm instead of 20 cm rebuild the mesh with more nodes.
    QVERIFY(t.janela->documento().sessao().analise.modelo.nNos > nosAntes);
    QVERIFY(mostraProntoParaCalcular(*t.janela));
  }

  // Enter and Esc close none of the three; Alt+F4 confirms (here refused
  // with an empty box, so the warning shows and the dialog stays).
  void enterEscNadaAltF4Confirma() {
    TJanelaTeste t;
    t.confirmarGeometria();
    // The same sequence runs for each of the three dialogs; the warnings are cleared each pass so
    // the count below is per dialog.
    for (TComando c : {TComando::Sobrecarga, TComando::Armadura, TComando::Criterio}) {
      t.interacao.avisos.clear();
      bool abertoAposTeclas = false, abertoAposAltF4 = false;
      QVERIFY(noDialogo(t, c, [&](QDialog* d) {
        auto* caixa = filho<QLineEdit>(d, QStringLiteral("caixa1"));
        // Sobrecarga opens at type 1, where caixa1 is not in use, so type 2 is chosen to make the
        // emptied box count.
        if (c == TComando::Sobrecarga) clicar(d, QStringLiteral("tipo2"));
        digitarEm(caixa, QString());
        // The keys are sent to the box itself, where Enter or Esc would normally reach the
        // dialog's default button or reject.
        for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
          QTest::keyClick(caixa, tecla);
        abertoAposTeclas = d->isVisible();
        // Alt+F4 is sent to the dialog, where it confirms; the empty caixa1 makes the confirm fail
        // with a warning, so the dialog stays open.
        QTest::keyClick(d, Qt::Key_F4, Qt::AltModifier);
        abertoAposAltF4 = d->isVisible();
        clicar(d, QStringLiteral("Cancela"));
      }));
      QVERIFY(abertoAposTeclas);
      QVERIFY(abertoAposAltF4);
      // Exactly one warning, from Alt+F4; Enter and Esc raise none.
      QCOMPARE(t.interacao.avisos.size(), size_t{1});
    }
  }
};

}  // namespace

// Gives the test runner a new object of this class; the .moc include at the end supplies its Qt
// meta-object code.
std::unique_ptr<QObject> criarTesteDialogosParametros() {
  return std::make_unique<TesteDialogosParametros>();
}

}  // namespace galeria::ui::teste

#include "teste_dialogos_parametros.moc"
