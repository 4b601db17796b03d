#pragma once
// The modal dialog "Adicionar Terreno" of the installation dialog: the name,
// unit weight and friction angle of a new fill soil under their headings.
// The rules are the form's (forms/form_solo.h); a soil it accepts goes into
// the installation's catalogue at once.
#include <array>
#include <optional>

#include "forms/form_solo.h"
#include "ui/dialogo_entrada.h"

class QLineEdit;

namespace galeria::ui {

class TInteracao;

class TDialogoAdicionarSolo : public TDialogoEntrada {
  Q_OBJECT
 public:
  TDialogoAdicionarSolo(QWidget* pai, TInteracao& interacao);

  // Opens with the three boxes empty and the focus in the name box; the
  // index of the soil appended to `catalogo`, or nothing when cancelled.
  std::optional<int> abrir(TCatalogoSolos& catalogo);

  QLineEdit* caixa(TCaixaSolo c) const {
    return caixas_[static_cast<size_t>(static_cast<int>(c) - 1)];
  }

 public slots:
  // "Confirma".
  void confirmar() override;
  // "Cancela" and the window's close button: the boxes emptied, nothing added.
  void reject() override;

 protected:
  // Alt+F4 confirms nothing here: it is left to the window, which closes
  // and so cancels. Enter and Esc answer nothing, as in every dialog.
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  void paraWidgets();

  TInteracao& interacao_;
  TFormAdicionarSolo form_;
  TCatalogoSolos* catalogo_ = nullptr;
  std::optional<int> adicionado_;
  std::array<QLineEdit*, 3> caixas_{};
};

}  // namespace galeria::ui
