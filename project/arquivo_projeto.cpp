#include "project/arquivo_projeto.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <utility>

#include "project/campos.h"
#include "project/disco.h"
#include "project/numeros.h"

namespace galeria {

namespace {

// A line break inside a text would split it into two lines of the file.
std::string umaLinha(std::string texto) {
  for (char& c : texto)
    if (c == '\r' || c == '\n') c = ' ';
  return texto;
}

void fecharSecao(std::vector<std::string>& l) {
  l.push_back(separadorSecao);
  l.emplace_back();
}

// Bar locations in file order: 9, 7, 5, 3, 1, then 10, 8, 6, 4, 2.
constexpr std::array<int, 10> ordemBarras = {9, 7, 5, 3, 1, 10, 8, 6, 4, 2};

}  // namespace

// One line of a field, as the dialogs show it.
static std::string linhaDoCampo(const TCampo& c) {
  switch (c.formato) {
    case TFormato::texto:
      return umaLinha(*std::get<std::string*>(c.alvo));
    case TFormato::decimal:
      return umaLinha(std::get<TDecimal*>(c.alvo)->texto);
    case TFormato::simNao:
      return std::to_string(*std::get<bool*>(c.alvo) ? c.opcoes[0] : c.opcoes[1]);
    default:
      return std::to_string(*std::get<int*>(c.alvo));
  }
}

std::vector<std::string> linhasProjeto(const TProjeto& projeto) {
  TProjeto p = projeto;  // the table points into the record it walks
  std::vector<std::string> l;
  std::optional<TSecao> secao;
  for (const TCampo& c : tabelaCampos(p)) {
    if (!c.noArquivo) continue;
    if (secao != c.secao) {
      if (secao) fecharSecao(l);
      l.emplace_back(tituloSecao(c.secao));
      secao = c.secao;
    }
    if (campoPresente(c, p)) l.push_back(linhaDoCampo(c));
  }
  fecharSecao(l);

  const TResultados& r = p.Resultados;
  l.emplace_back("RESULTADOS");
  for (int tela : r.telaEscolhida) l.push_back(std::to_string(tela));
  for (int local : ordemBarras)
    l.push_back(std::to_string(r.barraEscolhida[static_cast<size_t>(local - 1)]));
  for (int fadiga : r.fadigaEscolhida) l.push_back(std::to_string(fadiga));
  fecharSecao(l);
  return l;
}

std::string salvarProjeto(const std::filesystem::path& caminho, const TProjeto& p) {
  return gravarLinhasArquivo(caminho, linhasProjeto(p), false);
}

// ---------------------------------------------------------------- reading

namespace {

const std::string sufixoRecusa = " O projeto atual não foi alterado.";

// A line quoted in a message: control characters shown as '?', at most 30
// characters (whole UTF-8 sequences).
std::string citar(const std::string& linha) {
  std::string saida;
  int caracteres = 0;
  for (size_t i = 0; i < linha.size(); ++i) {
    const auto b = static_cast<unsigned char>(linha[i]);
    if ((b & 0xC0) != 0x80) {
      if (caracteres == 30) {
        saida += "...";
        break;
      }
      ++caracteres;
    }
    saida.push_back(b < 0x20 || b == 0x7F ? '?' : linha[i]);
  }
  return "\"" + saida + "\"";
}

// Reads the lines by position. The first failure is kept and every later read
// gives nothing.
class TLeitor {
 public:
  TLeitor(const std::vector<std::string>& linhas, std::string arquivo)
      : linhas_(linhas), arquivo_(std::move(arquivo)) {}

  bool falhou() const { return !erro_.empty(); }
  const std::string& erro() const { return erro_; }
  size_t posicao() const { return pos_; }  // 0-based index of the next line
  const std::string& arquivo() const { return arquivo_; }

  // Header, separator and empty lines: skipped by count, never compared.
  void pular(size_t n) { pos_ += n; }

  std::optional<std::string> texto(const char* campo) {
    if (falhou()) return std::nullopt;
    if (pos_ >= linhas_.size()) {
      falhar(linhas_.empty() ? "O arquivo \"" + arquivo_ + "\" está vazio."
                             : "O arquivo \"" + arquivo_ + "\" está incompleto: termina na linha " +
                                   std::to_string(linhas_.size()) + " e falta a linha " +
                                   std::to_string(pos_ + 1) + " (" + campo + ").");
      return std::nullopt;
    }
    return linhas_[pos_++];
  }

  std::optional<int> inteiro(const char* campo) {
    std::optional<int> valor;
    textoInteiro(campo, valor);
    return valor;
  }

  // A yes/no line written as a whole number: on only when the line is exactly
  // `marcado` ("01" or " 1" is a whole number, but not "1").
  std::optional<bool> escolha(const char* campo, const char* marcado) {
    std::optional<int> valor;
    const auto t = textoInteiro(campo, valor);
    if (!t) return std::nullopt;
    return *t == marcado;
  }

