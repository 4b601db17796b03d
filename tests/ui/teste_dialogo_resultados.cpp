// The results dialog driven through its widgets in the real main window, on
// projects opened as "Abrir" does: the grey options of the real crack
// screening, a mesh change redoing the design, a bar change recomputing the
// crack widths, "Cancela" restoring and recomputing, and the outputs it makes
// available. Every expectation is a fresh document given the same choices.
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTimer>
#include <functional>

#include "apoio.h"
#include "apoio_resultados.h"
#include "forms/form_resultados.h"
#include "project/configuracao.h"
#include "testes.h"
#include "ui/dialogo_resultados.h"
#include "ui/lista_barras.h"
#include "ui/saida/texto_qt.h"

namespace fs = std::filesystem;

namespace galeria::ui::teste {

namespace {

using B = TComboBarras;

void clicar(QWidget* d, const char* nome) {
  QTest::mouseClick(d->findChild<QPushButton*>(QString::fromUtf8(nome)), Qt::LeftButton);
}

// Whether `imagem` holds a pixel of exactly `cor`, and one that is clearly red.
bool temCor(const QImage& imagem, const QColor& cor) {
  for (int y = 0; y < imagem.height(); ++y)
    for (int x = 0; x < imagem.width(); ++x)
      if (imagem.pixelColor(x, y) == cor) return true;
  return false;
}
bool temVermelho(const QImage& imagem) {
  for (int y = 0; y < imagem.height(); ++y)
    for (int x = 0; x < imagem.width(); ++x) {
      const QColor c = imagem.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 80 && c.blue() < 80) return true;
    }
  return false;
}

// One popup line as the list's delegate draws it.
QImage linhaDesenhada(TListaBarras* lista, int i, bool selecionada) {
  QImage imagem(lista->width(), 20, QImage::Format_RGB32);
  imagem.fill(Qt::white);
  QStyleOptionViewItem opcao;
  opcao.initFrom(lista->view());
  opcao.rect = imagem.rect();
  opcao.font = lista->font();
  opcao.state = QStyle::State_Enabled;
  if (selecionada) opcao.state |= QStyle::State_Selected;
  QPainter p(&imagem);
  lista->itemDelegate()->paint(&p, opcao, lista->model()->index(i, 0));
  return imagem;
}

// What the cost dialog and the report read, equal in both documents.
void compararResultados(const TDocumento& a, const TDocumento& b) {
  const TDimensionamento& x = a.sessao().dimensionamento;
  const TDimensionamento& y = b.sessao().dimensionamento;
  QVERIFY(a.projeto().Resultados.telaEscolhida == b.projeto().Resultados.telaEscolhida);
  QVERIFY(a.projeto().Resultados.barraEscolhida == b.projeto().Resultados.barraEscolhida);
  QVERIFY(a.projeto().Resultados.fadigaEscolhida == b.projeto().Resultados.fadigaEscolhida);
  QVERIFY(x.alternativasBarras == y.alternativasBarras);
  QVERIFY(a.sessao().triagem.alternativaAtende == b.sessao().triagem.alternativaAtende);
  QVERIFY(x.asBarrasEscolhida == y.asBarrasEscolhida);
  QVERIFY(x.comprimentoBarra == y.comprimentoBarra);
  QVERIFY(x.comprimentoPeca == y.comprimentoPeca);
  QVERIFY(a.sessao().fissuracao.aberturaFissura == b.sessao().fissuracao.aberturaFissura);
  const TValoresPrecos precos{5.0, 4.0, 170.0, 1.0};
  QCOMPARE(a.custo(precos).pesoBarras, b.custo(precos).pesoBarras);
  QCOMPARE(a.custo(precos).pesoTelas, b.custo(precos).pesoTelas);
}

// The widgets show the form's lists and selections of `referencia`.
void compararListas(TDialogoResultados* d, const TFormResultados& referencia) {
  for (int k = 1; k <= nCombosBarras; ++k) {
    const auto l = static_cast<B>(k);
    QVERIFY2(d->listaBarras(l)->opcoes() == referencia.opcoesBarras(l), nomeCombo(l));
    QCOMPARE(d->listaBarras(l)->currentIndex(), referencia.barraSelecionada(l));
  }
  for (int i = 0; i < nCombosTela; ++i) {
    const auto l = static_cast<TComboTela>(i);
    QCOMPARE(d->listaTela(l)->currentIndex(), referencia.telaSelecionada(l));
    QCOMPARE(d->listaTela(l)->count(), 11);
  }
}

class TesteDialogoResultados : public QObject {
  Q_OBJECT
 private slots:
  // Opening screens the options for real: the lists, their grey marks and
  // selections are those of the screening of a fresh document, and at least
  // one option fails. A failing option is drawn grey, selected or not, in
  // the popup and in the closed box; a passing one red.
  void opcoesCinzaDaTriagemReal() {
    TAberta a;
    auto ref = a.referencia();
    TProgressoSilencioso mudo;
    const TFormResultados esperado = TFormResultados::abrir(*ref, mudo);
    const QColor cinza(128, 128, 128), vermelho(255, 0, 0);
    int reprovadas = 0;
    comResultados(a.janela(), [&](TDialogoResultados* d) {
      compararListas(d, esperado);
      for (int k = 1; k <= nCombosBarras; ++k) {
        TListaBarras* lista = d->listaBarras(static_cast<B>(k));
        for (int i = 0; i < lista->count(); ++i) {
          const bool atende = lista->atende(i);
          reprovadas += atende ? 0 : 1;
          for (bool selecionada : {false, true}) {
            const QImage linha = linhaDesenhada(lista, i, selecionada);
            if (!atende) {
              QVERIFY(temCor(linha, cinza));
              QVERIFY(!temVermelho(linha));
            } else if (!selecionada) {
              QVERIFY(temCor(linha, vermelho));
            } else {
              QVERIFY(!temVermelho(linha));  // the platform's selected text
            }
          }
        }
      }
      // The first failing option of the bottom slab's inner face, chosen:
      // the closed box draws it grey, and it stays chosen.
      TListaBarras* ebi = d->listaBarras(B::EBI);
      int cinzaEm = -1;
      for (int i = ebi->count() - 1; i >= 0; --i)
        if (!ebi->atende(i)) cinzaEm = i;
      QVERIFY(cinzaEm >= 0);
      ebi->setCurrentIndex(cinzaEm);
      QCOMPARE(a.documento().projeto().Resultados.barraEscolhida[1], cinzaEm);
      const QImage fechada = ebi->grab().toImage();
      QVERIFY(temCor(fechada, cinza));
      QVERIFY(!temVermelho(fechada));
      ebi->setCurrentIndex(cinzaEm == 0 ? 1 : 0);
      QVERIFY(temVermelho(ebi->grab().toImage()));
    });
    QVERIFY(reprovadas > 0);
  }

