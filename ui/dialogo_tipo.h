#pragma once
// The modal dialog "Ftipo" of the installation type and arching: the
// picture of a trench or an embankment, arching on or off, the installation
// type, the trench width with the fill height and 0,80·ka·μ beside it, and
// the settlement classes with their range panel and ratio. Opened from the
// installation dialog only; the rules are the form's (forms/form_tipo.h).
#include <array>
#include <filesystem>
#include <functional>
#include <optional>

#include "forms/form_tipo.h"
#include "ui/dialogo_entrada.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QVBoxLayout;
class QGridLayout;

namespace galeria::ui {

class TCaixaNumerica;
class TInteracao;

class TDialogoTipo : public TDialogoEntrada {
  Q_OBJECT
 public:
  TDialogoTipo(QWidget* pai, std::filesystem::path pastaPrograma, TInteracao& interacao);

  // Shows the dialog on the installation type on record, with the texts the
  // installation dialog's boxes give; the accepted confirmation (which has
  // recorded the arching decision in `estado`), or nothing when cancelled.
  std::optional<TTipoAceito> abrir(const TTipo& t, const TFormInstalacao& instalacao,
                                   TEstadoDialogosInstalacao& estado);

  TCaixaNumerica* caixa(TCaixaTipo c) const { return c == TCaixaTipo::bv ? bv_ : rr_; }
  QLineEdit* caixaHt() const { return ht_; }
  QLineEdit* caixaKami() const { return kami_; }
  QLabel* painelFaixa() const { return faixa_; }
  QLabel* figura() const { return figura_; }
  const TFormTipo& form() const { return form_; }

 public slots:
  // "Confirma" and Alt+F4.
  void confirmar() override;
  // "Cancela" and the window's close button.
  void reject() override;

 private:
  void montarEsquerda(QGridLayout* grade);
  void montarDados(QGridLayout* grade);
  void montarRecalque(QGridLayout* grade);
  // A radio button or class button pressed: the typed texts go to the form
  // first, since a switch of type carries them.
  void escolher(const std::function<void()>& acao);
  void paraWidgets();
  void dosWidgets();

  std::filesystem::path pastaPrograma_;
  TInteracao& interacao_;
  TFormTipo form_;
  TEstadoDialogosInstalacao* estado_ = nullptr;
  std::optional<TTipoAceito> aceito_;

  QLabel* figura_;
  QRadioButton* considerar_;
  QRadioButton* desconsiderar_;
  QRadioButton* vala_;
  QRadioButton* aterro_;
  std::array<QRadioButton*, 4> classes_{};
  std::array<QLabel*, 5> rotulosDados_{};  // "ht =", "m", "bv =", "m", "kami ="
  QLineEdit* ht_;
  TCaixaNumerica* bv_;
  QLineEdit* kami_;
  QLabel* rotuloFaixa_;
  QLabel* faixa_;
  QLabel* rotuloRecomendacao_;
  QLabel* rotuloRr_;
  TCaixaNumerica* rr_;
};

}  // namespace galeria::ui
