// Bands 1 to 5: page header, manufacturer, generation, site and client.
#include <array>
#include <cstdio>
#include <utility>

#include "report/faixas.h"

namespace galeria::relatorio {

namespace {

// Caption and field on one line.
struct TLinhaDado {
  // Drawn as static text in the caption part of the line, from x = 0 up to 1 mm before the field.
  const char* rotulo;
  // Read without a null check, so each entry must point at a string that lives until faixaDeDados
  // returns; the builders below point into the project held by the context.
  const std::string* valor;
};

// Puts the title at the top, then one line per entry, each alturaLinha below the last. xValor
// splits each line: at 64 the caption is 63 mm wide and the field takes larguraUtil minus 64.
TFaixa faixaDeDados(TFaixaRelatorio id, const char* titulo, const std::vector<TLinhaDado>& linhas,
                    double xValor) {
  TMontadorFaixa m(id);
  double y = m.titulo(0.0, titulo);
  for (const TLinhaDado& l : linhas) {
    m.fixo(0.0, y, xValor - 1.0, l.rotulo);
    m.campo(xValor, y, larguraUtil - xValor, *l.valor);
    y += alturaLinha;
  }
  return m.terminar();
}

// Zero-pads to at least two digits, so 7 gives "07". Wider values print in full, and the 16-byte
// buffer holds any int.
std::string doisDigitos(int v) {
  char b[16];
  std::snprintf(b, sizeof b, "%02d", v);
  return b;
}

}  // namespace

TFaixa faixaCabecalho() {
  TMontadorFaixa m(TFaixaRelatorio::cabecalho);
  const TFonteRelatorio fonte{10.0, true};
  // The 32 mm left free on the right hold the 30 mm page-number box plus a 2 mm gap.
  m.fixo(0.0, 0.0, larguraUtil - 32.0,
         "Programa para Cálculo de Esforços e Dimensionamento de Galerias", fonte);
  TItemTexto pagina;
  pagina.caixa = {larguraUtil - 30.0, 0.0, 30.0, 5.0};
  pagina.texto = textoNumeroPagina(1);
  pagina.tipo = TTipoTexto::numeroPagina;
  pagina.fonte = {9.0, false};
  pagina.alinhamento = TAlinhamento::direita;
  m.item(std::move(pagina));
  TItemTraco regua;
  // A zero-height box, so this is a horizontal rule 0.4 thick across the page at 6 mm, just under
  // the 5 mm tall page-number box.
  regua.caixa = {0.0, 6.0, larguraUtil, 0.0};
  regua.espessura = 0.4;
  m.item(regua);
  TFaixa f = m.terminar();
  // The flag is set on the band that terminar returns, after its height has been taken from the
  // items.
  f.todasPaginas = true;
  return f;
}

TFaixa faixaTitulo(const TContexto& c) {
  const TDadosFabricante& f = c.fabricante;
  // A line whose fields are all empty keeps the text of the last generation
  // that set it (blank in a first report).
  std::vector<std::string> anteriores(4);
  // With no previous report all four stay empty, so a line whose fields are all empty prints
  // blank.
  if (c.anterior) {
    const std::vector<std::string> t = textosDaFaixa(c.anterior->faixa(TFaixaRelatorio::titulo));
    // Only the first four texts are taken, position i for line i; a previous band with fewer texts
    // leaves the rest empty.
    for (size_t i = 0; i < anteriores.size() && i < t.size(); ++i) anteriores[i] = t[i];
  }
  // The test is on the fields, not the built text, so a line with only one field set still prints
  // its fixed captions: only the number "12" gives ",  12 - Bairro: ".
  auto linha = [&anteriores](size_t i, bool vazia, std::string texto) {
    return vazia ? anteriores[i] : std::move(texto);
  };
  const std::array<std::string, 4> linhas{
      linha(0, f.nome.empty(), f.nome),
      linha(1, f.endereco.empty() && f.numero.empty() && f.bairro.empty(),
            f.endereco + ",  " + f.numero + " - Bairro: " + f.bairro),
      linha(2, f.cidade.empty() && f.estado.empty(),
            "Cidade: " + f.cidade + " - Estado: " + f.estado),
      linha(3, f.telefone.empty() && f.email.empty(),
            "Telefone: " + f.telefone + " - E-mail: " + f.email),
  };

  TMontadorFaixa m(TFaixaRelatorio::titulo);
  TItemFigura logo;
  // A logo box of 145 × 110 pixels at scale 1, kept in proportion; the text fields start at x =
  // 45, to its right.
  logo.caixa = caixaFigura(0.0, 0.0, 145, 110);
  logo.logotipo = true;
  logo.bytes = f.logotipo;
  logo.manterProporcao = true;
  m.item(std::move(logo));
  const double x = 45.0;
  m.campo(x, 3.0, larguraUtil - x, linhas[0], {12.0, true});
  for (size_t i = 1; i < linhas.size(); ++i)
    m.campo(x, 4.0 + 6.0 * static_cast<double>(i), larguraUtil - x, linhas[i]);
  TFaixa faixa = m.terminar();
  faixa.somentePrimeiraPagina = true;
  return faixa;
}

TFaixa faixaGeracao(const TContexto& c) {
  TMontadorFaixa m(TFaixaRelatorio::geracao);
  m.fixo(0.0, 0.0, larguraUtil, "Relatório de Resultados", {14.0, true});
  const double y = 8.0;
  const TDataHora& a = c.agora;
  m.fixo(0.0, y, 26.0, "Gerado no Dia:");
  m.campo(26.0, y, 20.0,
          doisDigitos(a.dia) + "/" + doisDigitos(a.mes) + "/" + std::to_string(a.ano));
  m.fixo(47.0, y, 6.0, "ás");
  m.campo(53.0, y, 16.0,
          doisDigitos(a.hora) + ":" + doisDigitos(a.minuto) + ":" + doisDigitos(a.segundo));
  m.fixo(69.0, y, 6.0, "hs");
  return m.terminar();
}

TFaixa faixaObra(const TContexto& c) {
  const TObra& o = c.projeto().Obra;
  // Fields start at 64 mm here and at 22 mm for the client band.
  return faixaDeDados(TFaixaRelatorio::obra, "Dados da Obra:",
                      {{"Especificação dos Serviços Prestados:", &o.especificacao},
                       {"Endereço:", &o.endereco},
                       {"Número:", &o.numero},
                       {"Bairro:", &o.bairro},
                       {"Cidade:", &o.cidade},
                       {"Estado:", &o.estado},
                       {"CEP:", &o.cep}},
                      64.0);
}

TFaixa faixaCliente(const TContexto& c) {
  const TCliente& k = c.projeto().Cliente;
  return faixaDeDados(TFaixaRelatorio::cliente, "Dados do Cliente:",
                      {{"Nome:", &k.nome},
                       {"Endereço:", &k.endereco},
                       {"Número:", &k.numero},
                       {"Bairro:", &k.bairro},
                       {"Cidade:", &k.cidade},
                       {"Estado:", &k.estado},
                       {"CEP:", &k.cep},
                       {"Telefone:", &k.telefone},
                       {"Celular:", &k.celular},
                       {"E - mail:", &k.email}},
                      22.0);
}

}  // namespace galeria::relatorio
