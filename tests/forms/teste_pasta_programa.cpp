/*
 * Checks which folder the program runs from. A given folder always wins. Otherwise the current
 * folder is used only when it holds a directory named config, in any letter case, and the
 * executable's folder in every other case.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "forms/pasta_programa.h"
#include "project/pasta_temporaria.h"

namespace galeria {
namespace {

namespace fs = std::filesystem;

TEST(PastaPrograma, PastaAtualComConfigSenaoADoExecutavel) {
  teste::TPastaTemporaria tmp;
  const fs::path atual = tmp / "atual";
  const fs::path executavel = tmp / "instalacao";
  fs::create_directories(atual);
  fs::create_directories(executavel / "config");
  // The current folder has no config here, and the executable's folder is chosen whether or not it
  // has one.
  EXPECT_EQ(escolherPastaPrograma(std::nullopt, atual, executavel), executavel);
  // A file named config is not the folder.
  { std::ofstream(atual / "config") << "x"; }
  EXPECT_EQ(escolherPastaPrograma(std::nullopt, atual, executavel), executavel);
  fs::remove(atual / "config");
  fs::create_directories(atual / "config");
  EXPECT_EQ(escolherPastaPrograma(std::nullopt, atual, executavel), atual);
  // --pasta wins over both.
  EXPECT_EQ(escolherPastaPrograma(tmp / "dada", atual, executavel), tmp / "dada");
}

TEST(PastaPrograma, ConfigComOutraCaixaDeLetra) {
  teste::TPastaTemporaria tmp;
  fs::create_directories(tmp / "atual" / "CONFIG");
  // The executable's folder does not even exist, yet the current folder with "CONFIG" is chosen.
  EXPECT_EQ(escolherPastaPrograma(std::nullopt, tmp / "atual", tmp / "exe"), tmp / "atual");
}

}  // namespace
}  // namespace galeria
