// galeria-calc: calculates one culvert project without the desktop program.
//   galeria-calc [PROJETO.gal] [--pasta DIR] [--definir Grupo.campo=VALOR]...
//                [--salvar SAIDA.gal] [--custo] [--json]
//   galeria-calc PROJETO.gal --tabela-aterros 0,30:10,00:0,10 [--csv SAIDA.csv] [--json]
//   galeria-calc PROJETO.gal --secao-economica [--salvar SAIDA.gal] [--json]
//   galeria-calc PROJETO.gal [--relatorio SAIDA.pdf] [--quantitativos SAIDA.csv]
//   galeria-calc PROJETO.gal --figura NOME SAIDA.png|svg
// With a project file it does what "Abrir" does: the configuration check and
// reading of the installation folder, the file read, the mesh rebuilt, the
// calculation and the stored mesh and bar choice put back. Without one it
// calculates the start project.
// Exit status: 0 complete run, 1 stopped run, 2 usage error, 3 a file error
// (missing configuration, refused project, unusable prices, failed save). A
// cost the project's numbers leave undefined is a warning, not an error.
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "arquivos_saida.h"
#include "document/documento.h"
#include "documento_json.h"
#include "estudos.h"
#include "figura_saida.h"
#include "precos_saida.h"
#include "project/arquivo_projeto.h"
#include "project/campos.h"
#include "project/configuracao.h"
#include "project/disco.h"
#include "quantitativos_saida.h"
#include "relatorio_saida.h"
#include "resumo.h"

namespace fs = std::filesystem;

