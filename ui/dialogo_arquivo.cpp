#include "ui/dialogo_arquivo.h"

#include <QComboBox>

#include "forms/figuras.h"
#include "ui/saida/texto_qt.h"

namespace galeria::ui {

QFileDialog* criarDialogoProjeto(QWidget* pai, const std::filesystem::path& pasta, bool salvar) {
  auto* d = new QFileDialog(pai, salvar ? QStringLiteral("Salvar") : QStringLiteral("Abrir"),
                            qsCaminho(pasta));
  // Qt's own dialog: the same on every desktop and under the offscreen
  // platform of the tests.
  d->setOption(QFileDialog::DontUseNativeDialog, true);
  d->setAcceptMode(salvar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  d->setFileMode(salvar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Qt folds the run of blanks in a filter's text, and would take every word
  // of a text without a pattern in parentheses for a pattern: the filter is
  // given as "... (*.gal)" and its list shows the text as it is written.
  const QString texto = QString::fromUtf8(filtroProjetos);
  d->setNameFilter(texto + QStringLiteral(" (*.gal)"));
  if (auto* tipos = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
    tipos->setItemText(0, texto);
  d->setDefaultSuffix(QStringLiteral("gal"));
  if (salvar) d->selectFile(QStringLiteral("galeria1"));
  return d;
}

QFileDialog* criarDialogoFigura(QWidget* pai, const std::filesystem::path& pasta,
                                const QString& nomeProposto) {
  auto* d = new QFileDialog(pai, QString::fromUtf8(itemSalvarFigura).remove(QStringLiteral("...")),
                            qsCaminho(pasta));
  d->setOption(QFileDialog::DontUseNativeDialog, true);
  d->setAcceptMode(QFileDialog::AcceptSave);
  d->setFileMode(QFileDialog::AnyFile);
  const QString png = QString::fromUtf8(filtroFiguraPng), svg = QString::fromUtf8(filtroFiguraSvg);
  d->setNameFilters({png, svg});
  d->setDefaultSuffix(QStringLiteral("png"));
  QObject::connect(d, &QFileDialog::filterSelected, d, [d, svg](const QString& filtro) {
    d->setDefaultSuffix(filtro == svg ? QStringLiteral("svg") : QStringLiteral("png"));
  });
  d->selectFile(nomeProposto);
  return d;
}

}  // namespace galeria::ui
