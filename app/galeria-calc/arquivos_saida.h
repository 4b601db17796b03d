#pragma once
// The files the batch command writes besides the project (--relatorio,
// --quantitativos): each made whole in memory first, so that an error in any
// of them writes none, then written safely one after the other.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace galeria {

struct TArquivoSaida {
  std::filesystem::path destino;
  std::string bytes;
  std::string descricao;  // "Relatório gravado": the closing line, before " em ..."
  std::string chaveJson;  // its member in the --json document
};

// Refuses, before anything is written, a target that is a folder or a device
// or whose folder does not exist: the exit status (its message told), or
// nothing. Run before the project is saved, so that a bad name writes nothing.
std::optional<int> verificarDestinos(const std::vector<TArquivoSaida>& arquivos);

// Writes them in order; the exit status of the first failure (its message
// told), or nothing.
std::optional<int> gravarArquivosSaida(const std::vector<TArquivoSaida>& arquivos);

}  // namespace galeria
