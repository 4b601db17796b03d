/*
 * Builds the modal credits dialog with a bold green two-line title, a centred description of the
 * program and a Voltar button that accepts the dialog. The running Qt version fills the text's %1
 * placeholder. Once every widget is in the layout, the size is fixed to the layout's size hint.
 */
#include "ui/janela_creditos.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtGlobal>

namespace galeria::ui {

TJanelaCreditos::TJanelaCreditos(QWidget* pai) : QDialog(pai) {
  setObjectName(QStringLiteral("TFcreditos"));
  setWindowTitle(QStringLiteral("Autores e Responsáveis"));
  setModal(true);

  auto* titulo = new QLabel(
      QStringLiteral("Programa para cálculo de esforços e\ndimensionamento de galerias"), this);
  QFont f = titulo->font();
  f.setBold(true);
  // Two points above the label's default size.
  f.setPointSize(f.pointSize() + 2);
  titulo->setFont(f);
  titulo->setAlignment(Qt::AlignCenter);
  QPalette p = titulo->palette();
  p.setColor(QPalette::WindowText, QColor(0, 128, 0));
  titulo->setPalette(p);

  auto* texto = new QLabel(
      QStringLiteral("Versão 2.1\n\n"
                     "Galerias celulares pré-moldadas de concreto armado:\n"
                     "pórtico fechado sobre base elástica, cargas de terra, água,\n"
                     "peso próprio e sobrecarga rodoviária com arqueamento do solo,\n"
                     "estados limites último e de serviço, içamento, envoltória de esforços,\n"
                     "dimensionamento das armaduras (telas soldadas e barras),\n"
                     "verificações de cortante, fadiga e fissuração, quantitativos e custo.\n\n"
                     "Escrito em C++20 com Qt %1.\n"
                     "O cálculo não substitui a responsabilidade técnica do engenheiro\n"
                     "que assina o projeto.")
          .arg(QString::fromLatin1(qVersion())),
      this);
  texto->setObjectName(QStringLiteral("texto"));
  texto->setAlignment(Qt::AlignCenter);

  auto* voltar = new QPushButton(QStringLiteral("Voltar"), this);
  // Without auto-default, Voltar does not become the default button when it takes focus, so Enter
  // alone does not close the dialog.
  voltar->setAutoDefault(false);
  connect(voltar, &QPushButton::clicked, this, &QDialog::accept);

  auto* coluna = new QVBoxLayout(this);
  coluna->addWidget(titulo);
  coluna->addSpacing(8);
  coluna->addWidget(texto);
  coluna->addWidget(voltar, 0, Qt::AlignHCenter);
  // Fixed after the layout is complete, so the dialog fits its text exactly and cannot be resized.
  setFixedSize(sizeHint());
}

}  // namespace galeria::ui
