/*
 * Keeps one description per command, in enumeration order, so descricao can index the table by the
 * command's value. The tool bar and the menus are each built once from this table and follow its
 * order. Chart commands map to and from TGrafico by their offset from Deslocamentos.
 */
#include "forms/comandos.h"

namespace galeria {

namespace {
using C = TComando;
using M = TMenu;
using G = TGrupoComando;
}  // namespace

const std::array<TDescricaoComando, nComandos>& tabelaComandos() {
  // The rows must stay in TComando order, because descricao indexes by the enum value. The last
  // field, naBarra, is given only for the two study commands, which appear as menu items only.
  static const std::array<TDescricaoComando, nComandos> tabela = {{
      {C::Novo, "Bnov", "Novo", "Novo", M::Arquivo, G::SempreDisponivel, "Ctrl+N"},
      {C::Abrir, "Babr", "Abrir", "Abrir", M::Arquivo, G::SempreDisponivel, "Ctrl+O"},
      {C::Salvar, "Bsal", "Salvar", "Salvar", M::Arquivo, G::Parametros, "Ctrl+S"},
      {C::Sair, "Bsai", "Sair", "Sair", M::Arquivo, G::SempreDisponivel, ""},
      {C::Calculadora, "Bcalculadora", "Calculadora", "Calculadora", M::Opcoes, G::SempreDisponivel,
       ""},
      {C::Cores, "Bcores", "Cores", "Configurar Cores", M::Opcoes, G::SempreDisponivel, ""},
      {C::Fabricante, "Bfab", "Fabricante", "Fabricante", M::Dados, G::SempreDisponivel, ""},
      {C::Obra, "Bobr", "Obra", "Obra", M::Dados, G::SempreDisponivel, ""},
      {C::Cliente, "bcli", "Cliente", "Cliente", M::Dados, G::SempreDisponivel, ""},
      {C::Cadastro, "Bcad", "Telas Disponíveis", "Cadastro", M::Dados, G::SempreDisponivel, ""},
      {C::Geometria, "Bgeo", "Geometria", "Geometria", M::Parametros, G::SempreDisponivel, ""},
      {C::Instalacao, "Bins", "Instalação e Manuseio", "Instalação e Manuseio", M::Parametros,
       G::Parametros, ""},
      {C::Sobrecarga, "Bsob", "Sobrecarga", "Sobrecarga", M::Parametros, G::Parametros, ""},
      {C::Armadura, "Barm", "Armadura", "Armadura", M::Parametros, G::Parametros, ""},
      {C::Criterio, "Bcri", "Critério e Constantes", "Criterio de Projeto", M::Parametros,
       G::Parametros, ""},
      {C::Calcular, "Bcal", "Calcular", "Calcular", M::Parametros, G::Calcular, "F9"},
      {C::Deslocamentos, "Bdes", "Deslocamentos", "Deslocamentos", M::Graficos, G::Graficos, ""},
      {C::Normal, "Bnor", "Força Normal", "Força Normal", M::Graficos, G::Graficos, ""},
      {C::Cortante, "Bcor", "Força Cortante", "Força Cortante", M::Graficos, G::Graficos, ""},
      {C::Momento, "Bmom", "Momento Fletor", "Momento Fletor", M::Graficos, G::Graficos, ""},
      {C::Envoltoria, "Benv", "Envoltória de Esforços", "Envoltória de esforços", M::Graficos,
       G::Graficos, ""},
      {C::Resumo, "Bres", "Resultados do Dimensionamento", "Resumo", M::Resultados, G::Resumo, ""},
      {C::Custo, "Bcus", "Custo", "Custo", M::Resultados, G::Saidas, ""},
      {C::Relatorio, "Brel", "Relatório", "Relatório", M::Resultados, G::Saidas, ""},
      {C::TabelaAterros, "MtabelaAterros", "Tabela de Aterros", "Tabela de Aterros", M::Resultados,
       G::Estudos, "", false},
      {C::SecaoEconomica, "MsecaoEconomica", "Seção Econômica", "Seção Econômica", M::Resultados,
       G::Estudos, "", false},
      {C::Autores, "Bpro", "Autores e Responsáveis", "Autores e Responsáveis", M::Sobre,
       G::SempreDisponivel, ""},
  }};
  return tabela;
}

const TDescricaoComando& descricao(TComando c) {
  return tabelaComandos()[static_cast<std::size_t>(c)];
}

// A linear search with an exact, case-sensitive match on the button name; an unknown name gives
// nullopt.
std::optional<TComando> comandoDoBotao(std::string_view botao) {
  for (const auto& d : tabelaComandos())
    if (d.botao == botao) return d.comando;
  return std::nullopt;
}

const std::vector<std::optional<TComando>>& barraFerramentas() {
  // Built once, on the first call, as a function-local static.
  static const std::vector<std::optional<TComando>> barra = [] {
    // A separator wherever the tool bar passes from one kind of command to the next.
    const C antesDoSeparador[] = {C::Sair,     C::Cores,      C::Cadastro, C::Criterio,
                                  C::Calcular, C::Envoltoria, C::Relatorio};
    std::vector<std::optional<TComando>> b;
    for (const auto& d : tabelaComandos()) {
      // TabelaAterros and SecaoEconomica are skipped, so Relatorio's separator is followed
      // directly by Autores.
      if (!d.naBarra) continue;
      b.push_back(d.comando);
      // A separator goes right after each listed command, e.g. Novo, Abrir, Salvar, Sair,
      // separator, Calculadora, Cores, separator, Fabricante and so on.
      for (C s : antesDoSeparador)
        if (s == d.comando) b.push_back(std::nullopt);
    }
    return b;
  }();
  return barra;
}

std::string_view tituloMenu(TMenu m) {
  switch (m) {
    case M::Arquivo:
      return "Arquivo";
    case M::Opcoes:
      return "Opções";
    case M::Dados:
      return "Dados";
    case M::Parametros:
      return "Parâmetros";
    case M::Graficos:
      return "Gráficos";
    case M::Resultados:
      return "Resultados";
    case M::Sobre:
      return "Sobre";
  }
  return "";
}

const std::vector<TMenuPrincipal>& menusPrincipais() {
  static const std::vector<TMenuPrincipal> menus = [] {
    std::vector<TMenuPrincipal> v;
    // Walks the menu enumeration from 0 to nMenus-1 and collects each menu's items in table order,
    // e.g. Arquivo gets Novo, Abrir, Salvar, Sair.
    for (int m = 0; m < nMenus; ++m) {
      TMenuPrincipal menu{static_cast<TMenu>(m), {}};
      for (const auto& d : tabelaComandos())
        if (d.menu == menu.menu) menu.itens.push_back(d.comando);
      v.push_back(std::move(menu));
    }
    return v;
  }();
  return menus;
}

TComando comandoDoGrafico(TGrafico g) {
  // Relies on the five chart commands, Deslocamentos to Envoltoria, being consecutive and in the
  // same order as TGrafico's values 0..4.
  return static_cast<TComando>(static_cast<int>(C::Deslocamentos) + static_cast<int>(g));
}

std::optional<TGrafico> graficoDoComando(TComando c) {
  const int i = static_cast<int>(c) - static_cast<int>(C::Deslocamentos);
  // Commands outside that run give nullopt: Resumo gives an offset of 5, and Novo gives a negative
  // one.
  if (i < 0 || i >= nGraficos) return std::nullopt;
  return static_cast<TGrafico>(i);
}

}  // namespace galeria