  // The shear panel of the calculation and its picture; the fatigue lists.
  void cortanteEFadiga() {
    TAberta a;
    auto ref = a.referencia();
    TProgressoSilencioso mudo;
    const TFormResultados esperado = TFormResultados::abrir(*ref, mudo);
    comResultados(a.janela(), [&](TDialogoResultados* d) {
      QCOMPARE(d->areaCortante()->text(), QStringLiteral("4,20 cm²/m/m"));
      QCOMPARE(d->distanciaCortante()->text(), QStringLiteral("39 cm"));
      QCOMPARE(d->figuraCortante()->property("arquivo").toString(),
               QStringLiteral("cortanteMis.bmp"));
      QVERIFY(!d->figuraCortante()->pixmap().isNull());
      for (TComboFadiga f : {TComboFadiga::Efs, TComboFadiga::Efq}) {
        QComboBox* c = d->listaFadiga(f);
        QCOMPARE(c->count(), static_cast<int>(esperado.opcoesFadiga(f).size()));
        for (int i = 0; i < c->count(); ++i)
          QCOMPARE(c->itemText(i), qs(esperado.opcoesFadiga(f)[static_cast<size_t>(i)]));
        QCOMPARE(c->currentIndex(), esperado.fadigaSelecionada(f));
      }
      QCOMPARE(d->size(), QSize(larguraResultados, alturaResultados));
      clicar(d, "Confirma");
    });
  }

  // A bigger mesh at the bottom slab's inner face redoes the design at once:
  // the ten bar lists are refilled, screened and reselected as a fresh
  // document with that mesh has them, and every quantity follows.
  void trocaDeTelaRefazODimensionamento() {
    TAberta a;
    auto ref = a.referencia();
    TProgressoSilencioso mudo;
    TFormResultados esperado = TFormResultados::abrir(*ref, mudo);
    const std::vector<TOpcaoBarras> antes = esperado.opcoesBarras(B::EBI);
    esperado.escolherTela(TComboTela::BI, 9, mudo);
    QVERIFY(esperado.opcoesBarras(B::EBI) != antes);
    comResultados(a.janela(), [&](TDialogoResultados* d) {
      QVERIFY(d->listaBarras(B::EBI)->opcoes() == antes);
      d->listaTela(TComboTela::BI)->setCurrentIndex(9);
      compararListas(d, esperado);
      compararResultados(a.documento(), *ref);
      clicar(d, "Confirma");
    });
    QCOMPARE(a.documento().projeto().Resultados.telaEscolhida[5], 9);
  }

