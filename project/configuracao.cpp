/*
 * Checks, reads, reports on and writes the configuration files of the installation folder.
 * verificarArquivos runs first and only looks at the three files. lerConfiguracao then reads them,
 * decoding their lines through lerLinhasArquivo and handing them to interpretarFabricante,
 * carregarSolos and interpretarCores. Each reader gives usable values even on damage and reports
 * the fault and its line separately; the lambda danificado turns each fault into both a warning
 * text and a TArquivoDanificado. gravarConfiguracao writes every file on its own and collects
 * failure messages, and instalarPadrao uses it with a default TConfiguracao.
 */
#include "project/configuracao.h"

#include <limits>

#include "project/disco.h"
#include "project/numeros.h"

namespace galeria {

namespace fs = std::filesystem;

fs::path caminhoInstalacao(const fs::path& pastaPrograma, const fs::path& relativo) {
  // For each part of `relativo` that does not exist as given, the folder is searched for a name
  // equal up to ASCII case. After one part matches nothing, the remaining parts are appended
  // unchanged.
  return localizarSemCaixa(pastaPrograma, relativo);
}

namespace {

// Why the files of the folder "config" cannot be examined: the folder itself
// (not a folder, no permission) or, above it, the installation folder.
std::string pastaIlegivel(const fs::path& pastaPrograma, const std::string& razao) {
  // The folder is the parent of arquivoCores, that is "config". A folder that stat can see means
  // the file inside is what stat was refused; anything else points at "config" itself or the
  // installation folder above it.
  const fs::path config = caminhoInstalacao(pastaPrograma, arquivoCores.parent_path());
  const TExameCaminho exame = examinarCaminho(config);
  const std::string nome = "A pasta de configuração \"" + nomeParaMensagem(config) + "\"";
  switch (exame.tipo) {
    case TTipoCaminho::pasta:
      return nome + " não pode ser lida: " + razao + ".";
    case TTipoCaminho::arquivo:
    case TTipoCaminho::especial:
      return nome + " não pode ser lida: é " + exame.descricao + ", não uma pasta.";
    default:
      return "A pasta de instalação \"" + pastaPrograma.generic_string() +
             "\" não pode ser lida: " + exame.descricao + ".";
  }
}

}  // namespace

TVerificacaoArquivos verificarArquivos(const fs::path& pastaPrograma) {
  TVerificacaoArquivos r;
  // A regular file is skipped. The first path that is not one ends the loop, so only that file is
  // reported; if all three are regular, `encerrar` stays false.
  for (const fs::path& relativo : {arquivoCores, arquivoFabricante, arquivoTerreno}) {
    const TExameCaminho exame = examinarCaminho(caminhoInstalacao(pastaPrograma, relativo));
    if (exame.tipo == TTipoCaminho::arquivo) continue;
    r.encerrar = true;
    r.faltando = relativo;
    const std::string pasta = "\"" + pastaPrograma.generic_string() + "\"";
    const std::string arquivo = "\"" + relativo.generic_string() + "\"";
    // The default detail, replaced below only for a missing file.
    r.detalhe = "Arquivo " + arquivo + " da pasta " + pasta + ".";
    switch (exame.tipo) {
      case TTipoCaminho::inexistente:
        r.mensagem = "Algum arquivo de inicialização foi apagado!";
        r.detalhe = "Falta " + arquivo + " na pasta " + pasta + ".";
        break;
      case TTipoCaminho::inacessivel:
        r.mensagem = pastaIlegivel(pastaPrograma, exame.descricao);
        break;
      // Reached for a folder or a special file, since a regular file never gets here.
      default:  // a folder, FIFO, device or socket by the file's name
        r.mensagem = "O arquivo de inicialização \"" + relativo.filename().generic_string() +
                     "\" não pode ser lido: é " + exame.descricao + ", não um arquivo comum.";
    }
    return r;
  }
  return r;
}

std::vector<std::string> linhasCores(const TCores& cores) {
  std::vector<std::string> linhas;
  // One decimal line per colour, in index order, matching what interpretarCores reads back line by
  // line.
  for (int i = 0; i < TCores::nCores; ++i) linhas.push_back(std::to_string(cores[i]));
  return linhas;
}

TLeituraCores interpretarCores(const std::vector<std::string>& linhas,
                               const std::string& nomeArquivo) {
  TLeituraCores r;
  TCores lidas;
  for (int i = 0; i < TCores::nCores; ++i) {
    const auto k = static_cast<size_t>(i);
    // A missing line counts as a line that is not a number.
    const auto v = k < linhas.size() ? lerInteiro(linhas[k]) : std::nullopt;
    // A whole number outside the range of TCor is refused with the same message as text that is
    // not a number.
    if (!v || *v < std::numeric_limits<TCor>::min() || *v > std::numeric_limits<TCor>::max()) {
      r.linha = i + 1;
      r.erro = "O arquivo \"" + nomeArquivo + "\", linha " + std::to_string(i + 1) + ": a cor \"" +
               legendasCores()[k] + "\" não é um número inteiro.";
      r.aviso = r.erro + " " + substitutoCores;
      return r;  // r.cores still holds the defaults
    }
    lidas[i] = static_cast<TCor>(*v);
  }
  // The colours are copied only after every line passed, so a failure never leaves a mix of read
  // and default colours.
  r.cores = lidas;
  return r;
}

std::vector<std::string> linhasFabricante(const TDadosFabricante& f, const TPrecosCusto& p) {
  return {f.nome,   f.cpfCnpj,   f.endereco,  f.numero,        f.bairro,
          f.cidade, f.estado,    f.cep,       f.telefone,      f.celular,
          f.email,  p.precoCA60, p.precoCA50, p.precoConcreto, p.quantidadePecas};
}

namespace {

// A text quoted in a message: control characters shown as '?', at most 30
// characters (whole UTF-8 sequences).
std::string citar(const std::string& texto) {
  std::string saida;
  int caracteres = 0;
  for (const char c : texto) {
    const auto b = static_cast<unsigned char>(c);
    // Only bytes that are not UTF-8 continuation bytes (10xxxxxx) start a character. The test
    // fires on the lead byte of the 31st character, so a 31-character text shows its first 30
    // characters and "...".
    if ((b & 0xC0) != 0x80 && caracteres++ == 30) {
      saida += "...";
      break;
    }
    // Bytes from 0x80 up pass unchanged, so multibyte characters stay whole.
    saida.push_back(b < 0x20 || b == 0x7F ? '?' : c);
  }
  return "\"" + saida + "\"";
}

// What a cost box can hold: digits and one comma, typed or not yet.
bool textoDeCaixaDePreco(const std::string& texto) {
  // A lone comma is accepted because a box may hold it before any digit is typed.
  return texto.empty() || texto == "," || lerNumero(texto).has_value();
}

}  // namespace

TLeituraFabricante interpretarFabricante(const std::vector<std::string>& linhas,
                                         const std::string& nomeArquivo) {
  TLeituraFabricante r;
  TDadosFabricante& f = r.fabricante;
  TPrecosCusto& p = r.precos;
  std::string* campos[] = {&f.nome,      &f.cpfCnpj,       &f.endereco,       &f.numero,
                           &f.bairro,    &f.cidade,        &f.estado,         &f.cep,
                           &f.telefone,  &f.celular,       &f.email,          &p.precoCA60,
                           &p.precoCA50, &p.precoConcreto, &p.quantidadePecas};
  size_t i = 0;
  for (std::string* campo : campos) {
    *campo = i < linhas.size() ? linhas[i] : std::string();
    ++i;
  }
  static const char* const nomesPrecos[] = {"Preço do aço CA 60", "Preço do aço CA 50",
                                            "Preço do concreto", "Quantidades de peças"};
  const std::string* precos[] = {&p.precoCA60, &p.precoCA50, &p.precoConcreto, &p.quantidadePecas};
  for (int k = 0; k < 4; ++k) {
    if (textoDeCaixaDePreco(*precos[k])) continue;
    r.linha = 12 + k;
    r.erro = "O arquivo \"" + nomeArquivo + "\", linha " + std::to_string(r.linha) + " (" +
             nomesPrecos[k] + "): " + citar(*precos[k]) + " não é um número.";
    break;
  }
  return r;
}

TLeituraConfiguracao lerConfiguracao(const fs::path& pastaPrograma) {
  TLeituraConfiguracao r;
  TConfiguracao& c = r.configuracao;
  auto danificado = [&r](const fs::path& arquivo, const std::string& erro, int linha,
                         const std::string& substituto) {
    // Each damaged file adds one warning, made of its error and the substitute, plus one record
    // with the line for the batch command.
    r.avisos.push_back(erro + " " + substituto);
    r.danificados.push_back({arquivo, erro, linha, substituto});
  };

  const fs::path fabricante = caminhoInstalacao(pastaPrograma, arquivoFabricante);
  const TLeituraLinhas lf = lerLinhasArquivo(fabricante, true);
  if (lf.ok) {
    TLeituraFabricante dados = interpretarFabricante(lf.linhas, nomeParaMensagem(fabricante));
    c.fabricante = std::move(dados.fabricante);
    // The manufacturer's data is kept even when a price is damaged. The prices then stay at the
    // TConfiguracao defaults.
    if (dados.erro.empty())
      c.precos = std::move(dados.precos);
    else
      danificado(arquivoFabricante, dados.erro, dados.linha, substitutoPrecos);
  } else {
    // An unreadable file has no line at fault (0), and both the manufacturer and the prices stay
    // default.
    danificado(arquivoFabricante, lf.erro, 0, substitutoFabricante);
  }
  // The logo is optional: without it the dialog and the report show none.
  const fs::path logo = caminhoInstalacao(pastaPrograma, arquivoLogotipo);
  // Anything but a missing path is read, a folder included. A failure here is only a warning, not
  // damage.
  if (examinarCaminho(logo).tipo != TTipoCaminho::inexistente) {
    const TLeituraArquivo lido = lerArquivoInteiro(logo);
    if (lido.ok)
      c.fabricante.logotipo = lido.conteudo;
    else
      r.avisos.push_back(lido.erro + " O fabricante ficou sem logotipo.");
  }

  // carregarSolos always returns a catalogue, the built-in one when the file is damaged.
  TLeituraSolos solos = carregarSolos(caminhoInstalacao(pastaPrograma, arquivoTerreno));
  c.solos = std::move(solos.catalogo);
  if (!solos.erro.empty()) danificado(arquivoTerreno, solos.erro, solos.linha, substitutoSolos);

  const fs::path cores = caminhoInstalacao(pastaPrograma, arquivoCores);
  const TLeituraLinhas lc = lerLinhasArquivo(cores, true);
  if (lc.ok) {
    const TLeituraCores lidas = interpretarCores(lc.linhas, nomeParaMensagem(cores));
    // On error lidas.cores still holds the defaults, so it is copied either way.
    c.cores = lidas.cores;
    if (!lidas.erro.empty()) danificado(arquivoCores, lidas.erro, lidas.linha, substitutoCores);
  } else {
    danificado(arquivoCores, lc.erro, 0, substitutoCores);
  }
  return r;
}

std::vector<std::string> avisoConfiguracaoDanificada(const TLeituraConfiguracao& leitura) {
  std::vector<std::string> linhas;
  for (const TArquivoDanificado& d : leitura.danificados) {
    std::string linha = "Problema no arquivo \"" + d.arquivo.filename().generic_string() + "\"";
    // A line of 0 means the whole file, so no line number is shown.
    if (d.linha > 0) linha += " (linha " + std::to_string(d.linha) + ")";
    linhas.push_back(linha + ". " + d.substituto);
  }
  return linhas;
}

std::string avisoValoresInternos(const TConfiguracao& c) {
  std::string texto =
      "Sem a pasta de configuração \"config\": foram usados os valores internos do programa.\n"
      "Solos:";
  for (int i = 0; i < c.solos.tamanho(); ++i) {
    const TSolo& s = c.solos.solos[static_cast<size_t>(i)];
    // For example: " 0 Solo Padrão (18,00 kN/m³, 30,00°); 1 ...", with the weight and angle texts
    // as stored.
    texto += (i == 0 ? " " : "; ") + std::to_string(i) + " " + s.nome + " (" + s.peso + " kN/m³, " +
             s.angulo + "°)";
  }
  const TPrecosCusto& p = c.precos;
  texto += ".\nPreços: aço CA 60 " + p.precoCA60 + " UM/kg; aço CA 50 " + p.precoCA50 +
           " UM/kg; concreto " + p.precoConcreto + " UM/m³; quantidade de peças " +
           p.quantidadePecas + ".";
  return texto;
}

namespace {

// The folder of a file to write, created when missing.
fs::path destinoGravacao(const fs::path& pastaPrograma, const fs::path& relativo,
                         std::vector<std::string>& erros) {
  const fs::path destino = caminhoInstalacao(pastaPrograma, relativo);
  std::error_code ec;
  // Creating a folder that already exists is no error. On failure the path is still returned, and
  // the write that follows fails and adds its own message as well.
  fs::create_directories(destino.parent_path(), ec);
  if (ec)
    erros.push_back("Não foi possível criar a pasta \"" + nomeParaMensagem(destino.parent_path()) +
                    "\".");
  return destino;
}

void anotar(std::vector<std::string>& erros, std::string erro) {
  if (!erro.empty()) erros.push_back(std::move(erro));
}

}  // namespace

std::vector<std::string> gravarConfiguracao(const fs::path& pastaPrograma, const TConfiguracao& c) {
  std::vector<std::string> erros;
  // Each write runs even if an earlier one failed.
  anotar(erros, gravarSolos(destinoGravacao(pastaPrograma, arquivoTerreno, erros), c.solos));
  anotar(erros, gravarLinhasArquivo(destinoGravacao(pastaPrograma, arquivoCores, erros),
                                    linhasCores(c.cores), true));
  // An empty logo writes nothing, so an existing logo file is left in place.
  if (!c.fabricante.logotipo.empty())
    anotar(erros, gravarArquivoSeguro(destinoGravacao(pastaPrograma, arquivoLogotipo, erros),
                                      c.fabricante.logotipo));
  anotar(erros, gravarLinhasArquivo(destinoGravacao(pastaPrograma, arquivoFabricante, erros),
                                    linhasFabricante(c.fabricante, c.precos), true));
  return erros;
}

std::vector<std::string> instalarPadrao(const fs::path& pastaPrograma) {
  // A default TConfiguracao has the built-in soils, the default colours and prices and no logo, so
  // no logo file is written.
  std::vector<std::string> erros = gravarConfiguracao(pastaPrograma, TConfiguracao{});
  for (const fs::path& pasta : {pastaFiguras, pastaArquivos}) {
    std::error_code ec;
    fs::create_directories(caminhoInstalacao(pastaPrograma, pasta), ec);
    if (ec) erros.push_back("Não foi possível criar a pasta \"" + pasta.string() + "\".");
  }
  return erros;
}

}  // namespace galeria
