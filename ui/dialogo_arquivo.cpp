#include "ui/dialogo_arquivo.h"

#include "ui/texto_qt.h"

namespace galeria::ui {

QFileDialog* criarDialogoProjeto(QWidget* pai, const std::filesystem::path& pasta, bool salvar) {
  auto* d = new QFileDialog(pai, salvar ? QStringLiteral("Salvar") : QStringLiteral("Abrir"),
                            qsCaminho(pasta));
  // Qt's own dialog: the same on every desktop and under the offscreen
  // platform of the tests.
  d->setOption(QFileDialog::DontUseNativeDialog, true);
  d->setAcceptMode(salvar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  d->setFileMode(salvar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  d->setNameFilter(QString::fromUtf8(filtroProjetos));
  d->setDefaultSuffix(QStringLiteral("gal"));
  if (salvar) d->selectFile(QStringLiteral("galeria1"));
  return d;
}

}  // namespace galeria::ui
