#pragma once
// Runs the batch command galeria-calc as a program, in a folder of the
// test's choosing, with its output captured.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "project/pasta_temporaria.h"

namespace galeria::teste {

struct TExecucaoCalc {
  int saida = -1;
  std::string out, err;
};

inline std::string entreAspasShell(const std::string& texto) {
  std::string q = "'";
  for (char c : texto) {
    if (c == '\'')
      q.append("'\\''");
    else
      q.push_back(c);
  }
  q.push_back('\'');
  return q;
}

inline TExecucaoCalc executarCalc(const std::filesystem::path& pastaAtual,
                                  const std::vector<std::string>& argumentos) {
  const TPastaTemporaria capturas;
  const std::filesystem::path out = capturas / "saida";
  const std::filesystem::path err = capturas / "erros";
  // A run that hangs (a FIFO opened for reading once did) fails instead of
  // stopping the tests.
  std::string comando = "cd ";
  comando.append(entreAspasShell(pastaAtual.string()))
      .append(" && timeout 120 ")
      .append(entreAspasShell(GALERIA_CALC));
  for (const std::string& a : argumentos) comando.append(" ").append(entreAspasShell(a));
  comando.append(" > ").append(entreAspasShell(out.string()));
  comando.append(" 2> ").append(entreAspasShell(err.string()));
  const int estado = std::system(comando.c_str());
  TExecucaoCalc r;
  r.saida = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
  r.out = lerBytes(out);
  r.err = lerBytes(err);
  return r;
}

}  // namespace galeria::teste
