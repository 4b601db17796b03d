/*
 * Runs the desktop program in a fixed order: it reads the command line, where a bad one prints the
 * error and the usage and returns 2. It then picks the program folder, shows the opening screen,
 * checks the files (a warning box and exit status 1 when the check says to end), reads the
 * configuration and opens the main window maximized. The start-up messages and the project named
 * on the command line are queued for when the event loop starts, and the event loop's status is
 * returned.
 */
#include "ui/programa.h"

#include <QApplication>
#include <QLocale>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <iostream>
#include <system_error>

#include "forms/pasta_programa.h"
#include "project/configuracao.h"
#include "ui/argumentos.h"
#include "ui/caixa_aviso.h"
#include "ui/capturas.h"
#include "ui/janela_abertura.h"
#include "ui/janela_principal.h"
#include "ui/saida/texto_qt.h"

namespace fs = std::filesystem;

namespace galeria::ui {

namespace {

constexpr int saidaUso = 2;
constexpr int saidaConfiguracao = 1;

// When the path cannot be made absolute it is returned as given rather than failing the start.
fs::path absoluto(const fs::path& p) {
  std::error_code ec;
  fs::path a = fs::absolute(p, ec);
  return ec ? p : a.lexically_normal();
}

void mostrarAbertura(const fs::path& pasta) {
  TJanelaAbertura abertura(pasta);
  abertura.show();
  abertura.executar();
  if (const QString capturas = pastaCapturas(); !capturas.isEmpty())
    capturar(&abertura, capturas, QStringLiteral("0-abertura"));
}

// The one-line warning, centred on the screen, before the program ends.
// A damaged configuration file is told in one box naming each file and what
// is used instead; other start-up messages (an unreadable logo) follow.
std::vector<std::string> avisosDeInicio(const TLeituraConfiguracao& leitura) {
  std::vector<std::string> avisos;
  std::string danificados;
  for (const std::string& linha : avisoConfiguracaoDanificada(leitura))
    danificados += (danificados.empty() ? "" : "\n") + linha;
  if (!danificados.empty()) avisos.push_back(danificados);
  for (const std::string& aviso : leitura.avisos) {
    bool jaDito = false;
    for (const TArquivoDanificado& d : leitura.danificados)
      jaDito = jaDito || aviso.find(d.erro) != std::string::npos;
    if (!jaDito) avisos.push_back(aviso);
  }
  return avisos;
}

void avisarFaltaDeArquivo(const std::string& mensagem) {
  TCaixaAviso caixa(nullptr, std::vector<std::string>{mensagem});
  // The box's own centre is moved onto the centre of the screen's free area; without a primary
  // screen it stays where Qt places it.
  if (QScreen* tela = QGuiApplication::primaryScreen())
    caixa.move(tela->availableGeometry().center() - caixa.rect().center());
  caixa.exec();
}

}  // namespace

int executarPrograma(const QStringList& argumentos) {
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  std::vector<std::string> args;
  for (const QString& a : argumentos) args.push_back(ss(a));
  const TArgumentos a = lerArgumentos(args);
  if (!a.erro.empty()) {
    std::cerr << a.erro << "\n" << usoGaleria;
    return saidaUso;
  }
  const fs::path pasta = absoluto(escolherPastaPrograma(
      a.pasta, fs::current_path(), caminhoDe(QCoreApplication::applicationDirPath())));

  mostrarAbertura(pasta);

  const TVerificacaoArquivos verificacao = verificarArquivos(pasta);
  if (verificacao.encerrar) {
    avisarFaltaDeArquivo(verificacao.mensagem);
    return saidaConfiguracao;
  }
  TLeituraConfiguracao leitura = lerConfiguracao(pasta);
  // Only the configuration is moved into the window; leitura's warnings and damaged-file list stay
  // readable for avisosDeInicio below.
  TJanelaPrincipal janela(pasta, std::move(leitura.configuracao));
  janela.showMaximized();
  const std::vector<std::string> avisos = avisosDeInicio(leitura);
  const std::optional<fs::path> projeto =
      a.projeto ? std::optional<fs::path>(absoluto(*a.projeto)) : std::nullopt;
  // Once the window is on the screen: the start-up messages, then the project.
  QTimer::singleShot(0, &janela, [&janela, avisos, projeto] {
    janela.avisarMensagens(avisos);
    if (projeto) janela.abrirProjeto(*projeto);
  });
  if (const QString capturas = pastaCapturas(); !capturas.isEmpty())
    agendarCapturas(janela, capturas);
  return QApplication::exec();
}

}  // namespace galeria::ui
