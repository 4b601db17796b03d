#pragma once
// What the front end's tests share: a copy of the installation folder to
// run in, and answers given in place of the person at the screen.
#include <QDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/interacao.h"
#include "ui/janela_principal.h"

namespace galeria::ui::teste {

// A private copy of the built installation folder (config, Figuras,
// Arquivos), removed at the end of the test.
class TInstalacaoTemporaria {
 public:
  TInstalacaoTemporaria();
  const std::filesystem::path& pasta() const { return pasta_; }
  std::filesystem::path exemplo(const std::string& nome) const {
    return pasta_ / "Arquivos" / nome;
  }

 private:
  QTemporaryDir dir_;
  std::filesystem::path pasta_;
};

// Records every box shown and answers from prepared queues. A question or a
// file dialog with no answer prepared counts as a fault of the test.
class TInteracaoTeste : public TInteracao {
 public:
  void avisar(QWidget*, const std::vector<std::string>& linhas) override;
  TResposta perguntar(QWidget*, const TPergunta& pergunta) override;
  std::optional<std::filesystem::path> escolherArquivoAbrir(
      QWidget*, const std::filesystem::path& pasta) override;
  std::optional<std::filesystem::path> escolherArquivoSalvar(
      QWidget*, const std::filesystem::path& pasta) override;
  std::optional<TCor> escolherCor(QWidget*, TCor atual) override;
  std::optional<std::filesystem::path> escolherArquivoPdf(
      QWidget*, const std::filesystem::path& sugestao) override;
  std::optional<std::filesystem::path> escolherArquivoFigura(
      QWidget*, const std::filesystem::path& pasta, const std::string& nomeProposto) override;
  std::optional<std::filesystem::path> escolherArquivoCsv(QWidget*,
                                                          const std::filesystem::path& pasta,
                                                          const std::string& nome) override;
  std::optional<std::filesystem::path> escolherFiguraBmp(
      QWidget*, const std::filesystem::path& pasta) override;

  std::vector<std::vector<std::string>> avisos;
  std::vector<TPergunta> perguntas;
  std::deque<TResposta> respostas;
  std::deque<std::optional<std::filesystem::path>> abrir, salvar;
  std::vector<std::filesystem::path> pastasDosDialogos;
  std::deque<std::optional<TCor>> cores;                     // answers of the colour picker
  std::vector<TCor> coresAtuais;                             // the colour each picker opened on
  std::deque<std::optional<std::filesystem::path>> pdf;      // answers of "Exportar PDF..."
  std::vector<std::filesystem::path> sugestoesPdf;           // the names it proposed
  std::deque<std::optional<std::filesystem::path>> figuras;  // answers of the picture dialog
  std::vector<std::string> nomesPropostos;                   // the name each one proposed
  std::deque<std::optional<std::filesystem::path>> csv;      // answers of the CSV export dialog
  std::vector<std::string> nomesCsv;                         // the name each one proposed
  // Answers of the open-picture dialog of the logo.
  std::deque<std::optional<std::filesystem::path>> logotipos;
  int semResposta = 0;
};

// The real main window on a copy of the installation, shown, with the
// configuration read as the program reads it.
struct TJanelaTeste {
  TInstalacaoTemporaria instalacao;
  TInteracaoTeste interacao;
  std::unique_ptr<TJanelaPrincipal> janela;
  TJanelaTeste();
  // "Voltar" of the progress window, as the person presses it.
  void voltar();
  // The geometry dialog confirmed through its "Confirma" button, with the
  // clear span typed first when one is given.
  void confirmarGeometria(const QString& larguraLivre = {});
};

// Runs `passos` inside the modal loop of the dialog that command `c` opens,
// then closes the dialog by "Cancela" if the steps left it open (so that a
// failing test cannot hang); true when the steps closed it themselves.
bool noDialogo(TJanelaTeste& t, TComando c, const std::function<void(QDialog*)>& passos);

// A click on the named button; on a radio button or check box, on its
// indicator (a layout may stretch the widget beyond its caption, where
// clicks miss).
void clicar(QWidget* d, const QString& nome);

// Types `texto` into a box after emptying it, key by key as a person does.
void digitarEm(QLineEdit* caixa, const QString& texto);

// The named child of the dialog (a box "caixa3", a button "Confirma", ...),
// a test fault when there is none.
template <class W>
W* filho(QWidget* d, const QString& nome) {
  W* w = d->findChild<W*>(nome);
  if (!w) qWarning("no child %s", qPrintable(nome));
  return w;
}

}  // namespace galeria::ui::teste
