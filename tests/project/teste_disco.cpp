#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <optional>
#include <thread>

#include "project/arquivo_projeto.h"
#include "project/disco.h"
#include "project/outro_usuario.h"
#include "project/pasta_temporaria.h"

namespace galeria {
namespace {

namespace fs = std::filesystem;
using teste::gravarBytes;
using teste::lerBytes;
using teste::TComoOutroUsuario;
using teste::TPastaTemporaria;

bool soArquivo(const fs::path& pasta, const fs::path& esperado) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(pasta)) {
    ++n;
    if (e.path().filename() != esperado) return false;
  }
  return n == 1;
}

TEST(GravacaoSegura, SubstituiOArquivoInteiroENaoDeixaTemporario) {
  TPastaTemporaria pasta;
  const fs::path alvo = pasta / "a.gal";
  gravarBytes(alvo, "antigo e mais comprido");
  EXPECT_EQ(gravarArquivoSeguro(alvo, "novo"), "");
  EXPECT_EQ(lerBytes(alvo), "novo");
  EXPECT_TRUE(soArquivo(pasta.caminho(), "a.gal"));
}

TEST(GravacaoSegura, PastaComoDestinoOuPastaInexistenteDaoMensagem) {
  TPastaTemporaria pasta;
  fs::create_directory(pasta / "x.gal");
  gravarBytes(pasta / "x.gal" / "dentro", "fica");
  const std::string erro = gravarArquivoSeguro(pasta / "x.gal", "conteudo");
  EXPECT_NE(erro.find("\"x.gal\""), std::string::npos) << erro;
  EXPECT_TRUE(fs::is_directory(pasta / "x.gal"));
  EXPECT_EQ(lerBytes(pasta / "x.gal" / "dentro"), "fica");

  EXPECT_NE(gravarArquivoSeguro(pasta / "nao" / "existe" / "y.gal", "c"), "");
  // A file where a folder should be.
  gravarBytes(pasta / "arquivo", "");
  EXPECT_NE(gravarArquivoSeguro(pasta / "arquivo" / "z.gal", "c"), "");
}

TEST(GravacaoSegura, PastaSomenteLeituraMantemOArquivoAntigo) {
  TPastaTemporaria pasta;
  const fs::path dir = pasta / "ro";
  fs::create_directory(dir);
  const fs::path alvo = dir / "p.gal";
  gravarBytes(alvo, "versao antiga");
  fs::permissions(alvo, fs::perms::all, fs::perm_options::add);
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                           fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  std::string erro;
  {
    TComoOutroUsuario outro;
    if (::geteuid() == 0) GTEST_SKIP() << "no other user to write as";
    erro = gravarArquivoSeguro(alvo, "versao nova");
  }
  fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
  EXPECT_NE(erro, "");
  EXPECT_NE(erro.find("\"p.gal\""), std::string::npos) << erro;
  EXPECT_EQ(lerBytes(alvo), "versao antiga");
  EXPECT_TRUE(soArquivo(dir, "p.gal"));
}

// ---------------------------------------------------------------- saving

std::vector<std::string> entradas(const fs::path& pasta) {
  std::vector<std::string> nomes;
  for (const auto& e : fs::directory_iterator(pasta)) nomes.push_back(e.path().filename().string());
  std::sort(nomes.begin(), nomes.end());
  return nomes;
}

using V = std::vector<std::string>;

// The file name as messages quote it.
std::string nomeEntreAspas(const fs::path& caminho) {
  std::string nome(1, '"');
  nome += caminho.filename().string();
  nome += '"';
  return nome;
}

enum class TEspecial { fifo, socket, dispositivo, pasta };

struct TCasoEspecial {
  const char* nome;
  TEspecial tipo;
  bool viaLigacao;  // named through a symbolic link
};

