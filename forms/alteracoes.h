#pragma once
// Unsaved changes: before the window closes, "Novo" or "Abrir" replaces a
// project that changed since it was opened, saved or created, the program
// asks whether to save it.
#include <optional>

#include "forms/aviso.h"

namespace galeria {

// "Deseja salvar as alterações do projeto?" with "Sim", "Não", "Cancelar";
// closing the box by its frame cancels.
TPergunta perguntaSalvarAlteracoes();

enum class TSalvamento {
  Cancelado,  // the save dialog was closed without a name
  Falhou,     // the file could not be written (its message was shown)
  Gravado,
};

enum class TPassoDescarte {
  Prosseguir,          // close, "Novo" or "Abrir" goes on
  Perguntar,           // show perguntaSalvarAlteracoes()
  AbrirDialogoSalvar,  // "Sim": the save dialog, as "Salvar"
  Ficar,               // nothing happens; the project stays as it is
};

// The next step, given what is known so far: whether the project changed,
// the answer to the question once given, the save once tried.
TPassoDescarte passoDescarte(bool alterado, std::optional<TResposta> resposta = std::nullopt,
                             std::optional<TSalvamento> salvamento = std::nullopt);

}  // namespace galeria
