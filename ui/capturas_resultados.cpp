// The screenshots of the results and cost dialogs, taken on the calculated
// project of the capture sequence: the results dialog, one bar list opened
// with its grey options, then the cost dialog; both confirmed.
#include <QAbstractItemView>
#include <QAction>
#include <QTimer>

#include "ui/capturas.h"
#include "ui/dialogo_custo.h"
#include "ui/dialogo_resultados.h"
#include "ui/janela_principal.h"
#include "ui/lista_barras.h"

namespace galeria::ui {

namespace {

constexpr int pausaResultados = 700;

}  // namespace

void capturarResultadosECusto(TJanelaPrincipal& janela, const QString& pasta,
                              std::function<void()> seguir) {
  TJanelaPrincipal* j = &janela;
  QTimer::singleShot(pausaResultados, j, [j, pasta, seguir] {
    TDialogoResultados* r = j->dialogoResultados();
    QTimer::singleShot(pausaResultados, r, [r, pasta] {
      capturar(r, pasta, QStringLiteral("resultados"));
      TListaBarras* lista = r->listaBarras(TComboBarras::EBI);
      lista->showPopup();
      QTimer::singleShot(pausaResultados, r, [r, lista, pasta] {
        capturar(lista->view()->window(), pasta, QStringLiteral("resultados-lista"));
        lista->hidePopup();
        r->confirmar();
      });
    });
    j->acao(TComando::Resumo)->trigger();
    TDialogoCusto* c = j->dialogoCusto();
    QTimer::singleShot(pausaResultados, c, [c, pasta] {
      capturar(c, pasta, QStringLiteral("custo"));
      c->confirmar();
    });
    j->acao(TComando::Custo)->trigger();
    seguir();
  });
}

}  // namespace galeria::ui
