#pragma once
// What the windows ask of the person at the screen: warnings, questions and
// file names. The program shows the real boxes and file dialogs; tests put
// their own answers in place.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "forms/aviso.h"
#include "project/cores.h"

class QWidget;

namespace galeria::ui {

class TInteracao {
 public:
  virtual ~TInteracao() = default;
  // The warning box with "Voltar".
  virtual void avisar(QWidget* pai, const std::vector<std::string>& linhas) = 0;
  // The warning box as a question.
  virtual TResposta perguntar(QWidget* pai, const TPergunta& pergunta) = 0;
  // The project file dialogs, opened in `pasta`; nothing when cancelled.
  virtual std::optional<std::filesystem::path> escolherArquivoAbrir(
      QWidget* pai, const std::filesystem::path& pasta) = 0;
  virtual std::optional<std::filesystem::path> escolherArquivoSalvar(
      QWidget* pai, const std::filesystem::path& pasta) = 0;
  // The colour picker, opened on `atual`; nothing when cancelled.
  virtual std::optional<TCor> escolherCor(QWidget* pai, TCor atual) = 0;

  // Report: the PDF file "Exportar PDF..." writes, proposed as `sugestao`;
  // nothing when cancelled.
  virtual std::optional<std::filesystem::path> escolherArquivoPdf(
      QWidget* pai, const std::filesystem::path& sugestao) = 0;
  // The save dialog of a picture (PNG or SVG), opened in `pasta` with
  // `nomeProposto`; nothing when cancelled.
  virtual std::optional<std::filesystem::path> escolherArquivoFigura(
      QWidget* pai, const std::filesystem::path& pasta, const std::string& nomeProposto) = 0;
  // The save dialog of a CSV export, opened in `pasta` on `nome`; nothing
  // when cancelled.
  virtual std::optional<std::filesystem::path> escolherArquivoCsv(
      QWidget* pai, const std::filesystem::path& pasta, const std::string& nome) = 0;
  // The open-picture dialog of the manufacturer's logo ("Bitmaps (*.bmp)"),
  // opened in `pasta`; nothing when cancelled.
  virtual std::optional<std::filesystem::path> escolherFiguraBmp(
      QWidget* pai, const std::filesystem::path& pasta) = 0;
};

// The real boxes and file dialogs.
class TInteracaoTela : public TInteracao {
 public:
  void avisar(QWidget* pai, const std::vector<std::string>& linhas) override;
  TResposta perguntar(QWidget* pai, const TPergunta& pergunta) override;
  std::optional<std::filesystem::path> escolherArquivoAbrir(
      QWidget* pai, const std::filesystem::path& pasta) override;
  std::optional<std::filesystem::path> escolherArquivoSalvar(
      QWidget* pai, const std::filesystem::path& pasta) override;
  std::optional<TCor> escolherCor(QWidget* pai, TCor atual) override;
  std::optional<std::filesystem::path> escolherArquivoPdf(
      QWidget* pai, const std::filesystem::path& sugestao) override;
  std::optional<std::filesystem::path> escolherArquivoFigura(
      QWidget* pai, const std::filesystem::path& pasta, const std::string& nomeProposto) override;
  std::optional<std::filesystem::path> escolherArquivoCsv(QWidget* pai,
                                                          const std::filesystem::path& pasta,
                                                          const std::string& nome) override;
  std::optional<std::filesystem::path> escolherFiguraBmp(
      QWidget* pai, const std::filesystem::path& pasta) override;
};

}  // namespace galeria::ui
