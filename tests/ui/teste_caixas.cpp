// The warning box, the progress window and the command line.
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <memory>

#include "testes.h"
#include "ui/argumentos.h"
#include "ui/caixa_aviso.h"
#include "ui/dialogo_arquivo.h"
#include "ui/janela_calcular.h"

// Lets the QTest data columns and QFETCH carry std::vector<std::string>, which Qt does not
// register by itself.
Q_DECLARE_METATYPE(std::vector<std::string>)

namespace galeria::ui::teste {

namespace {

class TesteCaixas : public QObject {
  Q_OBJECT
 private slots:
  // One line goes to the middle of the three-line panel, two go to the top and bottom with the
  // middle left blank, and three fill it; leading blanks, as in " b", are kept.
  void avisoPoeAsLinhasNoPainel_data() {
    QTest::addColumn<std::vector<std::string>>("linhas");
    QTest::addColumn<QStringList>("painel");
    QTest::newRow("uma linha ao meio") << std::vector<std::string>{"A"} << QStringList{"", "A", ""};
    QTest::newRow("duas linhas em cima e embaixo")
        << std::vector<std::string>{"A", " b"} << QStringList{"A", "", " b"};
    QTest::newRow("três linhas") << std::vector<std::string>{"A", "B", "C"}
                                 << QStringList{"A", "B", "C"};
  }
  void avisoPoeAsLinhasNoPainel() {
    QFETCH(std::vector<std::string>, linhas);
    QFETCH(QStringList, painel);
    TCaixaAviso caixa(nullptr, linhas);
    QCOMPARE(caixa.windowTitle(), QStringLiteral("Aviso"));
    for (int i = 0; i < 3; ++i) QCOMPARE(caixa.linha(i), painel[i]);
    QVERIFY(caixa.findChild<QPushButton*>(QStringLiteral("Voltar")));
  }

  // Neither Enter nor Esc answers the box; only its buttons do.
  void avisoNaoRespondeEnterNemEsc() {
    TCaixaAviso caixa(nullptr, std::vector<std::string>{"Entre com um valor."});
    caixa.show();
    QVERIFY(QTest::qWaitForWindowExposed(&caixa));
    for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
      QTest::keyClick(&caixa, tecla);
      QVERIFY(caixa.isVisible());
    }
    QTest::mouseClick(caixa.findChild<QPushButton*>(QStringLiteral("Voltar")), Qt::LeftButton);
    QVERIFY(!caixa.isVisible());
  }

  // The same question is built three times: a button click gives that button's answer, and a close
  // without any button gives respostaAoFechar, here Cancelar; the single line sits on row 1, the
  // middle of the panel.
  void perguntaRespondePeloBotaoOuPeloFechamento() {
    TPergunta p;
    p.linhas = {"Deseja salvar as alterações do projeto?"};
    p.botoes = {TResposta::Sim, TResposta::Nao, TResposta::Cancelar};
    p.respostaAoFechar = TResposta::Cancelar;
    {
      TCaixaAviso caixa(nullptr, p);
      caixa.show();
      QTest::mouseClick(caixa.findChild<QPushButton*>(QStringLiteral("Não")), Qt::LeftButton);
      QCOMPARE(caixa.resposta(), TResposta::Nao);
      QCOMPARE(caixa.linha(1), QStringLiteral("Deseja salvar as alterações do projeto?"));
    }
    {
      TCaixaAviso caixa(nullptr, p);
      caixa.show();
      QTest::mouseClick(caixa.findChild<QPushButton*>(QStringLiteral("Sim")), Qt::LeftButton);
      QCOMPARE(caixa.resposta(), TResposta::Sim);
    }
    {
      TCaixaAviso caixa(nullptr, p);
      caixa.show();
      caixa.close();
      QCOMPARE(caixa.resposta(), TResposta::Cancelar);
    }
  }

