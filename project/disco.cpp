#include "project/disco.h"

#include "project/codificacao.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <random>
#include <system_error>

namespace galeria {

namespace fs = std::filesystem;

std::string nomeParaMensagem(const fs::path& caminho) {
  const fs::path nome = caminho.filename().empty() ? caminho : caminho.filename();
  const std::u8string u8 = nome.u8string();
  return std::string(u8.begin(), u8.end());
}

namespace {
// The file name between double quotes, for messages.
std::string entreAspas(const fs::path& caminho) {
  std::string texto(1, '"');
  texto += nomeParaMensagem(caminho);
  texto += '"';
  return texto;
}
}  // namespace

std::string razaoDoErro(int codigo) {
  switch (codigo) {
    case EACCES:
    case EPERM:
      return "permissão negada";
    case ENOENT:
      return "não existe";
    case ENOTDIR:
      return "uma parte do caminho não é uma pasta";
    case ELOOP:
      return "ligações simbólicas demais no caminho";
    case ENAMETOOLONG:
      return "nome longo demais";
    case ENOSPC:
    case EDQUOT:
      return "disco cheio";
    case EROFS:
      return "o disco é somente leitura";
    case EIO:
      return "erro de leitura ou gravação no disco";
    case EISDIR:
      return "é uma pasta";
    case EXDEV:
      return "o destino está em outro disco";
    default:
      return "erro " + std::to_string(codigo) + " do sistema";
  }
}

namespace {

// What a file of this mode is, for messages ("é um FIFO ...").
std::string descricaoDoTipo(mode_t modo) {
  if (S_ISDIR(modo)) return "uma pasta";
  if (S_ISFIFO(modo)) return "um FIFO (pipe nomeado)";
  if (S_ISCHR(modo)) return "um dispositivo de caracteres";
  if (S_ISBLK(modo)) return "um dispositivo de blocos";
  if (S_ISSOCK(modo)) return "um socket";
  return "um arquivo especial";
}

TExameCaminho exameDoModo(mode_t modo) {
  if (S_ISREG(modo)) return {TTipoCaminho::arquivo, "um arquivo"};
  if (S_ISDIR(modo)) return {TTipoCaminho::pasta, descricaoDoTipo(modo)};
  return {TTipoCaminho::especial, descricaoDoTipo(modo)};
}

}  // namespace

TExameCaminho examinarCaminho(const fs::path& caminho) {
  struct stat st {};
  if (::stat(caminho.c_str(), &st) == 0) return exameDoModo(st.st_mode);
  const int e = errno;
  if (e == ENOENT) return {TTipoCaminho::inexistente, razaoDoErro(e)};
  return {TTipoCaminho::inacessivel, razaoDoErro(e)};
}

namespace {

// Reads an open regular file to its end; false on a read error or when it grows
// past the limit.
bool lerDescritor(int fd, std::string& conteudo) {
  char bloco[8192];
  while (true) {
    const ssize_t lidos = ::read(fd, bloco, sizeof bloco);
    if (lidos < 0 && errno == EINTR) continue;
    if (lidos < 0) return false;
    if (lidos == 0) return true;
    conteudo.append(bloco, static_cast<size_t>(lidos));
    if (conteudo.size() > tamanhoMaximoArquivo) return false;
  }
}

}  // namespace

TLeituraArquivo lerArquivoInteiro(const fs::path& caminho) {
  TLeituraArquivo r;
  const std::string nome = entreAspas(caminho);
  const TExameCaminho exame = examinarCaminho(caminho);
  switch (exame.tipo) {
    case TTipoCaminho::inexistente:
      r.erro = "O arquivo " + nome + " não foi encontrado.";
      return r;
    case TTipoCaminho::inacessivel:
      r.erro = "Não foi possível ler " + nome + ": " + exame.descricao + ".";
      return r;
    case TTipoCaminho::pasta:
      r.erro = "Não foi possível ler " + nome + ": é uma pasta, não um arquivo.";
      return r;
    case TTipoCaminho::especial:
      r.erro =
          "Não foi possível ler " + nome + ": é " + exame.descricao + ", não um arquivo comum.";
      return r;
    case TTipoCaminho::arquivo:
      break;
  }
  // Opened without waiting, then checked again on the open file: what the path
  // names may have been swapped for a FIFO or device since it was examined.
  const int fd = ::open(caminho.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    r.erro =
        "Não foi possível abrir o arquivo " + nome + " para leitura: " + razaoDoErro(errno) + ".";
    return r;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    r.erro = "Não foi possível ler " + nome + ": não é um arquivo comum.";
    return r;
  }
  if (static_cast<std::uintmax_t>(st.st_size) > tamanhoMaximoArquivo) {
    ::close(fd);
    r.erro = "O arquivo " + nome + " é grande demais para ser um arquivo do programa.";
    return r;
  }
  const bool lido = lerDescritor(fd, r.conteudo);
  ::close(fd);
  if (!lido) {
    r.conteudo.clear();
    r.erro = "Não foi possível ler o arquivo " + nome + " até o fim.";
    return r;
  }
  r.ok = true;
  return r;
}

// ------------------------------------------------------------------ saving

bool nomeDeTemporario(const std::string& nome) {
  const std::string prefixo = ".galeria", sufixo = ".tmp";
  if (nome.size() <= prefixo.size() + sufixo.size() ||
      nome.size() > prefixo.size() + 16 + sufixo.size())
    return false;
  if (nome.compare(0, prefixo.size(), prefixo) != 0 ||
      nome.compare(nome.size() - sufixo.size(), sufixo.size(), sufixo) != 0)
    return false;
  for (size_t i = prefixo.size(); i < nome.size() - sufixo.size(); ++i) {
    const char c = nome[i];
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

namespace {

class TDescritor {
 public:
  explicit TDescritor(int fd = -1) : fd_(fd) {}
  ~TDescritor() { fechar(); }
  TDescritor(const TDescritor&) = delete;
  TDescritor& operator=(const TDescritor&) = delete;
  int fd() const { return fd_; }
  bool aberto() const { return fd_ >= 0; }
  // The error of close() counts: some file systems report a failed write there.
  bool fechar() {
    if (fd_ < 0) return true;
    const bool ok = ::close(fd_) == 0;
    fd_ = -1;
    return ok;
  }

 private:
  int fd_;
};

// The file a save replaces: the final target of a chain of symbolic links (it
// may not exist yet). False when the chain does not end.
bool destinoFinal(const fs::path& destino, fs::path& final) {
  fs::path atual = destino;
  for (int salto = 0; salto < 40; ++salto) {
    struct stat st {};
    if (::lstat(atual.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
      final = atual;
      return true;
    }
    std::error_code ec;
    const fs::path alvo = fs::read_symlink(atual, ec);
    if (ec) return false;
    atual = alvo.is_absolute() ? alvo : atual.parent_path() / alvo;
  }
  return false;
}

fs::path pastaDe(const fs::path& arquivo) {
  return arquivo.parent_path().empty() ? fs::path(".") : arquivo.parent_path();
}

// Temporary files of killed saves: ours by name and owner, and old enough
// that no save still running can own them.
void removerTemporariosAbandonados(const fs::path& pasta) {
  const auto agora = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::error_code ec;
  for (fs::directory_iterator it(pasta, ec), fim; !ec && it != fim; it.increment(ec)) {
    if (!nomeDeTemporario(it->path().filename().string())) continue;
    struct stat st {};
    if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
        agora - st.st_mtime < idadeTemporarioAbandonado)
      continue;
    ::unlink(it->path().c_str());
  }
}

std::mt19937_64 geradorDeNomes() {
  std::random_device semente;
  return std::mt19937_64(
      semente() ^
      static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

// A short name of its own, so that a target name near the length limit still
// leaves room for it.
fs::path nomeTemporario(const fs::path& pasta, std::mt19937_64& gerador) {
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(gerador()));
  return pasta / (std::string(".galeria") + hex + ".tmp");
}

// A new named temporary file, created exclusively: a clash means another try.
int criarTemporarioNomeado(const fs::path& pasta, fs::path& temporario) {
  std::mt19937_64 gerador = geradorDeNomes();
  for (int tentativa = 0; tentativa < 16; ++tentativa) {
    temporario = nomeTemporario(pasta, gerador);
    const int fd = ::open(temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

#ifdef O_TMPFILE
// Gives the unnamed file a name of the temporary kind, just before the rename:
// a save killed earlier leaves nothing behind.
bool nomearAnonimo(int fd, const fs::path& pasta, fs::path& temporario) {
  const std::string proc = "/proc/self/fd/" + std::to_string(fd);
  std::mt19937_64 gerador = geradorDeNomes();
  for (int tentativa = 0; tentativa < 16; ++tentativa) {
    temporario = nomeTemporario(pasta, gerador);
    if (::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, temporario.c_str(), AT_SYMLINK_FOLLOW) == 0)
      return true;
    if (errno != EEXIST) return false;
  }
  return false;
}
#endif

bool escreverTudo(int fd, std::string_view conteudo) {
  while (!conteudo.empty()) {
    const ssize_t n = ::write(fd, conteudo.data(), conteudo.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    conteudo.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// The owner and permission bits of the file being replaced. Taking the owner
// back only works for root (or for a group the user belongs to); otherwise the
// file becomes the saving user's, as with any editor that writes a new file.
void copiarDonoEModo(int fd, const struct stat& anterior) {
  if (anterior.st_uid != ::geteuid() || anterior.st_gid != ::getegid()) {
    if (::fchown(fd, anterior.st_uid, anterior.st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), anterior.st_gid) != 0) {
      // The new owner stays.
    }
  }
  if (::fchmod(fd, anterior.st_mode & 0777) != 0) {
    // The default permissions stay; the content matters more.
  }
}

enum class TFalhaGravacao { nenhuma, criar, escrever };

// Writes the whole content into a new temporary file of `pasta` that ends up
// named `temporario`: as an unnamed file (O_TMPFILE) named only once it is
// complete, or created under its name when `anonimo` is false.
TFalhaGravacao gravarTemporario(const fs::path& pasta, std::string_view conteudo,
                                const struct stat* anterior, bool anonimo, fs::path& temporario) {
  int fd = -1;
  if (anonimo) {
#ifdef O_TMPFILE
    fd = ::open(pasta.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
#endif
  } else {
    fd = criarTemporarioNomeado(pasta, temporario);
  }
  TDescritor f(fd);
  if (!f.aberto()) return TFalhaGravacao::criar;
  if (anterior) copiarDonoEModo(fd, *anterior);
  if (!escreverTudo(fd, conteudo) || ::fsync(fd) != 0) {
    if (!anonimo) ::unlink(temporario.c_str());
    return TFalhaGravacao::escrever;
  }
#ifdef O_TMPFILE
  if (anonimo && !nomearAnonimo(fd, pasta, temporario)) return TFalhaGravacao::criar;
#endif
  if (!f.fechar()) {
    ::unlink(temporario.c_str());
    return TFalhaGravacao::escrever;
  }
  return TFalhaGravacao::nenhuma;
}

// The rename reaches the disk only once the folder is flushed. A folder that
// cannot be flushed (some file systems refuse) leaves the rename done anyway.
void sincronizarPasta(const fs::path& pasta) {
  TDescritor d(::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (d.aberto()) ::fsync(d.fd());
}

// Why an existing target must not be replaced; empty when it may.
std::string recusaDoDestino(const fs::path& final, const struct stat& st, const std::string& nome) {
  if (S_ISDIR(st.st_mode))
    return "Não foi possível gravar " + nome + ": já existe uma pasta com esse nome.";
  if (!S_ISREG(st.st_mode))
    return "Não foi possível gravar " + nome + ": é " + descricaoDoTipo(st.st_mode) +
           ", não um arquivo comum. Nada foi gravado.";
  // Read-only is decided by the owner's write bit, for everyone: root may
  // write anywhere, but a file marked read-only stays so for a careful editor.
  // The effective user's own permission (ownership, groups, ACLs, a read-only
  // disk) is checked as well.
  if ((st.st_mode & S_IWUSR) == 0)
    return "O arquivo " + nome + " é somente leitura. Nada foi gravado.";
  if (::faccessat(AT_FDCWD, final.c_str(), W_OK, AT_EACCESS) != 0)
    return "O arquivo " + nome + " não pode ser alterado (" + razaoDoErro(errno) +
           "). Nada foi gravado.";
  return {};
}

}  // namespace

std::string gravarArquivoSeguro(const fs::path& destino, std::string_view conteudo) {
  const std::string nome = entreAspas(destino);
  fs::path final;
  if (!destinoFinal(destino, final))
    return "Não foi possível gravar " + nome + ": " + razaoDoErro(ELOOP) + ".";

  struct stat anterior {};
  const bool existe = ::stat(final.c_str(), &anterior) == 0;
  if (!existe && errno != ENOENT)
    return "Não foi possível gravar " + nome + ": " + razaoDoErro(errno) + ".";
  if (existe) {
    std::string recusa = recusaDoDestino(final, anterior, nome);
    if (!recusa.empty()) return recusa;
  }

  const fs::path pasta = pastaDe(final);
  removerTemporariosAbandonados(pasta);
  fs::path temporario;
  const struct stat* dono = existe ? &anterior : nullptr;
  TFalhaGravacao falha = gravarTemporario(pasta, conteudo, dono, true, temporario);
  if (falha == TFalhaGravacao::criar) {
    temporario.clear();
    falha = gravarTemporario(pasta, conteudo, dono, false, temporario);
  }
  if (falha == TFalhaGravacao::criar)
    return "Não foi possível gravar o arquivo " + nome +
           ": a pasta não existe ou não permite gravação.";
  if (falha == TFalhaGravacao::escrever)
    return "Não foi possível gravar o arquivo " + nome +
           " por inteiro (disco cheio ou falha de gravação); o arquivo anterior foi mantido.";

  if (::rename(temporario.c_str(), final.c_str()) != 0) {
    const int e = errno;
    ::unlink(temporario.c_str());
    return "Não foi possível substituir o arquivo " + nome + " (" + razaoDoErro(e) +
           "); o arquivo anterior foi mantido.";
  }
  sincronizarPasta(pasta);
  return {};
}

namespace {
std::string minusculasAscii(std::string t) {
  for (char& c : t)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return t;
}
}  // namespace

fs::path localizarSemCaixa(const fs::path& base, const fs::path& relativo) {
  fs::path atual = base;
  bool procurar = true;  // once a part matches nothing, the rest cannot exist
  for (const fs::path& componente : relativo) {
    std::error_code ec;
    if (procurar && !fs::exists(atual / componente, ec)) {
      const std::string alvo = minusculasAscii(componente.string());
      fs::path achado;
      for (fs::directory_iterator it(atual, ec), fim; !ec && it != fim; it.increment(ec)) {
        if (minusculasAscii(it->path().filename().string()) == alvo) {
          achado = it->path().filename();
          break;
        }
      }
      if (achado.empty()) {
        procurar = false;
        atual /= componente;
      } else {
        atual /= achado;
      }
    } else {
      atual /= componente;
    }
  }
  return atual;
}

namespace {
// The 1-based line holding the first CR that ends no line (one not followed by
// LF; a CR as the very last byte is the line end of a file cut short), or 0.
// The program never writes such a CR: texts lose their line breaks and the
// encoding of the configuration lines never produces byte 13.
size_t linhaComCrIsolado(std::string_view conteudo) {
  size_t linha = 1;
  for (size_t i = 0; i + 1 < conteudo.size(); ++i) {
    if (conteudo[i] == '\n') ++linha;
    if (conteudo[i] == '\r' && conteudo[i + 1] != '\n') return linha;
  }
  return 0;
}
}  // namespace

TLeituraLinhas lerLinhasArquivo(const fs::path& caminho, bool codificado) {
  TLeituraLinhas r;
  TLeituraArquivo a = lerArquivoInteiro(caminho);
  if (!a.ok) {
    r.erro = std::move(a.erro);
    return r;
  }
  const size_t linhaSemFim = linhaComCrIsolado(a.conteudo);
  if (linhaSemFim > 0) {
    r.erro = "O arquivo " + entreAspas(caminho) +
             " tem fins de linha que não são reconhecidos: a linha " + std::to_string(linhaSemFim) +
             " termina só com CR (as linhas devem terminar com CR LF).";
    return r;
  }
  for (const std::string& bruta : separarLinhas(a.conteudo))
    r.linhas.push_back(cp1252ParaUtf8(codificado ? decodificarLinha(bruta) : bruta));
  r.ok = true;
  return r;
}

std::string montarLinhasArquivo(const std::vector<std::string>& linhas, bool codificado) {
  std::string conteudo;
  for (const std::string& linha : linhas) {
    const std::string bytes = utf8ParaCp1252(linha);
    conteudo += codificado ? codificarLinha(bytes) : bytes;
    conteudo += "\r\n";
  }
  return conteudo;
}

std::string gravarLinhasArquivo(const fs::path& caminho, const std::vector<std::string>& linhas,
                                bool codificado) {
  return gravarArquivoSeguro(caminho, montarLinhasArquivo(linhas, codificado));
}

}  // namespace galeria
