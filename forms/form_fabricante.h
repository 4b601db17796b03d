#pragma once
// The rules of the "Dados do Fabricante" dialog: eleven texts and the logo
// (the bytes of a BMP file); the snapshot of the texts and a copy of the
// logo, put back on cancel; loading and clearing the logo; the confirmation,
// which removes leading blanks field by field and stops at the first empty
// one. The data and the logo are written when the program ends.
#include <array>
#include <string>
#include <variant>

#include "forms/aviso.h"
#include "project/fabricante.h"

namespace galeria {

// The boxes, numbered as laid out (the focus of a warning).
enum class TCaixaFabricante {
  nome = 1,
  cpfCnpj,
  endereco,
  numero,
  bairro,
  cidade,
  estado,
  cep,
  telefone,
  celular,
  email,
};
inline constexpr int nCaixasFabricante = 11;

using TConfirmacaoFabricante = std::variant<TAviso, TDadosFabricante>;

struct TFormFabricante {
  TDadosFabricante campos;       // bound to the widgets and the logo picture
  TDadosFabricante instantaneo;  // the texts and the logo on opening

  static TFormFabricante abrir(const TDadosFabricante& d) { return {d, d}; }

  // "Carregar Logotipo", once a file was chosen: its bytes replace the logo.
  // False (and nothing changes) when they are not a BMP file.
  bool carregarLogotipo(std::string bmp);
  // "Limpar Logotipo": the blank picture "logobran.bmp" (its bytes) replaces the logo.
  void limparLogotipo(std::string logoBranco) { campos.logotipo = std::move(logoBranco); }

  // "Confirma" or Alt+F4: each field in order loses its leading blanks; the
  // first then empty gives its warning (the fields after it are left as
  // typed). Otherwise the data to keep.
  TConfirmacaoFabricante confirmar();
  // "Cancela" or the close button: the texts and the logo on opening return.
  void cancelar() { campos = instantaneo; }
};

// Whether bytes can be a BMP file: the signature "BM" and a whole file header.
bool pareceBmp(const std::string& bytes);

// The record's texts in the order of the boxes.
std::array<std::string*, nCaixasFabricante> textosFabricante(TDadosFabricante& d);

// Texts of the dialog's frame.
inline constexpr const char* tituloFabricante = "Dados do Fabricante";
inline constexpr std::array<const char*, nCaixasFabricante> rotulosFabricante = {
    "Nome do Fabricante:",
    "CPF ou CNPJ:",
    "Endereço:",
    "Número:",
    "Bairro:",
    "Cidade:",
    "Estado:",
    "CEP:",
    "Telefone:",
    "Celular:",
    "E- mail:"};
inline constexpr const char* rotuloLogotipo = "Logotipo do Fabricante:";
inline constexpr const char* rotuloObservacoes = "Observações:";
inline constexpr std::array<const char*, 4> observacao1Fabricante = {
    "1)   Os dados referentes ao fabricante de galerias (usuário",
    "do programa) serão preenchidos apenas uma vez, a",
    "partir dai os dados serão armazenados e carregados",
    "automaticamente para a impressão final do relatório."};
inline constexpr std::array<const char*, 2> observacao2Fabricante = {
    "2)   O Logotipo do fabricante deverá estar no formato BMP",
    "com dimensões máximas de 145 x 225 pixeis."};
inline constexpr const char* botaoCarregarLogotipo = "Carregar Logotipo";
inline constexpr const char* botaoLimparLogotipo = "Limpar Logotipo";
// The open-picture dialog's filter.
inline constexpr const char* filtroLogotipo = "Bitmaps (*.bmp)";
inline constexpr const char* figuraLogoBranco = "logobran.bmp";
// Shown when the chosen file is no BMP picture.
inline constexpr const char* avisoLogotipoInvalido = "O arquivo escolhido não é uma imagem BMP.";

}  // namespace galeria
