/*
 * Implements the screen side of TInteracao. Warnings and questions run a TCaixaAviso modally, and
 * a question returns the box's answer. Each file choice opens a dialog and returns the first
 * selected file as a path, or nothing on a cancel or an empty selection. The project and picture
 * dialogs come ready-made from the dialog factories and are held by unique_ptr for the call. The
 * CSV, PDF, colour and bitmap choices set up Qt's dialogs directly.
 */
#include "ui/interacao.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QStringList>
#include <memory>

#include "forms/form_fabricante.h"
#include "ui/caixa_aviso.h"
#include "ui/dialogo_arquivo.h"
#include "ui/saida/texto_qt.h"

namespace galeria::ui {

namespace {

// Shared by the open and save project choices, which differ only in salvar; the unique_ptr deletes
// the dialog on every return path.
std::optional<std::filesystem::path> escolher(QWidget* pai, const std::filesystem::path& pasta,
                                              bool salvar) {
  std::unique_ptr<QFileDialog> d(criarDialogoProjeto(pai, pasta, salvar));
  if (d->exec() != QDialog::Accepted) return std::nullopt;
  const QStringList escolhidos = d->selectedFiles();
  // An accepted dialog with no selected file counts as a cancel.
  if (escolhidos.isEmpty()) return std::nullopt;
  return caminhoDe(escolhidos.front());
}

}  // namespace

void TInteracaoTela::avisar(QWidget* pai, const std::vector<std::string>& linhas) {
  TCaixaAviso caixa(pai, linhas);
  caixa.exec();
}

TResposta TInteracaoTela::perguntar(QWidget* pai, const TPergunta& pergunta) {
  TCaixaAviso caixa(pai, pergunta);
  caixa.exec();
  // The answer is read after exec returns, whichever way the box was closed.
  return caixa.resposta();
}

std::optional<std::filesystem::path> TInteracaoTela::escolherArquivoAbrir(
    QWidget* pai, const std::filesystem::path& pasta) {
  return escolher(pai, pasta, false);
}

std::optional<std::filesystem::path> TInteracaoTela::escolherArquivoSalvar(
    QWidget* pai, const std::filesystem::path& pasta) {
  return escolher(pai, pasta, true);
}

std::optional<std::filesystem::path> TInteracaoTela::escolherArquivoCsv(
    QWidget* pai, const std::filesystem::path& pasta, const std::string& nome) {
  // A configured dialog instead of the static helper: it needs a default suffix and a proposed
  // name, so for nome "cargas" Qt appends .csv when the typed name has no suffix.
  QFileDialog d(pai, QStringLiteral("Exportar"), qsCaminho(pasta));
  d.setOption(QFileDialog::DontUseNativeDialog, true);
  d.setAcceptMode(QFileDialog::AcceptSave);
  d.setFileMode(QFileDialog::AnyFile);
  d.setNameFilter(QStringLiteral("Planilha (CSV, separada por ponto e vírgula) (*.csv)"));
  d.setDefaultSuffix(QStringLiteral("csv"));
  d.selectFile(qs(nome));
  // Both a cancel and an accept with no selected file give nothing.
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
  return caminhoDe(d.selectedFiles().front());
}

std::optional<TCor> TInteracaoTela::escolherCor(QWidget* pai, TCor atual) {
  // Qt's own picker always shows the custom-colour part: it opens "full".
  const QColor c =
      QColorDialog::getColor(corQt(atual), pai, QString(), QColorDialog::DontUseNativeDialog);
  // getColor returns an invalid colour on cancel, which becomes nothing; only red, green and blue
  // reach TCor, and alpha is dropped.
  if (!c.isValid()) return std::nullopt;
  return corRGB(c.red(), c.green(), c.blue());
}

std::optional<std::filesystem::path> TInteracaoTela::escolherArquivoPdf(
    QWidget* pai, const std::filesystem::path& sugestao) {
  QFileDialog d(pai, QStringLiteral("Exportar PDF"), qsCaminho(sugestao),
                QStringLiteral("Documento PDF (*.pdf)"));
  d.setAcceptMode(QFileDialog::AcceptSave);
  // The default suffix adds .pdf when the typed name has none.
  d.setDefaultSuffix(QStringLiteral("pdf"));
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
  return caminhoDe(d.selectedFiles().front());
}

std::optional<std::filesystem::path> TInteracaoTela::escolherArquivoFigura(
    QWidget* pai, const std::filesystem::path& pasta, const std::string& nomeProposto) {
  // The proposed name is converted to a QString for the factory, and the unique_ptr deletes the
  // dialog after use.
  std::unique_ptr<QFileDialog> d(criarDialogoFigura(pai, pasta, qs(nomeProposto)));
  if (d->exec() != QDialog::Accepted) return std::nullopt;
  const QStringList escolhidos = d->selectedFiles();
  if (escolhidos.isEmpty()) return std::nullopt;
  return caminhoDe(escolhidos.front());
}

std::optional<std::filesystem::path> TInteracaoTela::escolherFiguraBmp(
    QWidget* pai, const std::filesystem::path& pasta) {
  // The static helper returns an empty string on cancel, which becomes nothing; filtroLogotipo
  // limits which files are listed.
  const QString escolhido = QFileDialog::getOpenFileName(pai, QString(), qsCaminho(pasta),
                                                         QString::fromUtf8(filtroLogotipo));
  if (escolhido.isEmpty()) return std::nullopt;
  return caminhoDe(escolhido);
}

}  // namespace galeria::ui
