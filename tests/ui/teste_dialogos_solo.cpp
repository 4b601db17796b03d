// The soil dialogs of the installation dialog driven through their widgets:
// "Adicionar Terreno" with its checks, the removal with its question, the
// catalogue changed at once and written to Terreno.ini when the program ends.
#include <QComboBox>
#include <QToolButton>

#include "apoio_instalacao.h"
#include "forms/form_solo.h"
#include "project/configuracao.h"
#include "project/numeros.h"
#include "testes.h"
#include "ui/caixa_aviso.h"
#include "ui/dialogo_adicionar_solo.h"
#include "ui/saida/texto_qt.h"

namespace galeria::ui::teste {

namespace {

using C = TCaixaInstalacao;

class TesteDialogosSolo : public QObject {
  Q_OBJECT
 private slots:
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

  // In "Adicionar Terreno" no key confirms: with all three boxes filled,
  // Alt+F4 (left to the window), Enter and Esc add no soil and leave the
  // dialog open.
  void teclasNaoConfirmamAdicionarTerreno() {
    TJanelaTeste t;
    t.confirmarGeometria();
    const int tamanhoAntes = t.janela->documento().configuracao().solos.tamanho();
    bool fechou = true;
    comInstalacao(t, [&](TDialogoInstalacao* d) {
      fechou = dentroDe<TDialogoAdicionarSolo>(
          d->dialogoAdicionarSolo(),
          [](TDialogoAdicionarSolo* s) {
            digitarNaCaixa(s->caixa(TCaixaSolo::nome), QStringLiteral("Saibro"));
            digitarNaCaixa(s->caixa(TCaixaSolo::peso), QStringLiteral("18"));
            digitarNaCaixa(s->caixa(TCaixaSolo::angulo), QStringLiteral("30"));
            QTest::keyClick(s, Qt::Key_F4, Qt::AltModifier);
            QTest::keyClick(s, Qt::Key_Return);
            QTest::keyClick(s, Qt::Key_Escape);
          },
          [d] { QTest::mouseClick(d->botaoAdicionarSolo(), Qt::LeftButton); });
      clicar(d, "Cancela");
    });
    QVERIFY(!fechou);
    QVERIFY(t.interacao.avisos.empty());
    QCOMPARE(t.janela->documento().configuracao().solos.tamanho(), tamanhoAntes);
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
};

}  // namespace

std::unique_ptr<QObject> criarTesteDialogosSolo() { return std::make_unique<TesteDialogosSolo>(); }

}  // namespace galeria::ui::teste

#include "teste_dialogos_solo.moc"
