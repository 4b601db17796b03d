/*
 * Test doubles for the front end: a temporary copy of the installation folders, an interaction
 * object that records every request and answers from queues, and a shown main window wired to
 * both. The helpers drive the widgets through QTest clicks and key presses. A dialog runs its
 * modal loop inside trigger(), so the steps meant for it are queued on a zero-delay timer before
 * the command is triggered, and they run once that loop starts.
 */
#include "apoio.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "project/configuracao.h"
#include "ui/caixa_numerica.h"
#include "ui/dialogo_geometria.h"
#include "ui/janela_calcular.h"

namespace fs = std::filesystem;

namespace galeria::ui::teste {

// pasta_ takes the path of dir_ in the initialiser list, which works because dir_ is declared
// before pasta_ in the class.
TInstalacaoTemporaria::TInstalacaoTemporaria() : pasta_(dir_.path().toStdString()) {
  const fs::path origem = GALERIA_PASTA_INSTALACAO;
  // Only the subfolders present in the built installation are copied, each with everything it
  // holds; a missing one is skipped.
  for (const char* pasta : {"config", "Figuras", "Arquivos"})
    if (fs::exists(origem / pasta))
      fs::copy(origem / pasta, pasta_ / pasta, fs::copy_options::recursive);
}

void TInteracaoTeste::avisar(QWidget*, const std::vector<std::string>& linhas) {
  avisos.push_back(linhas);
}

TResposta TInteracaoTeste::perguntar(QWidget*, const TPergunta& pergunta) {
  perguntas.push_back(pergunta);
  // With no answer queued, the call counts in semResposta and gives the answer the box gives when
  // closed, so the program carries on as if the person had shut it.
  if (respostas.empty()) {
    ++semResposta;
    return pergunta.respostaAoFechar;
  }
  const TResposta r = respostas.front();
  respostas.pop_front();
  return r;
}

std::optional<fs::path> TInteracaoTeste::escolherArquivoAbrir(QWidget*, const fs::path& pasta) {
  pastasDosDialogos.push_back(pasta);
  // An empty queue counts as unanswered and returns no path, as a cancelled dialog does; every
  // picker below follows the same pattern.
  if (abrir.empty()) {
    ++semResposta;
    return std::nullopt;
  }
  auto r = abrir.front();
  abrir.pop_front();
  return r;
}

std::optional<fs::path> TInteracaoTeste::escolherArquivoSalvar(QWidget*, const fs::path& pasta) {
  pastasDosDialogos.push_back(pasta);
  if (salvar.empty()) {
    ++semResposta;
    return std::nullopt;
  }
  auto r = salvar.front();
  salvar.pop_front();
  return r;
}

std::optional<TCor> TInteracaoTeste::escolherCor(QWidget*, TCor atual) {
  coresAtuais.push_back(atual);
  if (cores.empty()) {
    ++semResposta;
    return std::nullopt;
  }
  auto r = cores.front();
  cores.pop_front();
  return r;
}

std::optional<std::filesystem::path> TInteracaoTeste::escolherArquivoPdf(
    QWidget*, const std::filesystem::path& sugestao) {
  sugestoesPdf.push_back(sugestao);
  if (pdf.empty()) {
    ++semResposta;
    return std::nullopt;
  }
  auto r = pdf.front();
  pdf.pop_front();
  return r;
}

std::optional<fs::path> TInteracaoTeste::escolherArquivoFigura(QWidget*, const fs::path& pasta,
                                                               const std::string& nomeProposto) {
  pastasDosDialogos.push_back(pasta);
  nomesPropostos.push_back(nomeProposto);
  if (figuras.empty()) {
    ++semResposta;
    return std::nullopt;
  }
  auto r = figuras.front();
  figuras.pop_front();
  return r;
}

std::optional<fs::path> TInteracaoTeste::escolherFiguraBmp(QWidget*, const fs::path& pasta) {
  pastasDosDialogos.push_back(pasta);
  if (logotipos.empty()) {
    ++semResposta;
    return std::nullopt;
  }
  auto r = logotipos.front();
  logotipos.pop_front();
  return r;
}

std::optional<fs::path> TInteracaoTeste::escolherArquivoCsv(QWidget*, const fs::path& pasta,
                                                            const std::string& nome) {
  pastasDosDialogos.push_back(pasta);
  nomesCsv.push_back(nome);
  if (csv.empty()) {
    ++semResposta;
    return std::nullopt;
  }
  auto r = csv.front();
  csv.pop_front();
  return r;
}

// Members are built in declaration order, so the installation copy and the interaction exist
// before the window reads the configuration and keeps &interacao; the window, declared last, is
// destroyed first.
TJanelaTeste::TJanelaTeste() {
  janela = std::make_unique<TJanelaPrincipal>(
      instalacao.pasta(), lerConfiguracao(instalacao.pasta()).configuracao, &interacao);
  janela->showMaximized();
  if (!QTest::qWaitForWindowExposed(janela.get())) qWarning("main window not exposed");
}

void TJanelaTeste::voltar() {
  QTest::mouseClick(janela->janelaCalcular()->botaoVoltar(), Qt::LeftButton);
}

void TJanelaTeste::confirmarGeometria(const QString& larguraLivre) {
  TDialogoGeometria* d = janela->dialogoGeometria();
  // Queued with d as context so that it runs inside the dialog's modal loop that trigger() starts
  // below; an empty larguraLivre leaves the box bl untouched.
  QTimer::singleShot(0, d, [d, larguraLivre] {
    if (!larguraLivre.isEmpty()) {
      TCaixaNumerica* bl = d->caixa(TCaixaGeometria::bl);
      bl->setFocus();
      bl->selectAll();
      QTest::keyClick(bl, Qt::Key_Backspace);
      QTest::keyClicks(bl, larguraLivre);
    }
    QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("Confirma")), Qt::LeftButton);
  });
  janela->acao(TComando::Geometria)->trigger();
}

