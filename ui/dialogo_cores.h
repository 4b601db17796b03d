#pragma once
// The modal colour dialog "Configurar cores": a button per colour of the
// table with its swatch beside it. The widgets show the swatches and ask the
// colour picker; the rules are the form's (forms/form_cores.h).
#include <array>
#include <optional>

#include "forms/form_cores.h"
#include "ui/dialogo_entrada.h"

class QLabel;
class QPushButton;

namespace galeria::ui {

class TInteracao;

class TDialogoCores : public TDialogoEntrada {
  Q_OBJECT
 public:
  TDialogoCores(QWidget* pai, TInteracao& interacao);

  // Shows the dialog on the colour table; the confirmation, or nothing when
  // cancelled.
  std::optional<TCoresAceitas> abrir(const TCores& tabela, bool geometriaConfirmada);

  QPushButton* botaoCor(int slot) const { return botoes_[static_cast<size_t>(slot)]; }
  QLabel* amostra(int slot) const { return amostras_[static_cast<size_t>(slot)]; }
  const TFormCores& form() const { return form_; }

 public slots:
  // "Confirma", Esc and Alt+F4.
  void confirmar() override;
  // "Cancela" and the window's close button.
  void reject() override;

 protected:
  // Esc confirms here too.
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  void escolher(int slot);
  void mostrarAmostras();

  TInteracao& interacao_;
  TFormCores form_;
  bool geometriaConfirmada_ = false;
  std::optional<TCoresAceitas> aceitas_;
  std::array<QPushButton*, TCores::nCores> botoes_{};
  std::array<QLabel*, TCores::nCores> amostras_{};
};

}  // namespace galeria::ui
