#pragma once
// The modal cost dialog "Custo": the four price boxes, "Calcular", the
// quantities and the cost of the chosen reinforcement. The widgets copy the
// boxes in and out of the form (forms/form_custo.h), show its warnings and
// put the focus in the box a warning names.
#include <array>
#include <memory>

#include "forms/form_custo.h"
#include "ui/dialogo_entrada.h"

class QLabel;

namespace galeria::ui {

class TCaixaNumerica;
class TInteracao;

class TDialogoCusto : public TDialogoEntrada {
  Q_OBJECT
 public:
  TDialogoCusto(QWidget* pai, TInteracao& interacao);
  ~TDialogoCusto() override;

  // Shows the dialog with the cost computed at once; true when closed by
  // "Voltar" (the prices then kept in the configuration).
  bool abrir(TDocumento& documento);
  // Opens without running a modal loop (tests and screenshots).
  void mostrar(TDocumento& documento);

  // Edit1..Edit4, numbered as the form's focus.
  TCaixaNumerica* caixa(int n) const { return caixas_[static_cast<size_t>(n - 1)]; }
  // "Consumo de concreto", "Consumo de aço", "Taxa", "Custo".
  QLabel* resultado(int i) const { return resultados_[static_cast<size_t>(i)]; }
  QLabel* titulo() const { return titulo_; }

 public slots:
  // "Calcular".
  void calcular();
  // "Voltar" and Alt+F4.
  void confirmar() override;
  // "Cancela" and the window's close button.
  void reject() override;

 private:
  void iniciar(TDocumento& documento);
  void paraWidgets();
  void dosWidgets();
  // Shows a warning of the form and focuses its box.
  void avisar(const TAviso& aviso);

  TInteracao& interacao_;
  std::unique_ptr<TFormCusto> form_;
  bool confirmado_ = false;
  QLabel* titulo_ = nullptr;
  std::array<TCaixaNumerica*, 4> caixas_{};
  std::array<QLabel*, 4> resultados_{};
};

}  // namespace galeria::ui