bool noDialogo(TJanelaTeste& t, TComando c, const std::function<void(QDialog*)>& passos) {
  bool rodou = false, fechou = true;
  // A timer of this function: gone with it when the command opened nothing.
  QTimer temporizador;
  temporizador.setSingleShot(true);
  // This fires inside the modal loop of whatever the command opened; if the active modal widget is
  // not a QDialog, no steps run and the result is false.
  QObject::connect(&temporizador, &QTimer::timeout, [&] {
    rodou = true;
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!d) {
      fechou = false;
      return;
    }
    passos(d);
    // A dialog the steps left open is rejected so that its modal loop, and with it trigger(),
    // returns.
    if (d->isVisible()) {
      fechou = false;
      d->reject();
    }
  });
  temporizador.start(0);
  t.janela->acao(c)->trigger();
  if (!rodou) qWarning("the command opened no dialog");
  return rodou && fechou;
}

void clicar(QWidget* d, const QString& nome) {
  auto* b = filho<QAbstractButton>(d, nome);
  if (!b) return;
  // Radio buttons and check boxes are clicked 7 pixels from the left edge at mid-height, on the
  // indicator; other buttons at QTest's default point, the centre.
  const bool indicador = qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b);
  QTest::mouseClick(b, Qt::LeftButton, {}, indicador ? QPoint(7, b->height() / 2) : QPoint());
}

void digitarEm(QLineEdit* caixa, const QString& texto) {
  caixa->setFocus();
  caixa->selectAll();
  QTest::keyClick(caixa, Qt::Key_Backspace);
  for (const QChar c : texto) {
    // Characters below 128 go as plain key clicks; any other is sent as an unknown key that
    // carries the character as its text, so the line edit still inserts it.
    if (c.unicode() < 128)
      QTest::keyClick(caixa, c.toLatin1());
    else  // an accented letter: a key that brings its text, as a keyboard layout does
      QTest::sendKeyEvent(QTest::Click, caixa, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

}  // namespace galeria::ui::teste
