/*
 * Checks the command table that the toolbar and menus are built from. Each entry must sit at the
 * index of its own TComando, and each button name must be unique and lead back to its command. The
 * toolbar, menus, tooltips, groups and shortcuts are each compared with one fixed expected text.
 * The toolbar and menu tests flatten their structures into a single string, so one comparison
 * catches a reordered, missing or relabelled item.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "forms/comandos.h"

namespace galeria {
namespace {

TEST(Comandos, TabelaNaOrdemDosComandos) {
  std::set<std::string_view> botoes;
  // Casts every index from 0 to nComandos - 1 to a TComando, so the table must list the commands
  // in enumeration order with no gaps. The set catches a repeated button name, and the reverse
  // lookup must return the same command.
  for (int i = 0; i < nComandos; ++i) {
    const TComando c = static_cast<TComando>(i);
    EXPECT_EQ(descricao(c).comando, c);
    EXPECT_TRUE(botoes.insert(descricao(c).botao).second) << descricao(c).botao;
    EXPECT_EQ(comandoDoBotao(descricao(c).botao), c);
  }
  // Lookup is by exact name: an unknown name and a lowercase spelling of a real one both give
  // nullopt.
  EXPECT_EQ(comandoDoBotao("Bxyz"), std::nullopt);
  EXPECT_EQ(comandoDoBotao("bnov"), std::nullopt) << "names are exact";
}

TEST(Comandos, BarraDeFerramentasComSeparadores) {
  std::string barra;
  // Items are joined with single spaces, and an empty item (a separator) becomes "|". The expected
  // string therefore fixes both the button order and where each separator falls.
  for (const auto& item : barraFerramentas()) {
    if (!barra.empty()) barra += ' ';
    barra += item ? std::string(descricao(*item).botao) : "|";
  }
  EXPECT_EQ(barra,
            "Bnov Babr Bsal Bsai | Bcalculadora Bcores | Bfab Bobr bcli Bcad | Bgeo Bins Bsob Barm "
            "Bcri | Bcal | Bdes Bnor Bcor Bmom Benv | Bres Bcus Brel | Bpro");
}

TEST(Comandos, MenusNaOrdemComSeusItens) {
  std::string menus;
  // Each menu becomes one line: the title, a colon, then each item preceded by a space and
  // followed by a semicolon.
  for (const auto& m : menusPrincipais()) {
    menus += std::string(tituloMenu(m.menu)) + ":";
    for (TComando c : m.itens) {
      menus += ' ';
      menus += descricao(c).itemMenu;
      menus += ';';
    }
    menus += "\n";
  }
  EXPECT_EQ(menus,
            "Arquivo: Novo; Abrir; Salvar; Sair;\n"
            "Opções: Calculadora; Configurar Cores;\n"
            "Dados: Fabricante; Obra; Cliente; Cadastro;\n"
            "Parâmetros: Geometria; Instalação e Manuseio; Sobrecarga; Armadura; Criterio de "
            "Projeto; Calcular;\n"
            "Gráficos: Deslocamentos; Força Normal; Força Cortante; Momento Fletor; Envoltória de "
            "esforços;\n"
            "Resultados: Resumo; Custo; Relatório; Tabela de Aterros; Seção Econômica;\n"
            "Sobre: Autores e Responsáveis;\n");
}

TEST(Comandos, DicasQueDiferemDoMenu) {
  // Only the tooltips that differ from the menu label are pinned here.
  EXPECT_EQ(descricao(TComando::Cores).dica, "Cores");
  EXPECT_EQ(descricao(TComando::Cadastro).dica, "Telas Disponíveis");
  EXPECT_EQ(descricao(TComando::Criterio).dica, "Critério e Constantes");
  EXPECT_EQ(descricao(TComando::Envoltoria).dica, "Envoltória de Esforços");
  EXPECT_EQ(descricao(TComando::Resumo).dica, "Resultados do Dimensionamento");
}

TEST(Comandos, GruposDoFluxo) {
  const std::set<TComando> sempre = {TComando::Novo,        TComando::Abrir,   TComando::Sair,
                                     TComando::Calculadora, TComando::Cores,   TComando::Fabricante,
                                     TComando::Obra,        TComando::Cliente, TComando::Cadastro,
                                     TComando::Geometria,   TComando::Autores};
  const std::set<TComando> parametros = {TComando::Instalacao, TComando::Sobrecarga,
                                         TComando::Armadura, TComando::Criterio, TComando::Salvar};
  // For every entry, membership in SempreDisponivel and in Parametros must match these sets
  // exactly. Membership in Graficos must match exactly the commands that map to a chart. The
  // result-related commands are checked one at a time below the loop.
  for (const auto& d : tabelaComandos()) {
    EXPECT_EQ(d.grupo == TGrupoComando::SempreDisponivel, sempre.count(d.comando) == 1) << d.botao;
    EXPECT_EQ(d.grupo == TGrupoComando::Parametros, parametros.count(d.comando) == 1) << d.botao;
    EXPECT_EQ(d.grupo == TGrupoComando::Graficos, graficoDoComando(d.comando).has_value())
        << d.botao;
  }
  EXPECT_EQ(descricao(TComando::Resumo).grupo, TGrupoComando::Resumo);
  EXPECT_EQ(descricao(TComando::Custo).grupo, TGrupoComando::Saidas);
  EXPECT_EQ(descricao(TComando::Relatorio).grupo, TGrupoComando::Saidas);
  EXPECT_EQ(descricao(TComando::TabelaAterros).grupo, TGrupoComando::Estudos);
  EXPECT_EQ(descricao(TComando::SecaoEconomica).grupo, TGrupoComando::Estudos);
}

TEST(Comandos, SoOsEstudosFicamForaDaBarra) {
  // naBarra must be false exactly for the Estudos entries, which agrees with their absence from
  // the expected toolbar string above.
  for (const auto& d : tabelaComandos())
    EXPECT_EQ(d.naBarra, d.grupo != TGrupoComando::Estudos) << d.botao;
}

TEST(Comandos, Atalhos) {
  std::string atalhos;
  // Entries are visited in table order, so the expected string fixes both which four commands have
  // a shortcut and their order.
  for (const auto& d : tabelaComandos())
    if (!d.atalho.empty()) atalhos += std::string(d.botao) + "=" + std::string(d.atalho) + " ";
  EXPECT_EQ(atalhos, "Bnov=Ctrl+N Babr=Ctrl+O Bsal=Ctrl+S Bcal=F9 ");
}

TEST(Comandos, GraficosEmOrdem) {
  // Each chart index below nGraficos is cast to TGrafico and sent through both mappings, which
  // must bring it back unchanged. Non-chart commands such as Calcular and Resumo map to no chart.
  for (int i = 0; i < nGraficos; ++i) {
    const TGrafico g = static_cast<TGrafico>(i);
    EXPECT_EQ(graficoDoComando(comandoDoGrafico(g)), g);
  }
  EXPECT_EQ(comandoDoGrafico(TGrafico::deslocamentos), TComando::Deslocamentos);
  EXPECT_EQ(comandoDoGrafico(TGrafico::envoltoria), TComando::Envoltoria);
  EXPECT_EQ(graficoDoComando(TComando::Calcular), std::nullopt);
  EXPECT_EQ(graficoDoComando(TComando::Resumo), std::nullopt);
}

}  // namespace
}  // namespace galeria
