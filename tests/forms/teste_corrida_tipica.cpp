// The typical run typed through the dialogs' rules as a user would (geometry
// 3,20 × 2,20 m with 15 cm members, 0,30 m of fill and 0,20 m of pavement,
// the class-30 vehicle kept) gives the project of the example "galeria1.gal"
// and calculates to the same results.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "design/exemplos.h"
#include "document/documento.h"
#include "forms/form_geometria.h"
#include "forms/form_instalacao.h"
#include "forms/form_sobrecarga.h"
#include "project/arquivo_projeto.h"

namespace galeria {
namespace {

template <class Aceito, class Variante>
Aceito aceito(const Variante& r) {
  if (const auto* a = std::get_if<TAviso>(&r)) ADD_FAILURE() << a->linhas[0];
  return std::get<Aceito>(r);
}

// The three dialogs, each opened on what the document holds and confirmed
// with the boxes typed, as the main window's handlers do.
void digitarCorridaTipica(TDocumento& doc) {
  TFormGeometria g = TFormGeometria::abrir(doc.projeto().Geometria, doc.geometriaConfirmada());
  g.campos.secaoConstante = true;
  g.campos.caixa(TCaixaGeometria::bl) = "3,2";
  g.campos.caixa(TCaixaGeometria::hl) = "2.2";
  g.campos.caixa(TCaixaGeometria::mhc) = "15";
  g.campos.caixa(TCaixaGeometria::hc) = "15";
  const auto geo = aceito<TGeometriaAceita>(g.confirmar());
  EXPECT_TRUE(doc.confirmarGeometria(geo.geometria, geo.alterou).malhaRefeita);

  TEstadoDialogosInstalacao estado;
  TFormInstalacao i = TFormInstalacao::abrir(doc.projeto(), doc.configuracao().solos, estado);
  i.campos.caixa(TCaixaInstalacao::hs) = "0,3";
  i.campos.caixa(TCaixaInstalacao::hpav) = "0,2";
  const auto inst = aceito<TInstalacaoAceita>(i.confirmar(estado));
  doc.confirmarInstalacao(inst.instalacao, inst.alterou);

  TLembrancaSobrecarga lembranca;
  TFormSobrecarga s = TFormSobrecarga::abrir(doc.projeto().Sobrecarga, lembranca);
  s.escolherClasse(30);
  const auto sob = aceito<TSobrecargaAceita>(s.confirmar(lembranca));
  EXPECT_FALSE(sob.alterou);
  doc.confirmarSobrecarga(sob.sobrecarga, sob.alterou);
}

TEST(CorridaTipica, DigitadaPelosDialogosEhOExemploGaleria1) {
  TConfiguracao configuracao;
  TDocumento doc(configuracao);
  digitarCorridaTipica(doc);
  const std::vector<TProjetoExemplo> exemplos = projetosExemplo(configuracao.solos);
  ASSERT_EQ(exemplos.front().arquivo, "galeria1.gal");
  EXPECT_EQ(linhasProjeto(doc.projeto()), linhasProjeto(exemplos.front().projeto));

  // Calculated, it holds the results and the choice the example file was
  // written with.
  const std::filesystem::path pasta =
      std::filesystem::temp_directory_path() /
      ("galeria_corrida_tipica_" +
       std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::remove_all(pasta);
  std::filesystem::create_directories(pasta / "Arquivos");
  ASSERT_EQ(gravarExemplos(pasta, configuracao.solos), std::vector<std::string>{});
  TDocumento exemplo(configuracao);
  TRegistroMemoria logExemplo;
  ASSERT_TRUE(exemplo.abrir(pasta / "Arquivos" / "galeria1.gal", logExemplo).aberto);
  std::filesystem::remove_all(pasta);

  TRegistroMemoria log;
  doc.calcular(log);
  EXPECT_TRUE(doc.resultadosValidos());
  EXPECT_EQ(doc.sessao().banner, exemplo.sessao().banner);
  EXPECT_EQ(linhasProjeto(doc.projeto()), linhasProjeto(exemplo.projeto()));
  EXPECT_EQ(log.linhas, logExemplo.linhas);
  EXPECT_EQ(doc.sessao().analise.modelo.momentoIni, exemplo.sessao().analise.modelo.momentoIni);
}

}  // namespace
}  // namespace galeria
