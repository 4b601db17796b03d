// The pictures of the installation folder: every name the program asks for
// is there, spelled as the program spells it, as an uncompressed 24-bit BMP
// of a useful size with a drawing on it (the blank logo excepted), and no two
// files are the same.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Every test reads the pictures from the folder given by GALERIA_PASTA_FIGURAS.
const fs::path pastaFiguras = GALERIA_PASTA_FIGURAS;
// This is the only name that must load as an entirely white picture.
const std::string logotipoBranco = "logobran.bmp";

// The picture table of the program: dialogs, report, start-up screen, logo.
const std::vector<std::string> nomesFiguras = {
    "Secconstante.bmp", "secvariavel.bmp",  "vala.bmp",        "positivo.bmp",    "rodoviario.bmp",
    "distribuida.bmp",  "parcialmente.bmp", "nula.bmp",        "icamento.bmp",    "Esquema.bmp",
    "armadura.bmp",     "cortanteMis.bmp",  "cortantePar.bmp", "cortanteNao.bmp", "estribos.bmp",
    "compTelBar.bmp",   "armrel.bmp",       "cortesecao.bmp",  "araco.bmp",       "figeq01.bmp",
    "figeq02.bmp",      "armfis.bmp",       "logofabri.bmp",   "logobran.bmp",    "Orvel.bmp",
    "Sindar.bmp",       "gal.bmp"};

// The whole file is read as bytes into a string. A file that cannot be opened yields an empty
// string.
std::string lerBytes(const fs::path& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Little-endian fields of the BMP headers.
std::uint32_t campo(const std::string& b, size_t pos, int bytes) {
  // Bytes are read from the last one down to pos, shifting left each time, so the byte at pos ends
  // up lowest. For example, 36 01 00 00 gives 0x136 = 310.
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[pos + i]);
  return v;
}

// The BMP format is forced. If loading fails, the QImage stays null, and each caller asserts
// against that.
QImage carregar(const std::string& nome) {
  QImage imagem;
  imagem.load(QString::fromStdString((pastaFiguras / nome).string()), "BMP");
  return imagem;
}

struct TConteudo {
  double fracaoNaoBranca = 0;
  long pixelsEscuros = 0;  // line work and text, not only light fills
};

// The alpha byte is masked off, so only pure RGB white counts as blank. Pixels with qGray below
// 100 count as dark.
TConteudo medirConteudo(const QImage& imagem) {
  TConteudo c;
  long naoBrancos = 0;
  for (int y = 0; y < imagem.height(); ++y)
    for (int x = 0; x < imagem.width(); ++x) {
      const QRgb px = imagem.pixel(x, y);
      if ((px & 0xFFFFFF) != 0xFFFFFF) ++naoBrancos;
      if (qGray(px) < 100) ++c.pixelsEscuros;
    }
  c.fracaoNaoBranca = static_cast<double>(naoBrancos) / (imagem.width() * imagem.height());
  return c;
}

class TFiguraInstalada : public testing::TestWithParam<std::string> {};

// 54 bytes are the two BMP headers of 14 + 40 bytes. Offset 2 holds the file size, offset 28 the
// bits per pixel and offset 30 the compression, which must be 0.
TEST_P(TFiguraInstalada, EhBmpDe24BitsSemCompressao) {
  const fs::path caminho = pastaFiguras / GetParam();
  ASSERT_TRUE(fs::is_regular_file(caminho)) << caminho;
  const std::string b = lerBytes(caminho);
  ASSERT_GE(b.size(), 54u);
  EXPECT_EQ(b.substr(0, 2), "BM");
  EXPECT_EQ(campo(b, 2, 4), b.size()) << "tamanho do arquivo no cabeçalho";
  EXPECT_EQ(campo(b, 28, 2), 24u) << "bits por pixel";
  EXPECT_EQ(campo(b, 30, 4), 0u) << "compressão";
}

// Every picture must be at least 120 × 60 pixels.
TEST_P(TFiguraInstalada, CarregaComTamanhoUtil) {
  const QImage imagem = carregar(GetParam());
  ASSERT_FALSE(imagem.isNull()) << GetParam();
  EXPECT_GE(imagem.width(), 120);
  EXPECT_GE(imagem.height(), 60);
}

// The blank logo must have no pixel at all that is not white. Every other picture needs more than
// 2% non-white pixels and more than 100 dark ones, so a pale fill alone fails.
TEST_P(TFiguraInstalada, TemDesenhoExcetoOLogotipoBranco) {
  const QImage imagem = carregar(GetParam());
  ASSERT_FALSE(imagem.isNull()) << GetParam();
  const TConteudo c = medirConteudo(imagem);
  if (GetParam() == logotipoBranco) {
    EXPECT_EQ(c.fracaoNaoBranca, 0.0);
  } else {
    EXPECT_GT(c.fracaoNaoBranca, 0.02);
    EXPECT_GT(c.pixelsEscuros, 100);
  }
}

// Each character that is not alphanumeric becomes '_', which gtest accepts in a case name:
// "vala.bmp" gives vala_bmp.
std::string nomeDoCaso(const testing::TestParamInfo<std::string>& info) {
  std::string nome = info.param;
  for (char& ch : nome)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return nome;
}

INSTANTIATE_TEST_SUITE_P(Tabela, TFiguraInstalada, testing::ValuesIn(nomesFiguras), nomeDoCaso);

// Every pair of the 27 files is compared: 27·26/2 = 351 comparisons, each failure naming both
// files.
TEST(FigurasInstaladas, NenhumArquivoRepeteOutro) {
  std::vector<std::string> conteudos;
  for (const std::string& nome : nomesFiguras) conteudos.push_back(lerBytes(pastaFiguras / nome));
  for (size_t i = 0; i < conteudos.size(); ++i)
    for (size_t j = i + 1; j < conteudos.size(); ++j)
      EXPECT_NE(conteudos[i], conteudos[j]) << nomesFiguras[i] << " e " << nomesFiguras[j];
}

// The blank logo must have exactly the same width and height as logofabri.bmp.
TEST(FigurasInstaladas, LogotipoBrancoTemOTamanhoDoLogotipo) {
  const QImage logotipo = carregar("logofabri.bmp");
  const QImage branco = carregar(logotipoBranco);
  ASSERT_FALSE(logotipo.isNull());
  ASSERT_FALSE(branco.isNull());
  EXPECT_EQ(branco.size(), logotipo.size());
}

}  // namespace
