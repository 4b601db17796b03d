#pragma once
// The modal dialog "Instalação e Manuseio": the fill soil chosen from the
// installation's catalogue (with "A" and "R" to add and remove soils) and its
// read-only coefficients, the fill height with "T" for the installation type,
// the pavement, the handling data with its picture, and the lifting charts.
// The widgets copy texts in and out of the form's rules
// (forms/form_instalacao.h) and show the warnings and questions.
#include <array>
#include <filesystem>
#include <optional>

#include "forms/form_instalacao.h"
#include "ui/dialogo_entrada.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QVBoxLayout;

namespace galeria {
class TDocumento;
}

namespace galeria::ui {

class TCaixaNumerica;
class TDialogoAdicionarSolo;
class TDialogoTipo;
class TGrupoIcamento;
class TInteracao;

// How the dialog closed.
struct TFechamentoInstalacao {
  // Confirmed: the values for the document and whether they withdraw results.
  std::optional<TInstalacaoAceita> aceita;
  // Cancelled after the catalogue changed under the soil on record: the
  // record takes the restored soil's data without withdrawing results.
  std::optional<TInstalacao> restaurada;
};

class TDialogoInstalacao : public TDialogoEntrada {
  Q_OBJECT
 public:
  TDialogoInstalacao(QWidget* pai, std::filesystem::path pastaPrograma, TInteracao& interacao);

  // Shows the dialog on the document's project. Soils added or removed go
  // into the document's catalogue at once; an installation type confirmed
  // from here goes into the document at once. `estado` keeps the arching
  // decision between openings.
  TFechamentoInstalacao abrir(TDocumento& documento, TEstadoDialogosInstalacao& estado);

  TGrupoIcamento* grupoIcamento() const { return icamento_; }
  TDialogoTipo* dialogoTipo() const { return tipo_; }
  TDialogoAdicionarSolo* dialogoAdicionarSolo() const { return adicionarSolo_; }
  TCaixaNumerica* caixa(TCaixaInstalacao c) const {
    return caixas_[static_cast<size_t>(static_cast<int>(c) - 1)];
  }
  QComboBox* listaSolos() const { return listaSolos_; }
  // The read-only boxes: weight, angle, ka, ko, mi.
  QLineEdit* caixaSolo(int i) const { return caixasSolo_[static_cast<size_t>(i)]; }
  QToolButton* botaoAdicionarSolo() const { return botaoA_; }
  QToolButton* botaoRemoverSolo() const { return botaoR_; }
  QToolButton* botaoTipo() const { return botaoT_; }

 public slots:
  // "Confirma" and Alt+F4.
  void confirmar() override;
  // "Cancela" and the window's close button.
  void reject() override;

 private:
  void montarSolo(QVBoxLayout* coluna);
  void montarDados(QVBoxLayout* coluna);
  void montarManuseio(QVBoxLayout* coluna);
  void definirOrdemTab();

  // Speed buttons and the soil list.
  void escolherSolo(int indice);
  void adicionarSolo();
  void removerSolo();
  void pedirTipo();
  void abrirTipo();
  void responder(const TPergunta& pergunta);

  void preencherListaSolos();
  void mostrarSolo();
  void paraWidgets();
  void dosWidgets();
  // The box a warning names, or none.
  TCaixaNumerica* caixaDoAviso(int foco) const;

  std::filesystem::path pastaPrograma_;
  TInteracao& interacao_;
  TFormInstalacao form_;
  TDocumento* documento_ = nullptr;
  TEstadoDialogosInstalacao* estado_ = nullptr;
  TFechamentoInstalacao fechamento_;

  QComboBox* listaSolos_;
  QToolButton* botaoA_;
  QToolButton* botaoR_;
  QToolButton* botaoT_;
  std::array<QLineEdit*, 5> caixasSolo_{};
  std::array<TCaixaNumerica*, nCaixasInstalacao> caixas_{};
  QLabel* figura_;
  TGrupoIcamento* icamento_;
  TDialogoTipo* tipo_;
  TDialogoAdicionarSolo* adicionarSolo_;
};

}  // namespace galeria::ui
