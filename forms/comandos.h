#pragma once
// The commands of the main window: each has one tool button and one menu item
// that always act alike and are enabled together. The tool bar and the menus
// are built from these tables.
#include <array>
#include <optional>
#include <string_view>
#include <vector>
#include "drawing/graficos.h"

namespace galeria {

// In the order of the tool bar (and of the items within each menu).
enum class TComando {
  Novo,
  Abrir,
  Salvar,
  Sair,
  Calculadora,
  Cores,
  Fabricante,
  Obra,
  Cliente,
  Cadastro,
  Geometria,
  Instalacao,
  Sobrecarga,
  Armadura,
  Criterio,
  Calcular,
  Deslocamentos,
  Normal,
  Cortante,
  Momento,
  Envoltoria,
  Resumo,
  Custo,
  Relatorio,
  TabelaAterros,
  SecaoEconomica,
  Autores,
};
inline constexpr int nComandos = 27;

enum class TMenu { Arquivo, Opcoes, Dados, Parametros, Graficos, Resultados, Sobre };
inline constexpr int nMenus = 7;

// Which rule of the workflow enables a command.
enum class TGrupoComando {
  SempreDisponivel,  // needs no project data
  Parametros,        // needs a confirmed geometry ("Salvar" among them)
  Calcular,
  Graficos,
  Resumo,
  Saidas,  // "Custo", "Relatório"
  // "Tabela de Aterros", "Seção Econômica": each calculates copies of the
  // project on its own, so they need a confirmed geometry and no results.
  Estudos,
};

struct TDescricaoComando {
  TComando comando;
  std::string_view botao;     // the tool button's name
  std::string_view dica;      // its hint
  std::string_view itemMenu;  // the menu item's caption
  TMenu menu;
  TGrupoComando grupo;
  std::string_view atalho;  // key sequence of the menu item, "" for none
  bool naBarra = true;      // false: a menu item only
};

const std::array<TDescricaoComando, nComandos>& tabelaComandos();
const TDescricaoComando& descricao(TComando c);
std::optional<TComando> comandoDoBotao(std::string_view botao);

// The tool bar from left to right; an empty entry is a separator.
const std::vector<std::optional<TComando>>& barraFerramentas();

// "Arquivo", "Opções", "Dados", "Parâmetros", "Gráficos", "Resultados", "Sobre".
std::string_view tituloMenu(TMenu m);
// The menus in the menu bar's order, each with its items in order.
struct TMenuPrincipal {
  TMenu menu;
  std::vector<TComando> itens;
};
const std::vector<TMenuPrincipal>& menusPrincipais();

// The five charts of the main window (the drawing layer's TGrafico): their
// buttons act as a radio group.
inline constexpr int nGraficos = 5;
TComando comandoDoGrafico(TGrafico g);
std::optional<TGrafico> graficoDoComando(TComando c);

}  // namespace galeria
