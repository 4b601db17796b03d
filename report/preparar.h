#pragma once
// prepararRelatorio: every field of the report filled afresh from the
// document (record, site and client data, analysis and design results, the
// results dialog's choices), the manufacturer data and the cost dialog's
// boxes, in the order the bands are printed.
#include "document/documento.h"
#include "forms/precos_custo.h"
#include "project/fabricante.h"
#include "report/relatorio.h"

namespace galeria {

// The moment of the generation, printed as dd/mm/yyyy and hh:mm:ss.
struct TDataHora {
  int dia = 1, mes = 1, ano = 2000;
  int hora = 0, minuto = 0, segundo = 0;
};

struct TRelatorioPreparado {
  TRelatorio relatorio;
  // The manufacturer data with the leading blanks of the title's eight
  // fields removed: the program keeps them so from now on.
  TDadosFabricante fabricante;
  // The cost computation the report ran: the four boxes checked (the
  // message and the box of a refusal, for the warning box; else the boxes
  // rewritten with two decimals) and, when accepted, its result.
  TVerificacaoPrecos precos;
  TResultadoCusto custo;
};

// Builds the whole report. `anterior` is the report of the previous
// generation, when there was one: a title line whose fields are all empty
// keeps its text, and a cost computation that is refused (a price box empty
// or not positive) keeps the cost band's texts. Reads a document whose last
// calculation succeeded; nothing is written to it.
TRelatorioPreparado prepararRelatorio(const TDocumento& documento,
                                      const TDadosFabricante& fabricante,
                                      const TPrecosCusto& precos, const TDataHora& agora,
                                      const TRelatorio* anterior = nullptr);

}  // namespace galeria