// Creates a node of that kind at `p`; false, with the reason, when the system
// does not let this user create it (a device needs root, and a container may
// refuse even root).
bool criarEspecial(TEspecial tipo, const fs::path& p, std::string& motivo) {
  switch (tipo) {
    case TEspecial::fifo:
      return ::mkfifo(p.c_str(), 0666) == 0;
    case TEspecial::socket: {
      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un endereco{};
      endereco.sun_family = AF_UNIX;
      std::strncpy(endereco.sun_path, p.c_str(), sizeof endereco.sun_path - 1);
      const bool ok =
          fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) == 0;
      if (fd >= 0) ::close(fd);  // the socket node stays
      return ok;
    }
    case TEspecial::dispositivo:
      // The same device as /dev/null, in the test's own folder.
      if (::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) return true;
      motivo = std::string("cannot create a device node here: ") + std::strerror(errno);
      return false;
    case TEspecial::pasta:
      return fs::create_directory(p);
  }
  return false;
}

const TCasoEspecial casosEspeciais[] = {
    {"fifo", TEspecial::fifo, false},
    {"fifo_por_ligacao", TEspecial::fifo, true},
    {"socket", TEspecial::socket, false},
    {"dispositivo", TEspecial::dispositivo, false},
    {"dispositivo_por_ligacao", TEspecial::dispositivo, true},
    {"pasta", TEspecial::pasta, false},
};

void PrintTo(const TCasoEspecial& caso, std::ostream* saida) { *saida << caso.nome; }

std::string nomeDoCaso(const ::testing::TestParamInfo<TCasoEspecial>& info) {
  return info.param.nome;
}

// A save over a FIFO, device or socket (as root, "--salvar /dev/null" once
// turned the device into a plain file) is refused and the node stays as it was.
class GravacaoSobreEspecial : public ::testing::TestWithParam<TCasoEspecial> {};

TEST_P(GravacaoSobreEspecial, RecusadaSemTocarNoNo) {
  const TCasoEspecial& caso = GetParam();
  TPastaTemporaria pasta;
  const fs::path no = pasta / "alvo.gal";
  std::string motivo;
  if (!criarEspecial(caso.tipo, no, motivo)) GTEST_SKIP() << motivo;
  const fs::path destino = caso.viaLigacao ? pasta / "ligacao.gal" : no;
  if (caso.viaLigacao) fs::create_symlink("alvo.gal", destino);
  struct stat antes {};
  ASSERT_EQ(::lstat(no.c_str(), &antes), 0);
  const V nomesAntes = entradas(pasta.caminho());

  const std::string erro = gravarArquivoSeguro(destino, "conteudo");
  EXPECT_NE(erro.find(nomeEntreAspas(destino)), std::string::npos) << erro;
  EXPECT_NE(erro.find(caso.tipo == TEspecial::pasta ? "pasta" : "não um arquivo comum"),
            std::string::npos)
      << erro;
  struct stat depois {};
  ASSERT_EQ(::lstat(no.c_str(), &depois), 0);
  EXPECT_EQ(depois.st_mode, antes.st_mode);
  EXPECT_EQ(depois.st_ino, antes.st_ino);
  EXPECT_EQ(depois.st_rdev, antes.st_rdev);
  if (caso.viaLigacao) {
    EXPECT_TRUE(fs::is_symlink(destino));
  }
  EXPECT_EQ(entradas(pasta.caminho()), nomesAntes) << "nothing written beside it";
}

INSTANTIATE_TEST_SUITE_P(Nos, GravacaoSobreEspecial, ::testing::ValuesIn(casosEspeciais),
                         nomeDoCaso);

