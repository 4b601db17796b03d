/*
 * Shows a calculation's log as it runs and a closing banner when it ends, in a frameless window.
 * iniciar clears the log and the banner, sets the colours and flags, and shows the window centred
 * in front of its owner. registrar appends lines, and repintar puts them on screen in the middle
 * of a run. concluir paints the banner red or green, ends the run and enables "Voltar".
 * emExecucao_ gates every close: while it is set, "Voltar", Alt+F4 and the window manager's close
 * do nothing. After the run, only a close the person asked for emits fechadoPeloUsuario with the
 * run's success.
 */
#include "ui/janela_progresso.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWindow>

#include "ui/texto_qt.h"

namespace galeria::ui {

namespace {

// Sets both the Base role, which the text edit's viewport uses, and the Window role, which the
// label uses, so one helper colours either widget. Auto-fill is what makes the label paint a
// background at all.
void pintarFundo(QWidget* w, const QColor& fundo, const QColor& texto) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, fundo);
  p.setColor(QPalette::Window, fundo);
  p.setColor(QPalette::Text, texto);
  p.setColor(QPalette::WindowText, texto);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

}  // namespace

TJanelaProgresso::TJanelaProgresso(QWidget* pai)
    : QWidget(pai, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("TFcalcular"));
  setWindowTitle(QStringLiteral("Calcular"));

  log_ = new QTextEdit(this);
  log_->setObjectName(QStringLiteral("Memo1"));
  log_->setReadOnly(true);
  log_->setFrameShape(QFrame::NoFrame);
  // The log cannot take focus or a selection, so it is a display only.
  log_->setFocusPolicy(Qt::NoFocus);
  log_->setTextInteractionFlags(Qt::NoTextInteraction);
  log_->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));

  banner_ = new QLabel(this);
  banner_->setObjectName(QStringLiteral("Panel2"));
  banner_->setAlignment(Qt::AlignCenter);
  banner_->setFrameShape(QFrame::Panel);
  banner_->setFrameShadow(QFrame::Sunken);
  QFont negrito = banner_->font();
  negrito.setBold(true);
  banner_->setFont(negrito);
  // One line of bold text plus 12 pixels, so the banner keeps its height while it is empty during
  // the run.
  banner_->setMinimumHeight(banner_->fontMetrics().height() + 12);

  voltar_ = new QPushButton(QStringLiteral("Voltar"), this);
  voltar_->setObjectName(QStringLiteral("Voltar"));
  // Stays disabled until concluir, so the run cannot be left early.
  voltar_->setEnabled(false);
  connect(voltar_, &QPushButton::clicked, this, &TJanelaProgresso::pedirFechamento);

  auto* coluna = new QVBoxLayout(this);
  coluna->addWidget(log_, 1);
  coluna->addWidget(banner_);
  coluna->addWidget(voltar_, 0, Qt::AlignHCenter);
  resize(560, 620);
}

void TJanelaProgresso::iniciar(const TCores& cores, QWidget* sobre) {
  const QColor fundo = corQt(cores.corFundo);
  banner_->clear();
  pintarFundo(banner_, fundo, Qt::black);
  pintarFundo(log_, fundo, corQt(cores.corTexto));
  log_->clear();
  // Reset so that the first registrar writes into the empty first block instead of adding a blank
  // line before it.
  linhas_ = 0;
  voltar_->setEnabled(false);
  emExecucao_ = true;
  fechamentoPedido_ = false;

  // Centred on the screen of the window it belongs to, and kept in front of it.
  QScreen* tela = sobre ? sobre->screen() : QGuiApplication::primaryScreen();
  // Moves by the difference of the two centres. For example, a 1920×1040 available area at the
  // origin has its centre at (959,519) and the 560×620 rect has its centre at (279,309), so the
  // top-left corner goes to (680,210).
  if (tela) move(tela->availableGeometry().center() - rect().center());
  show();
  // The transient parent needs both native windows, and this window's handle is only sure to exist
  // after show().
  if (sobre && sobre->windowHandle() && windowHandle())
    windowHandle()->setTransientParent(sobre->windowHandle());
  raise();
  activateWindow();
}

void TJanelaProgresso::registrar(const std::string& linha) {
  QTextCursor cursor(log_->document());
  cursor.movePosition(QTextCursor::End);
  // A new block only between lines, so the log never starts with an empty line.
  if (linhas_ > 0) cursor.insertBlock();
  cursor.insertText(qs(linha));
  ++linhas_;
}

void TJanelaProgresso::repintar() {
  // Scrolls to the newest line before the synchronous repaint.
  log_->verticalScrollBar()->setValue(log_->verticalScrollBar()->maximum());
  repaint();
  // Lets the window system show what was painted; the person's keys and
  // clicks wait until the run is over.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TJanelaProgresso::concluir(const std::string& banner, bool interrompido) {
  // Kept for the signal that is emitted when the person closes the window later.
  sucesso_ = !interrompido;
  banner_->setText(qs(banner));
  QPalette p = banner_->palette();
  // Pure red, and the dark green of the 16-colour palette.
  p.setColor(QPalette::WindowText, interrompido ? QColor(255, 0, 0) : QColor(0, 128, 0));
  banner_->setPalette(p);
  repintar();
  // From here on, closes are honoured; focus goes to Voltar so the keyboard reaches it at once.
  emExecucao_ = false;
  voltar_->setEnabled(true);
  voltar_->setFocus();
}

QString TJanelaProgresso::textoLog() const { return log_->toPlainText(); }
QString TJanelaProgresso::textoBanner() const { return banner_->text(); }
QColor TJanelaProgresso::corBanner() const {
  return banner_->palette().color(QPalette::WindowText);
}

// Marks the close as asked for before close(), whose non-spontaneous closeEvent then emits the
// signal.
void TJanelaProgresso::pedirFechamento() {
  if (emExecucao_) return;
  fechamentoPedido_ = true;
  close();
}

void TJanelaProgresso::keyPressEvent(QKeyEvent* evento) {
  // Alt+F4 that reaches the widget itself goes the same way as Voltar, so it is refused during the
  // run.
  if (evento->key() == Qt::Key_F4 && (evento->modifiers() & Qt::AltModifier)) {
    pedirFechamento();
    return;
  }
  QWidget::keyPressEvent(evento);
}

void TJanelaProgresso::closeEvent(QCloseEvent* evento) {
  // A close by the window manager (its Alt+F4) is the person's request too;
  // during the run it is refused.
  if (evento->spontaneous()) {
    if (emExecucao_) {
      evento->ignore();
      return;
    }
    fechamentoPedido_ = true;
  }
  evento->accept();
  // A close by the program, one not asked for, closes quietly without the signal.
  if (!fechamentoPedido_) return;
  // Reset so that a later programmatic close does not emit again; Voltar stays disabled until the
  // next concluir.
  fechamentoPedido_ = false;
  voltar_->setEnabled(false);
  emit fechadoPeloUsuario(sucesso_);
}

}  // namespace galeria::ui
