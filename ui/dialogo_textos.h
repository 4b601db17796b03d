#pragma once
// The dialogs "Dados da Obra" and "Dados do Cliente": one group of labelled
// one-line text boxes. They check nothing and keep no snapshot: "Confirma",
// "Cancela", Alt+F4 and the close button all just close, and what was typed
// stays (forms/form_obra.h, forms/form_cliente.h).
#include <string>
#include <vector>

#include "ui/dialogo_entrada.h"

class QLineEdit;

namespace galeria::ui {

class TDialogoTextos : public TDialogoEntrada {
  Q_OBJECT
 public:
  TDialogoTextos(QWidget* pai, const char* nome, const char* titulo,
                 const std::vector<const char*>& rotulos);

  // Shows the dialog with `textos` (one per box) and returns the texts as
  // they stand when it closes, whichever way it closes.
  std::vector<std::string> abrir(const std::vector<std::string>& textos);

  QLineEdit* caixa(int i) const { return caixas_[static_cast<size_t>(i)]; }

 public slots:
  // "Confirma" and Alt+F4 only close: nothing is checked.
  void confirmar() override { accept(); }

 private:
  std::vector<QLineEdit*> caixas_;
};

}  // namespace galeria::ui