TEST(GravacaoSegura, LigacaoSimbolicaEhSeguidaEContinuaLigacao) {
  TPastaTemporaria pasta;
  fs::create_directory(pasta / "projetos");
  const fs::path real = pasta / "projetos" / "real.gal";
  gravarBytes(real, "antigo");
  fs::create_symlink(fs::path("projetos") / "real.gal", pasta / "atalho.gal");
  fs::create_symlink(pasta / "atalho.gal", pasta / "atalho2.gal");  // a chain, absolute

  EXPECT_EQ(gravarArquivoSeguro(pasta / "atalho2.gal", "novo"), "");
  EXPECT_EQ(lerBytes(real), "novo");
  EXPECT_TRUE(fs::is_symlink(pasta / "atalho.gal"));
  EXPECT_TRUE(fs::is_symlink(pasta / "atalho2.gal"));
  EXPECT_EQ(fs::read_symlink(pasta / "atalho.gal"), fs::path("projetos") / "real.gal");
  EXPECT_EQ(entradas(pasta.caminho()), (V{"atalho.gal", "atalho2.gal", "projetos"}));
  EXPECT_EQ(entradas(pasta / "projetos"), V{"real.gal"});

  // A link to a file not there yet: the file is made where the link points.
  fs::create_symlink("feito.gal", pasta / "projetos" / "pendente.gal");
  EXPECT_EQ(gravarArquivoSeguro(pasta / "projetos" / "pendente.gal", "criado"), "");
  EXPECT_TRUE(fs::is_symlink(pasta / "projetos" / "pendente.gal"));
  EXPECT_EQ(lerBytes(pasta / "projetos" / "feito.gal"), "criado");

  // Links that never end are refused and stay links.
  fs::create_symlink("laco2", pasta / "laco1");
  fs::create_symlink("laco1", pasta / "laco2");
  EXPECT_NE(gravarArquivoSeguro(pasta / "laco1", "x"), "");
  EXPECT_TRUE(fs::is_symlink(pasta / "laco1"));
  EXPECT_TRUE(fs::is_symlink(pasta / "laco2"));
}

// Each replaced file keeps its permission bits (a 0600 file once came back 0644).
class PermissoesMantidas : public ::testing::TestWithParam<mode_t> {};

TEST_P(PermissoesMantidas, ArquivoSubstituidoFicaComOsMesmosBits) {
  TPastaTemporaria pasta;
  const fs::path alvo = pasta / "p.gal";
  gravarBytes(alvo, "antigo");
  ASSERT_EQ(::chmod(alvo.c_str(), GetParam()), 0);
  ASSERT_EQ(gravarArquivoSeguro(alvo, "novo"), "");
  EXPECT_EQ(lerBytes(alvo), "novo");
  struct stat st {};
  ASSERT_EQ(::stat(alvo.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Modos, PermissoesMantidas,
                         ::testing::Values(0600, 0640, 0664, 0700, 0755, 0666, 0620));

TEST(GravacaoSegura, DonoMantidoQuandoORootGrava) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  TPastaTemporaria pasta;
  const fs::path alvo = pasta / "p.gal";
  gravarBytes(alvo, "antigo");
  ASSERT_EQ(::chown(alvo.c_str(), 65534, 65534), 0);
  ASSERT_EQ(gravarArquivoSeguro(alvo, "novo"), "");
  struct stat st {};
  ASSERT_EQ(::stat(alvo.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 65534u);
  EXPECT_EQ(st.st_gid, 65534u);
}

// A file without its owner's write bit is read-only for everyone who saves,
// root included (root could write it, but a careful editor does not).
TEST(GravacaoSegura, ArquivoSomenteLeituraEhRecusado) {
  for (const mode_t modo : {0444, 0400, 0555, 0466}) {
    SCOPED_TRACE(modo);
    TPastaTemporaria pasta;
    const fs::path alvo = pasta / "p.gal";
    gravarBytes(alvo, "protegido");
    ASSERT_EQ(::chmod(alvo.c_str(), modo), 0);
    const std::string erro = gravarArquivoSeguro(alvo, "novo");
    EXPECT_NE(erro.find("\"p.gal\""), std::string::npos) << erro;
    EXPECT_NE(erro.find("somente leitura"), std::string::npos) << erro;
    EXPECT_EQ(lerBytes(alvo), "protegido");
    struct stat st {};
    ASSERT_EQ(::stat(alvo.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, modo);
    EXPECT_TRUE(soArquivo(pasta.caminho(), "p.gal"));
  }
}

// A file the user may not write, in a folder anyone may write: the rename
// would succeed, but the file is not the user's to replace.
TEST(GravacaoSegura, ArquivoDeOutroUsuarioSemPermissaoEhRecusado) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can make a file of another user's";
  TPastaTemporaria pasta;
  const fs::path dir = pasta / "comum";
  fs::create_directory(dir);
  fs::permissions(dir, fs::perms::all);
  const fs::path alvo = dir / "p.gal";
  gravarBytes(alvo, "de outro");
  fs::permissions(alvo, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::others_read);
  std::string erro;
  {
    TComoOutroUsuario outro;
    if (::geteuid() == 0) GTEST_SKIP() << "no other user to write as";
    erro = gravarArquivoSeguro(alvo, "novo");
  }
  EXPECT_NE(erro.find("\"p.gal\""), std::string::npos) << erro;
  EXPECT_EQ(lerBytes(alvo), "de outro");
  EXPECT_TRUE(soArquivo(dir, "p.gal"));
}

void envelhecer(const fs::path& p) {
  fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::minutes(20));
}

// A save killed in the middle of writing (here by the file size limit) leaves
// the old file whole, and whatever it left behind is gone after the next
// save in that folder once it is old.
TEST(GravacaoSegura, GravacoesInterrompidasNaoAcumulamTemporarios) {
  TPastaTemporaria pasta;
  const fs::path alvo = pasta / "p.gal";
  gravarBytes(alvo, "anterior");
  for (int vez = 0; vez < 3; ++vez) {
    const pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
      const rlimit semCore{0, 0};
      const rlimit limite{4096, 4096};
      ::setrlimit(RLIMIT_CORE, &semCore);
      ::setrlimit(RLIMIT_FSIZE, &limite);
      gravarArquivoSeguro(alvo, std::string(1 << 20, 'x'));
      ::_exit(0);
    }
    int estado = 0;
    ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
    ASSERT_TRUE(WIFSIGNALED(estado)) << "the save was expected to be killed";
    EXPECT_EQ(WTERMSIG(estado), SIGXFSZ);
  }
  EXPECT_EQ(lerBytes(alvo), "anterior");
  for (const std::string& nome : entradas(pasta.caminho())) {
    if (nome == "p.gal") continue;
    EXPECT_TRUE(nomeDeTemporario(nome)) << nome;
    envelhecer(pasta / nome);
  }
  ASSERT_EQ(gravarArquivoSeguro(alvo, "nova"), "");
  EXPECT_EQ(lerBytes(alvo), "nova");
  EXPECT_EQ(entradas(pasta.caminho()), V{"p.gal"});
}

