// The handlers of the surcharge, reinforcement and criteria dialogs (which
// may withdraw the results), of the site, client and manufacturer data (which
// never do) and of the mesh catalogue (which changes nothing).
#include <vector>

#include "forms/form_cliente.h"
#include "forms/form_obra.h"
#include "project/catalogo_telas.h"
#include "ui/dialogo_armadura.h"
#include "ui/dialogo_criterio.h"
#include "ui/dialogo_fabricante.h"
#include "ui/dialogo_sobrecarga.h"
#include "ui/dialogo_telas.h"
#include "ui/dialogo_textos.h"
#include "ui/janela_principal.h"

namespace galeria::ui {

namespace {

template <std::size_t N>
std::vector<const char*> rotulos(const std::array<const char*, N>& a) {
  return {a.begin(), a.end()};
}

template <std::size_t N>
std::vector<std::string> copiar(const std::array<std::string*, N>& textos) {
  std::vector<std::string> r;
  for (const std::string* t : textos) r.push_back(*t);
  return r;
}

template <std::size_t N>
void devolver(const std::vector<std::string>& de, const std::array<std::string*, N>& para) {
  for (std::size_t i = 0; i < N && i < de.size(); ++i) *para[i] = de[i];
}

}  // namespace

void TJanelaPrincipal::criarDialogosDados() {
  sobrecarga_ = new TDialogoSobrecarga(this, pastaPrograma_, interacao_);
  armadura_ = new TDialogoArmadura(this, pastaPrograma_, interacao_);
  criterio_ = new TDialogoCriterio(this, interacao_);
  obra_ = new TDialogoTextos(this, "TFobra", tituloObra, rotulos(rotulosObra));
  cliente_ = new TDialogoTextos(this, "TFcliente", tituloCliente, rotulos(rotulosCliente));
  fabricante_ = new TDialogoFabricante(this, pastaPrograma_, interacao_);
  telas_ = new TDialogoTelas(this, construirCatalogoTelas());
}

void TJanelaPrincipal::sobrecarga() {
  const auto aceita = sobrecarga_->abrir(documento_.projeto().Sobrecarga);
  if (!aceita) return;
  documento_.confirmarSobrecarga(aceita->sobrecarga, aceita->alterou);
  estado_.aoConfirmarParametros(aceita->alterou);
  aplicarEstado();
}

void TJanelaPrincipal::armadura() {
  const auto aceita = armadura_->abrir(documento_.projeto().Armadura);
  if (!aceita) return;
  documento_.confirmarArmadura(aceita->armadura, aceita->alterou);
  estado_.aoConfirmarParametros(aceita->alterou);
  aplicarEstado();
}

void TJanelaPrincipal::criterio() {
  // A cancel hands back the record as it was with the steel unit weight as
  // typed: it is taken whichever button closes the dialog.
  const TCriterioAceito r = criterio_->abrir(documento_.projeto().Criterio);
  const TConfirmacao c = documento_.confirmarCriterio(r.criterio, r.alterou);
  estado_.aoConfirmarParametros(r.alterou);
  aplicarEstado();
  // The element length sets the division of the mesh.
  if (c.malhaRefeita) tracarSecaoEMalha();
}

void TJanelaPrincipal::obra() {
  TObra o = documento_.projeto().Obra;
  devolver(obra_->abrir(copiar(textosObra(o))), textosObra(o));
  documento_.definirObra(o);
}

void TJanelaPrincipal::cliente() {
  TCliente c = documento_.projeto().Cliente;
  devolver(cliente_->abrir(copiar(textosCliente(c))), textosCliente(c));
  documento_.definirCliente(c);
}

void TJanelaPrincipal::fabricante() {
  // Written to the configuration files when the program ends.
  if (auto d = fabricante_->abrir(documento_.configuracao().fabricante))
    documento_.configuracao().fabricante = std::move(*d);
}

void TJanelaPrincipal::cadastro() { telas_->exec(); }

}  // namespace galeria::ui
