// The site, client and manufacturer dialogs and the mesh catalogue, driven
// through their widgets in the real main window; the manufacturer's data and
// logo across a restart of the program.
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <fstream>
#include <iterator>

#include "apoio.h"
#include "forms/form_fabricante.h"
#include "project/configuracao.h"
#include "testes.h"
#include "ui/dialogo_fabricante.h"

namespace fs = std::filesystem;

namespace galeria::ui::teste {

namespace {

// Clicks the push button with this object name inside the dialog; if no such button exists,
// nothing happens, so a wrong name does not fail here and only shows up later in the assertions.
void clicar(QDialog* d, const char* nome) {
  if (auto* b = filho<QPushButton>(d, QString::fromUtf8(nome)))
    QTest::mouseClick(b, Qt::LeftButton);
}

// Reads the whole file as raw bytes so logos can be compared byte for byte with what the
// configuration holds; a file that cannot be opened gives an empty string.
std::string bytesDe(const fs::path& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// A small BMP picture of the given size, written into the folder.
fs::path figuraBmp(const fs::path& pasta, int largura, int altura) {
  QImage imagem(largura, altura, QImage::Format_RGB32);
  imagem.fill(Qt::darkGreen);
  const fs::path caminho = pasta / "logo_teste.bmp";
  // Always writes to the same file name, so a second picture made in the same folder replaces the
  // first.
  imagem.save(QString::fromStdString(caminho.string()), "BMP");
  return caminho;
}

// One value per manufacturer box, in order from caixa1: index 0 is the name and index 10 the
// e-mail, as the restart test reads them back.
const QStringList dadosFabricante = {"Pré-Moldados Exemplo",
                                     "12.345.678/0001-90",
                                     "Rua das Galerias",
                                     "100",
                                     "Centro",
                                     "Campinas",
                                     "SP",
                                     "13000-000",
                                     "(19) 3333-4444",
                                     "(19) 99999-0000",
                                     "contato@exemplo.com.br"};

// Each slot builds its own TJanelaTeste, so no window, configuration or warning list carries over
// from one slot to the next.
class TesteDialogosDados : public QObject {
  Q_OBJECT
 private slots:
  // Site and client: whatever closes the dialog, the typed texts stay in
  // the project and the results stay valid.
  void obraEClienteGuardamOTextoAoCancelar() {
    TJanelaTeste t;
    QVERIFY(noDialogo(t, TComando::Obra, [](QDialog* d) {
      digitarEm(filho<QLineEdit>(d, QStringLiteral("caixa1")), QStringLiteral("Drenagem"));
      digitarEm(filho<QLineEdit>(d, QStringLiteral("caixa7")), QStringLiteral("13.000-000 a"));
      clicar(d, "Cancela");
    }));
    QCOMPARE(t.janela->documento().projeto().Obra.especificacao, std::string("Drenagem"));
    // No key filter: any text is taken.
    QCOMPARE(t.janela->documento().projeto().Obra.cep, std::string("13.000-000 a"));

    // The project is calculated first, so the client dialog below can be shown to leave valid
    // results and the Calculado state alone.
    t.confirmarGeometria();
    t.janela->acao(TComando::Calcular)->trigger();
    t.voltar();
    QVERIFY(noDialogo(t, TComando::Cliente, [](QDialog* d) {
      digitarEm(filho<QLineEdit>(d, QStringLiteral("caixa1")), QStringLiteral("Prefeitura"));
      digitarEm(filho<QLineEdit>(d, QStringLiteral("caixa10")), QStringLiteral("obras@pm.br"));
      d->reject();  // the window's close button
    }));
    QCOMPARE(t.janela->documento().projeto().Cliente.nome, std::string("Prefeitura"));
    QCOMPARE(t.janela->documento().projeto().Cliente.email, std::string("obras@pm.br"));
    // Closing the client dialog keeps the results calculated before it was opened.
    QVERIFY(t.janela->documento().resultadosValidos());
    QCOMPARE(t.janela->estado().estado(), TEstadoPrincipal::Calculado);
  }

  // Checked field by field after removing leading blanks: a name of blanks
  // is empty; with only the e-mail empty the others are trimmed first.
  void fabricanteVerificaCampoACampo() {
    TJanelaTeste t;
    QString nomeAposAviso;
    QVERIFY(noDialogo(t, TComando::Fabricante, [&](QDialog* d) {
      // The name box gets only blanks and every other box gets "  x", so the first confirm can
      // only be refused because of the name.
      for (int i = 0; i < nCaixasFabricante; ++i)
        digitarEm(filho<QLineEdit>(d, QStringLiteral("caixa%1").arg(i + 1)),
                  i == 0 ? QStringLiteral("   ") : QStringLiteral("  x"));
      clicar(d, "Confirma");
      // Gives the name leading blanks and empties the e-mail. The second confirm is refused over
      // the e-mail, and the name box then reads "Acme", so the leading blanks were already removed
      // before that check failed.
      digitarEm(filho<QLineEdit>(d, QStringLiteral("caixa1")), QStringLiteral("  Acme"));
      digitarEm(filho<QLineEdit>(d, QStringLiteral("caixa11")), QString());
      clicar(d, "Confirma");
      nomeAposAviso = filho<QLineEdit>(d, QStringLiteral("caixa1"))->text();
      // Alt+F4 acts as a confirm here: it adds the third warning, identical to the second, and the
      // dialog stays open for the Cancela that follows.
      QTest::keyClick(d, Qt::Key_F4, Qt::AltModifier);
      clicar(d, "Cancela");
    }));
    // Exactly three warnings: the name, the e-mail, and the e-mail again from Alt+F4.
    QCOMPARE(t.interacao.avisos.size(), size_t{3});
    QCOMPARE(t.interacao.avisos[0],
             std::vector<std::string>{"Preencha o campo \"Nome do Fabricante\"."});
    QCOMPARE(t.interacao.avisos[1], std::vector<std::string>{"Preencha o campo \"E-mail\"."});
    QCOMPARE(t.interacao.avisos[2], std::vector<std::string>{"Preencha o campo \"E-mail\"."});
    QCOMPARE(nomeAposAviso, QStringLiteral("Acme"));
    // Cancelled: the configuration keeps what it had.
    QCOMPARE(t.janela->documento().configuracao().fabricante,
             lerConfiguracao(t.instalacao.pasta()).configuracao.fabricante);
  }

  // A logo loaded and the dialog cancelled: the previous logo returns. A
  // file that is no BMP is refused with its warning. "Limpar Logotipo"
  // puts the blank picture in.
  void fabricanteLogotipoCanceladoELimpo() {
    TJanelaTeste t;
    // The logo bytes held before the dialog opens, so the test can show that a cancel restores
    // them.
    const std::string antes = t.janela->documento().configuracao().fabricante.logotipo;
    const fs::path bmp = figuraBmp(t.instalacao.pasta(), 40, 30);
    // The file has a .bmp name but text contents, so a refusal must come from reading its
    // contents, not from its name.
    const fs::path texto = t.instalacao.pasta() / "nao_e_bmp.bmp";
    std::ofstream(texto) << "texto qualquer, sem cabeçalho de figura";
    // Answers for the three "Carregar Logotipo" clicks, in order: the real BMP, the text file,
    // then an empty answer.
    t.interacao.logotipos = {bmp, texto, std::nullopt};
    QSize mostrado;
    QVERIFY(noDialogo(t, TComando::Fabricante, [&](QDialog* d) {
      clicar(d, "Carregar Logotipo");
      // The size is read right after the first load, before the refused file and the empty answer
      // are tried.
      mostrado = filho<QLabel>(d, QStringLiteral("logotipo"))->pixmap().size();
      clicar(d, "Carregar Logotipo");
      clicar(d, "Carregar Logotipo");
      clicar(d, "Cancela");
    }));
    QCOMPARE(mostrado, QSize(40, 30));
    // Only the text file raises a warning; the empty third answer raises none.
    QCOMPARE(t.interacao.avisos.size(), size_t{1});
    QCOMPARE(t.interacao.avisos[0], std::vector<std::string>{avisoLogotipoInvalido});
    // The first file dialog opens in the Figuras folder of the installation.
    QCOMPARE(t.interacao.pastasDosDialogos.front(), t.instalacao.pasta() / "Figuras");
    QCOMPARE(t.janela->documento().configuracao().fabricante.logotipo, antes);

    std::string limpo;
    QVERIFY(noDialogo(t, TComando::Fabricante, [&](QDialog* d) {
      clicar(d, "Limpar Logotipo");
      // Read from the form itself, because the Cancela that follows discards it from the
      // configuration.
      limpo = t.janela->dialogoFabricante()->form().campos.logotipo;
      clicar(d, "Cancela");
    }));
    QCOMPARE(limpo, bytesDe(t.instalacao.pasta() / "Figuras" / "logobran.bmp"));
    // Without this check, a blank picture that failed to load and a missing file would both be
    // empty strings and would compare equal.
    QVERIFY(!limpo.empty());
  }

  // Typed, a logo loaded, confirmed; the program closed writes them; the
  // next start reads them back and the dialog shows them.
  void fabricanteSobreviveAoReinicio() {
    TJanelaTeste t;
    // 50×60, unlike the 40×30 picture above, so the size shown after the restart can only come
    // from this logo.
    const fs::path bmp = figuraBmp(t.instalacao.pasta(), 50, 60);
    t.interacao.logotipos = {bmp};
    QVERIFY(noDialogo(t, TComando::Fabricante, [&](QDialog* d) {
      for (int i = 0; i < nCaixasFabricante; ++i)
        digitarEm(filho<QLineEdit>(d, QStringLiteral("caixa%1").arg(i + 1)), dadosFabricante[i]);
      clicar(d, "Carregar Logotipo");
      clicar(d, "Confirma");
    }));
    QVERIFY(t.interacao.avisos.empty());
    // close() must succeed, because closing the program is what writes the configuration to disk.
    QVERIFY(t.janela->close());

    // Read back from disk on its own, not taken from the window's memory.
    const TLeituraConfiguracao lida = lerConfiguracao(t.instalacao.pasta());
    QVERIFY(!lida.danificada());
    const TDadosFabricante& f = lida.configuracao.fabricante;
    QCOMPARE(f.nome, dadosFabricante[0].toStdString());
    QCOMPARE(f.email, dadosFabricante[10].toStdString());
    QCOMPARE(f.logotipo, bytesDe(bmp));
    // Besides the bytes in the configuration, the logo is also written as the file logofabri.bmp.
    QCOMPARE(bytesDe(t.instalacao.pasta() / "Figuras" / "logofabri.bmp"), bytesDe(bmp));

    // A new window built from the configuration read back stands for the next start of the
    // program; it replaces the old window.
    t.janela =
        std::make_unique<TJanelaPrincipal>(t.instalacao.pasta(), lida.configuracao, &t.interacao);
    t.janela->show();
    QStringList mostrados;
    QSize logo;
    QVERIFY(noDialogo(t, TComando::Fabricante, [&](QDialog* d) {
      for (int i = 0; i < nCaixasFabricante; ++i)
        mostrados << filho<QLineEdit>(d, QStringLiteral("caixa%1").arg(i + 1))->text();
      logo = filho<QLabel>(d, QStringLiteral("logotipo"))->pixmap().size();
      clicar(d, "Cancela");
    }));
    QCOMPARE(mostrados, dadosFabricante);
    QCOMPARE(logo, QSize(50, 60));
  }

  // The catalogue, available before any geometry: the headings, the eleven
  // meshes as the catalogue aligns them, the notice, and "Voltar".
  void catalogoDeTelas() {
    TJanelaTeste t;
    // "Cadastro" is enabled with no geometry confirmed, and the state is still SemGeometria at the
    // end.
    QVERIFY(t.janela->acao(TComando::Cadastro)->isEnabled());
    QStringList celulas, cabecalhos;
    QString titulo, aviso;
    bool editavel = true;
    QVERIFY(noDialogo(t, TComando::Cadastro, [&](QDialog* d) {
      titulo = d->windowTitle();
      auto* g = filho<QTableWidget>(d, QStringLiteral("grade"));
      // Rows 2, 8 and 12, seven columns each: cells 0–6 come from row 2 and cells 7–13 from row 8;
      // only the first cell of row 12 is checked, at index 14.
      for (int i : {2, 8, 12})
        for (int j = 0; j < 7; ++j) celulas << g->item(i, j)->text();
      // Heading cells taken from the two header rows, at the columns where each heading text
      // begins.
      for (auto [i, j] : {std::pair{0, 0}, {0, 1}, {1, 1}, {1, 2}, {0, 3}, {0, 5}, {1, 6}})
        cabecalhos << g->item(i, j)->text();
      // The table counts as editable if either the view allows any edit trigger or one data cell
      // carries the editable flag.
      editavel = g->editTriggers() != QAbstractItemView::NoEditTriggers ||
                 (g->item(5, 3)->flags() & Qt::ItemIsEditable);
      aviso = filho<QLabel>(d, QStringLiteral("aviso"))->text();
      clicar(d, "Voltar");
    }));
    QCOMPARE(titulo, QStringLiteral("Telas Soldadas Disponíveis"));
    // The values are right-aligned with leading spaces and use a decimal comma, exactly as the
    // catalogue gives them.
    QCOMPARE(celulas.mid(0, 7),
             (QStringList{"       L113", "         10", "         30", "        3,8", "        3,8",
                          "       1,13", "       0,38"}));
    QCOMPARE(celulas.mid(7, 7),
             (QStringList{"       L335", "         15", "         30", "        8,0", "        6,0",
                          "       3,35", "       0,94"}));
    QCOMPARE(celulas[14], QStringLiteral("       L785"));
    QCOMPARE(cabecalhos,
             (QStringList{"Designação", "Espaçamento entre fios (cm) ", "Longitudinal",
                          "Transversal", "Diâmetro (mm)", "Seções (cm ²/m)", "Transversal"}));
    QVERIFY(!editavel);
    QCOMPARE(aviso, QStringLiteral("Telas não relacionadas podem ser consultadas junto ao IBTS -\n"
                                   "Instituto Brasileiro de Telas Soldadas."));
    QCOMPARE(t.janela->estado().estado(), TEstadoPrincipal::SemGeometria);
  }
};

}  // namespace

// Gives the test runner a new object of this class; the .moc include at the end of the file
// supplies the Qt meta-object code for this class, which is declared only in this file.
std::unique_ptr<QObject> criarTesteDialogosDados() {
  return std::make_unique<TesteDialogosDados>();
}

}  // namespace galeria::ui::teste

#include "teste_dialogos_dados.moc"
