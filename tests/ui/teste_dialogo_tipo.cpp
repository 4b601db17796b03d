// The arching question of the installation dialog and the installation type
// dialog driven through their widgets: the question's answers, "T", the
// control states and warnings of the type dialog, and when a type confirmed
// from within the installation dialog withdraws the results.
#include <QLabel>
#include <QToolButton>

#include "apoio_instalacao.h"
#include "testes.h"
#include "ui/caixa_numerica.h"

namespace galeria::ui::teste {

namespace {

using C = TCaixaInstalacao;

class TesteDialogoTipo : public QObject {
  Q_OBJECT
 private slots:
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
};

}  // namespace

std::unique_ptr<QObject> criarTesteDialogoTipo() { return std::make_unique<TesteDialogoTipo>(); }

}  // namespace galeria::ui::teste

#include "teste_dialogo_tipo.moc"
