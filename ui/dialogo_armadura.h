#pragma once
// The modal dialog "Armadura" (group "Esquema de Armação"): crack width,
// stiffness reduction, fatigue strengths, material factors, bar spacing and
// cover, with the area-deviation boxes of a group never shown. The rules are
// the form's (forms/form_armadura.h).
#include <array>
#include <filesystem>
#include <optional>

#include "forms/form_armadura.h"
#include "ui/dialogo_entrada.h"

namespace galeria::ui {

class TCaixaNumerica;

class TDialogoArmadura : public TDialogoEntrada {
  Q_OBJECT
 public:
  TDialogoArmadura(QWidget* pai, std::filesystem::path pastaPrograma, TInteracao& interacao);

  // Shows the dialog on the record's reinforcement parameters; the accepted
  // confirmation, or nothing when cancelled.
  std::optional<TArmaduraAceita> abrir(const TArmadura& a);

  TCaixaNumerica* caixa(TCaixaArmadura c) const {
    return caixas_[static_cast<size_t>(static_cast<int>(c) - 1)];
  }

 public slots:
  void confirmar() override;
  void reject() override;

 private:
  QWidget* grupo(const char* titulo, std::initializer_list<TCaixaArmadura> caixas);
  void paraWidgets();

  TInteracao& interacao_;
  TFormArmadura form_;
  std::optional<TArmaduraAceita> aceita_;
  std::array<TCaixaNumerica*, nCaixasArmadura> caixas_{};
};

}  // namespace galeria::ui
