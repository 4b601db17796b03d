// The report's preview in the real main window: it opens only on complete
// results, pages and zooms, and "Exportar PDF..." and printing each generate
// the report afresh, an export that fails telling why and keeping the old file.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "apoio.h"
#include "pdf_apoio.h"
#include "project/configuracao.h"
#include "report/paginacao.h"
#include "testes.h"
#include "ui/dialogo_relatorio.h"
#include "ui/saida/texto_qt.h"

namespace fs = std::filesystem;

namespace galeria::ui::teste {

namespace {

void clicar(TDialogoRelatorio* d, const char* nome) {
  QPushButton* b = d->botao(QString::fromUtf8(nome));
  QVERIFY2(b, nome);
  QTest::mouseClick(b, Qt::LeftButton);
}

// Runs `passos` inside the preview's modal loop, then closes it by "Fechar";
// false when no preview opened.
bool comPrevia(TJanelaTeste& t, const std::function<void(TDialogoRelatorio*)>& passos) {
  bool abriu = false;
  QTimer::singleShot(0, t.janela.get(), [&t, &abriu, passos] {
    auto* d = t.janela->findChild<TDialogoRelatorio*>();
    if (!d) return;
    abriu = true;
    passos(d);
    d->botao(QStringLiteral("Fechar"))->click();
  });
  t.janela->abrirRelatorio();
  QApplication::processEvents();
  return abriu;
}

// The typical example opened and its progress window closed.
void abrirTipico(TJanelaTeste& t) {
  QVERIFY(t.janela->abrirProjeto(t.instalacao.exemplo("galeria1.gal")));
  t.voltar();
}

QByteArray conteudo(const QString& arquivo) {
  QFile f(arquivo);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class TesteDialogoRelatorio : public QObject {
  Q_OBJECT
 private slots:
  void semResultadosNaoAbre() {
    TJanelaTeste t;
    QVERIFY(!comPrevia(t, [](TDialogoRelatorio*) {}));
    QVERIFY(!t.janela->ultimoRelatorio());
  }

  void paginaEAmplia() {
    TJanelaTeste t;
    abrirTipico(t);
    int paginas = 0, atual[4] = {}, geracoes = 0;
    QString rotulo;
    qreal zoom[3] = {};
    QVERIFY(comPrevia(t, [&](TDialogoRelatorio* d) {
      paginas = d->numeroPaginas();
      rotulo = d->findChild<QLabel*>(QStringLiteral("paginas"))->text();
      clicar(d, "Última");
      atual[0] = d->paginaAtual();
      clicar(d, "Anterior");
      atual[1] = d->paginaAtual();
      clicar(d, "Primeira");
      atual[2] = d->paginaAtual();
      clicar(d, "Próxima");
      atual[3] = d->paginaAtual();
      zoom[0] = d->previa()->zoomFactor();
      clicar(d, "Ampliar");
      zoom[1] = d->previa()->zoomFactor();
      clicar(d, "Reduzir");
      clicar(d, "Reduzir");
      zoom[2] = d->previa()->zoomFactor();
      geracoes = d->geracoes();
    }));
    QVERIFY(t.janela->ultimoRelatorio());
    const int esperadas = static_cast<int>(paginar(*t.janela->ultimoRelatorio()).size());
    QVERIFY(esperadas > 2);
    QCOMPARE(paginas, esperadas);
    QCOMPARE(rotulo, QStringLiteral("Página 1 de %1").arg(esperadas));
    QCOMPARE(atual[0], esperadas);
    QCOMPARE(atual[1], esperadas - 1);
    QCOMPARE(atual[2], 1);
    QCOMPARE(atual[3], 2);
    QVERIFY(zoom[1] > zoom[0]);
    QVERIFY(zoom[2] < zoom[0]);
    QVERIFY(geracoes >= 1);
    QVERIFY(t.interacao.avisos.empty());
  }

  // A price box the cost computation refuses is told once, and the cost band
  // is left blank (no earlier generation to keep); the manufacturer's fields
  // are kept without their leading blanks from the first generation on.
  void precoRecusadoAvisaUmaVez() {
    TJanelaTeste t;
    TConfiguracao c = lerConfiguracao(t.instalacao.pasta()).configuracao;
    c.precos.precoCA60 = "0,00";
    c.fabricante.nome = "  Fábrica";
    QVERIFY(gravarConfiguracao(t.instalacao.pasta(), c).empty());
    t.janela = std::make_unique<TJanelaPrincipal>(
        t.instalacao.pasta(), lerConfiguracao(t.instalacao.pasta()).configuracao, &t.interacao);
    t.janela->show();
    abrirTipico(t);
    QTemporaryDir dir;
    int geracoes = 0;
    QVERIFY(comPrevia(t, [&](TDialogoRelatorio* d) {
      QPrinter impressora(QPrinter::HighResolution);  // a second generation
      impressora.setOutputFormat(QPrinter::PdfFormat);
      impressora.setOutputFileName(dir.path() + QStringLiteral("/impresso.pdf"));
      d->imprimir(impressora);
      geracoes = d->geracoes();
    }));
    QVERIFY(geracoes >= 2);
    QCOMPARE(t.interacao.avisos, (std::vector<std::vector<std::string>>{
                                     {"O preço do aço CA 60 deverá ser maior que zero."}}));
    const std::vector<std::string> custo =
        textosDaFaixa(t.janela->ultimoRelatorio()->faixa(TFaixaRelatorio::custo));
    QCOMPARE(custo, (std::vector<std::string>{"Custo e consumo", "", "", "", ""}));
    QCOMPARE(t.janela->documento().configuracao().fabricante.nome, std::string("Fábrica"));
    QCOMPARE(t.janela->documento().configuracao().precos.precoCA60, std::string("0,00"));
  }

  // A new file, then a read-only one (refused: warning, old file kept), then
  // a cancelled choice (nothing).
  void exportarPdf() {
    TJanelaTeste t;
    abrirTipico(t);
    const QString pasta = qsCaminho(t.instalacao.pasta());
    const QString novo = pasta + QStringLiteral("/novo.pdf");
    const QString protegido = pasta + QStringLiteral("/protegido.pdf");
    {
      QFile f(protegido);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("antigo");
    }
    QFile::setPermissions(protegido, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    t.interacao.pdf = {caminhoDe(novo), caminhoDe(protegido), std::nullopt};
    int geracoes[4] = {};
    bool gravou[3] = {};
    QVERIFY(comPrevia(t, [&](TDialogoRelatorio* d) {
      geracoes[0] = d->geracoes();
      for (int i = 0; i < 3; ++i) {
        gravou[i] = d->exportarPdf();
        geracoes[i + 1] = d->geracoes();
      }
    }));
    QCOMPARE(t.interacao.sugestoesPdf.size(), size_t{3});
    QCOMPARE(t.interacao.sugestoesPdf[0], t.instalacao.pasta() / "Arquivos" / "relatorio.pdf");
    QCOMPARE(t.interacao.sugestoesPdf[1], caminhoDe(novo));  // the last file written
    QVERIFY(gravou[0]);
    QVERIFY(conteudo(novo).startsWith("%PDF"));
    QCOMPARE(geracoes[1], geracoes[0] + 1);
    QVERIFY(!gravou[1]);
    QCOMPARE(geracoes[2], geracoes[1] + 1);
    QCOMPARE(conteudo(protegido), QByteArray("antigo"));
    QCOMPARE(t.interacao.avisos.size(), size_t{1});
    QVERIFY(qs(t.interacao.avisos[0][0]).startsWith(QStringLiteral("O PDF não foi gravado")));
    QVERIFY(!gravou[2]);
    QCOMPARE(geracoes[3], geracoes[2]);
  }

  // Printing paints a fresh generation on the printer, page for page as the
  // preview.
  void imprimirGeraDeNovo() {
    TJanelaTeste t;
    abrirTipico(t);
    QTemporaryDir dir;
    const QString arquivo = dir.path() + QStringLiteral("/impresso.pdf");
    int paginas = 0, antes = 0, depois = 0;
    bool imprimiu = false;
    QVERIFY(comPrevia(t, [&](TDialogoRelatorio* d) {
      paginas = d->numeroPaginas();
      QPrinter impressora(QPrinter::HighResolution);
      impressora.setOutputFormat(QPrinter::PdfFormat);
      impressora.setOutputFileName(arquivo);
      antes = d->geracoes();
      imprimiu = d->imprimir(impressora);
      depois = d->geracoes();
    }));
    QVERIFY(imprimiu);
    QCOMPARE(depois, antes + 1);
    QVERIFY(conteudo(arquivo).startsWith("%PDF"));
    if (!faltaPoppler().isEmpty()) return;
    const TInfoPdf info = infoPdf(arquivo);
    QCOMPARE(info.paginas, paginas);
    for (const QString& s : info.tamanhos)
      QVERIFY2(s.contains(QStringLiteral("(A4)")), qPrintable(s));
  }
};

}  // namespace

std::unique_ptr<QObject> criarTesteDialogoRelatorio() {
  return std::make_unique<TesteDialogoRelatorio>();
}

}  // namespace galeria::ui::teste

#include "teste_dialogo_relatorio.moc"
