// The installation and handling dialog, the soil dialogs and the installation
// type dialog driven through their widgets in the real main window: what a
// confirmation puts in the project and in the window's state, the warnings
// with their focus, the snapshot on cancel, the soil catalogue kept at exit,
// the arching question and the lifting charts.
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "analysis/progresso.h"
#include "apoio.h"
#include "forms/form_solo.h"
#include "forms/limite_icamento.h"
#include "project/arquivo_projeto.h"
#include "project/configuracao.h"
#include "project/numeros.h"
#include "testes.h"
#include "ui/caixa_aviso.h"
#include "ui/caixa_numerica.h"
#include "ui/dialogo_adicionar_solo.h"
#include "ui/dialogo_geometria.h"
#include "ui/dialogo_instalacao.h"
#include "ui/dialogo_tipo.h"
#include "ui/grupo_icamento.h"
#include "ui/painel.h"
#include "ui/saida/texto_qt.h"

namespace galeria::ui::teste {

namespace {

using C = TCaixaInstalacao;
using Linhas = std::vector<std::string>;

// Runs `passos` inside dialog `d` once `abrir` has opened it. True when the
// steps closed it; a dialog they leave open is cancelled. Nothing runs when
// `abrir` does not open `d`.
template <class D>
bool dentroDe(D* d, const std::function<void(D*)>& passos, const std::function<void()>& abrir) {
  auto resultado = std::make_shared<int>(0);  // 1 closed by the steps, 2 left open
  QTimer::singleShot(0, d, [d, passos, resultado] {
    if (!d->isVisible()) return;
    passos(d);
    *resultado = d->isVisible() ? 2 : 1;
    if (d->isVisible()) d->reject();
  });
  abrir();
  return *resultado == 1;
}

bool comInstalacao(TJanelaTeste& t, const std::function<void(TDialogoInstalacao*)>& passos) {
  QAction* acao = t.janela->acao(TComando::Instalacao);
  if (!acao->isEnabled()) return false;
  return dentroDe(t.janela->dialogoInstalacao(), passos, [acao] { acao->trigger(); });
}

// The installation type dialog opened by a click in the installation dialog.
bool comTipo(TDialogoInstalacao* d, QAbstractButton* abre,
             const std::function<void(TDialogoTipo*)>& passos) {
  return dentroDe(d->dialogoTipo(), passos, [abre] { QTest::mouseClick(abre, Qt::LeftButton); });
}

QPushButton* botaoDo(QWidget* d, const char* nome) {
  return d->findChild<QPushButton*>(QString::fromUtf8(nome), Qt::FindDirectChildrenOnly);
}
void clicar(QWidget* d, const char* nome) { QTest::mouseClick(botaoDo(d, nome), Qt::LeftButton); }
QRadioButton* radioDo(QWidget* d, const char* nome) {
  return d->findChild<QRadioButton*>(QString::fromUtf8(nome));
}
// A click on the round indicator: a radio button answers only there and on
// its caption, not on the blank the layout stretches it by.
void marcar(QWidget* d, const char* nome) {
  QRadioButton* r = radioDo(d, nome);
  QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2));
}

void digitarNaCaixa(QLineEdit* caixa, const QString& texto) {
  caixa->setFocus();
  caixa->selectAll();
  QTest::keyClick(caixa, Qt::Key_Backspace);
  QTest::keyClicks(caixa, texto);
}

// The geometry of the start (3,20 m span, 15 cm walls: B = 3,50 m)
// confirmed, calculated and the progress window closed.
void calcular(TJanelaTeste& t) {
  t.confirmarGeometria();
  t.janela->acao(TComando::Calcular)->trigger();
  t.voltar();
}

bool temCor(const QImage& imagem, TCor cor) {
  const QRgb procurada = corQt(cor).rgb();
  for (int y = 0; y < imagem.height(); ++y)
    for (int x = 0; x < imagem.width(); ++x)
      if (imagem.pixel(x, y) == procurada) return true;
  return false;
}

