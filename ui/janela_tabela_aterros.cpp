/*
 * Runs the modal "Tabela de Aterros" window. Three boxes give the range of fill heights.
 * "Calcular" has form_ check them and lay out one row per height, then calcularTabelaAterros fills
 * the rows on a worker thread over a copy of estudo_. Each finished row, and the end of the run,
 * are posted to the GUI thread, where form_ records them and the grid, progress bar and status
 * line follow. form_ owns the phase and the enabling rules that aplicarRegras mirrors, and
 * interromper_ is the cancel flag handed to the worker. "Incluir no Relatório" keeps a shared copy
 * of the table, which abrir returns after exec.
 */
#include "ui/janela_tabela_aterros.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "document/tabela_aterros_csv.h"
#include "project/disco.h"
#include "project/numeros.h"
#include "ui/caixa_numerica.h"
#include "ui/interacao.h"
#include "ui/mensagens.h"
#include "ui/saida/texto_qt.h"

namespace galeria::ui {

namespace {

QPushButton* botao(QWidget* pai, const char* legenda, const char* nome) {
  auto* b = new QPushButton(QString::fromUtf8(legenda), pai);
  b->setObjectName(QString::fromUtf8(nome));
  // Enter answers no button of the program's dialogs.
  b->setAutoDefault(false);
  b->setDefault(false);
  return b;
}

}  // namespace

TJanelaTabelaAterros::TJanelaTabelaAterros(QWidget* pai, TInteracao& interacao,
                                           std::filesystem::path pastaCsv)
    : QDialog(pai), interacao_(interacao), pastaCsv_(std::move(pastaCsv)) {
  setObjectName(QStringLiteral("TFtabelaAterros"));
  setWindowTitle(qs(tituloTabelaAterros));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
  setModal(true);

  auto* faixa = new QGridLayout;
  // The names follow the index order of caixas_ and of form_.caixas().
  const char* nomes[] = {"primeira", "ultima", "passo"};
  for (size_t i = 0; i < caixas_.size(); ++i) {
    caixas_[i] = new TCaixaNumerica(this);
    caixas_[i]->setObjectName(QString::fromUtf8(nomes[i]));
    caixas_[i]->setFixedWidth(70);
    caixas_[i]->setText(qs(form_.caixas()[i]));
    auto* rotulo = new QLabel(qs(rotulosFaixa[i]), this);
    rotulo->setBuddy(caixas_[i]);
    // Box i sits at column 2i+1 with its label at 2i, so the three pairs fill columns 0 to 5. The
    // stretch on column 6 pushes them to the left.
    faixa->addWidget(rotulo, 0, static_cast<int>(2 * i));
    faixa->addWidget(caixas_[i], 0, static_cast<int>(2 * i + 1));
  }
  faixa->setColumnStretch(6, 1);

  calcular_ = botao(this, "Calcular", "calcular");
  cancelar_ = botao(this, "Cancelar", "cancelar");
  exportar_ = botao(this, "Exportar CSV", "exportar");
  relatorio_ = botao(this, "Incluir no Relatório", "incluirRelatorio");
  fechar_ = botao(this, "Fechar", "fechar");
  connect(calcular_, &QPushButton::clicked, this, &TJanelaTabelaAterros::iniciarCalculo);
  connect(cancelar_, &QPushButton::clicked, this, [this] {
    form_.cancelar();
    interromper_ = true;
    aplicarRegras();
  });
  connect(exportar_, &QPushButton::clicked, this, &TJanelaTabelaAterros::exportar);
  connect(relatorio_, &QPushButton::clicked, this, &TJanelaTabelaAterros::incluirNoRelatorio);
  connect(fechar_, &QPushButton::clicked, this, &TJanelaTabelaAterros::reject);
  auto* botoes = new QHBoxLayout;
  for (QPushButton* b : {calcular_, cancelar_, exportar_, relatorio_}) botoes->addWidget(b);
  botoes->addStretch(1);
  botoes->addWidget(fechar_);

  progresso_ = new QProgressBar(this);
  progresso_->setObjectName(QStringLiteral("progresso"));
  // Shows the finished rows against the total, for example "3 de 12".
  progresso_->setFormat(QStringLiteral("%v de %m"));
  situacao_ = new QLabel(this);
  situacao_->setObjectName(QStringLiteral("situacao"));

  const std::vector<std::string> colunas = colunasTabelaAterros();
  grade_ = new QTableWidget(0, static_cast<int>(colunas.size()), this);
  grade_->setObjectName(QStringLiteral("tabela"));
  QStringList titulos;
  for (const std::string& c : colunas) titulos << qs(c);
  grade_->setHorizontalHeaderLabels(titulos);
  grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grade_->verticalHeader()->setVisible(false);
  grade_->verticalHeader()->setDefaultSectionSize(grade_->fontMetrics().height() + 8);
  grade_->setWordWrap(false);
  // Sized now so the titles fit before any row exists.
  ajustarColunas();

  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(faixa);
  raiz->addLayout(botoes);
  raiz->addWidget(progresso_);
  raiz->addWidget(situacao_);
  raiz->addWidget(grade_, 1);
  resize(1000, 600);
  aplicarRegras();
}

TJanelaTabelaAterros::~TJanelaTabelaAterros() {
  interromper_ = true;
  esperarTrabalho();
}

std::shared_ptr<const TTabelaAterros> TJanelaTabelaAterros::abrir(const TDocumento& estudo) {
  definirEstudo(estudo);
  exec();
  return paraRelatorio_;
}

void TJanelaTabelaAterros::iniciarCalculo() {
  // The typed texts go into the form before it validates them.
  for (size_t i = 0; i < caixas_.size(); ++i) form_.caixas()[i] = caixas_[i]->text().toStdString();
  // A warning stops the start: nothing runs and the grid keeps the earlier table.
  if (const auto aviso = form_.iniciar()) {
    interacao_.avisar(this, aviso->linhas);
    // foco is 1-based, with 0 meaning no box; for example, foco 2 focuses caixas_[1].
    if (aviso->foco > 0) caixas_[static_cast<size_t>(aviso->foco - 1)]->setFocus();
    return;
  }
  // The boxes are given back the form's texts, so they show what the run will use.
  for (size_t i = 0; i < caixas_.size(); ++i) caixas_[i]->setText(qs(form_.caixas()[i]));
  grade_->clearContents();
  // One row per height before any row is calculated; each row shows only its height until its
  // result arrives.
  grade_->setRowCount(form_.total());
  for (int i = 0; i < form_.total(); ++i) mostrarLinha(i);

  // Joins any earlier worker so trabalho_ can be reassigned without terminating, and clears the
  // flag only afterwards.
  esperarTrabalho();
  interromper_ = false;
  // The worker reads its own copy of the document; each row reaches the
  // window through its event queue, never a widget from another thread.
  trabalho_ = std::thread([this, estudo = estudo_, faixa = form_.faixa()] {
    TOpcoesTabelaAterros opcoes;
    opcoes.cancelar = &interromper_;
    // The index and the row are copied into the queued call; the index, not the order of arrival,
    // decides the grid row.
    opcoes.aoConcluir = [this](size_t i, const TLinhaAterro& linha) {
      QMetaObject::invokeMethod(
          this, [this, i, linha] { aoConcluirLinha(i, linha); }, Qt::QueuedConnection);
    };
    // Only the cancelled flag travels back at the end; the rows have gone through aoConcluir.
    const bool cancelada = calcularTabelaAterros(estudo, faixa, opcoes).cancelada;
    QMetaObject::invokeMethod(
        this, [this, cancelada] { aoTerminar(cancelada); }, Qt::QueuedConnection);
  });
  aplicarRegras();
}

void TJanelaTabelaAterros::aoConcluirLinha(size_t indice, const TLinhaAterro& linha) {
  form_.aoConcluirLinha(indice, linha);
  mostrarLinha(static_cast<int>(indice));
  // The bar's value follows the form's count of finished rows, out of the maximum that
  // aplicarRegras set to total().
  progresso_->setValue(form_.concluidas());
  situacao_->setText(qs(form_.situacao()));
}

void TJanelaTabelaAterros::aoTerminar(bool cancelada) {
  // Posted as the worker's last act, so the join returns promptly.
  esperarTrabalho();
  form_.aoTerminar(cancelada);
  ajustarColunas();
  aplicarRegras();
  // A close asked for during the run happens now, calling the base reject so that the window
  // really closes.
  if (fecharAoTerminar_) QDialog::reject();
}

void TJanelaTabelaAterros::mostrarLinha(int linha) {
  // linha must index the form's table, which iniciar sized to total() rows.
  const TLinhaAterro& l = form_.tabela().linhas[static_cast<size_t>(linha)];
  // Until a row is calculated, only its height shows, held in cm and shown in m; for example, 250
  // becomes 2.5 before formatar2.
  std::vector<std::string> campos = {formatar2(l.hsCm / 100.0)};
  if (l.calculada) campos = camposLinhaAterro(l);
  // Every column gets an item, blank past the given fields, so a recalculated row keeps nothing
  // from before.
  for (int c = 0; c < grade_->columnCount(); ++c) {
    const QString texto =
        static_cast<size_t>(c) < campos.size() ? qs(campos[static_cast<size_t>(c)]) : QString();
    auto* item = new QTableWidgetItem(texto);
    // The reason reads from the left; the short values are centred.
    item->setTextAlignment(c == 2 ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)
                                  : Qt::Alignment(Qt::AlignCenter));
    // A calculated row that fails is dark red in every cell.
    if (l.calculada && !l.resumo.passa) item->setForeground(QColor(170, 0, 0));
    grade_->setItem(linha, c, item);
  }
}

