/*
 * Checks and stores the manufacturer data: confirmar walks the eleven texts through the pointers
 * from textosFabricante, strips their leading blanks in place and stops at the first text left
 * empty, while a logo replaces the current one only when pareceBmp accepts its bytes.
 */
#include "forms/form_fabricante.h"

#include "forms/verificacao.h"

namespace galeria {

namespace {

// The messages, in the order of the boxes.
constexpr std::array<const char*, nCaixasFabricante> mensagens = {
    "Preencha o campo \"Nome do Fabricante\".",
    "Preencha o campo \"CPF ou CNPJ\".",
    "Preencha o campo \"Endereço\".",
    "Preencha o campo \"Número\".",
    "Preencha o campo \"Bairro\".",
    "Preencha o campo \"Cidade\".",
    "Preencha o campo \"Estado\".",
    "Escolha o \"CEP\".",
    "Preencha o campo \"Telefone\".",
    "Preencha o campo \"Celular\".",
    "Preencha o campo \"E-mail\".",
};

// The BMP file header is 14 bytes; the smallest information header 12.
constexpr std::size_t cabecalhoBmp = 26;

}  // namespace

bool pareceBmp(const std::string& bytes) {
  // A 20-byte input that begins with "BM" is still refused, because it is shorter than the 26
  // bytes of the two headers together.
  return bytes.size() >= cabecalhoBmp && bytes[0] == 'B' && bytes[1] == 'M';
}

bool TFormFabricante::carregarLogotipo(std::string bmp) {
  if (!pareceBmp(bmp)) return false;
  campos.logotipo = std::move(bmp);
  return true;
}

TConfirmacaoFabricante TFormFabricante::confirmar() {
  const auto textos = textosFabricante(campos);
  for (int i = 0; i < nCaixasFabricante; ++i) {
    std::string& t = *textos[static_cast<std::size_t>(i)];
    t = semBrancosIniciais(t);
    // The focus is i + 1 because the boxes are numbered from 1; the texts before this one stay
    // stripped in campos.
    if (t.empty()) return avisoEm({mensagens[static_cast<std::size_t>(i)]}, i + 1);
  }
  return campos;
}

std::array<std::string*, nCaixasFabricante> textosFabricante(TDadosFabricante& d) {
  return {&d.nome,   &d.cpfCnpj, &d.endereco, &d.numero,  &d.bairro, &d.cidade,
          &d.estado, &d.cep,     &d.telefone, &d.celular, &d.email};
}

}  // namespace galeria
