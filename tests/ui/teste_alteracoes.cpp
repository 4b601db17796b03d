// "Deseja salvar as alterações do projeto?": asked before "Novo", "Abrir"
// and closing replace a project changed since it was opened, saved or
// created, and only then. A change is a change of what the project file
// holds: confirming the start geometry as it stands changes nothing.
#include <QAction>
#include <QTest>

#include "apoio.h"
#include "testes.h"
#include "ui/janela_calcular.h"

namespace fs = std::filesystem;

namespace galeria::ui::teste {

namespace {

const std::vector<std::string> pergunta = {"Deseja salvar as alterações do projeto?"};

class TesteAlteracoes : public QObject {
  Q_OBJECT
 private slots:
  // Nothing changed since the start, since opening, since saving.
  void projetoSemAlteracaoNaoPergunta() {
    TJanelaTeste t;
    TJanelaPrincipal& j = *t.janela;
    j.acao(TComando::Novo)->trigger();
    t.interacao.abrir = {t.instalacao.exemplo("galeria1.gal")};
    j.acao(TComando::Abrir)->trigger();
    t.voltar();
    QCOMPARE(j.estado().estado(), TEstadoPrincipal::Calculado);
    t.interacao.abrir = {t.instalacao.exemplo("secao_variavel_vala.gal")};
    j.acao(TComando::Abrir)->trigger();
    t.voltar();
    QCOMPARE(j.documento().projeto().Geometria.secaoConstante, false);

    t.confirmarGeometria();  // unchanged: still nothing to save
    QVERIFY(!j.documento().alterado());
    QVERIFY(t.interacao.perguntas.empty());
    QCOMPARE(t.interacao.semResposta, 0);
  }

  // A changed project: "Cancelar" stays, "Não" discards.
  void cancelarFicaNaoDescarta() {
    TJanelaTeste t;
    TJanelaPrincipal& j = *t.janela;
    t.confirmarGeometria(QStringLiteral("2,5"));
    QVERIFY(j.documento().alterado());

    t.interacao.respostas = {TResposta::Cancelar};
    j.acao(TComando::Novo)->trigger();
    QCOMPARE(t.interacao.perguntas.size(), size_t{1});
    QCOMPARE(t.interacao.perguntas[0].linhas, pergunta);
    QCOMPARE(j.estado().estado(), TEstadoPrincipal::ProntoParaCalcular);
    QVERIFY(j.documento().geometriaConfirmada());

    t.interacao.respostas = {TResposta::Cancelar};
    QVERIFY(!j.close());
    QVERIFY(j.isVisible());

    t.interacao.respostas = {TResposta::Nao};
    t.interacao.abrir = {t.instalacao.exemplo("galeria1.gal")};
    j.acao(TComando::Abrir)->trigger();
    QCOMPARE(t.interacao.perguntas.size(), size_t{3});
    QVERIFY(j.janelaCalcular()->isVisible());
    t.voltar();
    QCOMPARE(j.estado().estado(), TEstadoPrincipal::Calculado);
    QCOMPARE(t.interacao.semResposta, 0);
  }

  // "Sim" saves through the save dialog and goes on; a save dialog closed
  // without a name keeps the window open and the project as it is.
  void simSalvaAntesDeFechar() {
    TJanelaTeste t;
    TJanelaPrincipal& j = *t.janela;
    t.confirmarGeometria(QStringLiteral("2,5"));

    t.interacao.respostas = {TResposta::Sim};
    t.interacao.salvar = {std::nullopt};
    QVERIFY(!j.close());
    QVERIFY(j.documento().alterado());

    const fs::path destino = t.instalacao.pasta() / "Arquivos" / "salvo.gal";
    t.interacao.respostas = {TResposta::Sim};
    t.interacao.salvar = {destino};
    QVERIFY(j.close());
    QVERIFY(fs::exists(destino));
    QCOMPARE(t.interacao.perguntas.size(), size_t{2});
    QCOMPARE(t.interacao.semResposta, 0);
  }

  // Saved, then closed: nothing to ask.
  void salvoNaoPergunta() {
    TJanelaTeste t;
    TJanelaPrincipal& j = *t.janela;
    t.confirmarGeometria(QStringLiteral("2,5"));
    QVERIFY(j.documento().alterado());
    t.interacao.salvar = {t.instalacao.pasta() / "Arquivos" / "novo.gal"};
    j.acao(TComando::Salvar)->trigger();
    QVERIFY(!j.documento().alterado());
    QVERIFY(j.close());
    QVERIFY(t.interacao.perguntas.empty());
  }
};

}  // namespace

std::unique_ptr<QObject> criarTesteAlteracoes() { return std::make_unique<TesteAlteracoes>(); }

}  // namespace galeria::ui::teste

#include "teste_alteracoes.moc"
