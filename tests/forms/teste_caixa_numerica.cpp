/*
 * teclarNumero applies one key to a numeric box's text, cursor and anchor. A digit replaces the
 * selection in either direction, or is inserted at the cursor. A point is entered as a comma, and
 * only one comma is allowed unless the selection covers the existing one. Signs, letters, spaces
 * and non-ASCII digits are refused. Backspace deletes the selection or the character before the
 * cursor. Positions count characters rather than bytes, and a cursor past the end acts as the end.
 * lerCaixaNumerica reads the text as a value, accepting a comma or a point.
 */
#include <gtest/gtest.h>

#include <string>

#include "forms/caixa_numerica.h"

namespace galeria {
namespace {

// nome names the case in gtest output; antes and depois hold the text, cursor and anchor before
// and after the key.
struct CasoTecla {
  const char* nome;
  TTextoCaixa antes;
  char32_t tecla;
  TEfeitoTecla efeito;
  TTextoCaixa depois;
};

void PrintTo(const CasoTecla& c, std::ostream* os) { *os << c.nome; }

class TeclaNumerica : public ::testing::TestWithParam<CasoTecla> {};

TEST_P(TeclaNumerica, TextoCursorESelecao) {
  const CasoTecla& c = GetParam();
  const TResultadoTecla r = teclarNumero(c.antes, c.tecla);
  EXPECT_EQ(r.efeito, c.efeito);
  EXPECT_EQ(r.caixa.texto, c.depois.texto);
  EXPECT_EQ(r.caixa.cursor, c.depois.cursor);
  EXPECT_EQ(r.caixa.ancora, c.depois.ancora);
}

using E = TEfeitoTecla;

const CasoTecla casosTecla[] = {
    {"algarismo_no_fim", {"12", 2, 2}, U'3', E::Inserida, {"123", 3, 3}},
    {"algarismo_no_meio", {"12", 1, 1}, U'9', E::Inserida, {"192", 2, 2}},
    {"algarismo_substitui_selecao", {"1234", 1, 3}, U'7', E::Inserida, {"174", 2, 2}},
    {"selecao_ao_contrario", {"1234", 3, 1}, U'7', E::Inserida, {"174", 2, 2}},
    {"ponto_vira_virgula", {"2", 1, 1}, U'.', E::Inserida, {"2,", 2, 2}},
    {"virgula", {"2", 1, 1}, U',', E::Inserida, {"2,", 2, 2}},
    {"virgula_em_caixa_vazia", {"", 0, 0}, U',', E::Inserida, {",", 1, 1}},
    {"segunda_virgula_recusada", {"2,2", 3, 3}, U',', E::Recusada, {"2,2", 3, 3}},
    {"ponto_apos_virgula_recusado", {"2,2", 1, 1}, U'.', E::Recusada, {"2,2", 1, 1}},
    {"virgula_sobre_a_virgula_selecionada", {"2,25", 1, 2}, U'.', E::Inserida, {"2,25", 2, 2}},
    {"menos_recusado", {"5", 0, 0}, U'-', E::Recusada, {"5", 0, 0}},
    {"letra_recusada", {"5", 1, 1}, U'e', E::Recusada, {"5", 1, 1}},
    {"espaco_recusado", {"5", 1, 1}, U' ', E::Recusada, {"5", 1, 1}},
    {"mais_recusado", {"5", 1, 1}, U'+', E::Recusada, {"5", 1, 1}},
    {"algarismo_arabe_indico_recusado", {"5", 1, 1}, U'\u0663', E::Recusada, {"5", 1, 1}},
    {"retrocesso", {"2,5", 3, 3}, teclaRetrocesso, E::Apagada, {"2,", 2, 2}},
    {"retrocesso_no_meio", {"2,5", 2, 2}, teclaRetrocesso, E::Apagada, {"25", 1, 1}},
    {"retrocesso_com_selecao", {"12345", 4, 1}, teclaRetrocesso, E::Apagada, {"15", 1, 1}},
    {"retrocesso_no_inicio", {"12", 0, 0}, teclaRetrocesso, E::SemEfeito, {"12", 0, 0}},
    {"enter_nada_faz", {"12", 1, 1}, teclaEnter, E::SemEfeito, {"12", 1, 1}},
    {"cursor_alem_do_fim", {"12", 9, 9}, U'3', E::Inserida, {"123", 3, 3}},
    {"texto_acentuado_conta_caracteres", {"á1", 1, 1}, U'2', E::Inserida, {"á21", 2, 2}},
    {"retrocesso_apaga_caractere_inteiro", {"á1", 1, 1}, teclaRetrocesso, E::Apagada, {"1", 0, 0}},
};

// The gtest case name is the case's own nome, so those names must stay unique and alphanumeric
// with underscores.
INSTANTIATE_TEST_SUITE_P(Caixa, TeclaNumerica, ::testing::ValuesIn(casosTecla),
                         [](const auto& i) { return std::string(i.param.nome); });

// Typing 1, 5, '.', '-', 2, ',' and 5 gives "15,". The minus and the second comma are refused, so
// "15,25" results with the cursor at 5.
TEST(CaixaNumerica, DigitarUmaSequencia) {
  TTextoCaixa c;
  for (char32_t t : {U'1', U'5', U'.', U'-', U'2', U',', U'5'}) c = teclarNumero(c, t).caixa;
  EXPECT_EQ(c.texto, "15,25");
  EXPECT_EQ(c.cursor, 5u);
}

// A separator at either end still reads as a number, but signs, exponents, surrounding spaces, a
// lone separator and a second separator give no value. textoNumerico accepts the empty text that
// lerCaixaNumerica rejects.
TEST(CaixaNumerica, LeituraDaCaixa) {
  EXPECT_EQ(*lerCaixaNumerica("2,20"), 2.2);
  EXPECT_EQ(*lerCaixaNumerica("2.2"), 2.2);
  EXPECT_EQ(*lerCaixaNumerica(",5"), 0.5);
  EXPECT_EQ(*lerCaixaNumerica("5,"), 5.0);
  EXPECT_EQ(*lerCaixaNumerica("0"), 0.0);
  for (const char* nada : {"", ",", ".", "1,2,3", "-1", "+1", "1e3", " 1", "1 ", "a"})
    EXPECT_FALSE(lerCaixaNumerica(nada).has_value()) << '"' << nada << '"';
  EXPECT_TRUE(textoNumerico(""));
  EXPECT_TRUE(textoNumerico("12,5"));
  EXPECT_FALSE(textoNumerico("1,2.5"));
}

}  // namespace
}  // namespace galeria
