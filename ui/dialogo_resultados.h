#pragma once
// The modal dialog "Resultados do Dimensionamento": the meshes and bars of the
// ten reinforcement locations, the fatigue bars and the shear reinforcement
// with its picture. The widgets copy the form's lists in and hand every change
// to it (forms/form_resultados.h); the form recomputes through the document.
#include <array>
#include <filesystem>
#include <memory>

#include "forms/form_resultados.h"
#include "ui/dialogo_entrada.h"

class QComboBox;
class QLabel;
class QGridLayout;

namespace galeria::ui {

class TInteracao;
class TListaBarras;

class TDialogoResultados : public TDialogoEntrada {
  Q_OBJECT
 public:
  TDialogoResultados(QWidget* pai, std::filesystem::path pastaPrograma, TInteracao& interacao);
  ~TDialogoResultados() override;

  // Shows the dialog on the document's results; true when confirmed.
  bool abrir(TDocumento& documento);
  // Opens without running a modal loop (tests and screenshots); confirmar()
  // and reject() end it.
  void mostrar(TDocumento& documento);
  bool confirmado() const { return confirmado_; }

  QComboBox* listaTela(TComboTela l) const { return telas_[static_cast<size_t>(l)]; }
  TListaBarras* listaBarras(TComboBarras l) const { return barras_[static_cast<size_t>(l) - 1]; }
  QComboBox* listaFadiga(TComboFadiga l) const { return fadiga_[static_cast<size_t>(l)]; }
  QLabel* areaCortante() const { return areaCortante_; }
  QLabel* distanciaCortante() const { return distanciaCortante_; }
  QLabel* figuraCortante() const { return figuraCortante_; }

 signals:
  // A bar option was taken: "Custo" and "Relatório" become available at once.
  void barrasEscolhidas();

 public slots:
  // "Confirma" and Alt+F4.
  void confirmar() override;
  // "Cancela" and the window's close button.
  void reject() override;

 private:
  void iniciar(TDocumento& documento);
  QWidget* montarTabela(const char* titulo, bool externa);
  QWidget* montarFadiga();
  QWidget* montarCortante();
  void paraWidgets();
  void telaEscolhida(TComboTela l, int indice);
  void barraEscolhida(TComboBarras l, int indice);
  void fadigaEscolhida(TComboFadiga l, int indice);
  // Lines a redesign wrote (a design that failed for the meshes chosen).
  void avisarRegistro();

  std::filesystem::path pastaPrograma_;
  TInteracao& interacao_;
  std::unique_ptr<TFormResultados> form_;
  TRegistroMemoria registro_;
  bool confirmado_ = false;

  std::array<QComboBox*, nCombosTela> telas_{};
  std::array<TListaBarras*, nCombosBarras> barras_{};
  std::array<QComboBox*, 2> fadiga_{};
  QLabel* figuraArmadura_ = nullptr;
  QLabel* figuraCortante_ = nullptr;
  QLabel* areaCortante_ = nullptr;
  QLabel* distanciaCortante_ = nullptr;
};

}  // namespace galeria::ui
