#pragma once
// The modal window "Tabela de Aterros": the range of fill heights, the
// table filling row by row while the rows are calculated on worker threads,
// a progress bar, "Cancelar", the CSV export and the mark that puts the
// table into the report. The rules are the form's
// (forms/form_tabela_aterros.h); the rows come from calcularTabelaAterros.
#include <QDialog>
#include <array>
#include <atomic>
#include <filesystem>
#include <memory>
#include <thread>

#include "document/documento.h"
#include "forms/form_tabela_aterros.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace galeria::ui {

class TCaixaNumerica;
class TInteracao;

class TJanelaTabelaAterros : public QDialog {
  Q_OBJECT
 public:
  // `pastaCsv`: where the export dialog opens.
  TJanelaTabelaAterros(QWidget* pai, TInteracao& interacao, std::filesystem::path pastaCsv);
  ~TJanelaTabelaAterros() override;

  // Shows the window for `estudo` (a priced copy of the project) until it is
  // closed; the table marked for the report by "Incluir no Relatório", or
  // none.
  std::shared_ptr<const TTabelaAterros> abrir(const TDocumento& estudo);

  // ---- for tests and screenshots ----
  // Sets the document without showing the window (abrir does it too).
  void definirEstudo(const TDocumento& estudo) { estudo_ = estudo; }
  const TFormTabelaAterros& form() const { return form_; }
  TCaixaNumerica* caixa(TCaixaFaixa c) const { return caixas_[static_cast<size_t>(c) - 1]; }
  QPushButton* botaoCalcular() const { return calcular_; }
  QPushButton* botaoCancelar() const { return cancelar_; }
  QPushButton* botaoExportar() const { return exportar_; }
  QPushButton* botaoRelatorio() const { return relatorio_; }
  QPushButton* botaoFechar() const { return fechar_; }
  QProgressBar* barraProgresso() const { return progresso_; }
  QTableWidget* grade() const { return grade_; }
  QLabel* rotuloSituacao() const { return situacao_; }

 public slots:
  // Esc and the window's frame: a run is cancelled first and the window
  // closes when its rows in progress are done.
  void reject() override;

 private:
  void iniciarCalculo();
  void aoConcluirLinha(size_t indice, const TLinhaAterro& linha);
  void aoTerminar(bool cancelada);
  void exportar();
  void incluirNoRelatorio();
  void mostrarLinha(int linha);
  // Enabling and texts from the form.
  void aplicarRegras();
  void ajustarColunas();
  void esperarTrabalho();

  TInteracao& interacao_;
  std::filesystem::path pastaCsv_;
  TDocumento estudo_;
  TFormTabelaAterros form_;
  std::shared_ptr<const TTabelaAterros> paraRelatorio_;
  std::atomic<bool> interromper_{false};
  std::thread trabalho_;
  bool fecharAoTerminar_ = false;

  std::array<TCaixaNumerica*, 3> caixas_{};
  QPushButton *calcular_, *cancelar_, *exportar_, *relatorio_, *fechar_;
  QProgressBar* progresso_;
  QLabel* situacao_;
  QTableWidget* grade_;
};

}  // namespace galeria::ui