  // A bar option taken recomputes the chosen areas and the crack widths as a
  // fresh document with that choice has them, and makes "Custo" and
  // "Relatório" available at once, even when the dialog is then cancelled.
  void trocaDeBarraRecalculaAsAberturas() {
    TAberta a("galeria1.gal");
    auto ref = a.referencia();
    TProgressoSilencioso mudo;
    TFormResultados esperado = TFormResultados::abrir(*ref, mudo);
    const TTabelaFissuracao antes = ref->sessao().fissuracao.aberturaFissura;
    QVERIFY(esperado.escolherBarras(B::ECI, 3));
    QVERIFY(ref->sessao().fissuracao.aberturaFissura != antes);
    QVERIFY(!a.janela().acao(TComando::Custo)->isEnabled());
    bool saidasNaHora = false;
    comResultados(a.janela(), [&](TDialogoResultados* d) {
      QVERIFY(a.documento().sessao().fissuracao.aberturaFissura == antes);
      d->listaBarras(B::ECI)->setCurrentIndex(3);
      compararResultados(a.documento(), *ref);
      saidasNaHora = a.janela().acao(TComando::Custo)->isEnabled() &&
                     a.janela().acao(TComando::Relatorio)->isEnabled();
      clicar(d, "Cancela");
    });
    QVERIFY(saidasNaHora);
    QVERIFY(a.janela().acao(TComando::Custo)->isEnabled());
    QVERIFY(a.janela().acao(TComando::Relatorio)->isEnabled());
  }

  // "Cancela" puts back the eighteen selections of the opening, on the
  // widgets and in the document, and the document ends as a fresh one given
  // that choice: no quantity of the abandoned choice is left.
  void cancelaRestauraERecalcula() {
    TAberta a;
    // A confirmed choice the screening would not make: a grey option.
    TResultados escolha;
    comResultados(a.janela(), [&](TDialogoResultados* d) {
      TListaBarras* efe = d->listaBarras(B::EFE);
      int cinza = -1;
      for (int i = efe->count() - 1; i >= 0; --i)
        if (!efe->atende(i)) cinza = i;
      QVERIFY(cinza > 0);
      efe->setCurrentIndex(cinza);
      d->listaBarras(B::ECI)->setCurrentIndex(1);
      clicar(d, "Confirma");
    });
    escolha = a.documento().projeto().Resultados;
    auto ref = a.referencia();
    ref->escolherBarras(escolha.barraEscolhida, escolha.fadigaEscolhida);

    comResultados(a.janela(), [&](TDialogoResultados* d) {
      QCOMPARE(d->listaBarras(B::EFE)->currentIndex(), 0);  // the opening screened again
      d->listaTela(TComboTela::BI)->setCurrentIndex(9);
      d->listaTela(TComboTela::CE)->setCurrentIndex(6);
      d->listaBarras(B::EFE)->setCurrentIndex(3);
      d->listaFadiga(TComboFadiga::Efq)->setCurrentIndex(2);
      clicar(d, "Cancela");
      QVERIFY(!d->isVisible());
      for (int k = 1; k <= nCombosBarras; ++k)
        QCOMPARE(d->listaBarras(static_cast<B>(k))->currentIndex(), escolha.barraEscolhida[k - 1]);
      QCOMPARE(d->listaTela(TComboTela::BI)->currentIndex(), escolha.telaEscolhida[5]);
      QCOMPARE(d->listaFadiga(TComboFadiga::Efq)->currentIndex(), escolha.fadigaEscolhida[1]);
    });
    compararResultados(a.documento(), *ref);
  }

  // "Confirma" and Alt+F4 make the outputs available; "Cancela" without a
  // bar change and Enter or Esc do not.
  void confirmaHabilitaCustoERelatorio() {
    TAberta a("galeria1.gal");
    TJanelaPrincipal& j = a.janela();
    bool aberto = false;
    comResultados(j, [&](TDialogoResultados* d) {
      QTest::keyClick(d, Qt::Key_Escape);
      QTest::keyClick(d, Qt::Key_Return);
      aberto = d->isVisible();
      clicar(d, "Cancela");
    });
    QVERIFY(aberto);
    QVERIFY(!j.acao(TComando::Custo)->isEnabled());
    QCOMPARE(j.estado().estado(), TEstadoPrincipal::Calculado);
    comResultados(j,
                  [](TDialogoResultados* d) { QTest::keyClick(d, Qt::Key_F4, Qt::AltModifier); });
    QVERIFY(j.acao(TComando::Custo)->isEnabled());
    QVERIFY(j.acao(TComando::Relatorio)->isEnabled());
    QCOMPARE(j.estado().estado(), TEstadoPrincipal::ResultadosRevistos);
  }
};

}  // namespace

std::unique_ptr<QObject> criarTesteDialogoResultados() {
  return std::make_unique<TesteDialogoResultados>();
}

}  // namespace galeria::ui::teste

#include "teste_dialogo_resultados.moc"
