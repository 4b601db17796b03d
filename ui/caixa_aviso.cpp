/*
 * Builds the modal box once, from either constructor: a warning icon, a sunken panel of centred
 * plain-text lines and a row of buttons. Each button stores its answer in resposta_ and accepts.
 * Each constructor sets resposta_ after montar, so closing the window without a button leaves
 * Cancelar for a warning or the question's respostaAoFechar. Keys go through engolirEnterEsc, and
 * only those it does not take reach QDialog.
 */
#include "ui/caixa_aviso.h"

#include "ui/teclas.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/saida/texto_qt.h"

namespace galeria::ui {

TCaixaAviso::TCaixaAviso(QWidget* pai, const std::vector<std::string>& linhas) : QDialog(pai) {
  montar(linhas, {{qs(botaoVoltar), TResposta::Cancelar}});
  resposta_ = TResposta::Cancelar;
}

TCaixaAviso::TCaixaAviso(QWidget* pai, const TPergunta& pergunta) : QDialog(pai) {
  std::vector<TBotao> botoes;
  // Buttons appear in the order of pergunta.botoes, each captioned by legendaResposta.
  for (TResposta r : pergunta.botoes) botoes.push_back({qs(legendaResposta(r)), r});
  montar(pergunta.linhas, botoes);
  resposta_ = pergunta.respostaAoFechar;
  respostaAltF4_ = pergunta.respostaAltF4;
}

void TCaixaAviso::montar(const std::vector<std::string>& linhas,
                         const std::vector<TBotao>& botoes) {
  setWindowTitle(qs(tituloAviso));
  // A title and a close button only: no minimize or maximize.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setObjectName(QStringLiteral("Aviso"));
  setModal(true);

  auto* figura = new QLabel(this);
  figura->setObjectName(QStringLiteral("figura"));
  const int lado = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  figura->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(lado, lado));
  figura->setAlignment(Qt::AlignCenter);

  auto* painel = new QFrame(this);
  painel->setObjectName(QStringLiteral("painel"));
  painel->setFrameShape(QFrame::Panel);
  painel->setFrameShadow(QFrame::Sunken);
  painel->setMinimumWidth(380);
  auto* colunaLinhas = new QVBoxLayout(painel);
  // Each label is at least one text line tall, so an empty line still keeps its place in the
  // panel.
  for (const std::string& texto : linhasDoPainel(linhas)) {
    auto* l = new QLabel(qs(texto), painel);
    l->setAlignment(Qt::AlignCenter);
    // Plain text, so a line is never read as rich-text markup.
    l->setTextFormat(Qt::PlainText);
    l->setMinimumHeight(l->fontMetrics().height());
    linhas_.push_back(l);
    colunaLinhas->addWidget(l);
  }

  auto* linhaBotoes = new QHBoxLayout;
  linhaBotoes->addStretch();
  for (const TBotao& b : botoes) {
    auto* botao = new QPushButton(b.legenda, this);
    // The caption doubles as the object name, which is how a caller finds a button, as the
    // screenshot run does with "Não".
    botao->setObjectName(b.legenda);
    // No button answers Enter: only a click or Space on the focused one.
    botao->setAutoDefault(false);
    botao->setDefault(false);
    // The answer is captured by value, so each button keeps its own.
    connect(botao, &QPushButton::clicked, this, [this, r = b.resposta] {
      resposta_ = r;
      accept();
    });
    linhaBotoes->addWidget(botao);
  }
  linhaBotoes->addStretch();

  auto* corpo = new QHBoxLayout;
  corpo->addWidget(figura);
  corpo->addWidget(painel, 1);
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(corpo);
  raiz->addLayout(linhaBotoes);
  // Fixed at the hint once everything is laid out, so the box cannot be resized.
  setFixedSize(sizeHint());
}

// An index outside the panel's lines gives an empty text.
QString TCaixaAviso::linha(int i) const {
  return i >= 0 && i < static_cast<int>(linhas_.size()) ? linhas_[static_cast<size_t>(i)]->text()
                                                        : QString();
}

void TCaixaAviso::keyPressEvent(QKeyEvent* evento) {
  // When Alt+F4 comes as a key press and the question sets no respostaAltF4, it falls through to
  // the normal handling below.
  const bool altF4 = evento->key() == Qt::Key_F4 && (evento->modifiers() & Qt::AltModifier);
  if (altF4 && respostaAltF4_) {
    resposta_ = *respostaAltF4_;
    accept();
    return;
  }
  if (!engolirEnterEsc(evento)) QDialog::keyPressEvent(evento);
}

}  // namespace galeria::ui
