#pragma once
// The modal dialog "Dados do Fabricante": eleven free texts and the logo,
// with "Carregar Logotipo" (an open-picture dialog for BMP files) and
// "Limpar Logotipo". The rules are the form's (forms/form_fabricante.h); the
// data is written to the configuration when the program ends.
#include <array>
#include <filesystem>
#include <optional>

#include "forms/form_fabricante.h"
#include "ui/dialogo_entrada.h"

namespace galeria::ui {

class TDialogoFabricante : public TDialogoEntrada {
  Q_OBJECT
 public:
  TDialogoFabricante(QWidget* pai, std::filesystem::path pastaPrograma, TInteracao& interacao);

  // Shows the dialog on the manufacturer's data; the data to keep, or
  // nothing when cancelled.
  std::optional<TDadosFabricante> abrir(const TDadosFabricante& d);

  QLineEdit* caixa(TCaixaFabricante c) const {
    return caixas_[static_cast<size_t>(static_cast<int>(c) - 1)];
  }
  QLabel* logotipo() const { return logotipo_; }
  const TFormFabricante& form() const { return form_; }

 public slots:
  void confirmar() override;
  void reject() override;

 private:
  QWidget* montarTextos();
  QWidget* montarLogotipo();
  void carregarLogotipo();
  void limparLogotipo();
  void mostrarLogotipo();
  void paraWidgets();
  void dosWidgets();

  std::filesystem::path pastaPrograma_;
  TInteracao& interacao_;
  TFormFabricante form_;
  std::optional<TDadosFabricante> aceitos_;
  std::array<QLineEdit*, nCaixasFabricante> caixas_{};
  QLabel* logotipo_ = nullptr;
};

}  // namespace galeria::ui
