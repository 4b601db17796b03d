#pragma once
// The progress window of the calculation: the log, centred and read-only,
// repainted at the points the calculation marks; the banner at the end, red
// for a stopped run and dark green for a complete one; "Voltar" enabled only
// then. It has no border and no system buttons: it closes by "Voltar" or by
// Alt+F4, and only such a close hands the outcome back to the main window.
#include <QWidget>
#include <string>

#include "analysis/progresso.h"
#include "forms/janela_progresso.h"
#include "project/cores.h"

class QLabel;
class QPushButton;
class QTextEdit;

namespace galeria::ui {

class TJanelaCalcular : public QWidget, public TProgresso {
  Q_OBJECT
 public:
  explicit TJanelaCalcular(QWidget* pai = nullptr);

  // Start of a run: banner emptied, colours of the colour table applied,
  // log emptied, "Voltar" disabled, window shown in front of `sobre`.
  void iniciar(const TCores& cores, QWidget* sobre);
  // End of a run: the banner in its colour, a repaint, "Voltar" enabled with
  // the focus.
  void concluir(const std::string& banner, bool interrompido);

  // TProgresso: one log line; a repaint point.
  void registrar(const std::string& linha) override;
  void repintar() override;

  // For tests and for the screenshots.
  QString textoLog() const;
  QString textoBanner() const;
  QColor corBanner() const;
  QPushButton* botaoVoltar() const { return voltar_; }
  bool emExecucao() const { return regras_.executando; }

 signals:
  // A close asked for by "Voltar" or Alt+F4; `sucesso` is false after a stop.
  void fechadoPeloUsuario(bool sucesso);

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

 private:
  void pedirFechamento();

  QTextEdit* log_;
  QLabel* banner_;
  QPushButton* voltar_;
  int linhas_ = 0;
  TJanelaProgresso regras_;  // the rules of the window (forms)
};

}  // namespace galeria::ui