void TJanelaTabelaAterros::exportar() {
  if (!form_.exportarHabilitado()) return;
  const auto caminho = interacao_.escolherArquivoCsv(this, pastaCsv_, "tabela_aterros.csv");
  if (!caminho) return;
  // An empty string means the file was written; any error text is wrapped into warning lines.
  const std::string erro = gravarArquivoSeguro(*caminho, csvTabelaAterros(form_.tabela()));
  if (!erro.empty()) {
    interacao_.avisar(this, linhasDaMensagem(erro));
    return;
  }
  // The path is added after the form's own status text.
  situacao_->setText(qs(form_.situacao() + " Tabela gravada em \"" + caminho->string() + "\"."));
}

void TJanelaTabelaAterros::incluirNoRelatorio() {
  // The form decides whether the table may go into the report. The copy is const and shared, so
  // later runs in this window do not change the one handed out.
  if (!form_.incluirNoRelatorio()) return;
  paraRelatorio_ = std::make_shared<const TTabelaAterros>(form_.tabela());
  aplicarRegras();
}

void TJanelaTabelaAterros::reject() {
  if (form_.fase() == TFaseTabela::parada) {
    QDialog::reject();
    return;
  }
  // The run is cancelled first, and the close waits for aoTerminar.
  form_.cancelar();
  interromper_ = true;
  fecharAoTerminar_ = true;
  aplicarRegras();
}

