#pragma once
// The report's preview ("Relatório"): modal, the A4 pages as they print,
// paging and zoom, "Imprimir" through Qt's print dialog and, beside it,
// "Exportar PDF...". Every painting of the pages (the preview, each print,
// each export) generates the report afresh through the generator it is
// given, which runs prepararRelatorio.
#include <QDialog>
#include <filesystem>
#include <functional>
#include <memory>

#include "analysis/modelo.h"
#include "project/cores.h"
#include "report/relatorio.h"

class QLabel;
class QPrinter;
class QPrintPreviewWidget;
class QPushButton;

namespace galeria::ui {

class TInteracao;

class TDialogoRelatorio : public QDialog {
  Q_OBJECT
 public:
  using TGerador = std::function<TRelatorio()>;

  // The model and colours draw the diagrams and must outlive the dialog; the
  // pictures come from pastaPrograma/Figuras. `nomePdf` is the file name
  // "Exportar PDF..." proposes.
  TDialogoRelatorio(QWidget* pai, std::filesystem::path pastaPrograma, const TModeloEF& modelo,
                    const TCores& cores, TGerador gerador, TInteracao& interacao,
                    std::filesystem::path nomePdf);
  ~TDialogoRelatorio() override;

  // ---- what the buttons do, callable by tests ----
  // A fresh generation painted on the printer; false when it could not paint.
  bool imprimir(QPrinter& impressora);
  // "Exportar PDF...": the file asked for, a fresh generation written to it
  // safely; a failure is told and the old file kept. False when nothing was
  // written.
  bool exportarPdf();

  // ---- for tests ----
  int paginaAtual() const;
  int numeroPaginas() const;
  int geracoes() const { return geracoes_; }
  QPrintPreviewWidget* previa() const { return previa_; }
  QPushButton* botao(const QString& nome) const;

 private:
  TRelatorio gerar();
  void pintarPrevia(QPrinter* impressora);
  void imprimirComDialogo();
  void atualizarPaginas();

  std::filesystem::path pastaPrograma_;
  const TModeloEF& modelo_;
  const TCores& cores_;
  TGerador gerador_;
  TInteracao& interacao_;
  std::filesystem::path nomePdf_;
  std::unique_ptr<QPrinter> impressora_;
  QPrintPreviewWidget* previa_ = nullptr;
  QLabel* paginas_ = nullptr;
  int geracoes_ = 0;
};

}  // namespace galeria::ui
