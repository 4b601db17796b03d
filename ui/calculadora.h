#pragma once
// "Calculadora": the desktop's calculator, started without waiting for it.
#include <QString>
#include <QStringList>

namespace galeria::ui {

// The usual desktop calculators, in the order they are tried.
QStringList calculadorasConhecidas();

// Starts the first of `candidatos` found on the PATH, detached; returns its
// name, or an empty text when none could be started.
QString iniciarCalculadora(const QStringList& candidatos = calculadorasConhecidas());

}  // namespace galeria::ui
