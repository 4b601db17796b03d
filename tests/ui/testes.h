#pragma once
// The test classes of the front end, run one after the other by principal.cpp.
#include <QObject>
#include <memory>

namespace galeria::ui::teste {

std::unique_ptr<QObject> criarTesteCaixas();
std::unique_ptr<QObject> criarTesteDialogoGeometria();
std::unique_ptr<QObject> criarTesteDialogoCores();
std::unique_ptr<QObject> criarTesteDialogoInstalacao();
std::unique_ptr<QObject> criarTesteDialogosSolo();
std::unique_ptr<QObject> criarTesteDialogoTipo();
std::unique_ptr<QObject> criarTesteJanelaPrincipal();
std::unique_ptr<QObject> criarTesteAlteracoes();
std::unique_ptr<QObject> criarTestePrograma();
std::unique_ptr<QObject> criarTesteSuperficie();
std::unique_ptr<QObject> criarTesteDialogoResultados();
std::unique_ptr<QObject> criarTesteDialogoCusto();
// Calculation report: the preview and the batch command's PDF and CSV.
std::unique_ptr<QObject> criarTesteDialogoRelatorio();
std::unique_ptr<QObject> criarTesteRelatorioPdf();
std::unique_ptr<QObject> criarTesteGraficos();
std::unique_ptr<QObject> criarTesteFigura();
std::unique_ptr<QObject> criarTesteEstudos();
std::unique_ptr<QObject> criarTesteDialogosParametros();
std::unique_ptr<QObject> criarTesteDialogosDados();

}  // namespace galeria::ui::teste
