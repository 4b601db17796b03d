#pragma once
// The document: one open culvert project with everything that belongs to it
// (the record, the installation's catalogues and settings it was opened with,
// the frame mesh, the results of the last calculation) and the only way in
// for every front end. The desktop program and the batch command call these
// operations and nothing below them, so that no front end repeats a call
// sequence by hand and no result is ever computed on a mesh that does not
// belong to the geometry on record.
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/progresso.h"
#include "design/abertura.h"
#include "design/calculo.h"
#include "design/custo.h"
#include "project/configuracao.h"
#include "project/projeto.h"

namespace galeria {

struct TTabelaAterros;

// What a dialog's confirmation did to the document.
struct TConfirmacao {
  bool resultadosRetirados = false;  // redefinirResultados() ran
  bool malhaRefeita = false;         // the section and mesh panes must be redrawn
};

// The outcome of "Abrir".
struct TAbertura {
  bool aberto = false;              // false: the document is exactly as it was
  std::string erro;                 // why the file was refused (names the file and line)
  std::vector<std::string> avisos;  // a soil outside the catalogue, a stored choice not applied
  bool definicaoRecusada = false;   // the file was read, but a given field value was refused
};

class TDocumento {
 public:
  // The start project (the record's start values, soil 0 of the catalogue).
  explicit TDocumento(TConfiguracao configuracao = {});

  // ---- what the front ends read ----
  const TProjeto& projeto() const { return sessao_.projeto; }
  // The frame model, envelope, design, checks and banner of the last calculation.
  const TSessao& sessao() const { return sessao_; }
  const TConfiguracao& configuracao() const { return configuracao_; }
  bool geometriaConfirmada() const { return sessao_.projeto.estado.geometriaConfirmada; }
  bool resultadosValidos() const { return sessao_.projeto.estado.resultadosValidos; }
  bool calculoInterrompido() const { return sessao_.projeto.estado.calculoInterrompido; }
  // The project differs from what was last opened, saved or created: the
  // file "Salvar" would write now is not the one written or read then.
  bool alterado() const;

  // ---- installation settings (never invalidate results) ----
  TConfiguracao& configuracao() { return configuracao_; }

  // ---- file commands ----
  // "Novo": the new-project values, soil 0, no geometry, no results.
  void novo();
  // "Abrir": reads the file, rebuilds the mesh, calculates as "Calcular"
  // does and puts back the stored mesh and bar choice. A refused file leaves
  // the document as it was.
  // `definicoes` ("Grupo.campo", value) change the record read before its
  // mesh is built, as the batch command's --definir does.
  TAbertura abrir(const std::filesystem::path& caminho, TProgresso& progresso,
                  const std::vector<std::pair<std::string, std::string>>& definicoes = {});
  // "Salvar": writes the file safely; empty on success, otherwise the message
  // (the previous file is untouched).
  std::string salvar(const std::filesystem::path& caminho);

  // ---- the input dialogs' confirmations ----
  // Each takes the group's accepted values (rewritten in the dialog's
  // two-decimal form) and whether the dialog's rules count the confirmation
  // as a change that withdraws the results.
  TConfirmacao confirmarGeometria(const TGeometria& g, bool alterou);
  TConfirmacao confirmarInstalacao(const TInstalacao& i, bool alterou);
  void confirmarTipo(const TTipo& t);
  TConfirmacao confirmarSobrecarga(const TSobrecarga& s, bool alterou);
  TConfirmacao confirmarArmadura(const TArmadura& a, bool alterou);
  TConfirmacao confirmarCriterio(const TCriterio& c, bool alterou);
  void definirObra(const TObra& o);
  void definirCliente(const TCliente& c);

  // Sets fields by their names "Grupo.campo" as the dialogs that own them
  // would (the batch command's --definir): each value is checked against its
  // options and limits, the dialogs' rules follow, and a combination the
  // dialogs refuse is refused with their message. Empty on success, otherwise
  // the message, and the document is unchanged.
  std::string definirCampos(const std::vector<std::pair<std::string, std::string>>& definicoes);

  // ---- calculation ----
  // "Calcular": rebuilds the mesh first when it does not belong to the
  // geometry and element length on record, then runs every stage. A value
  // outside its limits (a file may hold one) stops it at once with
  // "Valor fora dos limites: <campo> = <valor>".
  void calcular(TProgresso& progresso);

  // ---- the results dialog ----
  // Meshes in file order (locations 9, 5, 1, 10, 6, 2): the design is redone
  // for them and the bar lists rebuilt.
  void escolherTelas(const std::array<int, 6>& telas, TProgresso& progresso);
  // Bar choices (location k at k-1) and fatigue choices (crown, upper corner).
  void escolherBarras(const std::array<int, 10>& barras, const std::array<int, 2>& fadiga);

  // ---- cost ----
  // Quantities and cost of the chosen reinforcement at the given prices (the
  // cost dialog's boxes once checked).
  TResultadoCusto custo(const TValoresPrecos& precos) const;
  // The prices as the cost dialog last accepted them (its checks live with
  // the dialog); the studies of the project cost with these. None until given.
  void definirPrecos(const TValoresPrecos& precos) { precos_ = precos; }
  const std::optional<TValoresPrecos>& precos() const { return precos_; }

  // ---- the fill-height table the report appends ----
  // A table calculated for this project and marked for the report (none:
  // nothing appended). It belongs to the project's other inputs, so whatever
  // withdraws the results withdraws it too.
  void incluirTabelaNoRelatorio(std::shared_ptr<const TTabelaAterros> tabela) {
    tabelaRelatorio_ = std::move(tabela);
  }
  const TTabelaAterros* tabelaNoRelatorio() const { return tabelaRelatorio_.get(); }

 private:
  bool malhaAtual() const;
  void refazerMalha();
  // The record just read, checked or saved becomes the reference of alterado().
  void marcarGravado();
  void calcularSemRefazerMalha(TProgresso& progresso);
  // A confirmation the dialog's rules count as a change withdraws the results.
  bool retirarResultadosSe(bool alterou);
  // redefinirResultados() of the record, with the table marked for the report.
  void retirarResultados();

  TConfiguracao configuracao_;
  TSessao sessao_;
  // The mesh in the model was generated from this geometry and element length.
  TGeometria geometriaDaMalha_;
  int compElementoDaMalha_ = -1;
  std::vector<std::string> linhasGravadas_;
  std::optional<TValoresPrecos> precos_;
  std::shared_ptr<const TTabelaAterros> tabelaRelatorio_;
};

}  // namespace galeria