  // A whole number that must be one of the options (a run of whole numbers).
  std::optional<int> opcao(const char* campo, const std::vector<int>& opcoes) {
    const int minimo = *std::min_element(opcoes.begin(), opcoes.end());
    const int maximo = *std::max_element(opcoes.begin(), opcoes.end());
    const auto v = inteiro(campo);
    if (v && (*v < minimo || *v > maximo)) {
      falhar(local(campo) + "o valor " + std::to_string(*v) + " não é uma das opções (" +
             std::to_string(minimo) + " a " + std::to_string(maximo) + ").");
      return std::nullopt;
    }
    return v;
  }

  void decimal(const char* campo, TDecimal& destino) {
    const auto t = texto(campo);
    if (!t) return;
    if (!lerNumero(*t)) {
      falhar(local(campo) + citar(*t) + " não é um número.");
      return;
    }
    destino.definirTexto(*t);
  }

  // One field of the table, by its format.
  void ler(const TCampo& c) {
    const char* rotulo = c.rotulo.c_str();
    switch (c.formato) {
      case TFormato::texto:
        if (auto t = texto(rotulo)) *std::get<std::string*>(c.alvo) = *t;
        break;
      case TFormato::decimal:
        decimal(rotulo, *std::get<TDecimal*>(c.alvo));
        break;
      case TFormato::inteiro:
        if (auto v = inteiro(rotulo)) *std::get<int*>(c.alvo) = *v;
        break;
      case TFormato::opcao:
        if (auto v = opcao(rotulo, c.opcoes)) *std::get<int*>(c.alvo) = *v;
        break;
      case TFormato::escolha:
        if (auto v = escolha(rotulo, c.marcado)) *std::get<int*>(c.alvo) = c.opcoes[*v ? 0 : 1];
        break;
      case TFormato::simNao:
        if (c.estrito) {
          if (auto v = opcao(rotulo, c.opcoes)) *std::get<bool*>(c.alvo) = *v == c.opcoes[0];
        } else if (auto v = escolha(rotulo, c.marcado)) {
          *std::get<bool*>(c.alvo) = *v;
        }
        break;
    }
  }

  // The file line just read, for messages.
  std::string local(const char* campo) const {
    return "O arquivo \"" + arquivo_ + "\", linha " + std::to_string(pos_) + " (" + campo + "): ";
  }

 private:
  // Reads a line that must hold a whole number: its text, with the number in
  // `valor`; nothing (and the reader stops) when it holds none.
  std::optional<std::string> textoInteiro(const char* campo, std::optional<int>& valor) {
    auto t = texto(campo);
    if (!t) return std::nullopt;
    const auto v = lerInteiro(*t);
    if (!v || *v < INT_MIN || *v > INT_MAX) {
      falhar(local(campo) + citar(*t) + " não é um número inteiro.");
      return std::nullopt;
    }
    valor = static_cast<int>(*v);
    return t;
  }

  void falhar(std::string mensagem) {
    if (erro_.empty()) erro_ = std::move(mensagem) + sufixoRecusa;
  }

