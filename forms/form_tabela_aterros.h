#pragma once
// The rules of the window "Tabela de Aterros": the three boxes of the range
// of fill heights with their checks, which buttons answer while the table is
// calculated or after, the progress, and the table kept row by row as the
// results arrive (in any order) so that it ends equal to the one calculated
// in one go.
#include <array>
#include <optional>
#include <string>

#include "document/tabela_aterros.h"
#include "forms/aviso.h"

namespace galeria {

inline constexpr const char* tituloTabelaAterros = "Tabela de Aterros";

// The boxes, numbered 1..3 as the focus of a warning.
enum class TCaixaFaixa { primeira = 1, ultima, passo };
inline constexpr std::array<const char*, 3> rotulosFaixa = {
    "Primeira altura de terra (m)", "Última altura de terra (m)", "Passo (m)"};

// What the window does now.
enum class TFaseTabela { parada, calculando, cancelando };

class TFormTabelaAterros {
 public:
  // The boxes start at the default range: 0,30 / 10,00 / 0,10.
  TFormTabelaAterros();

  // The boxes as typed, in TCaixaFaixa order (bound to the widgets).
  std::array<std::string, 3>& caixas() { return caixas_; }
  const std::array<std::string, 3>& caixas() const { return caixas_; }

  // "Calcular": the checks in their order; the first failure is the warning.
  // Otherwise the boxes are rewritten with two decimals, the table emptied
  // to the new heights (none calculated) and the window is calculating.
  std::optional<TAviso> iniciar();
  // One row done, told in the order rows finish.
  void aoConcluirLinha(size_t indice, const TLinhaAterro& linha);
  // "Cancelar" while calculating: rows not yet started are skipped.
  void cancelar();
  // The run has ended (completely or after a cancel).
  void aoTerminar(bool cancelada);
  // "Incluir no Relatório": the whole table goes into the report when the
  // window closes. False when it does not answer.
  bool incluirNoRelatorio();
  bool incluida() const { return incluida_; }

  TFaseTabela fase() const { return fase_; }
  const TFaixaAterros& faixa() const { return faixa_; }
  // The rows so far; a row not yet calculated has `calculada` false.
  const TTabelaAterros& tabela() const { return tabela_; }
  int concluidas() const { return concluidas_; }
  int total() const { return static_cast<int>(tabela_.linhas.size()); }

  // ---- which controls answer ----
  bool caixasHabilitadas() const { return fase_ == TFaseTabela::parada; }
  bool calcularHabilitado() const { return fase_ == TFaseTabela::parada; }
  bool cancelarHabilitado() const { return fase_ == TFaseTabela::calculando; }
  // Some row to write, and nothing running.
  bool exportarHabilitado() const { return fase_ == TFaseTabela::parada && concluidas_ > 0; }
  // Only a whole table goes into the report, once.
  bool relatorioHabilitado() const {
    return fase_ == TFaseTabela::parada && completa() && !incluida_;
  }
  // A close while calculating cancels first and waits for the rows running.
  bool fecharHabilitado() const { return fase_ == TFaseTabela::parada; }
  bool completa() const { return total() > 0 && concluidas_ == total() && !tabela_.cancelada; }

  // "Calculando: 37 de 98 alturas de terra calculadas.", "Tabela completa:
  // 98 alturas de terra, 12 não passam.", "Cálculo cancelado: ...". Empty
  // before the first run.
  std::string situacao() const;

 private:
  std::array<std::string, 3> caixas_;
  TFaixaAterros faixa_;
  TTabelaAterros tabela_;
  int concluidas_ = 0;
  bool incluida_ = false;
  TFaseTabela fase_ = TFaseTabela::parada;
};

}  // namespace galeria