namespace {

using namespace galeria;

constexpr int saidaCompleta = 0;
constexpr int saidaInterrompida = 1;
constexpr int saidaUso = 2;
constexpr int saidaArquivo = 3;

const char* const uso =
    "Uso: galeria-calc [PROJETO.gal] [--pasta DIR] [--definir Grupo.campo=VALOR]...\n"
    "                  [--salvar SAIDA.gal] [--custo] [--json]\n"
    "  PROJETO.gal                  abre o projeto como o comando \"Abrir\" (sem ele, o projeto "
    "inicial)\n"
    "  --pasta DIR                  pasta de instalação com config/ (padrão: a pasta atual)\n"
    "  --definir Grupo.campo=VALOR  altera um dado do projeto (ex.: Geometria.bl=4,50)\n"
    "  --salvar SAIDA.gal           grava o projeto com a escolha de telas e barras\n"
    "  --custo                      imprime os quantitativos e o custo (preços de Fabricante.ini)\n"
    "  --json                       imprime o resultado como um documento JSON\n"
    "  --tabela-aterros P:U:S       calcula o projeto para cada altura de terra de P a U (m) no\n"
    "                               passo S (ex.: 0,30:10,00:0,10) e imprime a tabela\n"
    "  --csv SAIDA.csv              grava a tabela de aterros (;, vírgula decimal, UTF-8 com BOM)\n"
    "  --secao-economica            busca a espessura e as telas de menor custo por metro;\n"
    "                               com --salvar, grava o projeto com a seção encontrada\n"
    "  --relatorio SAIDA.pdf        grava o relatório de cálculo (A4) com as escolhas do projeto,\n"
    "                               os dados do fabricante e os preços da pasta de instalação\n"
    "  --quantitativos SAIDA.csv    grava os quantitativos e o custo (;, vírgula decimal, UTF-8\n"
    "                               com BOM)\n"
    "  Com cálculo interrompido ou qualquer erro, nenhum relatório ou tabela é gravado.\n"
    "  --figura NOME SAIDA.png|svg  grava uma figura da janela principal (800 x 500 pixels):\n"
    "                               secao, malha, deslocamentos, normal, cortante, momento\n"
    "                               ou envoltoria (com os três carregamentos)\n"
    "Saída: 0 cálculo completo (ou estudo feito), 1 cálculo interrompido (ou nenhuma seção\n"
    "atende), 2 erro de uso, 3 erro de arquivo.\n";

struct TOpcoes {
  std::optional<fs::path> projeto;
  std::optional<fs::path> pasta;
  std::optional<fs::path> salvar;
  std::vector<std::pair<std::string, std::string>> definicoes;
  std::optional<fs::path> relatorio;      // --relatorio SAIDA.pdf
  std::optional<fs::path> quantitativos;  // --quantitativos SAIDA.csv
  bool custo = false;
  bool json = false;
  bool ajuda = false;
  TOpcoesEstudo estudo;  // --tabela-aterros, --csv, --secao-economica
  TOpcoesFigura figura;  // --figura
};

// The value of an option given as "--nome VALOR" or "--nome=VALOR".
bool valorDaOpcao(const std::string& nome, int argc, char** argv, int& i, std::string& valor,
                  std::string& erro) {
  const std::string arg = argv[i];
  if (arg == nome) {
    if (i + 1 >= argc) {
      erro = "Falta o valor depois de " + nome + ".";
      return false;
    }
    valor = argv[++i];
  } else {
    valor = arg.substr(nome.size() + 1);
  }
  if (valor.empty()) {
    erro = "Valor vazio para " + nome + ".";
    return false;
  }
  return true;
}

bool comecaCom(const std::string& arg, const std::string& nome) {
  return arg == nome || arg.rfind(nome + "=", 0) == 0;
}

bool lerOpcoes(int argc, char** argv, TOpcoes& o, std::string& erro) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    std::string valor;
    if (arg == "--json") {
      o.json = true;
    } else if (arg == "--custo") {
      o.custo = true;
    } else if (arg == "--ajuda" || arg == "-h" || arg == "--help") {
      o.ajuda = true;
    } else if (comecaCom(arg, "--definir")) {
      if (!valorDaOpcao("--definir", argc, argv, i, valor, erro)) return false;
      const auto igual = valor.find('=');
      if (igual == std::string::npos || igual == 0) {
        erro = "Definição sem \"=\": " + valor + " (use Grupo.campo=VALOR).";
        return false;
      }
      o.definicoes.emplace_back(valor.substr(0, igual), valor.substr(igual + 1));
    } else if (comecaCom(arg, "--pasta")) {
      if (!valorDaOpcao("--pasta", argc, argv, i, valor, erro)) return false;
      o.pasta = fs::path(valor);
    } else if (comecaCom(arg, "--salvar")) {
      if (!valorDaOpcao("--salvar", argc, argv, i, valor, erro)) return false;
      o.salvar = fs::path(valor);
    } else if (comecaCom(arg, "--tabela-aterros")) {
      if (!valorDaOpcao("--tabela-aterros", argc, argv, i, valor, erro)) return false;
      o.estudo.faixaAterros = valor;
    } else if (comecaCom(arg, "--csv")) {
      if (!valorDaOpcao("--csv", argc, argv, i, valor, erro)) return false;
      o.estudo.csv = fs::path(valor);
    } else if (comecaCom(arg, "--relatorio")) {
      if (!valorDaOpcao("--relatorio", argc, argv, i, valor, erro)) return false;
      o.relatorio = fs::path(valor);
    } else if (comecaCom(arg, "--quantitativos")) {
      if (!valorDaOpcao("--quantitativos", argc, argv, i, valor, erro)) return false;
      o.quantitativos = fs::path(valor);
    } else if (arg == "--secao-economica") {
      o.estudo.secaoEconomica = true;
    } else if (arg == "--figura") {
      if (!lerOpcaoFigura(argc, argv, i, o.figura, erro)) return false;
    } else if (!arg.empty() && arg[0] == '-') {
      erro = "Argumento desconhecido: " + arg + ".";
      return false;
    } else if (o.projeto) {
      erro = "Só um arquivo de projeto pode ser dado: " + arg + ".";
      return false;
    } else if (arg.empty()) {
      erro = "Nome de arquivo de projeto vazio.";
      return false;
    } else {
      o.projeto = fs::path(arg);
    }
  }
  return true;
}

// Names and values of --definir are checked before any file is touched;
// empty, or the message.
std::string verificarDefinicoes(const TOpcoes& o) {
  for (const auto& [campo, valor] : o.definicoes) {
    TProjeto rascunho = projetoInicial();
    std::string erro = definirCampoNosLimites(rascunho, campo, valor);
    if (!erro.empty()) return erro;
  }
  return {};
}

