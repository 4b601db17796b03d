#pragma once
// The installation folder: the three configuration files in "config" (soils,
// colours, manufacturer with the cost prices), the pictures in "Figuras" and
// the projects' start folder "Arquivos". Every path is built on the
// installation folder `pastaPrograma`, given by the caller; names are matched
// without regard to letter case.
#include <filesystem>
#include <string>
#include <vector>

#include "project/catalogo_solos.h"
#include "project/cores.h"
#include "project/fabricante.h"

namespace galeria {

// Relative paths inside the installation folder.
inline const std::filesystem::path arquivoCores = std::filesystem::path("config") / "Cores.ini";
inline const std::filesystem::path arquivoFabricante =
    std::filesystem::path("config") / "Fabricante.ini";
inline const std::filesystem::path arquivoTerreno = std::filesystem::path("config") / "Terreno.ini";
inline const std::filesystem::path arquivoLogotipo =
    std::filesystem::path("Figuras") / "logofabri.bmp";
inline const std::filesystem::path pastaFiguras = "Figuras";
inline const std::filesystem::path pastaArquivos = "Arquivos";

// pastaPrograma / relativo, matched without regard to letter case.
std::filesystem::path caminhoInstalacao(const std::filesystem::path& pastaPrograma,
                                        const std::filesystem::path& relativo);

// The settings of the installation, program-wide.
struct TConfiguracao {
  TCatalogoSolos solos = catalogoSolosPadrao();
  TCores cores;
  TDadosFabricante fabricante;
  TPrecosCusto precos;
};

// ---- start-up check ----

struct TVerificacaoArquivos {
  bool encerrar = false;  // true: show the message, then end without reading or writing
  // "Algum arquivo de inicialização foi apagado!" for a missing file; for one
  // that exists but cannot be read (a folder "config" without permission, a
  // "config" that is no folder, a FIFO in place of a file) what is wrong.
  std::string mensagem;
  std::string detalhe;             // the file and the installation folder, for the batch command
  std::filesystem::path faltando;  // the first file missing or unreadable
};

// Tests for "config/Cores.ini", "config/Fabricante.ini", "config/Terreno.ini",
// in this order, without opening them; stops at the first one missing or
// unreadable.
TVerificacaoArquivos verificarArquivos(const std::filesystem::path& pastaPrograma);

// ---- the colour and manufacturer files (the soil file is catalogo_solos.h) ----

// What a damaged file is replaced by.
inline const std::string substitutoCores = "Foram usadas as cores padrão.";
inline const std::string substitutoPrecos = "Foram usados os preços padrão.";
inline const std::string substitutoFabricante =
    "Foram usados dados do fabricante vazios e os preços padrão.";

struct TLeituraCores {
  TCores cores;
  std::string aviso;  // empty when the fifteen lines were read; else erro and the substitute
  std::string erro;   // the file, the line and what is wrong
  int linha = 0;
};
std::vector<std::string> linhasCores(const TCores& cores);
// Fifteen whole numbers; any line that is not one (a missing line included)
// gives the default colours and a message.
TLeituraCores interpretarCores(const std::vector<std::string>& linhas,
                               const std::string& nomeArquivo);

struct TLeituraFabricante {
  TDadosFabricante fabricante;
  TPrecosCusto precos;  // the lines as they are, even when damaged
  std::string erro;     // a price line no cost box can hold: the file, the line and what
  int linha = 0;
};
std::vector<std::string> linhasFabricante(const TDadosFabricante& f, const TPrecosCusto& precos);
// Fifteen text lines; missing lines give empty texts. The four price lines
// hold what the cost dialog's boxes can hold: a number, nothing, or a lone
// comma; anything else is damage (the cost dialog refuses an empty box or a
// number that is not positive when it is used).
TLeituraFabricante interpretarFabricante(const std::vector<std::string>& linhas,
                                         const std::string& nomeArquivo = "Fabricante.ini");

// ---- reading at start, writing at exit ----

// A configuration file that could not be used as it stands. The batch command
// treats it as a missing file; the desktop program warns once and goes on with
// the substitute.
struct TArquivoDanificado {
  std::filesystem::path arquivo;  // arquivoCores, arquivoFabricante or arquivoTerreno
  std::string erro;               // what is wrong, naming the file and the line when there is one
  int linha = 0;                  // 0 when the file as a whole could not be read
  std::string substituto;         // what is used instead (substitutoSolos, ...)
};

struct TLeituraConfiguracao {
  TConfiguracao configuracao;
  std::vector<TArquivoDanificado> danificados;  // empty on a clean read
  // One per damaged file (its erro and substitute), and a logo that exists
  // but cannot be read (the manufacturer then has none).
  std::vector<std::string> avisos;

  bool danificada() const { return !danificados.empty(); }
};

// Reads "Fabricante.ini" (and the logo), "Terreno.ini" and "Cores.ini". A file
// that cannot be read or converted gives that file's defaults and is listed
// as damaged.
TLeituraConfiguracao lerConfiguracao(const std::filesystem::path& pastaPrograma);

// The text of the one warning box shown at start when files were damaged: a
// line per file, naming it, the line at fault and what is used instead.
// Empty on a clean read.
std::vector<std::string> avisoConfiguracaoDanificada(const TLeituraConfiguracao& leitura);

// What a run without an installation folder uses: the built-in soils and
// prices, listed.
std::string avisoValoresInternos(const TConfiguracao& configuracao);

// Writes "Terreno.ini", "Cores.ini", the logo (when there is one) and
// "Fabricante.ini", in this order, each whole and safely; a failure on one file
// does not stop the others. Returns the messages of the failures.
std::vector<std::string> gravarConfiguracao(const std::filesystem::path& pastaPrograma,
                                            const TConfiguracao& configuracao);

// A fresh installation: "config" with the three files holding the built-in soil
// catalogue, the default colours and an empty manufacturer with the default
// prices, and the folders "Figuras" and "Arquivos" (created empty when absent).
// Returns the messages of the failures.
std::vector<std::string> instalarPadrao(const std::filesystem::path& pastaPrograma);

}  // namespace galeria
