/*
 * Shows the report in a `QPrintPreviewWidget` bound to a member printer. Each repaint request goes
 * to `pintarPrevia`, which generates the report afresh through `gerador_` and paints it. Printing
 * uses a separate printer set up by `QPrintDialog`. Exporting asks for a file and writes through
 * `gravarPdfRelatorio`. `geracoes_` counts every generation, and the page label is refreshed on
 * `previewChanged` and after each paging button.
 */
#include "ui/dialogo_relatorio.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "ui/interacao.h"
#include "ui/mensagens.h"
#include "ui/saida/pintor_relatorio.h"
#include "ui/saida/relatorio_pdf.h"

namespace galeria::ui {

namespace {

// A printer that takes the report's page as it is: A4 portrait, painted from
// the paper's corner.
void prepararImpressora(QPrinter& impressora) {
  // The preview printer and every print printer get the same layout, so printed pages match the
  // preview.
  impressora.setPageLayout(layoutPaginaRelatorio());
  impressora.setFullPage(true);
}

}  // namespace

TDialogoRelatorio::TDialogoRelatorio(QWidget* pai, std::filesystem::path pastaPrograma,
                                     const TModeloEF& modelo, const TCores& cores, TGerador gerador,
                                     TInteracao& interacao, std::filesystem::path nomePdf)
    : QDialog(pai),
      pastaPrograma_(std::move(pastaPrograma)),
      modelo_(modelo),
      cores_(cores),
      gerador_(std::move(gerador)),
      interacao_(interacao),
      nomePdf_(std::move(nomePdf)),
      impressora_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  setWindowTitle(QStringLiteral("Relatório"));
  setModal(true);
  prepararImpressora(*impressora_);
  // The preview paints on `impressora_`, which the dialog owns.
  previa_ = new QPrintPreviewWidget(impressora_.get(), this);
  previa_->setViewMode(QPrintPreviewWidget::SinglePageView);
  previa_->setZoomMode(QPrintPreviewWidget::FitToWidth);
  connect(previa_, &QPrintPreviewWidget::paintRequested, this, &TDialogoRelatorio::pintarPrevia);
  connect(previa_, &QPrintPreviewWidget::previewChanged, this,
          &TDialogoRelatorio::atualizarPaginas);

  auto* barra = new QHBoxLayout;
  // The object name equals the caption, so `botao(nome)` finds a button by its text. Auto-default
  // is off, so Enter does not press the first button.
  auto botao = [this, barra](const QString& texto, auto acao) {
    auto* b = new QPushButton(texto, this);
    b->setObjectName(texto);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, acao);
    barra->addWidget(b);
  };
  // The page function runs at click time. For example, on page 3 "Anterior" asks for page 2. The
  // label is then refreshed at once.
  auto irPara = [this](auto pagina) {
    return [this, pagina] {
      previa_->setCurrentPage(pagina());
      atualizarPaginas();
    };
  };
  botao(QStringLiteral("Primeira"), irPara([] { return 1; }));
  botao(QStringLiteral("Anterior"), irPara([this] { return previa_->currentPage() - 1; }));
  paginas_ = new QLabel(this);
  paginas_->setObjectName(QStringLiteral("paginas"));
  barra->addWidget(paginas_);
  botao(QStringLiteral("Próxima"), irPara([this] { return previa_->currentPage() + 1; }));
  botao(QStringLiteral("Última"), irPara([this] { return previa_->pageCount(); }));
  barra->addSpacing(16);
  botao(QStringLiteral("Reduzir"), [this] { previa_->zoomOut(); });
  botao(QStringLiteral("Ampliar"), [this] { previa_->zoomIn(); });
  botao(QStringLiteral("Página Inteira"), [this] { previa_->fitInView(); });
  botao(QStringLiteral("Largura da Página"), [this] { previa_->fitToWidth(); });
  barra->addStretch();
  botao(QStringLiteral("Imprimir"), [this] { imprimirComDialogo(); });
  botao(QStringLiteral("Exportar PDF..."), [this] { exportarPdf(); });
  botao(QStringLiteral("Fechar"), [this] { reject(); });

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(barra);
  layout->addWidget(previa_, 1);
  resize(980, 900);
}

TDialogoRelatorio::~TDialogoRelatorio() = default;

TRelatorio TDialogoRelatorio::gerar() {
  // Counts each generation, whether for preview, print or export. Tests read the count through
  // `geracoes()`.
  ++geracoes_;
  return gerador_();
}

void TDialogoRelatorio::pintarPrevia(QPrinter* impressora) {
  // Called each time the preview repaints, so each repaint regenerates the whole report.
  const TRelatorio relatorio = gerar();
  TPintorRelatorio(relatorio, pastaPrograma_, modelo_, cores_).pintar(*impressora);
}

bool TDialogoRelatorio::imprimir(QPrinter& impressora) {
  // The layout is reapplied to whatever printer is passed in, including one set up by a test or a
  // dialog.
  prepararImpressora(impressora);
  const TRelatorio relatorio = gerar();
  return TPintorRelatorio(relatorio, pastaPrograma_, modelo_, cores_).pintar(impressora);
}

void TDialogoRelatorio::imprimirComDialogo() {
  QPrinter impressora(QPrinter::HighResolution);
  prepararImpressora(impressora);
  QPrintDialog dialogo(&impressora, this);
  // A cancelled print dialog ends here without a message.
  if (dialogo.exec() != QDialog::Accepted) return;
  if (!imprimir(impressora))
    interacao_.avisar(this, linhasDaMensagem("Não foi possível imprimir o relatório."));
}

bool TDialogoRelatorio::exportarPdf() {
  const auto destino = interacao_.escolherArquivoPdf(this, nomePdf_);
  if (!destino) return false;
  const TRelatorio relatorio = gerar();
  // An empty string means the PDF was written.
  const std::string erro = gravarPdfRelatorio(relatorio, pastaPrograma_, modelo_, cores_, *destino);
  if (!erro.empty()) {
    interacao_.avisar(this, linhasDaMensagem("O PDF não foi gravado: " + erro));
    return false;
  }
  // Updated only on success, so the next export proposes the last file written.
  nomePdf_ = *destino;
  return true;
}

int TDialogoRelatorio::paginaAtual() const { return previa_->currentPage(); }

int TDialogoRelatorio::numeroPaginas() const { return previa_->pageCount(); }

QPushButton* TDialogoRelatorio::botao(const QString& nome) const {
  return findChild<QPushButton*>(nome);
}

void TDialogoRelatorio::atualizarPaginas() {
  // Yields, for example, "Página 2 de 5".
  paginas_->setText(
      QStringLiteral("Página %1 de %2").arg(previa_->currentPage()).arg(previa_->pageCount()));
}

}  // namespace galeria::ui
