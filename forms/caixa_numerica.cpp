/*
 * Edits the numeric box as pure functions: each key press returns a new TTextoCaixa and leaves the
 * given one as it was. Positions count code points, and byteDoCaractere turns them into byte
 * offsets for cutting and inserting in the UTF-8 text. Every insertion first removes the selection
 * through semSelecao. lerCaixaNumerica accepts only typable text with at least one digit before
 * passing it to lerNumero.
 */
#include "forms/caixa_numerica.h"

#include <algorithm>

#include "project/numeros.h"

namespace galeria {

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx; every other byte starts a character.
bool continuacao(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte offset of character `posicao`, clamped to the end of the text.
std::size_t byteDoCaractere(const std::string& t, std::size_t posicao) {
  std::size_t byte = 0;
  // Moves past one lead byte and its continuation bytes per character, e.g. in "é1" (é takes two
  // bytes) character 1 starts at byte 2.
  for (std::size_t n = 0; n < posicao && byte < t.size(); ++n) {
    ++byte;
    while (byte < t.size() && continuacao(static_cast<unsigned char>(t[byte]))) ++byte;
  }
  return byte;
}

std::size_t caracteres(const std::string& t) {
  return static_cast<std::size_t>(std::count_if(
      t.begin(), t.end(), [](char c) { return !continuacao(static_cast<unsigned char>(c)); }));
}

bool separador(char c) { return c == ',' || c == '.'; }

// The text with the selection taken out, the cursor where the selection began.
TTextoCaixa semSelecao(const TTextoCaixa& c) {
  // Both ends are clamped to the character count, so a cursor or anchor past the end of the text
  // still cuts correctly.
  const std::size_t total = caracteres(c.texto);
  const std::size_t ini = std::min({c.cursor, c.ancora, total});
  const std::size_t fim = std::min(std::max(c.cursor, c.ancora), total);
  const std::size_t bi = byteDoCaractere(c.texto, ini);
  const std::size_t bf = byteDoCaractere(c.texto, fim);
  TTextoCaixa r;
  r.texto = c.texto.substr(0, bi) + c.texto.substr(bf);
  r.cursor = r.ancora = ini;
  return r;
}

TTextoCaixa inserir(const TTextoCaixa& c, char ch) {
  TTextoCaixa r = semSelecao(c);
  r.texto.insert(byteDoCaractere(r.texto, r.cursor), 1, ch);
  r.cursor = r.ancora = r.cursor + 1;
  return r;
}

}  // namespace

TResultadoTecla teclarNumero(const TTextoCaixa& caixa, char32_t tecla) {
  if (tecla == teclaEnter) return {TEfeitoTecla::SemEfeito, caixa};
  if (tecla == teclaRetrocesso) {
    if (caixa.cursor != caixa.ancora) return {TEfeitoTecla::Apagada, semSelecao(caixa)};
    // With no selection, Backspace selects the one character before the cursor and removes that
    // selection, e.g. cursor 3 in "12,5" removes ',' and leaves the cursor at 2.
    const std::size_t pos = std::min(caixa.cursor, caracteres(caixa.texto));
    if (pos == 0) return {TEfeitoTecla::SemEfeito, caixa};
    TTextoCaixa anterior = caixa;
    anterior.cursor = pos;
    anterior.ancora = pos - 1;
    return {TEfeitoTecla::Apagada, semSelecao(anterior)};
  }
  if (tecla >= U'0' && tecla <= U'9')
    return {TEfeitoTecla::Inserida, inserir(caixa, static_cast<char>(tecla))};
  if (tecla == U',' || tecla == U'.') {
    // A separator inside the selection is replaced, so it does not count.
    const TTextoCaixa resto = semSelecao(caixa);
    // The check runs on the text without the selection, so selecting "," in "1,5" and typing "."
    // is accepted and yields "1,5" again.
    if (std::any_of(resto.texto.begin(), resto.texto.end(), separador))
      return {TEfeitoTecla::Recusada, caixa};
    // Either separator key inserts a comma.
    return {TEfeitoTecla::Inserida, inserir(caixa, ',')};
  }
  return {TEfeitoTecla::Recusada, caixa};
}

// An empty text passes; "1.2,3" fails because it holds two separators.
bool textoNumerico(const std::string& texto) {
  int separadores = 0;
  for (char c : texto) {
    if (separador(c))
      ++separadores;
    else if (c < '0' || c > '9')
      return false;
  }
  return separadores <= 1;
}

std::optional<double> lerCaixaNumerica(const std::string& texto) {
  const bool algarismo =
      std::any_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
  // "" and "," fail here because neither holds a digit.
  if (!algarismo || !textoNumerico(texto)) return std::nullopt;
  return lerNumero(texto);
}

}  // namespace galeria
