/*
 * Implements the calculation progress window as a frameless top-level widget holding a read-only
 * log, a banner and a Voltar button. Its closing rules live in a TJanelaProgresso member. iniciar
 * resets rules, colours and log and shows the window. registrar appends lines and repintar pushes
 * them to the screen during the run. concluir sets the banner text and colour from the rules and
 * enables Voltar as they say. Both pedirFechamento and spontaneous close events ask the rules
 * first, and closeEvent emits fechadoPeloUsuario only when the rules give an outcome.
 */
#include "ui/janela_calcular.h"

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

#include "ui/saida/texto_qt.h"

namespace galeria::ui {

namespace {

// Sets both the text-widget roles (Base, Text) and the plain-widget roles (Window, WindowText), so
// one helper colours both the log and the label.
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

TJanelaCalcular::TJanelaCalcular(QWidget* pai)
    : QWidget(pai, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("TFcalcular"));
  setWindowTitle(QStringLiteral("Calcular"));

  log_ = new QTextEdit(this);
  log_->setObjectName(QStringLiteral("Memo1"));
  log_->setReadOnly(true);
  log_->setFrameShape(QFrame::NoFrame);
  // The log never takes focus, selection or links, so it stays a pure display.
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
  // Tall enough for one bold line plus 12 pixels, so the empty banner keeps its space until the
  // run ends.
  banner_->setMinimumHeight(banner_->fontMetrics().height() + 12);

  voltar_ = new QPushButton(QStringLiteral("Voltar"), this);
  voltar_->setObjectName(QStringLiteral("Voltar"));
  voltar_->setEnabled(false);
  connect(voltar_, &QPushButton::clicked, this, &TJanelaCalcular::pedirFechamento);

  auto* coluna = new QVBoxLayout(this);
  coluna->addWidget(log_, 1);
  coluna->addWidget(banner_);
  coluna->addWidget(voltar_, 0, Qt::AlignHCenter);
  resize(560, 620);
}

void TJanelaCalcular::iniciar(const TCores& cores, QWidget* sobre) {
  regras_.iniciar();
  const QColor fundo = corQt(cores.corFundo);
  banner_->clear();
  pintarFundo(banner_, fundo, Qt::black);
  pintarFundo(log_, fundo, corQt(cores.corTexto));
  log_->clear();
  linhas_ = 0;
  // Follows the rules just reset, rather than always disabling the button.
  voltar_->setEnabled(regras_.voltarHabilitado);

  // Centred on the screen of the window it belongs to, and kept in front of it.
  QScreen* tela = sobre ? sobre->screen() : QGuiApplication::primaryScreen();
  if (tela) move(tela->availableGeometry().center() - rect().center());
  show();
  // The transient parent is set after show, once the native window exists; when the window is
  // built without a widget parent, this link keeps it in front of sobre.
  if (sobre && sobre->windowHandle() && windowHandle())
    windowHandle()->setTransientParent(sobre->windowHandle());
  raise();
  activateWindow();
}

void TJanelaCalcular::registrar(const std::string& linha) {
  QTextCursor cursor(log_->document());
  cursor.movePosition(QTextCursor::End);
  // A block break goes only between lines, so the first line does not follow an empty paragraph.
  if (linhas_ > 0) cursor.insertBlock();
  cursor.insertText(qs(linha));
  ++linhas_;
}

void TJanelaCalcular::repintar() {
  // Scrolls to the end before painting, so the latest line is the one on show.
  log_->verticalScrollBar()->setValue(log_->verticalScrollBar()->maximum());
  repaint();
  // Lets the window system show what was painted; the person's keys and
  // clicks wait until the run is over.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TJanelaCalcular::concluir(const std::string& banner, bool interrompido) {
  // The rules decide the banner text, its colour and whether Voltar is enabled; the arguments only
  // feed them.
  regras_.terminar(interrompido, banner);
  banner_->setText(qs(regras_.faixa));
  QPalette p = banner_->palette();
  p.setColor(QPalette::WindowText, corQt(regras_.corFaixa));
  banner_->setPalette(p);
  repintar();
  voltar_->setEnabled(regras_.voltarHabilitado);
  // Focus goes to Voltar, so a key press can close the window at once.
  voltar_->setFocus();
}

// Used by tests and screenshots to read back what the window shows.
QString TJanelaCalcular::textoLog() const { return log_->toPlainText(); }
QString TJanelaCalcular::textoBanner() const { return banner_->text(); }
QColor TJanelaCalcular::corBanner() const { return banner_->palette().color(QPalette::WindowText); }

void TJanelaCalcular::pedirFechamento() {
  // Closes only when the rules accept the request.
  if (regras_.pedirFechamento()) close();
}

void TJanelaCalcular::keyPressEvent(QKeyEvent* evento) {
  // Alt+F4 is caught here, so it goes through the same rules as Voltar instead of closing
  // directly.
  if (evento->key() == Qt::Key_F4 && (evento->modifiers() & Qt::AltModifier)) {
    pedirFechamento();
    return;
  }
  QWidget::keyPressEvent(evento);
}

void TJanelaCalcular::closeEvent(QCloseEvent* evento) {
  // A close by the window manager (its own Alt+F4) is the person's request
  // too, refused while the run goes on.
  if (evento->spontaneous() && !regras_.pedirFechamento()) {
    evento->ignore();
    return;
  }
  evento->accept();
  // Only when aoFechar yields an outcome is Voltar disabled and the main window told whether the
  // run succeeded.
  if (const std::optional<bool> sucesso = regras_.aoFechar()) {
    voltar_->setEnabled(false);
    emit fechadoPeloUsuario(*sucesso);
  }
}

}  // namespace galeria::ui
