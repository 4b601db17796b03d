/*
 * Runs the modal least-cost section search. "Buscar" starts buscarSecaoEconomica on a worker
 * thread over a copy of estudo_. Each section tried, and the final result, are posted back to the
 * GUI thread, where form_ records them and the two tables are redrawn. form_ holds the phase and
 * the enabling rules, and aplicarRegras copies them onto the widgets after each change.
 * interromper_ is handed to the worker as its cancel flag; "Cancelar", closing during a search and
 * the destructor all set it. "Aplicar" stores form_'s result in aplicada_, which abrir returns
 * once exec ends.
 */
#include "ui/janela_secao_economica.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/saida/texto_qt.h"

namespace galeria::ui {

namespace {

// Neither auto-default nor default, so Enter in the modal dialog presses no button.
QPushButton* botao(QWidget* pai, const char* legenda, const char* nome) {
  auto* b = new QPushButton(QString::fromUtf8(legenda), pai);
  b->setObjectName(QString::fromUtf8(nome));
  b->setAutoDefault(false);
  b->setDefault(false);
  return b;
}

// A read-only table with the given titles and no row numbers. Row height is the font height plus 8
// pixels, and the last column stretches to the width.
QTableWidget* grade(QWidget* pai, const char* nome, const std::vector<std::string>& colunas) {
  auto* g = new QTableWidget(0, static_cast<int>(colunas.size()), pai);
  g->setObjectName(QString::fromUtf8(nome));
  QStringList titulos;
  for (const std::string& c : colunas) titulos << qs(c);
  g->setHorizontalHeaderLabels(titulos);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->verticalHeader()->setVisible(false);
  g->horizontalHeader()->setStretchLastSection(true);
  g->setWordWrap(false);
  g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 8);
  return g;
}

// Fills the first campos.size() columns of a row that must already exist. A new item replaces any
// earlier one in the cell.
void definirLinha(QTableWidget* g, int linha, const std::vector<std::string>& campos) {
  for (size_t c = 0; c < campos.size(); ++c)
    g->setItem(linha, static_cast<int>(c), new QTableWidgetItem(qs(campos[c])));
}

}  // namespace

TJanelaSecaoEconomica::TJanelaSecaoEconomica(QWidget* pai) : QDialog(pai) {
  setObjectName(QStringLiteral("TFsecaoEconomica"));
  setWindowTitle(qs(tituloSecaoEconomica));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);

  buscar_ = botao(this, "Buscar", "buscar");
  cancelar_ = botao(this, "Cancelar", "cancelar");
  aplicar_ = botao(this, "Aplicar", "aplicar");
  fechar_ = botao(this, "Fechar", "fechar");
  connect(buscar_, &QPushButton::clicked, this, &TJanelaSecaoEconomica::iniciarBusca);
  // Tells both the form and the worker; the window stays open and the search ends through
  // aoTerminar.
  connect(cancelar_, &QPushButton::clicked, this, [this] {
    form_.cancelar();
    interromper_ = true;
    aplicarRegras();
  });
  connect(aplicar_, &QPushButton::clicked, this, [this] {
    // Guarded by the form's rule as well as by the button's enabled state.
    if (!form_.aplicarHabilitado()) return;
    aplicada_ = form_.resultado();
    accept();
  });
  // Fechar goes through the overridden reject, so during a search it cancels instead of closing.
  connect(fechar_, &QPushButton::clicked, this, &TJanelaSecaoEconomica::reject);
  auto* botoes = new QHBoxLayout;
  for (QPushButton* b : {buscar_, cancelar_, aplicar_}) botoes->addWidget(b);
  botoes->addStretch(1);
  botoes->addWidget(fechar_);

  progresso_ = new QProgressBar(this);
  progresso_->setObjectName(QStringLiteral("progresso"));
  progresso_->setTextVisible(false);
  situacao_ = new QLabel(this);
  situacao_->setObjectName(QStringLiteral("situacao"));

  melhor_ = grade(this, "melhor", {"Seção mais econômica", ""});
  // Only the title column is fitted; the second column, with an empty title, is the last one and
  // stretches.
  melhor_->resizeColumnToContents(0);
  tentativas_ = grade(this, "tentativas", colunasTentativas());
  tentativas_->resizeColumnsToContents();

  auto* tabelas = new QHBoxLayout;
  tabelas->addWidget(melhor_, 1);
  tabelas->addWidget(tentativas_, 1);
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(botoes);
  raiz->addWidget(progresso_);
  raiz->addWidget(situacao_);
  raiz->addLayout(tabelas, 1);
  resize(1100, 640);
  // Sets the first enabling from the form's starting phase.
  aplicarRegras();
}

// The thread must be joined before its std::thread member is destroyed, or the program terminates.
// Setting interromper_ first asks the search to stop.
TJanelaSecaoEconomica::~TJanelaSecaoEconomica() {
  interromper_ = true;
  esperarTrabalho();
}

