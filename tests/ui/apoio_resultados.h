#pragma once
// What the tests of the results and cost dialogs share: the window with a
// project opened and calculated, the same project opened apart as the
// reference, and the results dialog run inside its modal loop.
#include <QAction>
#include <QTimer>
#include <functional>
#include <memory>

#include "apoio.h"
#include "project/configuracao.h"
#include "ui/dialogo_resultados.h"

namespace galeria::ui::teste {

// 3,00 m of fill: stirrups at the top haunch, and a bottom slab whose bar
// options fall on both sides of the crack limit. Saved calculated, so that
// the file holds the proposed choice.
inline std::filesystem::path gravarAterroAlto(const std::filesystem::path& pasta) {
  TDocumento d(lerConfiguracao(pasta).configuracao);
  if (!d.definirCampos({{"Instalacao.hs", "3,00"}}).empty()) qFatal("hs refused");
  d.confirmarGeometria(d.projeto().Geometria, true);
  TProgressoSilencioso mudo;
  d.calcular(mudo);
  const std::filesystem::path arquivo = pasta / "Arquivos" / "aterro_alto.gal";
  if (!d.resultadosValidos() || !d.salvar(arquivo).empty()) qFatal("high fill not saved");
  return arquivo;
}

// The project opened apart from the window, as "Abrir" opens it.
inline std::unique_ptr<TDocumento> aberto(const std::filesystem::path& pasta,
                                          const std::filesystem::path& arquivo) {
  auto d = std::make_unique<TDocumento>(lerConfiguracao(pasta).configuracao);
  TProgressoSilencioso mudo;
  if (!d->abrir(arquivo, mudo).aberto) qFatal("reference not opened");
  return d;
}

// The window with `arquivo` opened and calculated, "Voltar" pressed.
struct TAberta {
  TJanelaTeste t;
  std::filesystem::path arquivo;
  explicit TAberta(const std::string& exemplo = {}) {
    arquivo =
        exemplo.empty() ? gravarAterroAlto(t.instalacao.pasta()) : t.instalacao.exemplo(exemplo);
    if (!t.janela->abrirProjeto(arquivo)) qFatal("project not opened");
    t.voltar();
  }
  TJanelaPrincipal& janela() { return *t.janela; }
  const TDocumento& documento() { return t.janela->documento(); }
  std::unique_ptr<TDocumento> referencia() { return aberto(t.instalacao.pasta(), arquivo); }
};

// Runs `passos` inside the dialog's modal loop, opened by "Resumo".
inline void comResultados(TJanelaPrincipal& j,
                          const std::function<void(TDialogoResultados*)>& passos) {
  QVERIFY(j.acao(TComando::Resumo)->isEnabled());
  TDialogoResultados* d = j.dialogoResultados();
  bool rodou = false;
  QTimer::singleShot(0, d, [d, passos, &rodou] {
    rodou = true;
    passos(d);
    if (d->isVisible()) d->reject();  // a failed check leaves it open
  });
  j.acao(TComando::Resumo)->trigger();
  QVERIFY(rodou);
}

}  // namespace galeria::ui::teste