void TJanelaTabelaAterros::aplicarRegras() {
  for (TCaixaNumerica* c : caixas_) c->setEnabled(form_.caixasHabilitadas());
  calcular_->setEnabled(form_.calcularHabilitado());
  cancelar_->setEnabled(form_.cancelarHabilitado());
  exportar_->setEnabled(form_.exportarHabilitado());
  relatorio_->setEnabled(form_.relatorioHabilitado());
  fechar_->setEnabled(form_.fecharHabilitado());
  // max(total, 1) keeps the range non-empty before any run, showing 0 of 1 instead of Qt's busy
  // 0–0 bar.
  progresso_->setRange(0, std::max(form_.total(), 1));
  progresso_->setValue(form_.concluidas());
  situacao_->setText(qs(form_.situacao()));
}

void TJanelaTabelaAterros::ajustarColunas() {
  // Wide enough for the titles and the texts, except a long reason.
  grade_->resizeColumnsToContents();
  // The reason column fits its text only within 120 to 320 pixels; for example, 500 pixels of text
  // is cut to 320 and a 60-pixel text is widened to 120.
  grade_->setColumnWidth(2, std::clamp(grade_->columnWidth(2), 120, 320));
}

void TJanelaTabelaAterros::esperarTrabalho() {
  if (trabalho_.joinable()) trabalho_.join();
}

}  // namespace galeria::ui
