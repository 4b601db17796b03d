/*
 * Routes every keystroke that could change a QLineEdit's text through teclarNumero. The text,
 * cursor and selection anchor are converted from Qt's UTF-16 positions to code points. The rule's
 * result is then written back with the new cursor, and textEdited is emitted by hand because
 * setText does not emit it. Paste feeds the clipboard in one character at a time.
 */
#include "ui/caixa_numerica.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include "forms/caixa_numerica.h"
#include "ui/saida/texto_qt.h"

namespace galeria::ui {

namespace {

// Qt counts UTF-16 units, the rule counts characters (code points).
std::size_t emCaracteres(const QString& texto, int posicao) {
  // A surrogate pair before position 2 counts as one character.
  return static_cast<std::size_t>(texto.left(posicao).toUcs4().size());
}

// Steps over a surrogate pair as two units and stops at the end of the text when caracteres is too
// large.
int emUnidadesQt(const QString& texto, std::size_t caracteres) {
  int i = 0;
  for (std::size_t n = 0; n < caracteres && i < texto.size(); ++n)
    i += texto.at(i).isHighSurrogate() && i + 1 < texto.size() ? 2 : 1;
  return i;
}

}  // namespace

TCaixaNumerica::TCaixaNumerica(QWidget* pai) : QLineEdit(pai) {
  // Text can only come in through the keys, where the rule sees it.
  setContextMenuPolicy(Qt::NoContextMenu);
  setAcceptDrops(false);
}

bool TCaixaNumerica::teclar(char32_t tecla) {
  const QString atual = text();
  TTextoCaixa caixa;
  caixa.texto = ss(atual);
  caixa.cursor = emCaracteres(atual, cursorPosition());
  caixa.ancora = caixa.cursor;
  // The anchor is whichever end of the selection the cursor is not at, so the rule sees the
  // selection as the span between cursor and anchor.
  if (hasSelectedText()) {
    const int inicio = selectionStart();
    const int fim = inicio + static_cast<int>(selectedText().size());
    caixa.ancora = emCaracteres(atual, cursorPosition() == inicio ? fim : inicio);
  }
  const TResultadoTecla r = teclarNumero(caixa, tecla);
  if (r.efeito == TEfeitoTecla::Recusada) return false;
  // Only Inserida and Apagada rewrite the text; any other effect that is not refused still counts
  // as taken.
  if (r.efeito == TEfeitoTecla::Inserida || r.efeito == TEfeitoTecla::Apagada) {
    const QString novo = qs(r.caixa.texto);
    setText(novo);
    setCursorPosition(emUnidadesQt(novo, r.caixa.cursor));
    emit textEdited(novo);
  }
  return true;
}

void TCaixaNumerica::keyPressEvent(QKeyEvent* evento) {
  if (evento->matches(QKeySequence::Paste)) {
    // Pasting stops at the first refused character, and the rest of the clipboard is dropped.
    for (char32_t c : QGuiApplication::clipboard()->text().toUcs4())
      if (!teclar(c)) break;
    evento->accept();
    return;
  }
  switch (evento->key()) {
    case Qt::Key_Backspace:
      teclar(teclaRetrocesso);
      evento->accept();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      teclar(teclaEnter);
      evento->accept();
      return;
    default:
      break;
  }
  const QString texto = evento->text();
  const bool comando = evento->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
  // Ctrl or Meta combinations and non-printing text go to QLineEdit, so its shortcuts keep
  // working.
  if (!texto.isEmpty() && !comando && texto.at(0).isPrint()) {
    // Each code point is tried on its own; a refused one does not stop the later ones.
    for (char32_t c : texto.toUcs4()) teclar(c);
    evento->accept();
    return;
  }
  // Cursor movement, selection, copy, Delete, Tab: the box's own handling.
  QLineEdit::keyPressEvent(evento);
}

}  // namespace galeria::ui
