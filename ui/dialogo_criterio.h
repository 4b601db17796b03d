#pragma once
// The modal dialog "Critério e Constantes": materials with the automatic Ec
// switch, the support classes with kr, the element length on a scroll bar
// and the load factors. The rules are the form's (forms/form_criterio.h).
#include <array>
#include <optional>

#include "forms/form_criterio.h"
#include "ui/dialogo_entrada.h"

class QCheckBox;
class QRadioButton;
class QScrollBar;

namespace galeria::ui {

class TCaixaNumerica;

class TDialogoCriterio : public TDialogoEntrada {
  Q_OBJECT
 public:
  TDialogoCriterio(QWidget* pai, TInteracao& interacao);

  // Shows the dialog on the record's criteria. Confirmed: the accepted
  // values and whether they withdraw results. Cancelled: the record as it
  // was, with the steel unit weight as typed, and no change.
  TCriterioAceito abrir(const TCriterio& k);
  bool confirmado() const { return confirmado_; }

  TCaixaNumerica* caixa(TCaixaCriterio c) const {
    return caixas_[static_cast<size_t>(static_cast<int>(c) - 1)];
  }
  QCheckBox* ecAutomatico() const { return ecAutomatico_; }
  QRadioButton* botaoApoio(int apoio) const { return apoios_[static_cast<size_t>(apoio - 1)]; }
  QScrollBar* barraCompElemento() const { return barra_; }
  QLabel* painelCompElemento() const { return painelComp_; }

 public slots:
  void confirmar() override;
  void reject() override;

 private:
  QWidget* montarMateriais();
  QWidget* montarApoio();
  QWidget* montarCompElemento();
  QWidget* montarFatores();
  TCaixaNumerica* novaCaixa(QWidget* pai, TCaixaCriterio c);
  void alternarEc(bool ligado);
  void paraWidgets();
  void dosWidgets();

  TInteracao& interacao_;
  TFormCriterio form_;
  TCriterio resultado_;
  bool alterou_ = false;
  bool confirmado_ = false;

  std::array<TCaixaNumerica*, nCaixasCriterio> caixas_{};
  QCheckBox* ecAutomatico_ = nullptr;
  std::array<QRadioButton*, 4> apoios_{};
  QScrollBar* barra_ = nullptr;
  QLabel* painelComp_ = nullptr;
};

}  // namespace galeria::ui
