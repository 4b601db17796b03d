// galeria_testes_ui: the Qt front end under the offscreen platform.
#include <QApplication>
#include <QTest>

#include "testes.h"

int main(int argc, char** argv) {
  QApplication aplicacao(argc, argv);
  using namespace galeria::ui::teste;
  int falhas = 0;
  for (auto criar : {criarTesteCaixas, criarTesteDialogoGeometria, criarTesteJanelaPrincipal,
                     criarTesteAlteracoes}) {
    const std::unique_ptr<QObject> teste = criar();
    falhas += QTest::qExec(teste.get(), argc, argv);
  }
  return falhas == 0 ? 0 : 1;
}
