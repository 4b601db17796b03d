#pragma once
// What the program's modal input dialogs share: a window with a title and a
// close button only, "Confirma" and Alt+F4 confirming, "Cancela" and the
// close button cancelling, Enter and Esc answering nothing; and the small
// pieces every one of them builds with. A dialog that answers a key
// otherwise (the colours' Esc, the new soil's Alt+F4) says so in its own
// keyPressEvent.
#include <QDialog>
#include <QString>
#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace galeria::ui {

class TInteracao;

class TDialogoEntrada : public QDialog {
  Q_OBJECT
 public:
  TDialogoEntrada(QWidget* pai, const char* nome, const char* titulo);

 public slots:
  // "Confirma" and Alt+F4.
  virtual void confirmar() = 0;

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
  // The row "Confirma" "Cancela" at the bottom right, wired to confirmar()
  // and reject(); `legendaConfirma` names the confirming button when it is
  // not "Confirma" (the cost dialog's "Voltar").
  QLayout* linhaConfirmaCancela();
  QLayout* linhaConfirmaCancela(const char* legendaConfirma);
};

// A caption "q =        kN/m ²" whose blanks are the box's place: the part
// up to "=" (with it) before the box, the rest, trimmed, after it.
struct TLegendaDividida {
  QString antes, depois;
};
TLegendaDividida dividirLegenda(const std::string& legenda);

// A button no Enter answers, named by its caption.
QPushButton* botaoDialogo(QWidget* pai, const char* legenda);
// A label in red (the notes of the dialogs).
QLabel* rotuloVermelho(QWidget* pai, const QString& texto);
// After a warning: the focus and the selection in the box it names.
void focarCaixa(QLineEdit* caixa);
// The warning of a refused confirmation, then the focus in `caixa` (when any).
void avisarEFocar(TInteracao& interacao, QWidget* pai, const std::vector<std::string>& linhas,
                  QLineEdit* caixa);

}  // namespace galeria::ui
