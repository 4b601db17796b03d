#pragma once
// The modal box "Aviso": a picture, a panel of three text lines and its
// buttons: "Voltar" for a warning, the answers for a question. Neither Enter
// nor Esc answers it: only a button or closing the window does.
#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "forms/aviso.h"

class QLabel;

namespace galeria::ui {

class TCaixaAviso : public QDialog {
  Q_OBJECT
 public:
  // A warning with "Voltar".
  TCaixaAviso(QWidget* pai, const std::vector<std::string>& linhas);
  // A question; closing the window answers the question's `respostaAoFechar`.
  TCaixaAviso(QWidget* pai, const TPergunta& pergunta);

  TResposta resposta() const { return resposta_; }
  // The text on each of the three lines of the panel (for tests).
  QString linha(int i) const;

 protected:
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  struct TBotao {
    QString legenda;
    TResposta resposta;
  };
  void montar(const std::vector<std::string>& linhas, const std::vector<TBotao>& botoes);

  std::vector<QLabel*> linhas_;
  TResposta resposta_ = TResposta::Nao;
  std::optional<TResposta> respostaAltF4_;
};

}  // namespace galeria::ui