TEST(GravacaoSegura, SoTemporariosVelhosDoProgramaSaoRemovidos) {
  TPastaTemporaria pasta;
  const V velhos = {".galeria0123456789abcdef.tmp", ".galeria123456789.tmp"};
  const V ficam = {".galeria-notas.tmp", ".galeria0123456789ABCDEF.tmp", "galeria01.tmp",
                   ".galeria01.tmp.bak", ".galeriafedcba9876543210.tmp"};
  for (const std::string& nome : velhos) gravarBytes(pasta / nome, "resto");
  for (const std::string& nome : ficam) gravarBytes(pasta / nome, "alheio");
  for (const std::string& nome : velhos) envelhecer(pasta / nome);
  for (size_t i = 0; i + 1 < ficam.size(); ++i) envelhecer(pasta / ficam[i]);
  // The last one has the program's naming but is recent: a save may be running.
  fs::create_directory(pasta / "outra");
  gravarBytes(pasta / "outra" / velhos[0], "resto");
  envelhecer(pasta / "outra" / velhos[0]);

  ASSERT_EQ(gravarArquivoSeguro(pasta / "p.gal", "novo"), "");
  V esperado = ficam;
  esperado.push_back("outra");
  esperado.push_back("p.gal");
  std::sort(esperado.begin(), esperado.end());
  EXPECT_EQ(entradas(pasta.caminho()), esperado);
  EXPECT_EQ(entradas(pasta / "outra"), V{velhos[0]});
}

// --------------------------------------------------------------- reading

// Opens the FIFO for writing whenever a reader waits on it and closes it at
// once: a reader that opened it blocking gets an empty file instead of
// hanging the test.
class TDesbloqueadorFifo {
 public:
  explicit TDesbloqueadorFifo(fs::path fifo)
      : fifo_(std::move(fifo)), tarefa_([this] { rodar(); }) {}
  ~TDesbloqueadorFifo() {
    parar_ = true;
    tarefa_.join();
  }
  TDesbloqueadorFifo(const TDesbloqueadorFifo&) = delete;
  TDesbloqueadorFifo& operator=(const TDesbloqueadorFifo&) = delete;

