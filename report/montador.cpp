// Placing a band's items, and the number forms of the report.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <variant>

#include "project/numeros.h"
#include "report/faixas.h"

namespace galeria::relatorio {

namespace {

TItemTexto itemTexto(double x, double y, double largura, TTextoRico texto, TTipoTexto tipo,
                     const TFonteRelatorio& fonte) {
  TItemTexto t;
  // A line box a little taller than the type so that descenders fit.
  t.caixa = {x, y, largura, fonte.pontos * 0.3528 * 1.4};
  t.texto = std::move(texto);
  t.tipo = tipo;
  t.fonte = fonte;
  return t;
}

double fundo(const TItemRelatorio& item) {
  // A negative height counts as zero, so such an item's bottom is its top.
  return std::visit([](const auto& i) { return i.caixa.y + std::max(i.caixa.altura, 0.0); }, item);
}

}  // namespace

double TMontadorFaixa::titulo(double y, const std::string& texto) {
  fixo(0.0, y, larguraUtil, texto, fonteTitulo);
  return y + alturaTitulo;
}

void TMontadorFaixa::fixo(double x, double y, double largura, TTextoRico texto,
                          const TFonteRelatorio& fonte) {
  item(itemTexto(x, y, largura, std::move(texto), TTipoTexto::fixo, fonte));
}

void TMontadorFaixa::campo(double x, double y, double largura, TTextoRico texto,
                           const TFonteRelatorio& fonte) {
  item(itemTexto(x, y, largura, std::move(texto), TTipoTexto::campo, fonte));
}

void TMontadorFaixa::figura(const TRetanguloMm& caixa, std::string arquivo) {
  TItemFigura f;
  f.caixa = caixa;
  f.arquivo = std::move(arquivo);
  item(std::move(f));
}

TFaixa TMontadorFaixa::terminar() {
  double altura = 0.0;
  // The band is as tall as its lowest item's bottom plus folgaFaixa. faixa_ is handed over by
  // move, so this is the builder's last call.
  for (const TItemRelatorio& item : faixa_.itens) altura = std::max(altura, fundo(item));
  faixa_.altura = altura + folgaFaixa;
  return std::move(faixa_);
}

TRetanguloMm caixaFigura(double x, double y, int larguraPx, int alturaPx, double escala) {
  return {x, y, larguraPx * escala * mmPorUnidade, alturaPx * escala * mmPorUnidade};
}

std::string formatarInteiro(double valor) {
  // Rounding -0.4 gives -0, which compares equal to 0 and is replaced by +0, so no minus sign is
  // printed.
  const double r = std::round(valor);
  return formatarDecimais(r == 0.0 ? 0.0 : r, 0);
}

std::string formatarGeral(double valor) {
  if (!std::isfinite(valor)) return formatarDecimais(valor, 0);
  char buffer[64];
  // Up to 15 significant digits in general form, then every decimal point becomes a comma, so 0.1
  // gives "0,1".
  auto [fim, erro] =
      std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::general, 15);
  if (erro != std::errc()) return "0";
  std::string texto(buffer, fim);
  for (char& c : texto)
    if (c == '.') c = ',';
  return texto;
}

std::string semBrancosIniciais(const std::string& texto) {
  // Only spaces are stripped, and a text made only of spaces gives an empty string.
  const size_t p = texto.find_first_not_of(' ');
  return p == std::string::npos ? std::string() : texto.substr(p);
}

}  // namespace galeria::relatorio