  const std::vector<std::string>& linhas_;
  std::string arquivo_;
  size_t pos_ = 0;
  std::string erro_;
};

// The geometry as a confirmation of the geometry dialog derives it: a
// constant section takes every haunch leg of m and every thickness of h, and
// the nine values are rewritten in the two-decimal form. The numbers stay as
// read, as a confirmed dialog keeps them; nothing is checked.
void derivarGeometria(TGeometria& g) {
  igualarSecaoConstante(g);
  for (TDecimal* d : {&g.bl, &g.hl, &g.mhc, &g.mvc, &g.mhb, &g.mvb, &g.hc, &g.hp, &g.hb})
    *d = d->valor;
}

}  // namespace

TLeituraProjeto interpretarProjeto(const std::vector<std::string>& linhas,
                                   const std::string& arquivo, const TCatalogoSolos& solos,
                                   const TProjeto& atual) {
  TLeituraProjeto r;
  TProjeto p = atual;
  TLeitor l(linhas, arquivo);

  // Header, separator and empty lines are skipped by count.
  std::optional<TSecao> secao;
  size_t linhaSolo = 0;
  for (const TCampo& campo : tabelaCampos(p)) {
    if (!campo.noArquivo) continue;
    if (secao != campo.secao) {
      l.pular(secao ? 3 : 1);
      secao = campo.secao;
    }
    if (!campoPresente(campo, p)) continue;
    l.ler(campo);
    if (campo.aoEscolher && !l.falhou()) campo.aoEscolher(p);
    if (campo.nome == "Instalacao.solo") linhaSolo = l.posicao();
  }
  p.Criterio.elsSolo = p.Criterio.elsPesoProprio;

  if (l.falhou()) {
    r.erro = l.erro();
    return r;
  }
  derivarGeometria(p.Geometria);

  // The soil follows the stored index; one the catalogue no longer has falls
  // back to the standard soil.
  TInstalacao& inst = p.Instalacao;
  const int solo = inst.solo;
  if (solos.indiceValido(solo)) {
    selecionarSolo(solos, solo, inst);
  } else {
    selecionarSolo(solos, 0, inst);
    const std::string padrao = solos.indiceValido(0) ? solos.solos[0].nome : "Solo Padrão";
    r.avisos.push_back("O arquivo \"" + arquivo + "\", linha " + std::to_string(linhaSolo) +
                       ": o solo " + std::to_string(solo) +
                       " não existe no catálogo de solos; foi usado o solo \"" + padrao + "\".");
  }

  l.pular(3);  // separator, empty line, RESULTADOS
  r.escolhas.arquivo = arquivo;
  r.escolhas.primeiraLinha = static_cast<int>(l.posicao()) + 1;
  for (size_t i = l.posicao(); i < linhas.size() && r.escolhas.linhas.size() < 18; ++i)
    r.escolhas.linhas.push_back(linhas[i]);

  p.estado.geometriaConfirmada = true;
  p.estado.resultadosValidos = false;
  p.estado.calculoInterrompido = false;
  r.projeto = std::move(p);
  r.ok = true;
  return r;
}

TLeituraProjeto lerProjeto(const std::filesystem::path& caminho, const TCatalogoSolos& solos,
                           const TProjeto& atual) {
  const TLeituraLinhas l = lerLinhasArquivo(caminho, false);
  if (!l.ok) {
    TLeituraProjeto r;
    r.erro = l.erro + sufixoRecusa;
    return r;
  }
  return interpretarProjeto(l.linhas, nomeParaMensagem(caminho), solos, atual);
}

// ------------------------------------------------------- the stored choice

TAplicacaoEscolhas aplicarResultados(TProjeto& p, const TEscolhasGravadas& e,
                                     bool calculoInterrompido, int nTelas,
                                     const TRefazerComTelas& refazerComTelas) {
  TAplicacaoEscolhas r;
  if (calculoInterrompido) {
    r.avisos.push_back(
        "O cálculo foi interrompido: a escolha de telas e barras gravada no arquivo não foi "
        "aplicada.");
    return r;
  }
  const std::string arquivo = "O arquivo \"" + e.arquivo + "\"";
  const std::string mantida = " Foi mantida a escolha de telas e barras proposta pelo cálculo.";

  // Every line is checked before anything is applied: a damaged section
  // leaves the design's own choice whole.
  std::array<int, 18> indices{};
  for (size_t i = 0; i < indices.size(); ++i) {
    const int linha = e.primeiraLinha + static_cast<int>(i);
    if (i >= e.linhas.size()) {
      r.avisos.push_back(arquivo + " termina antes da escolha de telas e barras (falta a linha " +
                         std::to_string(linha) + ")." + mantida);
      return r;
    }
    const auto v = lerInteiro(e.linhas[i]);
    if (!v || *v < INT_MIN || *v > INT_MAX) {
      r.avisos.push_back(arquivo + ", linha " + std::to_string(linha) +
                         ": a escolha de telas e barras não é um número inteiro." + mantida);
      return r;
    }
    indices[i] = static_cast<int>(*v);
  }

  // Applies one index to its list of `tamanho` entries; -1 means nothing was
  // selected when the file was saved and keeps the proposal.
  auto aplicar = [&](int indice, int tamanho, size_t posicao, int& destino, const char* lista) {
    if (indice == -1) return;
    if (indice < 0 || indice >= tamanho) {
      r.avisos.push_back(arquivo + ", linha " +
                         std::to_string(e.primeiraLinha + static_cast<int>(posicao)) + ": " +
                         lista + " de índice " + std::to_string(indice) +
                         " não existe; foi mantida a escolha proposta pelo cálculo.");
      return;
    }
    destino = indice;
  };

  r.aplicada = true;
  for (size_t i = 0; i < 6; ++i)
    aplicar(indices[i], nTelas, i, p.Resultados.telaEscolhida[i], "a tela");

  TTamanhosListas tamanhos;
  if (refazerComTelas) tamanhos = refazerComTelas(p);

  for (size_t i = 0; i < 10; ++i) {
    const auto k = static_cast<size_t>(ordemBarras[i] - 1);
    aplicar(indices[6 + i], tamanhos.nBarras[k], 6 + i, p.Resultados.barraEscolhida[k], "a barra");
  }
  for (size_t i = 0; i < 2; ++i)
    aplicar(indices[16 + i], tamanhos.nFadiga[i], 16 + i, p.Resultados.fadigaEscolhida[i],
            "a barra de fadiga");
  return r;
}

TAberturaProjeto abrirProjeto(const std::filesystem::path& caminho, const TCatalogoSolos& solos,
                              TProjeto& projeto, const TCalculoAbertura& calculo) {
  TAberturaProjeto r;
  TLeituraProjeto leitura = lerProjeto(caminho, solos, projeto);
  if (!leitura.ok) {
    r.mensagens.push_back(std::move(leitura.erro));
    return r;
  }
  projeto = std::move(leitura.projeto);
  r.aberto = true;
  r.mensagens = std::move(leitura.avisos);
  const bool interrompido = calculo.calcular ? calculo.calcular(projeto) : true;
  TAplicacaoEscolhas escolhas = aplicarResultados(projeto, leitura.escolhas, interrompido,
                                                  calculo.nTelas, calculo.refazerComTelas);
  for (std::string& aviso : escolhas.avisos) r.mensagens.push_back(std::move(aviso));
  return r;
}

}  // namespace galeria