class TesteDialogoInstalacao : public QObject {
  Q_OBJECT
 private slots:
  // Typed with "." and refused keys, confirmed with a change after a
  // calculation: the boxes show two decimals, the record takes the numbers
  // and the results are withdrawn, lifting charts included.
  void digitadoEConfirmadoRetiraResultados() {
    TJanelaTeste t;
    calcular(t);
    QCOMPARE(t.janela->estado().estado(), TEstadoPrincipal::Calculado);
    QString mostrado, confirmado;
    const bool fechou = comInstalacao(t, [&](TDialogoInstalacao* d) {
      digitarNaCaixa(d->caixa(C::hs), QStringLiteral("0.4a-"));
      mostrado = d->caixa(C::hs)->text();
      digitarNaCaixa(d->caixa(C::fcj), QStringLiteral("25.5"));
      clicar(d, "Confirma");
      confirmado = d->caixa(C::hs)->text();
    });
    QVERIFY(fechou);
    QCOMPARE(mostrado, QStringLiteral("0,4"));
    QCOMPARE(confirmado, QStringLiteral("0,40"));
    QVERIFY(t.interacao.avisos.empty());
    const TInstalacao& i = t.janela->documento().projeto().Instalacao;
    QCOMPARE(i.hs.texto, std::string("0,40"));
    QCOMPARE(i.hs.valor, 0.40);
    QCOMPARE(i.fcj.texto, std::string("25,50"));
    QCOMPARE(t.janela->estado().estado(), TEstadoPrincipal::ProntoParaCalcular);
    QVERIFY(!t.janela->documento().resultadosValidos());
    QVERIFY(t.janela->acao(TComando::Calcular)->isEnabled());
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
      digitarNaCaixa(d->caixa(C::dica), QStringLiteral("30,004"));
      for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(d->caixa(C::dica), tecla);
      abertoDepoisDeEnterEsc = d->isVisible();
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
    const auto linha = [](const char* hs, const char* hpav, const char* fcj, const char* coef,
                          const char* dica) {
      return QStringList{QString::fromUtf8(hs), QString::fromUtf8(hpav), QString::fromUtf8(fcj),
                         QString::fromUtf8(coef), QString::fromUtf8(dica)};
    };
    const auto u = [](const char* s) { return QString::fromUtf8(s); };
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
    QTest::newRow("fcj 9,99") << linha("0,3", "0,2", "9.99", "1,2", "30")
                              << QStringList{u("A resistência do concreto na data de içamento "),
                                             u("deverá ser maior ou igual a 10,00 MPa.")}
                              << int(C::fcj);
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
    const std::vector<std::string> antes = linhasProjeto(t.janela->documento().projeto());
    Linhas esperadas;
    for (const QString& l : linhas) esperadas.push_back(ss(l));
    if (esperadas == Linhas{"limite"})
      esperadas = {"A distancia de içamento deve ser menor ou igual a " +
                   formatar2(limiteIcamento(t.janela->documento().projeto()).maximo()) + " cm."};

    bool aberto = false, focado = false;
    comInstalacao(t, [&](TDialogoInstalacao* d) {
      for (int k = 0; k < nCaixasInstalacao; ++k)
        digitarNaCaixa(d->caixa(static_cast<C>(k + 1)), caixas[k]);
      clicar(d, "Confirma");
      aberto = d->isVisible();
      focado = d->focusWidget() == d->caixa(static_cast<C>(foco));
      clicar(d, "Cancela");
    });
    QVERIFY(aberto);
    QVERIFY(focado);
    QCOMPARE(t.interacao.avisos, std::vector<Linhas>{esperadas});
    QCOMPARE(linhasProjeto(t.janela->documento().projeto()), antes);
    QCOMPARE(t.janela->estado().estado(), TEstadoPrincipal::ProntoParaCalcular);
  }

