/*
 * Gives the input dialogs their shared base and the helpers they build with. The base sets the
 * object name, title, window flags and modality, sends Alt+F4 to the subclass's confirmar(), and
 * passes other keys to engolirEnterEsc before QDialog's own handling. linhaConfirmaCancela()
 * builds the bottom button row wired to confirmar() and reject(). The free functions make buttons
 * Enter does not press, red labels, a caption split at its '=', and a warning followed by the
 * focus in a box.
 */
#include "ui/dialogo_entrada.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "forms/form_geometria.h"
#include "ui/interacao.h"
#include "ui/saida/texto_qt.h"
#include "ui/teclas.h"

namespace galeria::ui {

TDialogoEntrada::TDialogoEntrada(QWidget* pai, const char* nome, const char* titulo)
    : QDialog(pai) {
  setObjectName(QString::fromUtf8(nome));
  setWindowTitle(QString::fromUtf8(titulo));
  // A title and a close button only: no minimize or maximize.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);
}

void TDialogoEntrada::keyPressEvent(QKeyEvent* evento) {
  // The mask test also takes Alt+F4 held with other modifiers.
  if (evento->key() == Qt::Key_F4 && (evento->modifiers() & Qt::AltModifier)) {
    confirmar();
    return;
  }
  // Keys engolirEnterEsc takes stop here; the rest get QDialog's handling.
  if (!engolirEnterEsc(evento)) QDialog::keyPressEvent(evento);
}

QLayout* TDialogoEntrada::linhaConfirmaCancela() { return linhaConfirmaCancela(botaoConfirma); }

QLayout* TDialogoEntrada::linhaConfirmaCancela(const char* legendaConfirma) {
  auto* confirma = botaoDialogo(this, legendaConfirma);
  auto* cancela = botaoDialogo(this, botaoCancela);
  connect(confirma, &QPushButton::clicked, this, &TDialogoEntrada::confirmar);
  connect(cancela, &QPushButton::clicked, this, &TDialogoEntrada::reject);
  auto* linha = new QHBoxLayout;
  linha->addStretch();
  linha->addWidget(confirma);
  linha->addWidget(cancela);
  return linha;
}

TLegendaDividida dividirLegenda(const std::string& legenda) {
  const QString s = QString::fromStdString(legenda);
  const auto igual = s.indexOf(QLatin1Char('='));
  // With no '=' the whole caption goes before the box and nothing after.
  if (igual < 0) return {s.trimmed(), QString()};
  // "q =   kN/m ²" gives "q " trimmed plus " =", that is "q =", and "kN/m ²" after.
  return {s.left(igual).trimmed() + QStringLiteral(" ="), s.mid(igual + 1).trimmed()};
}

QPushButton* botaoDialogo(QWidget* pai, const char* legenda) {
  auto* b = new QPushButton(QString::fromUtf8(legenda), pai);
  b->setObjectName(QString::fromUtf8(legenda));
  // Enter answers no button of the program's dialogs.
  b->setAutoDefault(false);
  // Both flags off, or QDialog would still press this button on Enter.
  b->setDefault(false);
  return b;
}

QLabel* rotuloVermelho(QWidget* pai, const QString& texto) {
  auto* r = new QLabel(texto, pai);
  QPalette p = r->palette();
  p.setColor(QPalette::WindowText, Qt::red);
  r->setPalette(p);
  return r;
}

void focarCaixa(QLineEdit* caixa) {
  caixa->setFocus();
  // Selecting all lets the next keystroke replace the refused text.
  caixa->selectAll();
}

void avisarEFocar(TInteracao& interacao, QWidget* pai, const std::vector<std::string>& linhas,
                  QLineEdit* caixa) {
  interacao.avisar(pai, linhas);
  if (caixa) focarCaixa(caixa);
}

}  // namespace galeria::ui