// The installation folder to read, when there is one to read: the given one,
// or the working folder when a project is opened or it holds "config".
std::optional<fs::path> pastaDaConfiguracao(const TOpcoes& o) {
  if (o.pasta) return o.pasta;
  std::error_code ec;
  const fs::path atual = fs::current_path(ec);
  if (ec) return o.projeto ? std::optional<fs::path>(fs::path(".")) : std::nullopt;
  if (o.projeto || fs::exists(caminhoInstalacao(atual, "config"), ec)) return atual;
  return std::nullopt;
}

// The start-up check and reading of the installation folder, when there is
// one; false (and the message told) when the configuration is missing or damaged.
bool lerInstalacao(const TOpcoes& o, TConfiguracao& configuracao,
                   std::vector<std::string>& avisos) {
  const auto pasta = pastaDaConfiguracao(o);
  if (!pasta) {
    std::cerr << avisoValoresInternos(configuracao) << '\n';
    return true;
  }
  const TVerificacaoArquivos verificacao = verificarArquivos(*pasta);
  if (verificacao.encerrar) {
    std::cerr << verificacao.mensagem << '\n' << verificacao.detalhe << '\n';
    return false;
  }
  TLeituraConfiguracao leitura = lerConfiguracao(*pasta);
  if (leitura.danificada()) {  // like a missing file: nothing is calculated
    for (const TArquivoDanificado& d : leitura.danificados) std::cerr << d.erro << '\n';
    return false;
  }
  configuracao = std::move(leitura.configuracao);
  avisos = std::move(leitura.avisos);
  return true;
}

// "Abrir" with the --definir values, or the start project with them, then
// the calculation; the exit status of a refusal, or nothing.
std::optional<int> abrirOuCalcular(const TOpcoes& o, TDocumento& doc, TProgresso& progresso,
                                   std::vector<std::string>& avisos) {
  if (o.projeto) {
    TAbertura abertura = doc.abrir(*o.projeto, progresso, o.definicoes);
    if (!abertura.aberto) {
      std::cerr << abertura.erro << '\n';
      return abertura.definicaoRecusada ? saidaUso : saidaArquivo;
    }
    for (std::string& aviso : abertura.avisos) avisos.push_back(std::move(aviso));
    return std::nullopt;
  }
  if (const std::string erro = doc.definirCampos(o.definicoes); !erro.empty()) {
    std::cerr << erro << '\n';
    return saidaUso;
  }
  doc.confirmarGeometria(doc.projeto().Geometria, true);
  doc.calcular(progresso);
  return std::nullopt;
}

// The cost of a complete design; prices it refuses are a configuration error
// (the exit status), a cost the project's numbers leave undefined a warning.
std::optional<int> custoDoProjeto(const TDocumento& doc, std::optional<TResultadoCusto>& custo,
                                  std::vector<std::string>& avisos) {
  if (doc.calculoInterrompido()) {
    avisos.push_back("O custo não foi calculado: o cálculo foi interrompido.");
    return std::nullopt;
  }
  const std::optional<TValoresPrecos> precos = precosDaInstalacao(doc);
  if (!precos) return saidaArquivo;
  custo = doc.custo(*precos);
  if (!custo->valido) {
    avisos.push_back("O custo não foi calculado: " + custo->mensagem);
    custo.reset();
  } else {
    for (const std::string& aviso : custo->avisos) avisos.push_back(aviso);
  }
  return std::nullopt;
}

// The report and the quantities asked for, made in memory; the exit status
// of an error, or nothing.
std::optional<int> prepararSaidas(const TOpcoes& o, const TDocumento& doc,
                                  std::vector<TArquivoSaida>& arquivos,
                                  std::vector<std::string>& avisos) {
  if (o.relatorio) {
    const fs::path pasta = pastaDaConfiguracao(o).value_or(fs::path("."));
    if (auto saida = prepararRelatorioPdf(doc, pasta, *o.relatorio, arquivos, avisos)) return saida;
  }
  if (o.quantitativos)
    if (auto saida = prepararQuantitativos(doc, *o.quantitativos, arquivos, avisos)) return saida;
  return std::nullopt;
}

