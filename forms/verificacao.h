#pragma once
// Pieces shared by the input dialogs' checks: a box read as the number its
// two-decimal text will hold, the upper limit a field's range sets, the
// accepted number as the record keeps it.
#include <optional>
#include <string>
#include <vector>

#include "forms/aviso.h"
#include "project/decimal.h"

namespace galeria {

// The number a numeric box will show once rewritten with two decimals; none
// for an empty box or a text that holds no number (the dialogs treat such a
// box as empty). The checks judge this number, so that what is accepted is
// what the record keeps and the file saves.
std::optional<double> lerCaixa2(const std::string& texto);

// The two-decimal number of an accepted box: the record's value and text.
TDecimal decimalAceito(double valor2);

// The upper end of a field's range in the table of fields ("Grupo.campo").
double maximoDoCampo(const char* nome);
// "… deverá ser menor ou igual a " + the field's maximum + the unit: the
// checks the dialogs add where their own lists set no upper end.
std::string menorOuIgualA(const char* nome, const std::string& unidade = "");

TAviso avisoEm(std::vector<std::string> linhas, int foco);

// A text with its leading blanks (any character up to the space) removed.
std::string semBrancosIniciais(const std::string& texto);

}  // namespace galeria
