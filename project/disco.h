#pragma once
// Whole-file reading and safe whole-file writing, and file names matched
// without regard to letter case. No function here throws.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace galeria {

// ---- what a path names ----

enum class TTipoCaminho {
  inexistente,  // nothing by that name (or a part of the path is missing)
  arquivo,      // a regular file (symbolic links followed)
  pasta,
  especial,     // FIFO, device, socket: never opened as a file
  inacessivel,  // cannot be examined (permission denied, a file used as a folder, ...)
};

struct TExameCaminho {
  TTipoCaminho tipo = TTipoCaminho::inexistente;
  std::string descricao;  // "uma pasta", "um FIFO (pipe nomeado)", or why it is inaccessible
};

// Examines a path without opening it, following symbolic links.
TExameCaminho examinarCaminho(const std::filesystem::path& caminho);

// The reason of a failed system call, in Portuguese ("permissão negada").
std::string razaoDoErro(int codigo);

// ---- whole files ----

struct TLeituraArquivo {
  bool ok = false;
  std::string conteudo;  // the file's bytes
  std::string erro;      // why it could not be read, in Portuguese
};

// Files larger than this are refused: no file of the program comes near it.
inline constexpr std::uintmax_t tamanhoMaximoArquivo = 16u * 1024u * 1024u;

// Reads a regular file. Anything else (folder, FIFO, device, socket) is
// refused at once: it is never opened in a way that could wait for a writer.
TLeituraArquivo lerArquivoInteiro(const std::filesystem::path& caminho);

// Writes the bytes to a temporary file in the target's folder, flushes it to
// disk, renames it over the target and flushes the folder; on any failure the
// old file stays as it was and the message says what went wrong (empty on
// success). A symbolic link is followed and its final target replaced (the
// link stays a link); the replaced file keeps its permission bits and, where
// the system allows, its owner. Refused with nothing written: a target that is
// a folder, FIFO, device or socket, and a read-only file (no write permission
// for its owner, whoever saves, or none for the user who saves).
std::string gravarArquivoSeguro(const std::filesystem::path& destino, std::string_view conteudo);

// The temporary files of the save: ".galeria" + hexadecimal digits + ".tmp".
// One left by a killed save is removed by the next save in that folder once it
// is older than this.
inline constexpr int idadeTemporarioAbandonado = 5 * 60;  // seconds
bool nomeDeTemporario(const std::string& nome);

// base / relativo, each part of relativo matched to an existing entry without
// regard to letter case ("CONFIG/terreno.INI" finds "config/Terreno.ini"). The
// parts that match nothing are kept as written.
std::filesystem::path localizarSemCaixa(const std::filesystem::path& base,
                                        const std::filesystem::path& relativo);

// ---- line files: Windows-1252 with CR LF on disk, UTF-8 lines in memory ----

struct TLeituraLinhas {
  bool ok = false;
  std::vector<std::string> linhas;  // UTF-8, without line ends
  std::string erro;
};

// Reads a line file; `codificado` undoes the line encoding of the
// configuration files before the conversion to UTF-8. Lines end with CR LF or
// LF; a file with a CR that ends no line (old Mac line ends) is refused, with
// the line where it stands.
TLeituraLinhas lerLinhasArquivo(const std::filesystem::path& caminho, bool codificado);
// The bytes of a line file: each line converted to Windows-1252 (encoded when
// asked) and ended by CR LF.
std::string montarLinhasArquivo(const std::vector<std::string>& linhas, bool codificado);
// Writes a line file safely (gravarArquivoSeguro); empty on success.
std::string gravarLinhasArquivo(const std::filesystem::path& caminho,
                                const std::vector<std::string>& linhas, bool codificado);

// The file name as shown in messages (UTF-8).
std::string nomeParaMensagem(const std::filesystem::path& caminho);

}  // namespace galeria
