/*
 * Looks up each named calculator on the PATH in turn and starts the first that launches, detached
 * and with no arguments.
 */
#include "ui/calculadora.h"

#include <QProcess>
#include <QStandardPaths>

namespace galeria::ui {

QStringList calculadorasConhecidas() {
  return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
          QStringLiteral("galculator"),       QStringLiteral("mate-calc"),
          QStringLiteral("qalculate-gtk"),    QStringLiteral("xcalc")};
}

QString iniciarCalculadora(const QStringList& candidatos) {
  for (const QString& nome : candidatos) {
    const QString caminho = QStandardPaths::findExecutable(nome);
    if (caminho.isEmpty()) continue;
    // A program that is found but fails to start is skipped in favour of the next one.
    if (QProcess::startDetached(caminho, {})) return nome;
  }
  return {};
}

}  // namespace galeria::ui
