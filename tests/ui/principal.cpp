// galeria_testes_ui: the Qt front end under the offscreen platform.
//   galeria_testes_ui [Classe] [opções do Qt Test...]
// With a class name first, only that class runs (the options then go to it).
#include <QApplication>
#include <QTest>
#include <cstring>
#include <vector>

#include "testes.h"

int main(int argc, char** argv) {
  QApplication aplicacao(argc, argv);
  using namespace galeria::ui::teste;
  const std::vector<std::unique_ptr<QObject>> testes = [] {
    std::vector<std::unique_ptr<QObject>> v;
    for (auto criar : {criarTesteCaixas, criarTesteDialogoGeometria, criarTesteDialogoCores,
                       criarTesteDialogoInstalacao, criarTesteDialogosSolo, criarTesteDialogoTipo,
                       criarTesteJanelaPrincipal, criarTesteAlteracoes, criarTestePrograma,
                       criarTesteSuperficie, criarTesteDialogoResultados, criarTesteDialogoCusto,
                       criarTesteDialogoRelatorio, criarTesteRelatorioPdf,
                       criarTesteGraficos, criarTesteFigura, criarTesteEstudos,
                       criarTesteDialogosParametros, criarTesteDialogosDados})
      v.push_back(criar());
    return v;
  }();
  // A first argument that does not start with '-' selects a class by name; every other class is
  // then skipped, and a name that matches none runs nothing and exits with 0.
  const char* escolhida = argc > 1 && argv[1][0] != '-' ? argv[1] : nullptr;
  int falhas = 0;
  for (const auto& teste : testes) {
    const char* nome = teste->metaObject()->className();
    // The part after the last colon, so "galeria::ui::teste::TesteCaixas" compares as
    // "TesteCaixas".
    const char* curto = std::strrchr(nome, ':') ? std::strrchr(nome, ':') + 1 : nome;
    if (escolhida && std::strcmp(escolhida, curto) != 0) continue;
    std::vector<char*> args{argv[0]};
    // Each class gets the program name followed by the remaining options, without the class name
    // when one was given.
    for (int i = escolhida ? 2 : 1; i < argc; ++i) args.push_back(argv[i]);
    // qExec returns the number of failed tests of that class; any failure makes the exit status 1.
    falhas += QTest::qExec(teste.get(), static_cast<int>(args.size()), args.data());
  }
  return falhas == 0 ? 0 : 1;
}