// Blocks in exec's event loop; aplicada_ is set only by Aplicar.
std::optional<TSecaoEconomica> TJanelaSecaoEconomica::abrir(const TDocumento& estudo) {
  definirEstudo(estudo);
  exec();
  return aplicada_;
}

void TJanelaSecaoEconomica::iniciarBusca() {
  if (!form_.buscarHabilitado()) return;
  form_.iniciar();
  // The tables are redrawn from the form right after iniciar, before any section arrives.
  mostrarMelhor();
  mostrarTentativas();
  // Assigning over a joinable std::thread terminates the program, so any earlier worker is joined
  // before trabalho_ is reassigned.
  esperarTrabalho();
  // Cleared only after the old thread is joined, so it cannot undo the cancel of a search that is
  // still running.
  interromper_ = false;
  // The worker searches on its own copy; the sections tried and the result
  // reach the window through its event queue.
  trabalho_ = std::thread([this, estudo = estudo_] {
    TOpcoesSecaoEconomica opcoes;
    // The worker reaches the atomic through this pointer; the destructor's join keeps the window
    // alive until the thread is done.
    opcoes.cancelar = &interromper_;
    // Each section is copied into the queued call, so the worker's object may be gone by the time
    // the GUI thread runs it.
    opcoes.aoConcluir = [this](const TTentativaSecao& t) {
      QMetaObject::invokeMethod(
          this, [this, t] { aoConcluirTentativa(t); }, Qt::QueuedConnection);
    };
    const TSecaoEconomica r = buscarSecaoEconomica(estudo, opcoes);
    QMetaObject::invokeMethod(
        this, [this, r] { aoTerminar(r); }, Qt::QueuedConnection);
  });
  aplicarRegras();
}

// Runs on the GUI thread; the tries table is rebuilt in full from the form on each call.
void TJanelaSecaoEconomica::aoConcluirTentativa(const TTentativaSecao& t) {
  form_.aoConcluirTentativa(t);
  mostrarTentativas();
  situacao_->setText(qs(form_.situacao()));
}

void TJanelaSecaoEconomica::aoTerminar(TSecaoEconomica r) {
  // The worker posts this call as its last act, so the join returns promptly and frees trabalho_
  // for the next search.
  esperarTrabalho();
  form_.aoTerminar(std::move(r));
  mostrarTentativas();
  tentativas_->resizeColumnsToContents();
  mostrarMelhor();
  aplicarRegras();
  // A close asked for during the search happens now, calling the base reject so that the window
  // really closes.
  if (fecharAoTerminar_) QDialog::reject();
}

void TJanelaSecaoEconomica::mostrarTentativas() {
  const auto& t = form_.tentativas();
  tentativas_->setRowCount(static_cast<int>(t.size()));
  for (size_t i = 0; i < t.size(); ++i)
    definirLinha(tentativas_, static_cast<int>(i), camposTentativa(t[i]));
}

void TJanelaSecaoEconomica::mostrarMelhor() {
  std::vector<std::pair<std::string, std::string>> linhas;
  // With no result there are zero rows, which empties the table.
  if (form_.resultado()) linhas = linhasMelhorSecao(*form_.resultado());
  melhor_->setRowCount(static_cast<int>(linhas.size()));
  for (size_t i = 0; i < linhas.size(); ++i)
    definirLinha(melhor_, static_cast<int>(i), {linhas[i].first, linhas[i].second});
  melhor_->resizeColumnToContents(0);
}

void TJanelaSecaoEconomica::reject() {
  // When stopped, closes at once; otherwise the search is cancelled and the close waits for
  // aoTerminar.
  if (form_.fase() == TFaseSecao::parada) {
    QDialog::reject();
    return;
  }
  form_.cancelar();
  interromper_ = true;
  fecharAoTerminar_ = true;
  aplicarRegras();
}

void TJanelaSecaoEconomica::aplicarRegras() {
  buscar_->setEnabled(form_.buscarHabilitado());
  cancelar_->setEnabled(form_.cancelarHabilitado());
  aplicar_->setEnabled(form_.aplicarHabilitado());
  fechar_->setEnabled(form_.fecharHabilitado());
  // Busy while searching: how many sections a search tries is not known ahead.
  const bool parada = form_.fase() == TFaseSecao::parada;
  progresso_->setRange(0, parada ? 1 : 0);
  // The bar is full (1 of 1) only when stopped with a result, and empty otherwise, for example
  // before any search.
  progresso_->setValue(parada && form_.resultado() ? 1 : 0);
  situacao_->setText(qs(form_.situacao()));
}

void TJanelaSecaoEconomica::esperarTrabalho() {
  if (trabalho_.joinable()) trabalho_.join();
}

}  // namespace galeria::ui
