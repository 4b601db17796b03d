/*
 * Reads, checks and writes the --figura picture for the batch command. lerOpcaoFigura takes the
 * name and output path from argv during parsing. verificarFigura resolves the name to a TFigura
 * and checks the extension before any file is read. gravarFiguraPedida draws the picture from the
 * calculated document, and only Qt builds draw it.
 */
#include "figura_saida.h"

#include <iostream>

#include "project/disco.h"

#ifdef GALERIA_SAIDA_QT
#include "ui/saida/aplicacao_sem_tela.h"
#include "ui/saida/figura.h"
#endif

namespace galeria {

bool figuraPedida(const TOpcoesFigura& o) { return o.nome.has_value(); }

bool lerOpcaoFigura(int argc, char** argv, int& i, TOpcoesFigura& o, std::string& erro) {
  if (o.nome) {
    erro = "Só uma figura pode ser pedida.";
    return false;
  }
  // Both following arguments must exist and be non-empty. For example, with argc 4 and i 1, it
  // reads argv[2] and argv[3]; i+2 = 3 < 4 passes.
  if (i + 2 >= argc || std::string(argv[i + 1]).empty() || std::string(argv[i + 2]).empty()) {
    erro =
        "--figura pede o nome da figura e o arquivo de saída (ex.: --figura momento "
        "momento.png).";
    return false;
  }
  o.nome = argv[i + 1];
  o.saida = std::filesystem::path(argv[i + 2]);
  // i is left on the second value, so the parsing loop's ++i moves past it.
  i += 2;
  return true;
}

std::string verificarFigura(TOpcoesFigura& o) {
  if (!o.nome) return {};
  const auto f = figuraDeNome(*o.nome);
  if (!f) return "Figura desconhecida: " + *o.nome + " (use " + nomesDasFiguras() + ").";
  o.figura = *f;
  // o.saida is always set together with o.nome by lerOpcaoFigura, so dereferencing it here follows
  // from the check above.
  if (!formatoDaFigura(*o.saida))
    return "Extensão desconhecida em \"" + nomeParaMensagem(*o.saida) +
           "\": a figura é gravada como .png ou .svg.";
#ifndef GALERIA_SAIDA_QT
  // Without Qt, a requested figure is refused here as a usage error before any file is read.
  return "Esta compilação do galeria-calc não grava figuras (falta o Qt).";
#else
  return {};
#endif
}

int gravarFiguraPedida(const TOpcoesFigura& o, const TDocumento& doc,
                       const std::vector<std::string>& avisos) {
  // A refusal is told in its one line; the warnings of the opening go with
  // a picture written.
  if (const std::string impedimento = impedimentoFigura(o.figura, doc); !impedimento.empty()) {
    std::cerr << impedimento << '\n';
    return 1;
  }
  for (const std::string& aviso : avisos) std::cerr << aviso << '\n';
#ifdef GALERIA_SAIDA_QT
  // The display-less application object stays alive until the function returns, covering the
  // drawing below.
  const ui::TAplicacaoSemTela aplicacao;
  const ui::TDadosFigura dados{doc.sessao(), doc.configuracao().cores};
  const std::string erro = ui::gravarFigura(*o.saida, o.figura, larguraFigura, alturaFigura, dados);
  if (!erro.empty()) {
    std::cerr << erro << '\n';
    return 3;
  }
  std::cout << "Figura \"" << nomeFigura(o.figura) << "\" gravada em \"" << o.saida->string()
            << "\" (" << larguraFigura << " x " << alturaFigura << " pixels).\n";
  return 0;
#else
  return 2;
#endif
}

}  // namespace galeria
