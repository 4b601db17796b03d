#pragma once
// The modal window "Seção Econômica": the least-cost search run on a worker
// thread ("Buscar", "Cancelar", a busy bar and the sections tried as they
// arrive), then the cheapest passing section with its meshes, bars and cost
// and the table of every section tried; "Aplicar" closes the window handing
// the result to the main window, which applies and calculates it. The rules
// are the form's (forms/form_secao_economica.h).
#include <QDialog>
#include <atomic>
#include <optional>
#include <thread>

#include "document/documento.h"
#include "forms/form_secao_economica.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace galeria::ui {

class TJanelaSecaoEconomica : public QDialog {
  Q_OBJECT
 public:
  explicit TJanelaSecaoEconomica(QWidget* pai);
  ~TJanelaSecaoEconomica() override;

  // Shows the window for `estudo` (a priced copy of the project) until it is
  // closed; the result when closed by "Aplicar".
  std::optional<TSecaoEconomica> abrir(const TDocumento& estudo);

  // ---- for tests and screenshots ----
  void definirEstudo(const TDocumento& estudo) { estudo_ = estudo; }
  const TFormSecaoEconomica& form() const { return form_; }
  QPushButton* botaoBuscar() const { return buscar_; }
  QPushButton* botaoCancelar() const { return cancelar_; }
  QPushButton* botaoAplicar() const { return aplicar_; }
  QPushButton* botaoFechar() const { return fechar_; }
  QTableWidget* gradeMelhor() const { return melhor_; }
  QTableWidget* gradeTentativas() const { return tentativas_; }
  QLabel* rotuloSituacao() const { return situacao_; }

 public slots:
  // Esc and the window's frame: a search is cancelled first and the window
  // closes when the sections in progress are done.
  void reject() override;

 private:
  void iniciarBusca();
  void aoConcluirTentativa(const TTentativaSecao& t);
  void aoTerminar(TSecaoEconomica r);
  void mostrarTentativas();
  void mostrarMelhor();
  void aplicarRegras();
  void esperarTrabalho();

  TDocumento estudo_;
  TFormSecaoEconomica form_;
  std::optional<TSecaoEconomica> aplicada_;
  std::atomic<bool> interromper_{false};
  std::thread trabalho_;
  bool fecharAoTerminar_ = false;

  QPushButton *buscar_, *cancelar_, *aplicar_, *fechar_;
  QProgressBar* progresso_;
  QLabel* situacao_;
  QTableWidget *melhor_, *tentativas_;
};

}  // namespace galeria::ui