  // A soil and the boxes changed, then "Cancela": the opening texts and the
  // old soil with its weight, angle and coefficients come back; nothing of
  // the project nor of the window's state changed.
  void cancelarRepoeOInstantaneo() {
    TJanelaTeste t;
    calcular(t);
    const std::vector<std::string> antes = linhasProjeto(t.janela->documento().projeto());
    QString anguloEscolhido, anguloDepois, kaDepois, hsDepois;
    int soloDepois = -1;
    comInstalacao(t, [&](TDialogoInstalacao* d) {
      QTest::keyClick(d->listaSolos(), Qt::Key_Down);
      anguloEscolhido = d->caixaSolo(1)->text();
      digitarNaCaixa(d->caixa(C::hs), QStringLiteral("1"));
      clicar(d, "Cancela");
      soloDepois = d->listaSolos()->currentIndex();
      anguloDepois = d->caixaSolo(1)->text();
      kaDepois = d->caixaSolo(2)->text();
      hsDepois = d->caixa(C::hs)->text();
    });
    const TCatalogoSolos& solos = t.janela->documento().configuracao().solos;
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
      QTest::keyClick(d->listaSolos(), Qt::Key_Down);
      clicar(d, "Confirma");
    });
    const TInstalacao& i = t.janela->documento().projeto().Instalacao;
    const TSolo& s = t.janela->documento().configuracao().solos.solos[1];
    QCOMPARE(i.solo, 1);
    QCOMPARE(formatar2(i.fi), s.angulo);
    QCOMPARE(t.janela->estado().estado(), TEstadoPrincipal::ProntoParaCalcular);
  }

  // "A": the checks of "Adicionar Terreno", then a soil appended, shown
  // selected with its coefficients. Cancelling the installation dialog keeps
  // it in the catalogue, and closing the program writes it to Terreno.ini.
  void soloAdicionadoFicaMesmoCancelandoEVaiParaOArquivo() {
    TJanelaTeste t;
    t.confirmarGeometria();
    const int tamanhoAntes = t.janela->documento().configuracao().solos.tamanho();
    bool nomeFocadoAoAbrir = false, focoNoAngulo = false, adicionou = false;
    QString vazias, pesoMostrado, nomeNaLista;
    std::array<QString, 5> mostradas;
    comInstalacao(t, [&](TDialogoInstalacao* d) {
      adicionou = dentroDe<TDialogoAdicionarSolo>(
          d->dialogoAdicionarSolo(),
          [&](TDialogoAdicionarSolo* s) {
            nomeFocadoAoAbrir = s->focusWidget() == s->caixa(TCaixaSolo::nome);
            for (auto c : {TCaixaSolo::nome, TCaixaSolo::peso, TCaixaSolo::angulo})
              vazias += s->caixa(c)->text();
            clicar(s, "Confirma");
            digitarNaCaixa(s->caixa(TCaixaSolo::nome), QStringLiteral("Saibro"));
            digitarNaCaixa(s->caixa(TCaixaSolo::peso), QStringLiteral("18.x"));
            pesoMostrado = s->caixa(TCaixaSolo::peso)->text();
            QTest::keyClicks(s->caixa(TCaixaSolo::peso), QStringLiteral("0"));
            clicar(s, "Confirma");
            focoNoAngulo = s->focusWidget() == s->caixa(TCaixaSolo::angulo);
            digitarNaCaixa(s->caixa(TCaixaSolo::angulo), QStringLiteral("30"));
            clicar(s, "Confirma");
          },
          [d] { QTest::mouseClick(d->botaoAdicionarSolo(), Qt::LeftButton); });
      nomeNaLista = d->listaSolos()->currentText();
      for (int i = 0; i < 5; ++i) mostradas[static_cast<size_t>(i)] = d->caixaSolo(i)->text();
      clicar(d, "Cancela");
    });
    QVERIFY(nomeFocadoAoAbrir);
    QVERIFY(vazias.isEmpty());
    QCOMPARE(pesoMostrado, QStringLiteral("18,"));
    QVERIFY(focoNoAngulo);
    QVERIFY(adicionou);
    QCOMPARE(t.interacao.avisos, (std::vector<Linhas>{{"Entre com o Nome do Solo."},
                                                      {"Entre com o Ângulo de Atrito."}}));
    QCOMPARE(nomeNaLista, QStringLiteral("Saibro"));
    QCOMPARE(mostradas, (std::array<QString, 5>{QStringLiteral("18,00"), QStringLiteral("30,00"),
                                                QStringLiteral("0,3333"), QStringLiteral("0,5000"),
                                                QStringLiteral("0,5774")}));

    const TCatalogoSolos& solos = t.janela->documento().configuracao().solos;
    QCOMPARE(solos.tamanho(), tamanhoAntes + 1);
    QCOMPARE(t.janela->documento().projeto().Instalacao.solo, 0);

    // The project was not saved: the question before closing is answered "Não".
    t.interacao.respostas.push_back(TResposta::Nao);
    QVERIFY(t.janela->close());
    const TLeituraSolos lidos = carregarSolos(t.instalacao.pasta() / arquivoTerreno);
    QVERIFY2(lidos.erro.empty(), lidos.erro.c_str());
    QCOMPARE(lidos.catalogo.tamanho(), tamanhoAntes + 1);
    QCOMPARE(lidos.catalogo.solos.back(), (TSolo{"Saibro", "18,00", "30,00"}));
  }

  // "R": the standard soil is kept; another soil asks first, "Não" keeps it,
  // "Sim" removes it and selects the one before, with its data.
  void removerSolo() {
    TJanelaTeste t;
    t.confirmarGeometria();
    const TCatalogoSolos inicial = t.janela->documento().configuracao().solos;
    const int ultimo = inicial.tamanho() - 1;
    QVERIFY(ultimo >= 2);
    int depoisDoNao = -1, depoisDoSim = -1, itensDepois = -1;
    QString pesoDepois;
    t.interacao.respostas = {TResposta::Nao, TResposta::Sim};
    comInstalacao(t, [&](TDialogoInstalacao* d) {
      QTest::mouseClick(d->botaoRemoverSolo(), Qt::LeftButton);
      QTest::keyClick(d->listaSolos(), Qt::Key_End);
      QTest::mouseClick(d->botaoRemoverSolo(), Qt::LeftButton);
      depoisDoNao = d->listaSolos()->currentIndex();
      QTest::mouseClick(d->botaoRemoverSolo(), Qt::LeftButton);
      depoisDoSim = d->listaSolos()->currentIndex();
      itensDepois = d->listaSolos()->count();
      pesoDepois = d->caixaSolo(0)->text();
      clicar(d, "Cancela");
    });
    QCOMPARE(t.interacao.avisos, std::vector<Linhas>{{"Não é permitido excluir o Solo Padrão."}});
    QCOMPARE(t.interacao.perguntas.size(), size_t{2});
    QCOMPARE(t.interacao.perguntas[0].linhas,
             Linhas{"Deseja remover o solo \"" + inicial.solos.back().nome + "\"?"});
    QCOMPARE(depoisDoNao, ultimo);
    QCOMPARE(depoisDoSim, ultimo - 1);
    QCOMPARE(itensDepois, ultimo);
    QCOMPARE(pesoDepois, qs(inicial.solos[static_cast<size_t>(ultimo - 1)].peso));
    QCOMPARE(t.janela->documento().configuracao().solos.tamanho(), ultimo);
  }

  // Soil 1 removed while soil 2 is on record, then "Cancela": the removal
  // stays, the record's index now names the soil that moved up, and the
  // results stay.
  void cancelarDepoisDeRemoverUmSoloAnterior() {
    TJanelaTeste t;
    t.confirmarGeometria();
    comInstalacao(t, [](TDialogoInstalacao* d) {
      QTest::keyClick(d->listaSolos(), Qt::Key_Down);
      QTest::keyClick(d->listaSolos(), Qt::Key_Down);
      clicar(d, "Confirma");
    });
    QCOMPARE(t.janela->documento().projeto().Instalacao.solo, 2);
    t.janela->acao(TComando::Calcular)->trigger();
    t.voltar();
    const TSolo terceiro = t.janela->documento().configuracao().solos.solos[3];
    QString anguloMostrado;
    t.interacao.respostas = {TResposta::Sim};
    comInstalacao(t, [&](TDialogoInstalacao* d) {
      QTest::keyClick(d->listaSolos(), Qt::Key_Up);
      QTest::mouseClick(d->botaoRemoverSolo(), Qt::LeftButton);
      clicar(d, "Cancela");
      anguloMostrado = d->caixaSolo(1)->text();
    });
    const TInstalacao& i = t.janela->documento().projeto().Instalacao;
    QCOMPARE(i.solo, 2);
    QCOMPARE(formatar2(i.fi), terceiro.angulo);
    QCOMPARE(formatar2(i.gamaS), terceiro.peso);
    QCOMPARE(anguloMostrado, qs(terceiro.angulo));
    QCOMPARE(t.janela->documento().configuracao().solos.solos[2], terceiro);
    QCOMPARE(t.janela->estado().estado(), TEstadoPrincipal::Calculado);
  }

  // In the removal question Alt+F4 answers "Sim"; a question without that
  // rule stays open.
  void altF4NaPerguntaDeRemocao() {
    TCatalogoSolos solos = catalogoSolosPadrao();
    const auto pedido = pedidoRemocaoSolo(solos, 1);
    QVERIFY(std::holds_alternative<TPergunta>(pedido));
    TCaixaAviso remocao(nullptr, std::get<TPergunta>(pedido));
    remocao.show();
    QTest::keyClick(&remocao, Qt::Key_F4, Qt::AltModifier);
    QVERIFY(!remocao.isVisible());
    QCOMPARE(remocao.resposta(), TResposta::Sim);

    TPergunta semRegra;
    semRegra.linhas = {"?"};
    TCaixaAviso outra(nullptr, semRegra);
    outra.show();
    QTest::keyClick(&outra, Qt::Key_F4, Qt::AltModifier);
    QVERIFY(outra.isVisible());
    QCOMPARE(outra.resposta(), TResposta::Nao);
  }

  // "T" with the fill not above the width and 1 m: the three-line notice,
  // no installation type dialog.
  void botaoTSemArqueamentoAvisa() {
    TJanelaTeste t;
    t.confirmarGeometria();
    bool tipoAbriu = true;
    comInstalacao(t, [&](TDialogoInstalacao* d) {
      digitarNaCaixa(d->caixa(C::hs), QStringLiteral("3,5"));
      tipoAbriu = comTipo(d, d->botaoTipo(), [](TDialogoTipo*) {});
      clicar(d, "Cancela");
    });
    QVERIFY(!tipoAbriu);
    QCOMPARE(t.interacao.avisos,
             (std::vector<Linhas>{{"Para altura de terra menor ou igual que a largura da galeria ",
                                   "ou para altura de terra menor ou igual que 1,00 m não se",
                                   "considera o efeito de arqueamento do solo."}}));
  }

  // A fill above B brings the question; "Não" records the decision and the
  // dialog stays; confirming again closes without asking; arching stays off.
  void perguntaDeArqueamentoENao() {
    TJanelaTeste t;
    t.confirmarGeometria();
    t.interacao.respostas = {TResposta::Nao};
    bool abertoDepoisDaPergunta = false;
    QString hsMostrado;
    const bool fechou = comInstalacao(t, [&](TDialogoInstalacao* d) {
      digitarNaCaixa(d->caixa(C::hs), QStringLiteral("3.51"));
      clicar(d, "Confirma");
      abertoDepoisDaPergunta = d->isVisible();
      hsMostrado = d->caixa(C::hs)->text();
      clicar(d, "Confirma");
    });
    QVERIFY(abertoDepoisDaPergunta);
    QVERIFY(fechou);
    QCOMPARE(hsMostrado, QStringLiteral("3,51"));
    QCOMPARE(t.interacao.perguntas.size(), size_t{1});
    QCOMPARE(t.interacao.perguntas[0].linhas,
             (Linhas{"Quando a altura de terra (3,51 m) for maior do que a largura da",
                     "galeria (3,50 m) e a altura de terra for maior que 1,00 m, deve-se",
                     "considerar o efeito de arqueamento do solo. Deseja considera-lo?"}));
    QCOMPARE(t.interacao.semResposta, 0);
    QVERIFY(t.janela->estadoDialogosInstalacao().arqueamentoDecidido);
    QCOMPARE(t.janela->estadoDialogosInstalacao().hsDecisao, 351.0);
    QCOMPARE(t.janela->documento().projeto().Instalacao.hs.texto, std::string("3,51"));
    QVERIFY(!t.janela->documento().projeto().Tipo.arqueamento);
  }

  // "Sim" opens the installation type dialog; cancelled, it decides nothing
  // and the next confirmation asks again. Confirmed with a trench, the type
  // is on record at once and the installation confirmation needs no question.
  void perguntaDeArqueamentoESim() {
    TJanelaTeste t;
    t.confirmarGeometria();
    t.interacao.respostas = {TResposta::Sim, TResposta::Sim};
    bool tipoCancelado = false, tipoConfirmado = false, aindaAberto = false;
    bool decididoDepoisDoCancelamento = true;
    bool arqueamentoNoRegistro = false;
    QString ht, kami;
    const bool fechou = comInstalacao(t, [&](TDialogoInstalacao* d) {
      digitarNaCaixa(d->caixa(C::hs), QStringLiteral("4"));
      tipoCancelado =
          comTipo(d, botaoDo(d, "Confirma"), [](TDialogoTipo* tipo) { clicar(tipo, "Cancela"); });
      decididoDepoisDoCancelamento = t.janela->estadoDialogosInstalacao().arqueamentoDecidido;
      tipoConfirmado = comTipo(d, botaoDo(d, "Confirma"), [&](TDialogoTipo* tipo) {
        marcar(tipo, "Considerar");
        ht = tipo->caixaHt()->text();
        kami = tipo->caixaKami()->text();
        digitarNaCaixa(tipo->caixa(TCaixaTipo::bv), QStringLiteral("4.1"));
        clicar(tipo, "Confirma");
      });
      aindaAberto = d->isVisible();
      arqueamentoNoRegistro = t.janela->documento().projeto().Tipo.arqueamento;
      clicar(d, "Confirma");
    });
    QVERIFY(tipoCancelado);
    QVERIFY(!decididoDepoisDoCancelamento);
    QVERIFY(tipoConfirmado);
    QVERIFY(aindaAberto);
    QVERIFY(arqueamentoNoRegistro);
    QVERIFY(fechou);
    QCOMPARE(t.interacao.perguntas.size(), size_t{2});
    QCOMPARE(ht, QStringLiteral("4,00"));
    QCOMPARE(kami, QStringLiteral("0,1540"));  // 0,80 × 0,3333 × 0,5774
    const TTipo& tipo = t.janela->documento().projeto().Tipo;
    QVERIFY(tipo.arqueamento);
    QCOMPARE(tipo.tipoInstalacao, tipoVala);
    QCOMPARE(tipo.bv.texto, std::string("4,10"));
    QCOMPARE(t.janela->estadoDialogosInstalacao().hsDecisao, 400.0);
  }

  // After a calculation only the installation type changes, through "T":
  // the installation confirmation withdraws the results.
  void tipoMudadoPeloBotaoTRetiraResultados() {
    TJanelaTeste t;
    t.confirmarGeometria();
    t.interacao.respostas = {TResposta::Nao};
    comInstalacao(t, [](TDialogoInstalacao* d) {
      digitarNaCaixa(d->caixa(C::hs), QStringLiteral("3,6"));
      clicar(d, "Confirma");
      clicar(d, "Confirma");
    });
    t.janela->acao(TComando::Calcular)->trigger();
    t.voltar();
    QCOMPARE(t.janela->estado().estado(), TEstadoPrincipal::Calculado);

    // Confirmed without a change, the type dialog withdraws nothing.
    comInstalacao(t, [](TDialogoInstalacao* d) {
      comTipo(d, d->botaoTipo(), [](TDialogoTipo* tipo) { clicar(tipo, "Confirma"); });
      clicar(d, "Confirma");
    });
    QCOMPARE(t.janela->estado().estado(), TEstadoPrincipal::Calculado);

    // A change confirmed in the type dialog stays when the installation
    // dialog is cancelled, without withdrawing the results.
    std::vector<Linhas> avisosDoTipo;
    comInstalacao(t, [&](TDialogoInstalacao* d) {
      comTipo(d, d->botaoTipo(), [&](TDialogoTipo* tipo) {
        marcar(tipo, "Considerar");
        digitarNaCaixa(tipo->caixa(TCaixaTipo::bv), QStringLiteral("4,09"));
        clicar(tipo, "Confirma");
        avisosDoTipo = t.interacao.avisos;
        digitarNaCaixa(tipo->caixa(TCaixaTipo::bv), QStringLiteral("4,1"));
        clicar(tipo, "Confirma");
      });
      clicar(d, "Cancela");
    });
    QCOMPARE(avisosDoTipo,
             (std::vector<Linhas>{{"A largura da vala deverá ser maior que a largura total da "
                                   "galeria",
                                   "mais 60 cm, totalizando um mínimo de 4,10 m."}}));
    QCOMPARE(t.janela->estado().estado(), TEstadoPrincipal::Calculado);
    QVERIFY(t.janela->documento().projeto().Tipo.arqueamento);
    QCOMPARE(t.janela->documento().projeto().Tipo.bv.texto, std::string("4,10"));

    // Changed again and the installation dialog confirmed: the results go.
    comInstalacao(t, [](TDialogoInstalacao* d) {
      comTipo(d, d->botaoTipo(), [](TDialogoTipo* tipo) {
        digitarNaCaixa(tipo->caixa(TCaixaTipo::bv), QStringLiteral("4,2"));
        clicar(tipo, "Confirma");
      });
      clicar(d, "Confirma");
    });
    QCOMPARE(t.interacao.perguntas.size(), size_t{1});
    QCOMPARE(t.janela->estado().estado(), TEstadoPrincipal::ProntoParaCalcular);
    QCOMPARE(t.janela->documento().projeto().Tipo.bv.texto, std::string("4,20"));
  }

  // "Novo" forgets the arching decision: the same fill asks again.
  void novoEsqueceADecisao() {
    TJanelaTeste t;
    t.confirmarGeometria();
    const auto confirmarAterro = [&t] {
      comInstalacao(t, [](TDialogoInstalacao* d) {
        digitarNaCaixa(d->caixa(C::hs), QStringLiteral("3,6"));
        clicar(d, "Confirma");
        clicar(d, "Confirma");
      });
    };
    t.interacao.respostas = {TResposta::Nao};
    confirmarAterro();
    QCOMPARE(t.interacao.perguntas.size(), size_t{1});
    QVERIFY(t.janela->estadoDialogosInstalacao().arqueamentoDecidido);

    // The unsaved project is dropped ("Não" to saving it).
    t.interacao.respostas = {TResposta::Nao};
    t.janela->acao(TComando::Novo)->trigger();
    QVERIFY(!t.janela->estadoDialogosInstalacao().arqueamentoDecidido);
    t.confirmarGeometria();
    t.interacao.respostas = {TResposta::Nao};
    confirmarAterro();
    QCOMPARE(t.interacao.perguntas.size(), size_t{3});
    QCOMPARE(t.interacao.perguntas[2].linhas.front(),
             std::string("Quando a altura de terra (3,60 m) for maior do que a largura da"));
    QCOMPARE(t.interacao.semResposta, 0);
  }

  // The control states of the type dialog through its buttons: the trench
  // and the embankment pictures, the trench width carried across a switch,
  // the fixed classes, the ratio a fixed class recommends refused and
  // emptied; "Cancela" puts the record's choices back.
  void estadosEAvisosDoTipo() {
    TJanelaTeste t;
    t.confirmarGeometria();
    t.interacao.respostas = {TResposta::Nao};
    comInstalacao(t, [](TDialogoInstalacao* d) {
      digitarNaCaixa(d->caixa(C::hs), QStringLiteral("4"));
      clicar(d, "Confirma");
      clicar(d, "Confirma");
    });
    const TTipo antes = t.janela->documento().projeto().Tipo;
    struct {
      bool bvDesligadaSemArqueamento = false, valaHabilitada = false;
      QString figuraVala, figuraAterro, bvNoAterro, bvDeVolta;
      bool bvDesligadaNoAterro = false, rrFixoDesligado = false, rrLivre = false;
      QString faixa2, rr2, rrDigitado, rrDepoisDoAviso;
      bool focoNoRr = false, fechouComValido = false;
    } v;
    comInstalacao(t, [&](TDialogoInstalacao* d) {
      comTipo(d, d->botaoTipo(), [&](TDialogoTipo* tipo) {
        TCaixaNumerica* bv = tipo->caixa(TCaixaTipo::bv);
        TCaixaNumerica* rr = tipo->caixa(TCaixaTipo::rr);
        v.bvDesligadaSemArqueamento = !bv->isEnabled() && !radioDo(tipo, "Vala")->isEnabled();
        marcar(tipo, "Considerar");
        v.valaHabilitada = bv->isEnabled() && !radioDo(tipo, "Solo natural comum")->isEnabled();
        v.figuraVala = tipo->figura()->property("arquivo").toString();
        digitarNaCaixa(bv, QStringLiteral("4,5"));
        marcar(tipo, "Aterro com projeção positiva");
        v.figuraAterro = tipo->figura()->property("arquivo").toString();
        v.bvNoAterro = bv->text();
        v.bvDesligadaNoAterro = !bv->isEnabled();
        marcar(tipo, "Solo natural comum");
        v.faixa2 = tipo->painelFaixa()->text();
        v.rr2 = rr->text();
        v.rrFixoDesligado = !rr->isEnabled();
        marcar(tipo, "Vala");
        v.bvDeVolta = bv->text();
        marcar(tipo, "Aterro com projeção positiva");
        marcar(tipo, "Definido pelo usuário");
        v.rrLivre = rr->isEnabled();
        digitarNaCaixa(rr, QStringLiteral("0.3"));
        v.rrDigitado = rr->text();
        clicar(tipo, "Confirma");
        v.rrDepoisDoAviso = rr->text();
        v.focoNoRr = tipo->focusWidget() == rr;
        clicar(tipo, "Cancela");
      });
      clicar(d, "Confirma");
    });
    QVERIFY(v.bvDesligadaSemArqueamento);
    QVERIFY(v.valaHabilitada);
    QCOMPARE(v.figuraVala, QStringLiteral("vala.bmp"));
    QCOMPARE(v.figuraAterro, QStringLiteral("positivo.bmp"));
    QCOMPARE(v.bvNoAterro, QString());
    QVERIFY(v.bvDesligadaNoAterro);
    QCOMPARE(v.faixa2, QStringLiteral("0,50 > rr > 0,80"));
    QCOMPARE(v.rr2, QStringLiteral("0,50"));
    QVERIFY(v.rrFixoDesligado);
    QCOMPARE(v.bvDeVolta, QStringLiteral("4,5"));
    QVERIFY(v.rrLivre);
    QCOMPARE(v.rrDigitado, QStringLiteral("0,3"));
    QCOMPARE(t.interacao.avisos,
             (std::vector<Linhas>{{"Este valor é recomendado para ", "solo pouco compactado"}}));
    QCOMPARE(v.rrDepoisDoAviso, QString());
    QVERIFY(v.focoNoRr);
    const TTipo& depois = t.janela->documento().projeto().Tipo;
    QCOMPARE(depois.arqueamento, antes.arqueamento);
    QCOMPARE(depois.tipoInstalacao, antes.tipoInstalacao);
    QCOMPARE(depois.classeRecalque, antes.classeRecalque);
  }

  // The typical run typed as a user would (3,20 × 2,20 m, 15 cm members,
  // 0,30 m of fill and 0,20 m of pavement, the class-30 vehicle kept)
  // calculates to the example "galeria1.gal": same record, same choice,
  // same forces.
  void corridaTipicaDigitadaEhOExemploGaleria1() {
    TJanelaTeste t;
    const bool geometria = dentroDe<TDialogoGeometria>(
        t.janela->dialogoGeometria(),
        [](TDialogoGeometria* g) {
          marcar(g, "Sim");
          digitarNaCaixa(g->caixa(TCaixaGeometria::bl), QStringLiteral("3.2"));
          digitarNaCaixa(g->caixa(TCaixaGeometria::hl), QStringLiteral("2,2"));
          digitarNaCaixa(g->caixa(TCaixaGeometria::mhc), QStringLiteral("15"));
          digitarNaCaixa(g->caixa(TCaixaGeometria::hc), QStringLiteral("15"));
          clicar(g, "Confirma");
        },
        [&t] { t.janela->acao(TComando::Geometria)->trigger(); });
    QVERIFY(geometria);
    QVERIFY(comInstalacao(t, [](TDialogoInstalacao* d) {
      digitarNaCaixa(d->caixa(C::hs), QStringLiteral("0.3"));
      digitarNaCaixa(d->caixa(C::hpav), QStringLiteral("0.2"));
      clicar(d, "Confirma");
    }));
    t.janela->acao(TComando::Calcular)->trigger();
    t.voltar();
    QCOMPARE(t.janela->estado().estado(), TEstadoPrincipal::Calculado);

    TDocumento exemplo(t.janela->documento().configuracao());
    TRegistroMemoria log;
    QVERIFY(exemplo.abrir(t.instalacao.exemplo("galeria1.gal"), log).aberto);
    const TDocumento& digitado = t.janela->documento();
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
    const TCor linha = t.janela->documento().configuracao().cores.corHmenor;
    struct {
      bool desDown = false, avisoOculto = false, desenhado = false, paineisOcultos = false;
      QString titulo, tituloNormal;
      bool norDown = false, desUp = false, paineisVisiveis = false, lateralDesenhado = false;
    } v;
    comInstalacao(t, [&](TDialogoInstalacao* d) {
      TGrupoIcamento* g = d->grupoIcamento();
      v.desDown = g->botao(TGraficoIcamento::deslocamentos)->isChecked();
      v.avisoOculto = !g->aviso()->isVisible();
      v.desenhado = temCor(g->painel()->imagem(), linha);
      v.paineisOcultos = !g->molduraLateral(TPainelLateral::Pe)->isVisible();
      v.titulo = g->titulo()->text();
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

std::unique_ptr<QObject> criarTesteDialogoInstalacao() {
  return std::make_unique<TesteDialogoInstalacao>();
}

}  // namespace galeria::ui::teste

#include "teste_dialogo_instalacao.moc"