 private:
  void rodar() {
    while (!parar_) {
      const int fd = ::open(fifo_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) ::close(fd);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  fs::path fifo_;
  std::atomic<bool> parar_{false};
  std::thread tarefa_;
};

// A FIFO, device, socket or folder named as a file to read (a project, a
// configuration file, a picture) is refused at once: a FIFO once hung the
// program forever and /dev/null read as an empty project.
class LeituraDeEspecial : public ::testing::TestWithParam<TCasoEspecial> {};

TEST_P(LeituraDeEspecial, RecusadaNaHoraComMensagem) {
  const TCasoEspecial& caso = GetParam();
  TPastaTemporaria pasta;
  fs::path no = pasta / "alvo.gal";
  std::string motivo;
  if (!criarEspecial(caso.tipo, no, motivo)) {
    ASSERT_EQ(caso.tipo, TEspecial::dispositivo) << motivo;
    no = "/dev/null";  // reading it harms nothing
  }
  const fs::path caminho = caso.viaLigacao ? pasta / "ligacao.gal" : no;
  if (caso.viaLigacao) fs::create_symlink(no, caminho);
  const std::string nome = nomeEntreAspas(caminho);
  std::optional<TDesbloqueadorFifo> desbloqueador;
  if (caso.tipo == TEspecial::fifo) desbloqueador.emplace(no);

  const TLeituraArquivo arquivo = lerArquivoInteiro(caminho);
  EXPECT_FALSE(arquivo.ok);
  EXPECT_NE(arquivo.erro.find(nome), std::string::npos) << arquivo.erro;
  const TLeituraLinhas linhas = lerLinhasArquivo(caminho, true);
  EXPECT_FALSE(linhas.ok);
  EXPECT_NE(linhas.erro.find(nome), std::string::npos) << linhas.erro;
  const TLeituraProjeto projeto = lerProjeto(caminho, catalogoSolosPadrao(), projetoInicial());
  EXPECT_FALSE(projeto.ok);
  EXPECT_NE(projeto.erro.find(nome), std::string::npos) << projeto.erro;
  if (caso.tipo != TEspecial::pasta) {
    EXPECT_NE(projeto.erro.find("não um arquivo comum"), std::string::npos) << projeto.erro;
  }
}

INSTANTIATE_TEST_SUITE_P(Nos, LeituraDeEspecial, ::testing::ValuesIn(casosEspeciais), nomeDoCaso);

TEST(LeituraArquivo, InexistentePastaOuVazio) {
  TPastaTemporaria pasta;
  const TLeituraArquivo inexistente = lerArquivoInteiro(pasta / "nada.gal");
  EXPECT_FALSE(inexistente.ok);
  EXPECT_NE(inexistente.erro.find("\"nada.gal\""), std::string::npos);
  const TLeituraArquivo dir = lerArquivoInteiro(pasta.caminho());
  EXPECT_FALSE(dir.ok);
  EXPECT_NE(dir.erro.find("pasta"), std::string::npos) << dir.erro;
  gravarBytes(pasta / "vazio", "");
  const TLeituraArquivo vazio = lerArquivoInteiro(pasta / "vazio");
  EXPECT_TRUE(vazio.ok);
  EXPECT_EQ(vazio.conteudo, "");
}

// -------------------------------------------------------------- messages

std::string trocar(std::string texto, const std::string& de, const std::string& para) {
  for (size_t pos = 0; (pos = texto.find(de, pos)) != std::string::npos; pos += para.size())
    texto.replace(pos, de.size(), para);
  return texto;
}

// A file whose lines end with CR alone (old Mac line ends) was reported as
// "incompleto: termina na linha 1": its line ends are what is not understood.
TEST(MensagensDeArquivo, FimDeLinhaSoComCrNaoEhReconhecido) {
  TPastaTemporaria pasta;
  const std::string projeto = montarLinhasArquivo(linhasProjeto(projetoInicial()), false);
  const std::string solos = montarLinhasArquivo({"1", "Solo", "18,00", "30,00"}, true);
  struct TCaso {
    const char* arquivo;
    std::string bytes;
    bool codificado;
    const char* linha;
  };
  const size_t geometria = projeto.find("GEOMETRIA");
  ASSERT_NE(geometria, std::string::npos);
  const std::string umCrNoMeio = projeto.substr(0, geometria) + '\r' + projeto.substr(geometria);
  const TCaso casos[] = {
      {"mac.gal", trocar(projeto, "\r\n", "\r"), false, "linha 1 "},
      {"Terreno.ini", trocar(solos, "\r\n", "\r"), true, "linha 1 "},
      {"misto.gal", umCrNoMeio, false, "linha 24 "},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.arquivo);
    gravarBytes(pasta / c.arquivo, c.bytes);
    const TLeituraLinhas l = lerLinhasArquivo(pasta / c.arquivo, c.codificado);
    EXPECT_FALSE(l.ok);
    EXPECT_NE(l.erro.find(nomeEntreAspas(c.arquivo)), std::string::npos) << l.erro;
    EXPECT_NE(l.erro.find("fins de linha que não são reconhecidos"), std::string::npos) << l.erro;
    EXPECT_NE(l.erro.find(c.linha), std::string::npos) << l.erro;
    if (!c.codificado) {
      const TLeituraProjeto r =
          lerProjeto(pasta / c.arquivo, catalogoSolosPadrao(), projetoInicial());
      EXPECT_FALSE(r.ok);
      EXPECT_NE(r.erro.find("não são reconhecidos"), std::string::npos) << r.erro;
      EXPECT_EQ(r.erro.find("incompleto"), std::string::npos) << r.erro;
    }
  }
  // LF alone is read, and a file cut just after the CR of its last line too.
  gravarBytes(pasta / "unix.gal", trocar(projeto, "\r\n", "\n"));
  EXPECT_TRUE(lerProjeto(pasta / "unix.gal", catalogoSolosPadrao(), projetoInicial()).ok);
  gravarBytes(pasta / "cortado.ini", solos.substr(0, solos.size() - 1));
  const TLeituraLinhas cortado = lerLinhasArquivo(pasta / "cortado.ini", true);
  ASSERT_TRUE(cortado.ok) << cortado.erro;
  EXPECT_EQ(cortado.linhas.size(), 4u);
}

TEST(NomesSemCaixa, EncontraConfigTerrenoEmQualquerCaixa) {
  TPastaTemporaria pasta;
  fs::create_directory(pasta / "CONFIG");
  gravarBytes(pasta / "CONFIG" / "terreno.INI", "x");
  const fs::path achado = localizarSemCaixa(pasta.caminho(), fs::path("config") / "Terreno.ini");
  EXPECT_EQ(achado, pasta / "CONFIG" / "terreno.INI");
  // What does not exist keeps the name as written.
  EXPECT_EQ(localizarSemCaixa(pasta.caminho(), fs::path("config") / "Cores.ini"),
            pasta / "CONFIG" / "Cores.ini");
  EXPECT_EQ(localizarSemCaixa(pasta.caminho(), fs::path("Figuras") / "a.bmp"),
            pasta / "Figuras" / "a.bmp");
}

TEST(ArquivoDeLinhas, GravaCrLfEmWindows1252ELeDeVolta) {
  TPastaTemporaria pasta;
  const std::vector<std::string> linhas = {"Ação", "", "€ 5,00"};
  EXPECT_EQ(gravarLinhasArquivo(pasta / "l.txt", linhas, false), "");
  EXPECT_EQ(lerBytes(pasta / "l.txt"), "A\xE7\xE3o\r\n\r\n\x80 5,00\r\n");
  const TLeituraLinhas lidas = lerLinhasArquivo(pasta / "l.txt", false);
  ASSERT_TRUE(lidas.ok);
  EXPECT_EQ(lidas.linhas, linhas);

  EXPECT_EQ(gravarLinhasArquivo(pasta / "c.ini", linhas, true), "");
  const std::string bytes = lerBytes(pasta / "c.ini");
  EXPECT_EQ(bytes.find("5,00"), std::string::npos) << "an encoded file does not read as text";
  EXPECT_EQ(lerLinhasArquivo(pasta / "c.ini", true).linhas, linhas);
}

}  // namespace
}  // namespace galeria
