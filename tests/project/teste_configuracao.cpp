/*
 * Tests the three encoded start-up files in the folder "config": "Cores.ini", "Fabricante.ini" and
 * "Terreno.ini". They cover writing the defaults and reading them back, the line order of each
 * file, the order in which missing files are checked, and names that differ in letter case. A
 * damaged or unreadable file gives the default for that file alone, with a warning that names the
 * file and, where known, the line. The file never leaves half a catalogue or half a colour table.
 * A folder, FIFO or permission problem is told apart from a file that is simply missing.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>

#include "project/codificacao.h"
#include "project/configuracao.h"
#include "project/disco.h"
#include "project/numeros.h"
#include "project/outro_usuario.h"
#include "project/pasta_temporaria.h"

namespace galeria {
namespace {

namespace fs = std::filesystem;
using teste::gravarBytes;
using teste::lerBytes;
using teste::TComoOutroUsuario;
using teste::TPastaTemporaria;

TEST(Configuracao, InstalacaoPadraoLeDeVoltaSemAvisos) {
  TPastaTemporaria pasta;
  // instalarPadrao returns its errors, so an empty list means the folders and the three files were
  // all written.
  ASSERT_TRUE(instalarPadrao(pasta.caminho()).empty());
  EXPECT_TRUE(fs::is_directory(pasta / "Figuras"));
  EXPECT_TRUE(fs::is_directory(pasta / "Arquivos"));
  EXPECT_FALSE(verificarArquivos(pasta.caminho()).encerrar);

  const TLeituraConfiguracao r = lerConfiguracao(pasta.caminho());
  // gtest builds the message only when the check fails, and avisos is not empty then, so [0] is in
  // range.
  EXPECT_TRUE(r.avisos.empty()) << r.avisos[0];
  const TConfiguracao& c = r.configuracao;
  EXPECT_EQ(c.solos, catalogoSolosPadrao());
  EXPECT_EQ(c.cores, TCores{});
  EXPECT_EQ(c.fabricante, TDadosFabricante{});
  EXPECT_EQ(c.precos.precoCA60, "5,00");
  EXPECT_EQ(c.precos.precoCA50, "4,00");
  EXPECT_EQ(c.precos.precoConcreto, "170,00");
  EXPECT_EQ(c.precos.quantidadePecas, "1,00");

  // The files are stored encoded: no plain text of them shows.
  const std::string terreno = lerBytes(pasta / "config" / "Terreno.ini");
  // The raw bytes must not contain a soil's plain text; passing true to lerLinhasArquivo decodes
  // them back into lines.
  EXPECT_EQ(terreno.find("Solo"), std::string::npos);
  EXPECT_EQ(lerLinhasArquivo(pasta / "config" / "Terreno.ini", true).linhas,
            linhasSolos(catalogoSolosPadrao()));
  const auto fabricante = lerLinhasArquivo(pasta / "config" / "Fabricante.ini", true).linhas;
  // The 15 lines are the eleven maker fields followed by the four prices, so index 11 is CA 60 and
  // index 14 is the number of pieces.
  ASSERT_EQ(fabricante.size(), 15u);
  EXPECT_EQ(fabricante[11], "5,00");
  EXPECT_EQ(fabricante[14], "1,00");
  EXPECT_EQ(lerLinhasArquivo(pasta / "config" / "Cores.ini", true).linhas.size(), 15u);
}

TEST(Configuracao, CoresPadraoNaCodificacaoDoToolkit) {
  const TCores c;
  // Colours are stored as blue × 65536 + green × 256 + red, so (254, 254, 254) is 16711422, the
  // first line below.
  EXPECT_EQ(c.corFundo, 254 * 65536 + 254 * 256 + 254);
  EXPECT_EQ(c.corVmaxHmin, 64 * 65536 + 128 * 256 + 255);
  EXPECT_EQ(c.corEnvoltoria, 192 * 65536 + 128 * 256);
  EXPECT_EQ(vermelhoDe(c.corVminHmax), 204);
  EXPECT_EQ(verdeDe(c.corVminHmax), 204);
  EXPECT_EQ(azulDe(c.corVminHmax), 0);
  const auto l = linhasCores(c);
  ASSERT_EQ(l.size(), 15u);
  EXPECT_EQ(l[0], "16711422");
  EXPECT_EQ(l[12], "16711680");  // "Vmax e Hmax": pure blue
  EXPECT_EQ(legendasCores()[13], "Hmenor (Hmax e Vmin)");
}

// The order of the lines of "Cores.ini" and "Fabricante.ini", field by field:
// a reader and a writer that swapped the same two lines would still agree with
// each other, so the order is checked against the names.
TEST(Configuracao, OrdemDasLinhasDasCoresEDoFabricante) {
  // Each field gets a distinct number equal to its line number, so a swap of two lines shows
  // against the names and not just between reader and writer.
  TCores c;
  c.corFundo = 1, c.corSecao = 2, c.corCotas = 3, c.corElementos = 4, c.corApoio = 5;
  c.corCarga = 6, c.corTexto = 7, c.corSombra = 8, c.corSolo = 9, c.corAgua = 10;
  c.corVmaxHmin = 11, c.corVminHmax = 12, c.corVmaxHmax = 13, c.corHmenor = 14;
  c.corEnvoltoria = 15;
  const std::vector<std::string> numeradas = {"1", "2",  "3",  "4",  "5",  "6",  "7", "8",
                                              "9", "10", "11", "12", "13", "14", "15"};
  EXPECT_EQ(linhasCores(c), numeradas);
  EXPECT_EQ(interpretarCores(numeradas, "Cores.ini").cores, c);
  EXPECT_EQ(legendasCores(), (std::array<std::string, 15>{
                                 "Fundo da Tela", "Seção Transversal", "Cotas da Seção",
                                 "Elementos Finitos", "Apoio Elástico", "Carga na Galeria", "Texto",
                                 "Sombra da Seção", "Solo", "Agua", "Vmax e Hmin", "Vmin e Hmax",
                                 "Vmax e Hmax", "Hmenor (Hmax e Vmin)", "Envoltória de esfórços"}));
  // The defaults of the "Default" button, red, green, blue per slot.
  const int rgb[15][3] = {{254, 254, 254}, {255, 0, 0},   {0, 128, 128},  {0, 0, 128},
                          {0, 255, 0},     {255, 0, 255}, {1, 1, 1},      {192, 192, 192},
                          {128, 128, 0},   {0, 255, 255}, {255, 128, 64}, {204, 204, 0},
                          {0, 0, 255},     {128, 0, 0},   {0, 128, 192}};
  const auto padrao = linhasCores(TCores{});
  for (size_t i = 0; i < 15; ++i)
    EXPECT_EQ(padrao[i], std::to_string(rgb[i][2] * 65536 + rgb[i][1] * 256 + rgb[i][0])) << i;

  TDadosFabricante f;
  f.nome = "nome", f.cpfCnpj = "cpf", f.endereco = "endereco", f.numero = "numero";
  f.bairro = "bairro", f.cidade = "cidade", f.estado = "estado", f.cep = "cep";
  f.telefone = "telefone", f.celular = "celular", f.email = "email";
  const TPrecosCusto precos{"ca60", "ca50", "concreto", "pecas"};
  const std::vector<std::string> linhas = {"nome",   "cpf",    "endereco", "numero",   "bairro",
                                           "cidade", "estado", "cep",      "telefone", "celular",
                                           "email",  "ca60",   "ca50",     "concreto", "pecas"};
  EXPECT_EQ(linhasFabricante(f, precos), linhas);
  const TLeituraFabricante r = interpretarFabricante(linhas);
  EXPECT_EQ(r.fabricante, f);
  EXPECT_EQ(r.precos, precos);
}

TEST(Configuracao, FaltandoTerrenoEncerraSemTocarNosOutros) {
  TPastaTemporaria pasta;
  ASSERT_TRUE(instalarPadrao(pasta.caminho()).empty());
  const fs::path cores = pasta / "config" / "Cores.ini", fab = pasta / "config" / "Fabricante.ini";
  // Bytes and write times are kept so the test can show that the check writes nothing to the files
  // still there.
  const std::string bytesCores = lerBytes(cores), bytesFab = lerBytes(fab);
  const auto horaCores = fs::last_write_time(cores), horaFab = fs::last_write_time(fab);
  fs::remove(pasta / "config" / "Terreno.ini");

  const TVerificacaoArquivos v = verificarArquivos(pasta.caminho());
  EXPECT_TRUE(v.encerrar);
  EXPECT_EQ(v.mensagem, "Algum arquivo de inicialização foi apagado!");
  EXPECT_EQ(v.faltando, arquivoTerreno);
  EXPECT_EQ(lerBytes(cores), bytesCores);
  EXPECT_EQ(lerBytes(fab), bytesFab);
  EXPECT_EQ(fs::last_write_time(cores), horaCores);
  EXPECT_EQ(fs::last_write_time(fab), horaFab);
  EXPECT_FALSE(fs::exists(pasta / "config" / "Terreno.ini"));
}

TEST(Configuracao, VerificaNaOrdemCoresFabricanteTerreno) {
  TPastaTemporaria pasta;
  ASSERT_TRUE(instalarPadrao(pasta.caminho()).empty());
  fs::remove(pasta / "config" / "Terreno.ini");
  fs::remove(pasta / "config" / "Fabricante.ini");
  // With Terreno and Fabricante both gone, Fabricante is the one reported, and Cores outranks
  // both: the check goes Cores, Fabricante, Terreno and stops at the first missing one.
  EXPECT_EQ(verificarArquivos(pasta.caminho()).faltando, arquivoFabricante);
  fs::remove(pasta / "config" / "Cores.ini");
  EXPECT_EQ(verificarArquivos(pasta.caminho()).faltando, arquivoCores);
  // A folder by the name of a file does not count as the file.
  fs::create_directory(pasta / "config" / "Cores.ini");
  EXPECT_EQ(verificarArquivos(pasta.caminho()).faltando, arquivoCores);
  // A program folder that does not exist also ends the program.
  EXPECT_TRUE(verificarArquivos(pasta / "nao_existe").encerrar);
}

TEST(Configuracao, NomesEmOutraCaixaSaoEncontradosEReescritosNoLugar) {
  TPastaTemporaria pasta;
  ASSERT_TRUE(instalarPadrao(pasta.caminho()).empty());
  fs::rename(pasta / "config", pasta / "CONFIG");
  fs::rename(pasta / "CONFIG" / "Terreno.ini", pasta / "CONFIG" / "terreno.INI");
  fs::rename(pasta / "CONFIG" / "Cores.ini", pasta / "CONFIG" / "CORES.ini");
  EXPECT_FALSE(verificarArquivos(pasta.caminho()).encerrar);

  TLeituraConfiguracao r = lerConfiguracao(pasta.caminho());
  ASSERT_TRUE(r.avisos.empty());
  TInstalacao inst;
  ASSERT_TRUE(adicionarSolo(r.configuracao.solos, "Novo", "20", "33", inst).aceito);
  ASSERT_TRUE(gravarConfiguracao(pasta.caminho(), r.configuracao).empty());
  // Writing goes into the existing "CONFIG" and its differently cased files; only three entries
  // remain, so no second copy under the default names appears.
  EXPECT_FALSE(fs::exists(pasta / "config")) << "no second folder in another case";
  EXPECT_EQ(lerConfiguracao(pasta.caminho()).configuracao.solos, r.configuracao.solos);
  int arquivos = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(pasta / "CONFIG")) ++arquivos;
  EXPECT_EQ(arquivos, 3);
}

TEST(Configuracao, SoloAdicionadoEGravadoFicaPorUltimo) {
  TPastaTemporaria pasta;
  ASSERT_TRUE(instalarPadrao(pasta.caminho()).empty());
  TConfiguracao c = lerConfiguracao(pasta.caminho()).configuracao;
  const int n = c.solos.tamanho();
  TInstalacao inst;
  ASSERT_TRUE(adicionarSolo(c.solos, "Saibro", "19,5", "31", inst).aceito);
  ASSERT_TRUE(gravarConfiguracao(pasta.caminho(), c).empty());

  const auto linhas = lerLinhasArquivo(pasta / "config" / "Terreno.ini", true).linhas;
  // Terreno.ini holds a count, then all names, then all weights, then all angles. After adding one
  // soil to n, the file has 1 + 3(n + 1) lines, and the new soil sits last in each block.
  ASSERT_EQ(linhas.size(), static_cast<size_t>(1 + 3 * (n + 1)));
  EXPECT_EQ(linhas[0], std::to_string(n + 1));
  EXPECT_EQ(linhas[static_cast<size_t>(n + 1)], "Saibro");
  // "19,5" and "31" are stored with two decimals as "19,50" and "31,00".
  EXPECT_EQ(linhas[static_cast<size_t>(2 * n + 2)], "19,50");
  EXPECT_EQ(linhas[static_cast<size_t>(3 * n + 3)], "31,00");
  const TCatalogoSolos lido = lerConfiguracao(pasta.caminho()).configuracao.solos;
  ASSERT_EQ(lido.tamanho(), n + 1);
  EXPECT_EQ(lido.solos.back(), (TSolo{"Saibro", "19,50", "31,00"}));
}

TEST(Configuracao, FabricanteCoresELogotipoIdaEVolta) {
  TPastaTemporaria pasta;
  TConfiguracao c;
  // The logo bytes include a NUL and a 0xFF byte, and must reach Figuras/logofabri.bmp unchanged.
  c.fabricante = {"Pré-Moldados São José Ltda.",
                  "12.345.678/0001-90",
                  "Rod. BR-116, km 3",
                  "s/n",
                  "Distrito Industrial",
                  "Curitiba",
                  "PR",
                  "81000-000",
                  "(41) 3333-4444",
                  "(41) 99999-0000",
                  "vendas@premoldados.com.br",
                  std::string("BM\x00\x01\xFF", 5)};
  // "2,5" comes back as written, not reformatted, since the prices are stored as text.
  c.precos = {"6,10", "4,75", "180,00", "2,5"};
  c.cores.corFundo = -2147483643;  // a system colour
  c.cores.corHmenor = corRGB(10, 20, 30);
  ASSERT_TRUE(gravarConfiguracao(pasta.caminho(), c).empty());
  EXPECT_EQ(lerBytes(pasta / "Figuras" / "logofabri.bmp"), c.fabricante.logotipo);
  const TLeituraConfiguracao r = lerConfiguracao(pasta.caminho());
  EXPECT_TRUE(r.avisos.empty());
  EXPECT_EQ(r.configuracao.fabricante, c.fabricante);
  EXPECT_EQ(r.configuracao.precos, c.precos);
  EXPECT_EQ(r.configuracao.cores, c.cores);
}

TEST(Configuracao, FabricanteCurtoDaTextosVazios) {
  // A list shorter than 15 lines fills the remaining fields and prices with empty text.
  const TLeituraFabricante r = interpretarFabricante({"Fábrica", "123"});
  EXPECT_EQ(r.fabricante.nome, "Fábrica");
  EXPECT_EQ(r.fabricante.cpfCnpj, "123");
  EXPECT_EQ(r.fabricante.email, "");
  EXPECT_EQ(r.precos.precoCA60, "");
  EXPECT_EQ(r.precos.quantidadePecas, "");
}

TEST(Configuracao, CorQueNaoEInteiroDaAsCoresPadrao) {
  TCores escuras;
  for (int i = 0; i < TCores::nCores; ++i) escuras[i] = i;
  auto linhas = linhasCores(escuras);
  EXPECT_EQ(interpretarCores(linhas, "Cores.ini").cores, escuras);

  for (const char* ruim : {"", "azul", "1,5", "4294967296", "-2147483649"}) {
    auto l = linhas;
    l[6] = ruim;
    const TLeituraCores r = interpretarCores(l, "Cores.ini");
    EXPECT_EQ(r.cores, TCores{}) << ruim;
    EXPECT_NE(r.aviso.find("linha 7"), std::string::npos) << r.aviso;
    EXPECT_NE(r.aviso.find("Texto"), std::string::npos) << r.aviso;
  }
  // A file one line short also gives the default table.
  linhas.resize(14);
  EXPECT_EQ(interpretarCores(linhas, "Cores.ini").cores, TCores{});
}

TEST(Configuracao, ArquivoIlegivelDaOPadraoDaqueleArquivoComAviso) {
  TPastaTemporaria pasta;
  TConfiguracao c;
  c.fabricante.nome = "Fábrica";
  c.cores.corTexto = 5;
  TInstalacao inst;
  adicionarSolo(c.solos, "Extra", "18", "30", inst);
  ASSERT_TRUE(gravarConfiguracao(pasta.caminho(), c).empty());
  // A soil file typed in plain text reads as nonsense: the built-in catalogue.
  gravarBytes(pasta / "config" / "Terreno.ini", "2\r\nA\r\nB\r\n18\r\n18\r\n30\r\n30\r\n");
  TLeituraConfiguracao r = lerConfiguracao(pasta.caminho());
  ASSERT_EQ(r.avisos.size(), 1u);
  EXPECT_NE(r.avisos[0].find("Terreno.ini"), std::string::npos);
  EXPECT_EQ(r.configuracao.solos, catalogoSolosPadrao());
  EXPECT_EQ(r.configuracao.fabricante.nome, "Fábrica");
  EXPECT_EQ(r.configuracao.cores.corTexto, 5);

  fs::remove(pasta / "config" / "Cores.ini");
  // A folder where Cores.ini should be adds a second warning, since Terreno is still the
  // plain-text file.
  fs::create_directory(pasta / "config" / "Cores.ini");
  r = lerConfiguracao(pasta.caminho());
  EXPECT_EQ(r.avisos.size(), 2u);
  EXPECT_EQ(r.configuracao.cores, TCores{});
  // Writing at exit over a folder fails for that file only.
  const auto erros = gravarConfiguracao(pasta.caminho(), c);
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_NE(erros[0].find("Cores.ini"), std::string::npos);
  // The write that fails on Cores does not stop Terreno from being rewritten, so the extra soil
  // reads back.
  EXPECT_EQ(lerConfiguracao(pasta.caminho()).configuracao.solos, c.solos);
}

// Random damage to the decoded lines of the three files: the readers give a
// whole catalogue or colour table (the file's or the default), never half.
TEST(ConfiguracaoFuzz, MutacoesDasLinhasNuncaDeixamMeioCatalogo) {
  TConfiguracao c;
  TInstalacao inst;
  adicionarSolo(c.solos, "Extra", "18", "30", inst);
  const std::vector<std::vector<std::string>> bases = {linhasSolos(c.solos), linhasCores(c.cores),
                                                       linhasFabricante(c.fabricante, c.precos)};
  const std::vector<std::string> pedacos = {"",    "0", "1",           "-1",       "7",
                                            "2,5", "x", "99999999999", "\xC3\xA7", "1000000"};
  // A fixed seed keeps the 3000 cases the same on every run.
  std::mt19937 gerador(99);
  // The guard keeps the distribution's upper bound from wrapping when a list has been emptied.
  auto sorteio = [&gerador](size_t n) {
    return n == 0 ? size_t{0} : std::uniform_int_distribution<size_t>(0, n - 1)(gerador);
  };
  // The iteration number picks the file (modulo 3) and the number of mutations (1 to 3): replace a
  // line, erase one, or insert a piece.
  for (int iteracao = 0; iteracao < 3000; ++iteracao) {
    auto l = bases[iteracao % 3];
    for (int m = 0; m < 1 + iteracao % 3; ++m) {
      switch (sorteio(3)) {
        case 0:
          if (!l.empty()) l[sorteio(l.size())] = pedacos[sorteio(pedacos.size())];
          break;
        case 1:
          if (!l.empty()) l.erase(l.begin() + static_cast<long>(sorteio(l.size())));
          break;
        default:
          l.insert(l.begin() + static_cast<long>(sorteio(l.size() + 1)),
                   pedacos[sorteio(pedacos.size())]);
      }
    }
    // Also through the file encoding, with a random byte changed.
    std::string bytes = montarLinhasArquivo(l, true);
    // Odd iterations also overwrite one encoded byte, so decoding itself sees damage.
    if (!bytes.empty() && iteracao % 2)
      bytes[sorteio(bytes.size())] = static_cast<char>(sorteio(256));
    std::vector<std::string> decodificadas;
    for (const auto& b : separarLinhas(bytes))
      decodificadas.push_back(cp1252ParaUtf8(decodificarLinha(b)));

    switch (iteracao % 3) {
      case 0: {
        const TLeituraSolos r = interpretarSolos(decodificadas, "Terreno.ini");
        // The catalogue is never empty. After a warning it equals the default, and every weight
        // and angle kept is a number.
        ASSERT_GE(r.catalogo.tamanho(), 1);
        if (!r.aviso.empty()) {
          ASSERT_EQ(r.catalogo, catalogoSolosPadrao());
        }
        for (const TSolo& s : r.catalogo.solos) {
          ASSERT_TRUE(lerNumero(s.peso).has_value());
          ASSERT_TRUE(lerNumero(s.angulo).has_value());
        }
        break;
      }
      case 1: {
        const TLeituraCores r = interpretarCores(decodificadas, "Cores.ini");
        if (!r.aviso.empty()) {
          ASSERT_EQ(r.cores, TCores{});
        }
        break;
      }
      default: {
        const TLeituraFabricante r = interpretarFabricante(decodificadas);
        ASSERT_EQ(r.fabricante.nome, decodificadas.empty() ? "" : decodificadas[0]);
        ASSERT_EQ(r.precos.quantidadePecas, decodificadas.size() > 14 ? decodificadas[14] : "");
      }
    }
  }
}

// ----------------------------------------------- damaged configuration files

struct TDano {
  const char* nome;
  fs::path arquivo;
  size_t linha;        // 1-based line replaced
  const char* texto;   // what it now holds
  const char* trecho;  // in the message
};

// gtest prints the case's name instead of the structure's bytes.
void PrintTo(const TDano& dano, std::ostream* saida) { *saida << dano.nome; }

// A damaged file (a soil weight, a price or a colour that is no number) is
// told apart from a clean read: it names the file, the line and what is wrong,
// says what is used instead, and gives one line of the start-up warning.
class ConfiguracaoDanificada : public ::testing::TestWithParam<TDano> {};

TEST_P(ConfiguracaoDanificada, DistingueDanoDeLeituraLimpa) {
  const TDano& dano = GetParam();
  TPastaTemporaria pasta;
  TConfiguracao c;
  c.fabricante.nome = "Fábrica";
  ASSERT_TRUE(gravarConfiguracao(pasta.caminho(), c).empty());
  // The files are read once undamaged as a baseline: no damage flag and no warning lines.
  const TLeituraConfiguracao limpa = lerConfiguracao(pasta.caminho());
  EXPECT_FALSE(limpa.danificada());
  EXPECT_TRUE(avisoConfiguracaoDanificada(limpa).empty());

  std::vector<std::string> linhas = lerLinhasArquivo(pasta / dano.arquivo, true).linhas;
  ASSERT_GE(linhas.size(), dano.linha);
  linhas[dano.linha - 1] = dano.texto;
  // The edited lines are written back through the same encoding, so only the one value is damaged.
  ASSERT_EQ(gravarLinhasArquivo(pasta / dano.arquivo, linhas, true), "");

  const TLeituraConfiguracao r = lerConfiguracao(pasta.caminho());
  ASSERT_TRUE(r.danificada());
  ASSERT_EQ(r.danificados.size(), 1u);
  const TArquivoDanificado& d = r.danificados[0];
  EXPECT_EQ(d.arquivo, dano.arquivo);
  EXPECT_EQ(d.linha, static_cast<int>(dano.linha));
  const std::string nome = dano.arquivo.filename().string();
  EXPECT_NE(d.erro.find("\"" + nome + "\", linha " + std::to_string(dano.linha)), std::string::npos)
      << d.erro;
  EXPECT_NE(d.erro.find(dano.trecho), std::string::npos) << d.erro;
  ASSERT_EQ(r.avisos.size(), 1u);
  // The single start-up warning joins the error and the statement of what replaced the damaged
  // part.
  EXPECT_EQ(r.avisos[0], d.erro + " " + d.substituto);
  // What stands in for the damaged part, and only for it.
  EXPECT_EQ(r.configuracao.solos, dano.arquivo == arquivoTerreno ? catalogoSolosPadrao() : c.solos);
  EXPECT_EQ(r.configuracao.precos, TPrecosCusto{});
  EXPECT_EQ(r.configuracao.cores, TCores{});
  EXPECT_EQ(r.configuracao.fabricante.nome, "Fábrica");

  const std::vector<std::string> caixa = avisoConfiguracaoDanificada(r);
  ASSERT_EQ(caixa.size(), 1u);
  // The box line gives the file and line in brackets, then the replacement.
  EXPECT_EQ(caixa[0], "Problema no arquivo \"" + nome + "\" (linha " + std::to_string(dano.linha) +
                          "). " + d.substituto);
}

INSTANTIATE_TEST_SUITE_P(
    Arquivos, ConfiguracaoDanificada,
    ::testing::Values(
        TDano{"peso_do_solo", arquivoTerreno, 9, "abc",
              "peso específico do solo 1 não é um número"},
        TDano{"numero_de_solos", arquivoTerreno, 1, "seis", "número de solos"},
        TDano{"preco_ca50", arquivoFabricante, 13, "abc",
              "(Preço do aço CA 50): \"abc\" não é um número."},
        TDano{"quantidade", arquivoFabricante, 15, "1,00 peça", "\"1,00 peça\" não é um número"},
        TDano{"cor_do_texto", arquivoCores, 7, "azul", "a cor \"Texto\" não é um número inteiro"}),
    [](const ::testing::TestParamInfo<TDano>& info) { return std::string(info.param.nome); });

// Three files damaged: one warning box of three lines, in the order read.
TEST(ConfiguracaoDanificada, AvisoDeInicioTemUmaLinhaPorArquivo) {
  TPastaTemporaria pasta;
  ASSERT_TRUE(instalarPadrao(pasta.caminho()).empty());
  gravarBytes(pasta / "config" / "Terreno.ini", "texto simples\r\n");
  gravarBytes(pasta / "config" / "Cores.ini", "1\r2\r");
  std::vector<std::string> fab = lerLinhasArquivo(pasta / "config" / "Fabricante.ini", true).linhas;
  fab[11] = "5;00";
  ASSERT_EQ(gravarLinhasArquivo(pasta / "config" / "Fabricante.ini", fab, true), "");
  const TLeituraConfiguracao r = lerConfiguracao(pasta.caminho());
  // The box lists Fabricante, Terreno and Cores in that order. The Cores line has no line number,
  // since the whole file went unrecognised.
  EXPECT_EQ(
      avisoConfiguracaoDanificada(r),
      (std::vector<std::string>{
          "Problema no arquivo \"Fabricante.ini\" (linha 12). Foram usados os preços padrão.",
          "Problema no arquivo \"Terreno.ini\" (linha 1). Foi usado o catálogo de solos padrão.",
          "Problema no arquivo \"Cores.ini\". Foram usadas as cores padrão."}));
  EXPECT_NE(r.danificados[2].erro.find("não são reconhecidos"), std::string::npos)
      << r.danificados[2].erro;
}

// The four price lines hold what the cost dialog's boxes can hold; anything
// else was reported by the cost as "deverá ser maior que zero", without file
// or line.
TEST(ConfiguracaoDanificada, PrecoQueNaoEhNumeroNomeiaArquivoELinha) {
  std::vector<std::string> linhas(15);
  // Empty, lone comma, zero, negative and dot-decimal prices are all kept as text; the cost dialog
  // judges them later.
  const char* aceitos[] = {"5,00", "", ",", "0", "-2,5", "7.5"};
  for (const char* texto : aceitos) {
    linhas[12] = texto;
    const TLeituraFabricante r = interpretarFabricante(linhas, "Fabricante.ini");
    EXPECT_EQ(r.erro, "") << texto;
    EXPECT_EQ(r.precos.precoCA50, texto);
  }
  linhas[12] = "5,00";
  // Each of the four price lines in turn holds "abc", and the error gives its line as i + 1.
  for (size_t i = 11; i < 15; ++i) {
    std::vector<std::string> l = linhas;
    l[i] = "abc";
    const TLeituraFabricante r = interpretarFabricante(l, "Fabricante.ini");
    EXPECT_EQ(r.linha, static_cast<int>(i + 1));
    EXPECT_NE(r.erro.find("\"Fabricante.ini\", linha " + std::to_string(i + 1)), std::string::npos)
        << r.erro;
    EXPECT_NE(r.erro.find("\"abc\" não é um número."), std::string::npos) << r.erro;
    // Even on an error the prices are returned as read: CA 60 is "abc" when i is 11, and empty
    // otherwise.
    EXPECT_EQ(r.precos.precoCA60, l[11]) << "the lines stay as read";
  }
  // A long or control-laden value is quoted short and on one line.
  linhas[14] = std::string(200, '9') + "x\t";
  const std::string erro = interpretarFabricante(linhas, "Fabricante.ini").erro;
  EXPECT_LT(erro.size(), 150u) << erro;
  EXPECT_EQ(erro.find('\t'), std::string::npos) << erro;
}

// A folder "config" that cannot be read, or a FIFO in place of a file, was
// reported as "Algum arquivo de inicialização foi apagado!". That message
// stays for a file that is missing.
TEST(ConfiguracaoIlegivel, PastaOuArquivoIlegivelNaoEhDadoComoApagado) {
  const std::string apagado = "Algum arquivo de inicialização foi apagado!";
  {
    TPastaTemporaria pasta;
    // A plain file named config stands where the folder should be. Cores, the first file checked,
    // is the one reported missing.
    gravarBytes(pasta / "config", "um arquivo");
    const TVerificacaoArquivos v = verificarArquivos(pasta.caminho());
    EXPECT_TRUE(v.encerrar);
    EXPECT_EQ(v.mensagem,
              "A pasta de configuração \"config\" não pode ser lida: é um arquivo, não uma pasta.");
    EXPECT_EQ(v.faltando, arquivoCores);
  }
  {
    TPastaTemporaria pasta;
    ASSERT_TRUE(instalarPadrao(pasta.caminho()).empty());
    fs::remove(pasta / "config" / "Fabricante.ini");
    // A FIFO in place of Fabricante.ini is refused by name and type.
    ASSERT_EQ(::mkfifo((pasta / "config" / "Fabricante.ini").c_str(), 0666), 0);
    const TVerificacaoArquivos v = verificarArquivos(pasta.caminho());
    EXPECT_TRUE(v.encerrar);
    EXPECT_EQ(v.mensagem,
              "O arquivo de inicialização \"Fabricante.ini\" não pode ser lido: é um FIFO (pipe "
              "nomeado), não um arquivo comum.");
    EXPECT_EQ(v.faltando, arquivoFabricante);
    // The reader at start refuses it at once as well.
    const TLeituraConfiguracao r = lerConfiguracao(pasta.caminho());
    ASSERT_EQ(r.danificados.size(), 1u);
    EXPECT_EQ(r.danificados[0].arquivo, arquivoFabricante);
  }
  {
    TPastaTemporaria pasta;
    ASSERT_TRUE(instalarPadrao(pasta.caminho()).empty());
    fs::remove(pasta / "config" / "Terreno.ini");
    const TVerificacaoArquivos v = verificarArquivos(pasta.caminho());
    EXPECT_EQ(v.mensagem, apagado);
    // The detail names the missing file and the program folder, written with forward slashes.
    EXPECT_EQ(v.detalhe, "Falta \"config/Terreno.ini\" na pasta \"" +
                             pasta.caminho().generic_string() + "\".");
  }
}

TEST(ConfiguracaoIlegivel, PastaSemPermissaoEhIlegivel) {
  TPastaTemporaria pasta;
  ASSERT_TRUE(instalarPadrao(pasta.caminho()).empty());
  // With every permission removed, only a user who is not root is stopped from reading.
  fs::permissions(pasta / "config", fs::perms::none);
  TVerificacaoArquivos v;
  {
    TComoOutroUsuario outro;
    // If the switch to another user failed, the test skips, since root would read the folder
    // anyway.
    if (::geteuid() == 0) GTEST_SKIP() << "no other user to read as";
    v = verificarArquivos(pasta.caminho());
  }
  // The owner gets full access back after the read.
  fs::permissions(pasta / "config", fs::perms::owner_all);
  EXPECT_TRUE(v.encerrar);
  EXPECT_EQ(v.mensagem, "A pasta de configuração \"config\" não pode ser lida: permissão negada.");
}

TEST(ConfiguracaoIlegivel, ValoresInternosListamSolosEPrecos) {
  const std::string texto = avisoValoresInternos(TConfiguracao{});
  // rfind at position 0 returning 0 means the text starts with the given phrase.
  EXPECT_EQ(texto.rfind("Sem a pasta de configuração \"config\"", 0), 0u) << texto;
  // Each default soil appears with its name, weight and angle exactly as the catalogue holds them.
  for (const TSolo& s : catalogoSolosPadrao().solos)
    EXPECT_NE(texto.find(s.nome + " (" + s.peso + " kN/m³, " + s.angulo + "°)"), std::string::npos)
        << s.nome;
  EXPECT_NE(texto.find("aço CA 60 5,00 UM/kg; aço CA 50 4,00 UM/kg; concreto 170,00 UM/m³"),
            std::string::npos)
      << texto;
}

}  // namespace
}  // namespace galeria
