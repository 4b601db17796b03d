#include "arquivos_saida.h"

#include <iostream>

#include "project/disco.h"

namespace galeria {

namespace {

constexpr int saidaArquivo = 3;

std::string recusa(const std::filesystem::path& destino, const std::string& motivo) {
  std::string m = "\"";
  m += nomeParaMensagem(destino);
  m += "\" não pode ser gravado: ";
  m += motivo;
  m += '.';
  return m;
}

// What makes a target unwritable before anything is written: a folder or
// device in its place, or no folder to hold it. Empty when it may be written.
std::string destinoRecusado(const std::filesystem::path& destino) {
  const TExameCaminho alvo = examinarCaminho(destino);
  if (alvo.tipo == TTipoCaminho::inacessivel) return recusa(destino, alvo.descricao);
  if (alvo.tipo != TTipoCaminho::inexistente && alvo.tipo != TTipoCaminho::arquivo)
    return recusa(destino, "é " + alvo.descricao);
  std::filesystem::path pasta = destino.parent_path();
  if (pasta.empty()) pasta = ".";
  if (examinarCaminho(pasta).tipo != TTipoCaminho::pasta)
    return recusa(destino, "a pasta \"" + nomeParaMensagem(pasta) + "\" não existe");
  return {};
}

}  // namespace

std::optional<int> verificarDestinos(const std::vector<TArquivoSaida>& arquivos) {
  for (const TArquivoSaida& a : arquivos)
    if (const std::string erro = destinoRecusado(a.destino); !erro.empty()) {
      std::cerr << erro << '\n';
      return saidaArquivo;
    }
  return std::nullopt;
}

std::optional<int> gravarArquivosSaida(const std::vector<TArquivoSaida>& arquivos) {
  for (const TArquivoSaida& a : arquivos)
    if (const std::string erro = gravarArquivoSeguro(a.destino, a.bytes); !erro.empty()) {
      std::cerr << erro << '\n';
      return saidaArquivo;
    }
  return std::nullopt;
}

}  // namespace galeria
