#pragma once
// The modal dialog "Sobrecarga": the four kinds of surcharge with their
// pictures, the classes 30 and 45 with the vehicle panel, the entry panel of
// three boxes. The rules, the remembered texts among them, are the form's
// (forms/form_sobrecarga.h); the remembered texts live as long as the dialog.
#include <array>
#include <filesystem>
#include <optional>

#include "forms/form_sobrecarga.h"
#include "ui/dialogo_entrada.h"

class QRadioButton;
class QWidget;

namespace galeria::ui {

class TCaixaNumerica;

class TDialogoSobrecarga : public TDialogoEntrada {
  Q_OBJECT
 public:
  TDialogoSobrecarga(QWidget* pai, std::filesystem::path pastaPrograma, TInteracao& interacao);

  // Shows the dialog on the record's surcharge; the accepted confirmation,
  // or nothing when cancelled.
  std::optional<TSobrecargaAceita> abrir(const TSobrecarga& s);

  TCaixaNumerica* caixa(TCaixaSobrecarga c) const {
    return caixas_[static_cast<size_t>(static_cast<int>(c) - 1)];
  }
  QRadioButton* botaoTipo(int tipo) const { return tipos_[static_cast<size_t>(tipo - 1)]; }
  QRadioButton* botaoClasse(int classe) const { return classe == 45 ? classe45_ : classe30_; }
  const TLembrancaSobrecarga& lembranca() const { return lembranca_; }

 public slots:
  void confirmar() override;
  void reject() override;

 private:
  QWidget* montarTipos();
  QWidget* montarCaracteristicas();
  QWidget* montarPainelVeiculo();
  QWidget* montarPainelEntrada();
  void escolherTipo(int tipo);
  void paraWidgets();
  void dosWidgets();

  std::filesystem::path pastaPrograma_;
  TInteracao& interacao_;
  TLembrancaSobrecarga lembranca_;
  TFormSobrecarga form_;
  std::optional<TSobrecargaAceita> aceita_;

  std::array<QRadioButton*, 4> tipos_{};
  QRadioButton* classe30_ = nullptr;
  QRadioButton* classe45_ = nullptr;
  QWidget* grupoClasse_ = nullptr;
  QWidget* painelVeiculo_ = nullptr;
  std::array<QLabel*, 5> textosVeiculo_{};
  QWidget* painelEntrada_ = nullptr;
  std::array<TCaixaNumerica*, nCaixasSobrecarga> caixas_{};
  std::array<QLabel*, nCaixasSobrecarga> simbolos_{};
  std::array<QLabel*, nCaixasSobrecarga> unidades_{};
  QLabel* observacao_ = nullptr;
  QLabel* figura_ = nullptr;
};

}  // namespace galeria::ui