void imprimirResultado(const TOpcoes& o, const TDocumento& doc, const TRegistroMemoria& registro,
                       const std::optional<TResultadoCusto>& custo,
                       const std::vector<std::string>& avisos,
                       const std::vector<TArquivoSaida>& arquivos) {
  for (const std::string& aviso : avisos) std::cerr << aviso << '\n';
  if (o.json) {
    nlohmann::json json = documentoJson(doc.sessao(), registro.linhas);
    json["avisos"] = avisos;
    if (o.projeto) json["arquivo"] = nomeParaMensagem(*o.projeto);
    if (o.salvar) json["salvo"] = nomeParaMensagem(*o.salvar);
    if (o.custo) json["custo"] = custo ? custoJson(*custo) : nlohmann::json(nullptr);
    for (const TArquivoSaida& a : arquivos) json[a.chaveJson] = nomeParaMensagem(a.destino);
    std::cout << json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    return;
  }
  for (const std::string& linha : registro.linhas) std::cout << linha << '\n';
  std::cout << doc.sessao().banner << '\n';
  if (!doc.calculoInterrompido()) imprimirResumo(doc.sessao(), std::cout);
  if (custo) imprimirCusto(*custo, std::cout);
  if (o.salvar) std::cout << "\nProjeto gravado em \"" << o.salvar->string() << "\".\n";
  for (const TArquivoSaida& a : arquivos)
    std::cout << a.descricao << " em \"" << a.destino.string() << "\".\n";
}

}  // namespace

int main(int argc, char** argv) {
  TOpcoes opcoes;
  std::string erro;
  if (!lerOpcoes(argc, argv, opcoes, erro)) {
    std::cerr << erro << '\n' << uso;
    return saidaUso;
  }
  if (opcoes.ajuda) {
    std::cout << uso;
    return saidaCompleta;
  }
  if (erro = verificarDefinicoes(opcoes); !erro.empty()) {
    std::cerr << erro << '\n';
    return saidaUso;
  }
  TOpcoesEstudo& estudo = opcoes.estudo;
  estudo.projeto = opcoes.projeto;
  estudo.salvar = opcoes.salvar;
  estudo.json = opcoes.json;
  estudo.custo = opcoes.custo;
  if (estudoPedido(estudo) && (opcoes.relatorio || opcoes.quantitativos)) {
    std::cerr << "--relatorio e --quantitativos não podem ser usados com --tabela-aterros nem "
                 "com --secao-economica.\n";
    return saidaUso;
  }
  if (erro = verificarEstudo(estudo); !erro.empty()) {
    std::cerr << erro << '\n';
    return saidaUso;
  }

  if (erro = verificarFigura(opcoes.figura); !erro.empty()) {
    std::cerr << erro << '\n';
    return saidaUso;
  }
  if (figuraPedida(opcoes.figura) && (estudoPedido(estudo) || opcoes.salvar || opcoes.custo ||
                                      opcoes.json || opcoes.relatorio || opcoes.quantitativos)) {
    std::cerr << "--figura não se combina com --salvar, --custo, --json, --relatorio, "
                 "--quantitativos nem com os estudos.\n";
    return saidaUso;
  }

  TConfiguracao configuracao;
  std::vector<std::string> avisos;
  if (!lerInstalacao(opcoes, configuracao, avisos)) return saidaArquivo;

  TDocumento doc(std::move(configuracao));
  TRegistroMemoria registro;
  if (auto saida = abrirOuCalcular(opcoes, doc, registro, avisos)) return *saida;
  if (estudoPedido(estudo)) return executarEstudo(estudo, doc, avisos);
  if (figuraPedida(opcoes.figura)) return gravarFiguraPedida(opcoes.figura, doc, avisos);

  std::optional<TResultadoCusto> custo;
  if (opcoes.custo)
    if (auto saida = custoDoProjeto(doc, custo, avisos)) return *saida;

  std::vector<TArquivoSaida> arquivos;
  if (auto saida = prepararSaidas(opcoes, doc, arquivos, avisos)) return *saida;
  if (auto saida = verificarDestinos(arquivos)) return *saida;

  if (opcoes.salvar) {
    if (erro = doc.salvar(*opcoes.salvar); !erro.empty()) {
      std::cerr << erro << '\n';
      return saidaArquivo;
    }
  }
  if (auto saida = gravarArquivosSaida(arquivos)) return *saida;
  imprimirResultado(opcoes, doc, registro, custo, avisos, arquivos);
  return doc.calculoInterrompido() ? saidaInterrompida : saidaCompleta;
}