  // Lines centred, empty strings as empty lines, "Voltar" only at the end,
  // the banner's colour, and a hand-off only on a close the person asked for.
  void janelaCalcularDoInicioAoFim() {
    TJanelaCalcular janela;
    // fechadoPeloUsuario is counted across three runs of the same window, so each later check
    // compares the running total and reads its own emission by index.
    QSignalSpy fechado(&janela, &TJanelaCalcular::fechadoPeloUsuario);
    janela.iniciar(TCores{}, nullptr);
    QVERIFY(janela.isVisible());
    QVERIFY(janela.windowFlags() & Qt::FramelessWindowHint);
    // The log joins the registered lines with newlines, so "", the title and "" become a text that
    // starts and ends with a newline.
    for (const char* l : {"", "***** INICIALIZANDO CÁLCULOS *****", ""}) janela.registrar(l);
    janela.repintar();
    QCOMPARE(janela.textoLog(), QStringLiteral("\n***** INICIALIZANDO CÁLCULOS *****\n"));
    auto* log = janela.findChild<QTextEdit*>(QStringLiteral("Memo1"));
    QVERIFY(log->isReadOnly());
    QCOMPARE(log->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
    // "Voltar" stays disabled until concluir is called.
    QVERIFY(!janela.botaoVoltar()->isEnabled());

    // Alt+F4 during the run is refused.
    QTest::keyClick(&janela, Qt::Key_F4, Qt::AltModifier);
    QVERIFY(janela.isVisible());
    QCOMPARE(fechado.count(), 0);

    // concluir with true paints the banner red, 255,0,0; with false, further down, it paints it
    // green, 0,128,0.
    janela.concluir("***** PROCESSAMENTO INTERROMPIDO *****", true);
    QCOMPARE(janela.textoBanner(), QStringLiteral("***** PROCESSAMENTO INTERROMPIDO *****"));
    QCOMPARE(janela.corBanner(), QColor(255, 0, 0));
    QVERIFY(janela.botaoVoltar()->isEnabled());

    // A close by the program itself hands nothing over.
    janela.close();
    QCOMPARE(fechado.count(), 0);

    // A new run clears the banner and the log left by the previous one.
    janela.iniciar(TCores{}, nullptr);
    QCOMPARE(janela.textoBanner(), QString());
    QCOMPARE(janela.textoLog(), QString());
    janela.concluir("***** CÁLCULOS FINALIZADOS COM SUCESSO *****", false);
    QCOMPARE(janela.corBanner(), QColor(0, 128, 0));
    // Once the run is concluded, Alt+F4 does close the window and emits once with true, and the
    // closed window has "Voltar" disabled again.
    QTest::keyClick(&janela, Qt::Key_F4, Qt::AltModifier);
    QVERIFY(!janela.isVisible());
    QCOMPARE(fechado.count(), 1);
    QCOMPARE(fechado.at(0).at(0).toBool(), true);
    QVERIFY(!janela.botaoVoltar()->isEnabled());

    janela.iniciar(TCores{}, nullptr);
    janela.concluir("***** PROCESSAMENTO INTERROMPIDO *****", true);
    // The click on "Voltar" emits with false, the opposite of the Alt+F4 close above.
    QTest::mouseClick(janela.botaoVoltar(), Qt::LeftButton);
    QCOMPARE(fechado.count(), 2);
    QCOMPARE(fechado.at(1).at(0).toBool(), false);
  }

  // The project file dialogs: the filter text with its blanks, the
  // extension "gal" added, the start folder, "galeria1" proposed to save.
  void dialogosDeArquivoDoProjeto() {
    QTemporaryDir pasta;
    // The same checks run for the open dialog and then the save dialog, each built afresh on an
    // empty temporary folder.
    for (bool salvar : {false, true}) {
      std::unique_ptr<QFileDialog> d(
          criarDialogoProjeto(nullptr, pasta.path().toStdString(), salvar));
      const QString filtro =
          QStringLiteral("Programa para dimensionamento de galerias           *.gal");
      QCOMPARE(d->nameFilters().size(), 1);
      // nameFilters keeps the "(*.gal)" pattern, while the type combo shows the text without it.
      QVERIFY(d->nameFilters()[0].endsWith(QStringLiteral("(*.gal)")));
      // fileTypeCombo and fileNameEdit are child names of Qt's own widget-based file dialog, so
      // these lookups need that dialog and not a native one.
      auto* tipos = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      QVERIFY(tipos);
      QCOMPARE(tipos->itemText(0), filtro);
      QCOMPARE(d->defaultSuffix(), QStringLiteral("gal"));
      // Both sides go through canonicalPath so that a temporary path reached through a symbolic
      // link still compares equal.
      QCOMPARE(QDir(d->directory()).canonicalPath(), QDir(pasta.path()).canonicalPath());
      QCOMPARE(d->acceptMode(), salvar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
      if (salvar) {
        // Shown as proposed; the extension is added to the chosen name.
        QCOMPARE(d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(),
                 QStringLiteral("galeria1"));
        // The first selected file is the proposed name with defaultSuffix appended.
        QCOMPARE(QFileInfo(d->selectedFiles().value(0)).fileName(), QStringLiteral("galeria1.gal"));
      }
    }
  }

  void argumentos_data() {
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QString>("projeto");
    QTest::addColumn<QString>("pasta");
    QTest::addColumn<bool>("erro");
    // Columns: the arguments, the expected project and folder (empty when absent), and whether an
    // error is expected.
    QTest::newRow("nenhum") << QStringList{} << ""
                            << "" << false;
    QTest::newRow("projeto") << QStringList{"a.gal"} << "a.gal"
                             << "" << false;
    QTest::newRow("pasta separada") << QStringList{"--pasta", "/x", "a.gal"} << "a.gal"
                                    << "/x" << false;
    QTest::newRow("pasta com igual") << QStringList{"--pasta=/x"} << ""
                                     << "/x" << false;
    QTest::newRow("pasta sem valor") << QStringList{"--pasta"} << ""
                                     << "" << true;
    QTest::newRow("dois projetos") << QStringList{"a.gal", "b.gal"} << ""
                                   << "" << true;
    QTest::newRow("opção desconhecida") << QStringList{"--custo"} << ""
                                        << "" << true;
  }
  void argumentos() {
    QFETCH(QStringList, argumentos);
    QFETCH(QString, projeto);
    QFETCH(QString, pasta);
    QFETCH(bool, erro);
    std::vector<std::string> args;
    for (const QString& a : argumentos) args.push_back(a.toStdString());
    const TArgumentos r = lerArgumentos(args);
    // An error is signalled by a non-empty erro text; on error the other fields are not checked.
    QCOMPARE(!r.erro.empty(), erro);
    if (erro) return;
    // An absent optional path compares as the empty string, matching the empty columns of the
    // table.
    QCOMPARE(QString::fromStdString(r.projeto ? r.projeto->string() : ""), projeto);
    QCOMPARE(QString::fromStdString(r.pasta ? r.pasta->string() : ""), pasta);
  }
};

}  // namespace

std::unique_ptr<QObject> criarTesteCaixas() { return std::make_unique<TesteCaixas>(); }

}  // namespace galeria::ui::teste

#include "teste_caixas.moc"
