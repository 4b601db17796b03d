/*
 * Maps the exportable pictures to their lower-case names and back, pairs the chart pictures with
 * the window's charts, reads the image format from a file extension, and tells which picture a
 * pane holds and why the document may refuse one. Name lookup and the name list both walk
 * todasFiguras, so a picture is found by name only if it has a case in nomeFigura and an entry in
 * that array.
 */
#include "forms/figuras.h"

#include <algorithm>
#include <cctype>

namespace galeria {

namespace {

// Copies the text and lowers each byte; the cast to unsigned char keeps std::tolower defined for
// bytes above 127.
std::string minusculas(std::string_view texto) {
  std::string r(texto);
  std::transform(r.begin(), r.end(), r.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return r;
}

}  // namespace

const char* nomeFigura(TFigura f) {
  switch (f) {
    case TFigura::secao:
      return "secao";
    case TFigura::malha:
      return "malha";
    case TFigura::deslocamentos:
      return "deslocamentos";
    case TFigura::normal:
      return "normal";
    case TFigura::cortante:
      return "cortante";
    case TFigura::momento:
      return "momento";
    case TFigura::envoltoria:
      return "envoltoria";
  }
  // Reached only by a value outside the switch's cases.
  return "";
}

// The typed name is lowered first, so "Momento" and "MOMENTO" both match "momento".
std::optional<TFigura> figuraDeNome(std::string_view nome) {
  const std::string procurado = minusculas(nome);
  for (TFigura f : todasFiguras)
    if (procurado == nomeFigura(f)) return f;
  return std::nullopt;
}

std::string nomesDasFiguras() {
  std::string r;
  for (TFigura f : todasFiguras) {
    if (!r.empty()) r += ", ";
    r += nomeFigura(f);
  }
  return r;
}

std::optional<TGrafico> graficoDaFigura(TFigura f) {
  switch (f) {
    case TFigura::deslocamentos:
      return TGrafico::deslocamentos;
    case TFigura::normal:
      return TGrafico::normal;
    case TFigura::cortante:
      return TGrafico::cortante;
    case TFigura::momento:
      return TGrafico::momento;
    case TFigura::envoltoria:
      return TGrafico::envoltoria;
    default:
      return std::nullopt;
  }
}

// The envelope, and any value the switch does not list, ends at the final return.
TFigura figuraDoGrafico(TGrafico g) {
  switch (g) {
    case TGrafico::deslocamentos:
      return TFigura::deslocamentos;
    case TGrafico::normal:
      return TFigura::normal;
    case TGrafico::cortante:
      return TFigura::cortante;
    case TGrafico::momento:
      return TFigura::momento;
    case TGrafico::envoltoria:
      break;
  }
  return TFigura::envoltoria;
}

// extension() keeps the dot, so "Saida.SVG" gives ".svg" and svg; a path without an extension
// gives an empty string and none.
std::optional<TFormatoFigura> formatoDaFigura(const std::filesystem::path& caminho) {
  const std::string ext = minusculas(caminho.extension().string());
  if (ext == ".png") return TFormatoFigura::png;
  if (ext == ".svg") return TFormatoFigura::svg;
  return std::nullopt;
}

// The section and mesh panes both follow the one drawn flag; the chart pane shows the picture of
// the chart whose button is down.
std::optional<TFigura> figuraNoPainel(const TEstadoJanela& estado, TPainelFigura painel) {
  switch (painel) {
    case TPainelFigura::secao:
      if (estado.secaoEMalhaDesenhadas()) return TFigura::secao;
      return std::nullopt;
    case TPainelFigura::malha:
      if (estado.secaoEMalhaDesenhadas()) return TFigura::malha;
      return std::nullopt;
    case TPainelFigura::grafico:
      if (const auto g = estado.graficoAtivo()) return figuraDoGrafico(*g);
      return std::nullopt;
  }
  return std::nullopt;
}

// Section and mesh ask only for a confirmed geometry. A chart picture tests the interruption
// before result validity, so an interrupted run gets its own message instead of the plain request
// to calculate.
std::string impedimentoFigura(TFigura f, const TDocumento& documento) {
  const std::string nome = std::string("A figura \"") + nomeFigura(f) + "\"";
  if (!graficoDaFigura(f)) {
    if (documento.geometriaConfirmada()) return {};
    return nome + " precisa da geometria confirmada.";
  }
  if (documento.calculoInterrompido())
    return nome + " precisa de resultados: o cálculo foi interrompido.";
  if (!documento.resultadosValidos()) return nome + " precisa de resultados: calcule o projeto.";
  return {};
}

// Always proposes .png, e.g. "cortante.png", whatever format is later chosen.
std::string nomePropostoFigura(TFigura f) { return std::string(nomeFigura(f)) + ".png"; }

}  // namespace galeria
