// The report and the quantities written by the batch command, read back as
// a person would read the files: A4 pages, every band title in order, the
// page header with its number on every page, the cost band at the top of a
// page, the quantities table; and nothing written when anything fails.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <functional>

#include "analysis/progresso.h"
#include "apoio.h"
#include "document/documento.h"
#include "document/tabela_aterros.h"
#include "pdf_apoio.h"
#include "project/configuracao.h"
#include "report/preparar.h"
#include "testes.h"
#include "ui/saida/relatorio_pdf.h"
#include "ui/saida/texto_qt.h"

namespace galeria::ui::teste {

namespace {

// saida keeps -1 when the process timed out or did not exit normally; out and err are then left
// empty or as read.
struct TExecucao {
  int saida = -1;
  QString out, err;
};

// Runs the batch program named by GALERIA_CALC in pasta and waits up to 120000 ms (two minutes).
// On a timeout it kills the process and waits for it again before the QProcess is destroyed,
// returning saida -1 with no output.
TExecucao galeriaCalc(const QStringList& argumentos, const QString& pasta) {
  QProcess p;
  p.setWorkingDirectory(pasta);
  p.start(QStringLiteral(GALERIA_CALC), argumentos);
  TExecucao r;
  if (!p.waitForFinished(120000)) {
    p.kill();
    p.waitForFinished();
    return r;
  }
  // exitCode is used only on a normal exit. A crash also gives -1, so tests that expect 0, 1, 2 or
  // 3 fail instead of reading a meaningless code.
  r.saida = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = QString::fromUtf8(p.readAllStandardOutput());
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

// A file that is missing or cannot be opened reads as empty bytes. A comparison with the old
// content then fails rather than stopping the test.
QByteArray conteudo(const QString& arquivo) {
  QFile f(arquivo);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failure to open the file for writing is recorded as a test failure by QVERIFY.
void escrever(const QString& arquivo, const QByteArray& bytes) {
  QFile f(arquivo);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// The installation's configuration changed as the program would keep it.
void alterarConfiguracao(const TInstalacaoTemporaria& inst,
                         const std::function<void(TConfiguracao&)>& mudar) {
  // Reads the installation's current configuration, lets the caller change it, and writes it back.
  // An empty string from gravarConfiguracao is the success case checked here.
  TConfiguracao c = lerConfiguracao(inst.pasta()).configuracao;
  mudar(c);
  QVERIFY(gravarConfiguracao(inst.pasta(), c).empty());
}

// The first text of each band (for the flexural table, a heading of its own),
// in printing order; the two last force tables of the crack check repeat
// earlier titles, so the search goes on from each match.
const char* const titulosDasFaixas[] = {
    "Relatório de Resultados",
    "Dados da Obra:",
    "Dados do Cliente:",
    "Dados da Geometria:",
    "Especificação do Solo de Aterro:",
    "Informações de Manuseio:",
    "Sobrecarga:",
    "Resistência do Solo na Base (Apoio Elástico):",
    "Consideração quanto ao Arqueamento",
    "Consideração quanto à Fissura",
    "Consideração quanto à Fadiga",
    "Cobrimento das Armaduras:",
    "Coeficiente de Ponderação Para os Materiais:",
    "Coeficiente de Ponderação Para as Ações:",
    "Detalhamento da Galeria",
    "Detalhe das dobras das telas e das barras",
    "Esquema de confecção dos estribos",
    "Grafico de deslocamentos, esforços e envoltorías",
    "Esforços Cortantes",
    "Momentos Fletores",
    "Esforços para a situação de máxima vertical e mínima horizontal",
    "Esforços para a situação de mínima vertical e máxima horizontal",
    "Esforços para a situação de máxima vertical e máxima horizontal",
    "Verificação da força cortante (cisalhamento) conforme NBR 6118/2003",
    "Armaduras principais sumetidas a flexo compressão com grande excentricidade",
    "AsBarCal (cm²)",
    "Verificação do limite de abertura de fissuras conforme NBR 6118/2003",
    "Fissuras para a situação de máxima vertical e mínima horizontal",
    "Esforços para a situação de mínima vertical e máxima horizontal",
    "Esforços para a situação de máxima vertical e máxima horizontal",
    "Custo e consumo",
};

const QString tituloDoPrograma =
    QStringLiteral("Programa para Cálculo de Esforços e Dimensionamento de Galerias");

// The page header's line: the program's title and, at its right, "Página n".
bool linhaDoCabecalho(const QString& linha, int pagina) {
  // Example: for page 3 the first line must contain the program's title and end exactly in "Página
  // 3". A line ending in "Página 13" therefore does not pass for page 3.
  return linha.contains(tituloDoPrograma) &&
         linha.endsWith(QStringLiteral("Página %1").arg(pagina));
}

class TesteRelatorioPdf : public QObject {
  Q_OBJECT
 private slots:
  // One row for each .gal file in the installation's Arquivos folder, named after the file. At
  // least three examples must be found, or the data step itself fails.
  void relatorioDeCadaExemplo_data() {
    QTest::addColumn<QString>("exemplo");
    const QDir arquivos(QStringLiteral(GALERIA_PASTA_INSTALACAO "/Arquivos"));
    const QStringList exemplos = arquivos.entryList({QStringLiteral("*.gal")}, QDir::Files);
    QVERIFY2(exemplos.size() >= 3, "os exemplos da instalação");
    for (const QString& e : exemplos) QTest::newRow(qPrintable(e)) << e;
  }

  void relatorioDeCadaExemplo() {
    QFETCH(QString, exemplo);
    // When faltaPoppler reports something missing, the test is skipped with that text, because the
    // PDF checks below need it.
    if (const QString falta = faltaPoppler(); !falta.isEmpty()) QSKIP(qPrintable(falta));
    TInstalacaoTemporaria inst;
    const QString pasta = qsCaminho(inst.pasta());
    const QString pdf = pasta + QStringLiteral("/relatorio.pdf");
    const TExecucao r =
        galeriaCalc({qsCaminho(inst.exemplo(exemplo.toStdString())), QStringLiteral("--pasta"),
                     pasta, QStringLiteral("--relatorio"), pdf},
                    pasta);
    QCOMPARE(r.saida, 0);
    QVERIFY2(r.out.contains(QStringLiteral("Relatório gravado em")), qPrintable(r.out));
    // The report must be written without any "Figura ausente" complaint on the error stream.
    QVERIFY2(!r.err.contains(QStringLiteral("Figura ausente")), qPrintable(r.err));

    // At least four pages, exactly one size reported per page, and every size marked A4.
    const TInfoPdf info = infoPdf(pdf);
    QVERIFY(info.paginas >= 4);
    QCOMPARE(info.tamanhos.size(), info.paginas);
    for (const QString& t : info.tamanhos)
      QVERIFY2(t.contains(QStringLiteral("(A4)")), qPrintable(t));

    // One list of text lines per page; its count must match the page count from infoPdf.
    const QList<QStringList> paginas = textoPorPagina(pdf);
    QCOMPARE(paginas.size(), info.paginas);
    // Every band title, in order, across the pages.
    QStringList linhas;
    for (const QStringList& p : paginas) linhas += p;
    qsizetype depois = 0;
    for (const char* titulo : titulosDasFaixas) {
      // Each title is passed through normalizar before it is searched for in the page lines.
      const QString procurado = normalizar(QString::fromUtf8(titulo));
      qsizetype i = depois;
      while (i < linhas.size() && !linhas[i].contains(procurado)) ++i;
      QVERIFY2(i < linhas.size(),
               qPrintable(QStringLiteral("título fora de ordem ou ausente: ") + procurado));
      depois = i + 1;
    }
    // The header opens every page: the program's title and the page's own
    // number on the first line.
    for (int p = 0; p < paginas.size(); ++p)
      QVERIFY2(!paginas[p].isEmpty() && linhaDoCabecalho(paginas[p][0], p + 1),
               qPrintable(QStringLiteral("página %1: ").arg(p + 1) + paginas[p].value(0)));
    // The cost band starts its page: the first text after the header.
    int paginaCusto = -1;
    // QStringList::contains matches whole lines, so only a line that is exactly "Custo e consumo"
    // counts. The last such page wins, and it may not be the first page.
    for (int p = 0; p < paginas.size(); ++p)
      if (paginas[p].contains(QStringLiteral("Custo e consumo"))) paginaCusto = p;
    QVERIFY(paginaCusto > 0);
    const QStringList& custo = paginas[paginaCusto];
    QVERIFY(custo.size() >= 2);
    // Index 1 is the first line after the header on that page.
    QCOMPARE(custo[1], QStringLiteral("Custo e consumo"));
    // The lines are joined so the phrase can be found anywhere on the page. With the configuration
    // untouched, the number of pieces reads 1,00.
    QVERIFY(custo.join("\n").contains(QStringLiteral("Quantidade de peças = 1,00 unidade(s)")));
  }

  // The title band and the cost band take the installation's manufacturer
  // data and its cost boxes (the number of pieces rewritten with two decimals).
  void fabricanteEPrecosDaInstalacao() {
    if (const QString falta = faltaPoppler(); !falta.isEmpty()) QSKIP(qPrintable(falta));
    TInstalacaoTemporaria inst;
    // The name is written with leading spaces, but the check on the first page expects the line
    // without them.
    alterarConfiguracao(inst, [](TConfiguracao& c) {
      c.fabricante.nome = "   Pré-Moldados Exemplo";
      c.fabricante.endereco = "Rua das Formas";
      c.fabricante.numero = "120";
      c.fabricante.bairro = "Centro";
      c.fabricante.cidade = "Campinas";
      c.fabricante.estado = "SP";
      // The value "2,5" is expected back with two decimals, as "2,50", on the last page.
      c.precos.quantidadePecas = "2,5";
    });
    const QString pasta = qsCaminho(inst.pasta());
    const QString pdf = pasta + QStringLiteral("/relatorio.pdf");
    const TExecucao r =
        galeriaCalc({qsCaminho(inst.exemplo("galeria1.gal")), QStringLiteral("--pasta"), pasta,
                     QStringLiteral("--relatorio"), pdf},
                    pasta);
    QCOMPARE(r.saida, 0);
    const QList<QStringList> paginas = textoPorPagina(pdf);
    QVERIFY(paginas.size() > 1);
    const QStringList& primeira = paginas.front();
    // The address fields must appear joined as "endereço, número - Bairro: bairro" on one line and
    // "Cidade: … - Estado: …" on the next line of the first page.
    for (const char* linha : {"Pré-Moldados Exemplo", "Rua das Formas, 120 - Bairro: Centro",
                              "Cidade: Campinas - Estado: SP"})
      QVERIFY2(primeira.contains(QString::fromUtf8(linha)), linha);
    QVERIFY(paginas.back().contains(QStringLiteral("Quantidade de peças = 2,50 unidade(s)")));
  }

  // The table holds the figures the cost print-out shows for the same run.
  void quantitativosComOsValoresDoCusto() {
    // Only the CSV is checked here, so Poppler is not needed and nothing is skipped.
    TInstalacaoTemporaria inst;
    const QString pasta = qsCaminho(inst.pasta());
    const QString csv = pasta + QStringLiteral("/quantitativos.csv");
    const TExecucao r =
        galeriaCalc({qsCaminho(inst.exemplo("galeria1.gal")), QStringLiteral("--pasta"), pasta,
                     QStringLiteral("--custo"), QStringLiteral("--quantitativos"), csv},
                    pasta);
    QCOMPARE(r.saida, 0);
    const QByteArray bytes = conteudo(csv);
    // The file must start with the UTF-8 byte order mark; the three bytes are dropped before the
    // text is decoded.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    // Lines end in CRLF. The final CRLF leaves an empty last element after the split, which is why
    // 14 lines are expected.
    const QStringList linhas = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    QCOMPARE(linhas.size(), 14);  // heading, twelve quantities, the empty end
    QCOMPARE(linhas.front(), QStringLiteral("Item;Valor;Unidade"));
    QCOMPARE(linhas.back(), QString());
    // For each item the last line starting with "item;" is kept. If none is found, linhaCsv stays
    // empty, the split yields one field, and the three-field check fails.
    for (const char* item : {"Consumo de concreto", "Consumo de aço", "Taxa", "Custo"}) {
      QString linhaCsv;
      for (const QString& l : linhas)
        if (l.startsWith(QString::fromUtf8(item) + QStringLiteral(";"))) linhaCsv = l;
      const QStringList campos = linhaCsv.split(QChar(u';'));
      QCOMPARE(campos.size(), 3);
      // Rebuilds the console line as "  Item = valor unidade" followed by a newline. The CSV's
      // value and unit must therefore match the --custo print-out text exactly.
      const QString impresso =
          QStringLiteral("  %1 = %2 %3").arg(QString::fromUtf8(item), campos[1], campos[2]);
      QVERIFY2(r.out.contains(impresso + QStringLiteral("\n")), qPrintable(impresso));
    }
  }

  // Each failure writes neither file and leaves an old one as it was.
  void errosNaoGravamNada_data() {
    QTest::addColumn<QStringList>("extras");
    QTest::addColumn<bool>("precoZero");
    QTest::addColumn<int>("saida");
    QTest::addColumn<QString>("mensagem");
    // Both outputs point at the old files written before each run.
    const QStringList saidas = {QStringLiteral("--relatorio"), QStringLiteral("antigo.pdf"),
                                QStringLiteral("--quantitativos"), QStringLiteral("antigo.csv")};
    // The definition on the command line makes the calculation stop, and exit status 1 is
    // expected.
    QTest::newRow("cálculo interrompido")
        << (QStringList{QStringLiteral("--definir"), QStringLiteral("Armadura.w=0,01")} + saidas)
        << false << 1 << QStringLiteral("o cálculo foi interrompido");
    // The CA60 price set to "0,00" in the configuration is refused, with exit status 3.
    QTest::newRow("preço recusado")
        << saidas << true << 3 << QStringLiteral("deverá ser maior que zero");
    // The CSV is named before the bad report path, so this row also checks that the CSV is not
    // written once the report cannot be.
    QTest::newRow("relatório numa pasta que não existe")
        << QStringList{QStringLiteral("--quantitativos"), QStringLiteral("antigo.csv"),
                       QStringLiteral("--relatorio"), QStringLiteral("falta/r.pdf")}
        << false << 3 << QStringLiteral("não existe");
    // Arquivos is an existing folder in the installation, so writing the quantities over it is
    // refused with status 3.
    QTest::newRow("quantitativos sobre uma pasta")
        << QStringList{QStringLiteral("--relatorio"), QStringLiteral("antigo.pdf"),
                       QStringLiteral("--quantitativos"), QStringLiteral("Arquivos")}
        << false << 3 << QStringLiteral("pasta");
    // Adding the economic-section study to the outputs is a usage error, with exit status 2.
    QTest::newRow("com um estudo") << (saidas + QStringList{QStringLiteral("--secao-economica")})
                                   << false << 2 << QStringLiteral("não podem ser usados");
    // --relatorio is last and has no file name, so status 2 and "Falta o valor" are expected.
    QTest::newRow("sem o nome do arquivo")
        << QStringList{QStringLiteral("--quantitativos"), QStringLiteral("antigo.csv"),
                       QStringLiteral("--relatorio")}
        << false << 2 << QStringLiteral("Falta o valor");
  }

  void errosNaoGravamNada() {
    QFETCH(QStringList, extras);
    QFETCH(bool, precoZero);
    QFETCH(int, saida);
    QFETCH(QString, mensagem);
    TInstalacaoTemporaria inst;
    if (precoZero) alterarConfiguracao(inst, [](TConfiguracao& c) { c.precos.precoCA60 = "0,00"; });
    const QString pasta = qsCaminho(inst.pasta());
    escrever(pasta + QStringLiteral("/antigo.pdf"), "pdf antigo");
    escrever(pasta + QStringLiteral("/antigo.csv"), "csv antigo");
    // The folder listing is taken after the old files are written, so any file left behind by the
    // run, even a partial one, changes the listing.
    const QStringList antes = QDir(pasta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const TExecucao r = galeriaCalc(
        QStringList{qsCaminho(inst.exemplo("galeria1.gal")), QStringLiteral("--pasta"), pasta} +
            extras,
        pasta);
    QCOMPARE(r.saida, saida);
    // The message may appear on either stream.
    QVERIFY2((r.err + r.out).contains(mensagem), qPrintable(r.err));
    QCOMPARE(conteudo(pasta + QStringLiteral("/antigo.pdf")), QByteArray("pdf antigo"));
    QCOMPARE(conteudo(pasta + QStringLiteral("/antigo.csv")), QByteArray("csv antigo"));
    QCOMPARE(QDir(pasta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), antes);
  }

  // A fill-height table put into the report comes after the cost band, on
  // pages of its own that carry the header and their numbers, one row a
  // height.
  void apendiceDaTabelaDeAterros() {
    if (const QString falta = faltaPoppler(); !falta.isEmpty()) QSKIP(qPrintable(falta));
    TInstalacaoTemporaria inst;
    // The document is built in this process from the installation's configuration instead of by
    // running the batch program.
    const TConfiguracao configuracao = lerConfiguracao(inst.pasta()).configuracao;
    TDocumento doc(configuracao);
    TRegistroMemoria log;
    QVERIFY(doc.abrir(inst.exemplo("galeria1.gal"), log).aberto);
    TFaixaAterros faixa;
    // An empty string means the range was accepted. From 0,30 to 0,70 in steps of 0,10, it gives
    // the five heights checked at the end.
    QCOMPARE(lerFaixaAterros("0,30:0,70:0,10", faixa), std::string());
    doc.incluirTabelaNoRelatorio(std::make_shared<const TTabelaAterros>(
        calcularTabelaAterros(doc, faixa, {1, nullptr, {}})));

    const TRelatorioPreparado r =
        prepararRelatorio(doc, configuracao.fabricante, configuracao.precos, TDataHora{});
    const QString pdf = qsCaminho(inst.pasta()) + QStringLiteral("/com-tabela.pdf");
    // gravarPdfRelatorio returns an empty string on success.
    QCOMPARE(gravarPdfRelatorio(r.relatorio, inst.pasta(), doc.sessao().analise.modelo,
                                configuracao.cores, caminhoDe(pdf)),
             std::string());

    const QList<QStringList> paginas = textoPorPagina(pdf);
    int paginaCusto = -1, paginaTabela = -1;
    // Every page, the appendix pages included, must open with the header carrying its own number.
    for (int p = 0; p < paginas.size(); ++p) {
      QVERIFY2(!paginas[p].isEmpty() && linhaDoCabecalho(paginas[p][0], p + 1),
               qPrintable(QStringLiteral("página %1").arg(p + 1)));
      if (paginas[p].contains(QStringLiteral("Custo e consumo"))) paginaCusto = p;
      // The table's first page is the first one mentioning it, and that page must come after the
      // last cost page. value(1) is the line right after the header, and it gives an empty string
      // on a short page.
      if (paginaTabela < 0 && paginas[p].contains(QStringLiteral("Tabela de Aterros")))
        paginaTabela = p;
    }
    QVERIFY(paginaCusto > 0);
    QVERIFY2(paginaTabela > paginaCusto, "o apêndice vem depois do custo");
    QCOMPARE(paginas[paginaTabela].value(1), QStringLiteral("Tabela de Aterros"));
    QString apendice;
    // The text of every page from the table's first page to the end is joined, so each height must
    // appear somewhere in the appendix.
    for (int p = paginaTabela; p < paginas.size(); ++p) apendice += paginas[p].join("\n");
    for (const char* hs : {"0,30", "0,40", "0,50", "0,60", "0,70"})
      QVERIFY2(apendice.contains(QString::fromUtf8(hs)), hs);
  }
};

}  // namespace

// Creates this test object for the runner, which takes ownership.
std::unique_ptr<QObject> criarTesteRelatorioPdf() { return std::make_unique<TesteRelatorioPdf>(); }

}  // namespace galeria::ui::teste

#include "teste_relatorio_pdf.moc"
