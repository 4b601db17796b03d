#pragma once
// The modal dialog "Geometria". The widgets only copy texts in and out of the
// form's rules (forms/form_geometria.h), show the picture of the section type
// and the warnings, and put the focus in the box a warning names.
#include <array>
#include <filesystem>
#include <optional>

#include "forms/form_geometria.h"
#include "ui/dialogo_entrada.h"

class QComboBox;
class QLabel;
class QRadioButton;
class QVBoxLayout;

namespace galeria::ui {

class TCaixaNumerica;
class TInteracao;

class TDialogoGeometria : public TDialogoEntrada {
  Q_OBJECT
 public:
  TDialogoGeometria(QWidget* pai, std::filesystem::path pastaPrograma, TInteracao& interacao);

  // Shows the dialog with the geometry on record; the accepted confirmation,
  // or nothing when cancelled.
  std::optional<TGeometriaAceita> abrir(const TGeometria& g, bool geometriaConfirmada);

  // Opens without running a modal loop (for tests and the screenshots);
  // confirmar() and reject() then end it.
  void mostrar(const TGeometria& g, bool geometriaConfirmada);
  const std::optional<TGeometriaAceita>& aceita() const { return aceita_; }

  TCaixaNumerica* caixa(TCaixaGeometria c) const {
    return caixas_[static_cast<size_t>(static_cast<int>(c) - 1)];
  }

 public slots:
  // "Confirma" and Alt+F4.
  void confirmar() override;
  // "Cancela" and the window's close button.
  void reject() override;

 private:
  void montarTopo(QVBoxLayout* raiz);
  void montarDimensoes(QVBoxLayout* raiz);
  void aplicarAparencia();
  void paraWidgets();
  void dosWidgets();

  std::filesystem::path pastaPrograma_;
  TInteracao& interacao_;
  TFormGeometria form_;
  std::optional<TGeometriaAceita> aceita_;

  QRadioButton* sim_;
  QRadioButton* nao_;
  QComboBox* comprimento_;
  QRadioButton* aguasPluviais_;
  QRadioButton* galeriaTecnica_;
  QLabel* figura_;
  std::array<TCaixaNumerica*, nCaixasGeometria> caixas_{};
  std::array<QLabel*, nCaixasGeometria> simbolos_{};
  std::array<QLabel*, nCaixasGeometria> descricoes_{};
};

}  // namespace galeria::ui
