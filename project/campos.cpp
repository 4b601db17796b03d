/*
 * Holds the single table of a project's fields and every operation that walks it. tabelaCampos
 * builds a fresh vector of TCampo on each call, and each entry's target points into the given
 * TProjeto, so setting a field, checking its range and deciding whether the file holds its line
 * all go through the same entries. definirCampo parses text into the target according to the
 * variant alternative it holds. definirCampoNosLimites adds a range check that rolls the record
 * back, and verificarLimites scans a whole record. Presence predicates and choice effects are
 * stored as function pointers in the entries and read the record's current values when called.
 */
#include "project/campos.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "project/numeros.h"

namespace galeria {

namespace {

// Limits in the units of the dialogs. Where a dialog's checks give a range
// it is theirs; where they only ask for a positive number, the upper bound is
// a plausible engineering limit far beyond any real culvert, so that a value
// no engineer would type (a typing slip, a damaged file) stops the
// calculation instead of producing a result.
constexpr TLimites entre(double minimo, double maximo) { return {minimo, maximo, false, true}; }
constexpr TLimites positivoAte(double maximo) { return {0.0, maximo, true, true}; }

// Presence of the conditional lines of the file.
bool comArqueamento(const TProjeto& p) { return p.Tipo.arqueamento; }
bool emVala(const TProjeto& p) { return p.Tipo.arqueamento && p.Tipo.tipoInstalacao == 1; }
bool emAterro(const TProjeto& p) { return p.Tipo.arqueamento && p.Tipo.tipoInstalacao != 1; }
bool rodoviario(const TProjeto& p) { return p.Sobrecarga.tipoSobrecarga == 1; }
bool distribuida(const TProjeto& p) { return p.Sobrecarga.tipoSobrecarga == 2; }
bool parcial(const TProjeto& p) { return p.Sobrecarga.tipoSobrecarga == 3; }
bool apoioDoUsuario(const TProjeto& p) { return p.Criterio.apoio == 4; }

// Choosing a class puts its fixed value in place; class 4 keeps the typed one.
void rrDaClasseEscolhida(TProjeto& p) {
  // Runs as the aoEscolher effect of Tipo.classeRecalque. With class 4, rr keeps whatever was
  // typed; any other value is passed to rrDaClasse and its result overwrites rr.
  if (p.Tipo.classeRecalque != 4) p.Tipo.rr = rrDaClasse(p.Tipo.classeRecalque);
}
void krDaClasseEscolhida(TProjeto& p) {
  if (p.Criterio.apoio != 4) p.Criterio.kr = krDaClasse(p.Criterio.apoio);
}

// Joins the options for messages: {1, 2, 3, 4} gives "1, 2, 3, 4", and an empty list gives an
// empty string.
std::string listaOpcoes(const std::vector<int>& opcoes) {
  std::string lista;
  for (int o : opcoes) lista += (lista.empty() ? "" : ", ") + std::to_string(o);
  return lista;
}

// Parses valor according to which pointer the variant holds and writes the target only after every
// check has passed, so a refused value leaves the record untouched. Returns empty on success,
// otherwise a Portuguese message that quotes the shortened value.
std::string definirNoAlvo(const TCampo& c, const std::string& valor) {
  const std::string citado = citarValor(valor);
  if (auto* d = std::get_if<TDecimal*>(&c.alvo)) {
    const auto v = lerNumero(valor);
    if (!v) return "Valor " + citado + " não é um número para o campo " + c.nome + ".";
    // The two-decimal text is what the file keeps, so it is also the number.
    const std::string texto = formatar2(*v);
    **d = TDecimal(lerNumero(texto).value_or(*v), texto);
  } else if (auto* i = std::get_if<int*>(&c.alvo)) {
    // The range check keeps the static_cast below within int; a value beyond ±2147483647 is
    // reported as not a whole number. Options, when the field has any, are checked only after
    // that.
    const auto v = lerInteiro(valor);
    if (!v || *v < -2147483647LL || *v > 2147483647LL)
      return "Valor " + citado + " não é um número inteiro para o campo " + c.nome + ".";
    if (!c.opcoes.empty() && std::find(c.opcoes.begin(), c.opcoes.end(), *v) == c.opcoes.end())
      return "Valor " + citado + " não é uma das opções do campo " + c.nome + " (" +
             listaOpcoes(c.opcoes) + ").";
    **i = static_cast<int>(*v);
  } else if (auto* b = std::get_if<bool*>(&c.alvo)) {
    // Boolean targets take only 1 or 0 here, whatever pair of numbers the file writes for the
    // switch.
    const auto v = lerInteiro(valor);
    if (!v || (*v != 0 && *v != 1))
      return "Valor " + citado + " inválido para o campo " + c.nome + " (use 1 ou 0).";
    **b = *v == 1;
  } else {
    *std::get<std::string*>(c.alvo) = valor;
  }
  return {};
}

// The number a field holds, when it holds one.
std::optional<double> numeroDoCampo(const TCampo& c) {
  // Booleans and text have no number, so this returns nothing for them and every limit check lets
  // them pass.
  if (auto* d = std::get_if<TDecimal*>(&c.alvo)) return (*d)->valor;
  if (auto* i = std::get_if<int*>(&c.alvo)) return **i;
  return std::nullopt;
}

// An exclusive minimum reads as "maior que" minimum "e até" maximum, and an inclusive one as "de"
// minimum "a" maximum, with both numbers written by formatar2.
std::string descreverLimites(const TLimites& l) {
  return l.minimoExclusivo ? "maior que " + formatar2(l.minimo) + " e até " + formatar2(l.maximo)
                           : "de " + formatar2(l.minimo) + " a " + formatar2(l.maximo);
}

// Decimals report their stored text rather than a reformatted number, so a message shows the value
// as the record keeps it. Text and boolean fields give an empty string.
std::string textoDoCampo(const TCampo& c) {
  if (auto* d = std::get_if<TDecimal*>(&c.alvo)) return (*d)->texto;
  if (auto* i = std::get_if<int*>(&c.alvo)) return std::to_string(**i);
  return {};
}

}  // namespace

// Each enumerator maps to its upper-case header; the trailing return covers a value outside the
// enumeration.
const char* tituloSecao(TSecao s) {
  switch (s) {
    case TSecao::obra:
      return "OBRA";
    case TSecao::cliente:
      return "CLIENTE";
    case TSecao::geometria:
      return "GEOMETRIA";
    case TSecao::instalacao:
      return "INSTALACAO";
    case TSecao::tipo:
      return "TIPO";
    case TSecao::sobrecarga:
      return "SOBRECARGA";
    case TSecao::armadura:
      return "ARMADURA";
    case TSecao::criterio:
      return "CRITERIO";
  }
  return "";
}

namespace {

// The kinds of entry of the table, so that each field reads as one line.
TCampo texto(const char* nome, const char* rotulo, TSecao secao, std::string* alvo) {
  return {nome, rotulo, secao, TFormato::texto, alvo};
}
TCampo decimal(const char* nome, const char* rotulo, TSecao secao, TDecimal* alvo,
               TLimites limites) {
  TCampo c{nome, rotulo, secao, TFormato::decimal, alvo};
  c.limites = limites;
  return c;
}
// An integer without limits leaves definidos false, so Instalacao.solo accepts any whole number.
TCampo inteiro(const char* nome, const char* rotulo, TSecao secao, int* alvo,
               TLimites limites = {}) {
  TCampo c{nome, rotulo, secao, TFormato::inteiro, alvo};
  c.limites = limites;
  return c;
}
TCampo opcao(const char* nome, const char* rotulo, TSecao secao, int* alvo,
             std::vector<int> opcoes) {
  return {nome, rotulo, secao, TFormato::opcao, alvo, std::move(opcoes)};
}
// Any whole number reads: the first option when the line is `marcado`.
TCampo escolha(const char* nome, const char* rotulo, TSecao secao, int* alvo,
               std::vector<int> opcoes, const char* marcado) {
  return {nome, rotulo, secao, TFormato::escolha, alvo, std::move(opcoes), marcado};
}
// Written as `sim` or `nao`; read as on when the line is exactly "1", or
// strictly as one of the two numbers.
TCampo simNao(const char* nome, const char* rotulo, TSecao secao, bool* alvo, int sim, int nao,
              bool estrito) {
  // opcoes[0] is the yes value and opcoes[1] the no value, and marcado is fixed at "1" for every
  // switch. Only estrito decides whether the file line must be one of the two numbers.
  TCampo c{nome, rotulo, secao, TFormato::simNao, alvo, {sim, nao}};
  c.marcado = "1";
  c.estrito = estrito;
  return c;
}
// quando, foraDoArquivo and aoEscolher take an entry by value and return a modified copy, so they
// can be nested around the helpers above.
TCampo quando(TCampo c, bool (*presente)(const TProjeto&)) {
  c.presente = presente;
  return c;
}
TCampo foraDoArquivo(TCampo c) {
  c.noArquivo = false;
  return c;
}
TCampo aoEscolher(TCampo c, void (*efeito)(TProjeto&)) {
  c.aoEscolher = efeito;
  return c;
}

}  // namespace

// The table. Order is the file's; fields outside the file sit where the
// dialogs show them. (Long because it is the whole table, one field a line.)
std::vector<TCampo> tabelaCampos(TProjeto& p) {
  using S = TSecao;
  // These aliases are references into p, and every target taken from them is a pointer into p. The
  // returned entries dangle once p is destroyed or moved, so a caller keeps the record alive for
  // as long as it uses the table.
  TObra& o = p.Obra;
  TCliente& c = p.Cliente;
  TGeometria& g = p.Geometria;
  TInstalacao& i = p.Instalacao;
  TTipo& t = p.Tipo;
  TSobrecarga& s = p.Sobrecarga;
  TArmadura& a = p.Armadura;
  TCriterio& k = p.Criterio;
  const TLimites perna = entre(0, 400);       // haunch legs, cm
  const TLimites espessura = entre(12, 100);  // member thicknesses, cm
  const TLimites fator = positivoAte(10);     // load and material factors
  // Each conditional entry follows the entry whose value its predicate reads, as the presence rule
  // requires.
  return {
      texto("Obra.especificacao", "Especificação dos Serviços", S::obra, &o.especificacao),
      texto("Obra.endereco", "Endereço da obra", S::obra, &o.endereco),
      texto("Obra.numero", "Número da obra", S::obra, &o.numero),
      texto("Obra.bairro", "Bairro da obra", S::obra, &o.bairro),
      texto("Obra.cidade", "Cidade da obra", S::obra, &o.cidade),
      texto("Obra.estado", "Estado da obra", S::obra, &o.estado),
      texto("Obra.cep", "CEP da obra", S::obra, &o.cep),

      texto("Cliente.nome", "Nome do Cliente", S::cliente, &c.nome),
      texto("Cliente.endereco", "Endereço do cliente", S::cliente, &c.endereco),
      texto("Cliente.numero", "Número do cliente", S::cliente, &c.numero),
      texto("Cliente.bairro", "Bairro do cliente", S::cliente, &c.bairro),
      texto("Cliente.cidade", "Cidade do cliente", S::cliente, &c.cidade),
      texto("Cliente.estado", "Estado do cliente", S::cliente, &c.estado),
      texto("Cliente.cep", "CEP do cliente", S::cliente, &c.cep),
      texto("Cliente.telefone", "Telefone", S::cliente, &c.telefone),
      texto("Cliente.celular", "Celular", S::cliente, &c.celular),
      texto("Cliente.email", "E-mail", S::cliente, &c.email),

      simNao("Geometria.secaoConstante", "Seção constante", S::geometria, &g.secaoConstante, 1, 2,
             false),
      opcao("Geometria.comprimento", "Comprimento longitudinal", S::geometria, &g.comprimento,
            {0, 1, 2, 3}),
      escolha("Geometria.finalidade", "Finalidade", S::geometria, &g.finalidade, {1, 2}, "1"),
      decimal("Geometria.bl", "Largura Livre", S::geometria, &g.bl, positivoAte(4.50)),
      decimal("Geometria.hl", "Altura Livre", S::geometria, &g.hl, positivoAte(4.00)),
      decimal("Geometria.mhc", "Mísula Horizontal na Cobertura", S::geometria, &g.mhc, perna),
      decimal("Geometria.mvc", "Mísula Vertical na Cobertura", S::geometria, &g.mvc, perna),
      decimal("Geometria.mhb", "Mísula Horizontal no Fundo", S::geometria, &g.mhb, perna),
      decimal("Geometria.mvb", "Mísula Vertical no Fundo", S::geometria, &g.mvb, perna),
      decimal("Geometria.hc", "Espessura da Laje de Cobertura", S::geometria, &g.hc, espessura),
      decimal("Geometria.hp", "Espessura da Parede Lateral", S::geometria, &g.hp, espessura),
      decimal("Geometria.hb", "Espessura da Laje de Fundo", S::geometria, &g.hb, espessura),

      inteiro("Instalacao.solo", "Solo", S::instalacao, &i.solo),
      decimal("Instalacao.hs", "Altura de Terra", S::instalacao, &i.hs, entre(0, 100)),
      decimal("Instalacao.hpav", "Espessura do Pavimento", S::instalacao, &i.hpav, entre(0, 10)),
      decimal("Instalacao.fcj", "Resistencia do concreto", S::instalacao, &i.fcj, entre(10, 40)),
      decimal("Instalacao.coefImpacto", "Coeficiente de impacto", S::instalacao, &i.coefImpacto,
              fator),
      decimal("Instalacao.dica", "Distância de içamento", S::instalacao, &i.dica,
              positivoAte(1000)),

      simNao("Tipo.arqueamento", "Efeito de Arqueamento", S::tipo, &t.arqueamento, 1, 2, true),
      quando(opcao("Tipo.tipoInstalacao", "Tipo de instalação", S::tipo, &t.tipoInstalacao, {1, 2}),
             comArqueamento),
      quando(decimal("Tipo.bv", "Largura da vala", S::tipo, &t.bv, positivoAte(100)), emVala),
      quando(aoEscolher(opcao("Tipo.classeRecalque", "Razão de Recalque", S::tipo,
                              &t.classeRecalque, {1, 2, 3, 4}),
                        rrDaClasseEscolhida),
             emAterro),
      quando(decimal("Tipo.rr", "Razão de Recalque (valor)", S::tipo, &t.rr, entre(0, 10)),
             emAterro),

      opcao("Sobrecarga.tipoSobrecarga", "Tipo de sobrecarga", S::sobrecarga, &s.tipoSobrecarga,
            {1, 2, 3, 4}),
      quando(escolha("Sobrecarga.classe", "Classe do veículo", S::sobrecarga, &s.classe, {30, 45},
                     "30"),
             rodoviario),
      quando(decimal("Sobrecarga.q", "Força Uniformemente Distribuida", S::sobrecarga, &s.q,
                     positivoAte(1000)),
             distribuida),
      quando(decimal("Sobrecarga.Q", "Força Parcialmente Distribuida", S::sobrecarga, &s.Q,
                     positivoAte(10000)),
             parcial),
      quando(
          decimal("Sobrecarga.a", "Comprimento carregado a", S::sobrecarga, &s.a, positivoAte(100)),
          parcial),
      quando(decimal("Sobrecarga.b", "Largura carregada b", S::sobrecarga, &s.b, positivoAte(100)),
             parcial),

      decimal("Armadura.w", "Abertura máxima", S::armadura, &a.w, positivoAte(10)),
      decimal("Armadura.redRigidez", "Redução de rigidez", S::armadura, &a.redRigidez,
              positivoAte(1)),
      decimal("Armadura.rfs", "Resist. da arm. no coroamento", S::armadura, &a.rfs,
              positivoAte(1000)),
      decimal("Armadura.rfq", "Resist. da arm. na quina superior", S::armadura, &a.rfq,
              positivoAte(1000)),
      decimal("Armadura.coefC", "Coeficiente do concreto", S::armadura, &a.coefC, fator),
      decimal("Armadura.coefA", "Coeficiente do aço", S::armadura, &a.coefA, fator),
      decimal("Armadura.cobrimento", "Cobrimento das armaduras", S::armadura, &a.cobrimento,
              positivoAte(20)),
      decimal("Armadura.varAbaixo", "Variação abaixo", S::armadura, &a.varAbaixo, entre(5, 100)),
      decimal("Armadura.varAcima", "Variação acima", S::armadura, &a.varAcima, positivoAte(10000)),
      // The spacing limits may be 0: the dialog asks only for a number, and the
      // bar search then has no lower limit (or finds no bar).
      foraDoArquivo(
          decimal("Armadura.espMin", "Espaçamento mínimo", S::armadura, &a.espMin, entre(0, 100))),
      foraDoArquivo(
          decimal("Armadura.espMax", "Espaçamento máximo", S::armadura, &a.espMax, entre(0, 100))),

      decimal("Criterio.fck", "fck", S::criterio, &k.fck, entre(15, 50)),
      decimal("Criterio.pesoConcreto", "Peso específico do concreto", S::criterio, &k.pesoConcreto,
              positivoAte(100)),
      foraDoArquivo(decimal("Criterio.pesoAco", "Peso específico do aço", S::criterio, &k.pesoAco,
                            positivoAte(200))),
      simNao("Criterio.EcAutomatico", "Calculo automatico", S::criterio, &k.EcAutomatico, 1, 0,
             false),
      decimal("Criterio.Ec", "Modulo de Deformação Longitudinal", S::criterio, &k.Ec,
              positivoAte(100000)),
      aoEscolher(opcao("Criterio.apoio", "Apoio", S::criterio, &k.apoio, {1, 2, 3, 4}),
                 krDaClasseEscolhida),
      quando(decimal("Criterio.kr", "kr", S::criterio, &k.kr, positivoAte(10000)), apoioDoUsuario),
      inteiro("Criterio.compElemento", "Comprimento Máximo de Cada Elemento Finito", S::criterio,
              &k.compElemento, entre(5, 30)),
      decimal("Criterio.elsPesoProprio", "Peso próprio (ELS)", S::criterio, &k.elsPesoProprio,
              fator),
      decimal("Criterio.psi1Fissuracao", "Psi1 fissuração", S::criterio, &k.psi1Fissuracao, fator),
      decimal("Criterio.psi1Fadiga", "Psi1 fadiga", S::criterio, &k.psi1Fadiga, fator),
      decimal("Criterio.eluPesoProprio", "Peso próprio (ELU)", S::criterio, &k.eluPesoProprio,
              fator),
      decimal("Criterio.eluSolo", "Solo (ELU)", S::criterio, &k.eluSolo, fator),
      decimal("Criterio.eluCargaMovel", "Carga móvel (ELU)", S::criterio, &k.eluCargaMovel, fator),
      decimal("Criterio.eluAgua", "Água (ELU)", S::criterio, &k.eluAgua, fator),
  };
}

// A field outside the file is never present, whatever its predicate says; a field without a
// predicate is present whenever it is in the file.
bool campoPresente(const TCampo& c, const TProjeto& p) {
  return c.noArquivo && (!c.presente || c.presente(p));
}

// A default record serves only to build the table. Names do not depend on values, so any record
// gives the same list.
std::vector<std::string> nomesDosCampos() {
  TProjeto p;
  std::vector<std::string> nomes;
  for (const TCampo& c : tabelaCampos(p)) nomes.push_back(c.nome);
  return nomes;
}

// An unknown name gives nullopt. A known field without limits returns a TLimites with definidos
// false, which accepts everything.
std::optional<TLimites> limitesDoCampo(const std::string& nome) {
  TProjeto p;
  for (const TCampo& c : tabelaCampos(p))
    if (c.nome == nome) return c.limites;
  return std::nullopt;
}

// Searches a freshly built table linearly and compares names exactly, so "geometria.bl" counts as
// unknown.
std::string definirCampo(TProjeto& p, const std::string& nome, const std::string& valor) {
  for (const TCampo& c : tabelaCampos(p))
    if (c.nome == nome) return definirNoAlvo(c, valor);
  return "Campo desconhecido: " + encurtarTexto(nome) + ".";
}

std::string definirCampoNosLimites(TProjeto& p, const std::string& nome, const std::string& valor) {
  // The whole record is copied before the change, so an out-of-range value is undone by plain
  // assignment. The table is rebuilt afterwards to read the value just stored. Text and boolean
  // fields have no number and always pass.
  const TProjeto antes = p;
  std::string erro = definirCampo(p, nome, valor);
  if (!erro.empty()) return erro;
  for (const TCampo& c : tabelaCampos(p)) {
    if (c.nome != nome) continue;
    const auto v = numeroDoCampo(c);
    if (!v || c.limites.aceita(*v)) return {};
    p = antes;
    return "Valor " + citarValor(valor) + " fora dos limites do campo " + nome + " (" +
           descreverLimites(c.limites) + ").";
  }
  // Reached only when no entry matches, which the successful definirCampo has already ruled out.
  return {};
}

std::string verificarLimites(const TProjeto& projeto) {
  TProjeto p = projeto;  // the table points into the record it walks
  for (const TCampo& c : tabelaCampos(p)) {
    // File fields whose line is absent for this record are skipped, so an unused trench width is
    // not checked, while fields outside the file are always checked. The first failing field in
    // table order is the one reported.
    if (c.noArquivo && !campoPresente(c, p)) continue;
    const auto v = numeroDoCampo(c);
    // isfinite refuses infinities and NaN even for a field whose limits are undefined, where
    // aceita alone would pass them.
    if (!v || (std::isfinite(*v) && c.limites.aceita(*v))) continue;
    return "Valor fora dos limites: " + c.nome + " = " + encurtarTexto(textoDoCampo(c));
  }
  return {};
}

std::string citarValor(const std::string& valor) { return "\"" + encurtarTexto(valor) + "\""; }

// Counts characters rather than bytes: a UTF-8 continuation byte is copied without counting, so a
// multi-byte character is never split. At the 41st character, "..." is appended and the rest
// dropped, so a text of exactly 40 characters comes back without it. An escaped control character
// counts as one even though it writes two to four bytes.
std::string encurtarTexto(const std::string& valor) {
  constexpr int maximo = 40;
  std::string saida;
  int caracteres = 0;
  for (size_t i = 0; i < valor.size(); ++i) {
    const auto b = static_cast<unsigned char>(valor[i]);
    if ((b & 0xC0) == 0x80) {  // continuation of a UTF-8 sequence
      saida.push_back(valor[i]);
      continue;
    }
    if (caracteres == maximo) {
      saida += "...";
      break;
    }
    ++caracteres;
    if (b == '\n') {
      saida += "\\n";
    } else if (b == '\r') {
      saida += "\\r";
    } else if (b == '\t') {
      saida += "\\t";
    } else if (b < 0x20 || b == 0x7F) {
      // "\x%02X" produces four characters plus the terminator, so eight bytes are enough.
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", b);
      saida += hex;
    } else {
      saida.push_back(valor[i]);
    }
  }
  return saida;
}

// Classes 1 to 3 overwrite kr and rr. Class 4 and any value outside 1 to 4 keep what the record
// holds, whereas the aoEscolher effects overwrite for every value except 4.
void aplicarRegrasDosDialogos(TProjeto& p) {
  igualarSecaoConstante(p.Geometria);
  if (p.Criterio.apoio >= 1 && p.Criterio.apoio <= 3) p.Criterio.kr = krDaClasse(p.Criterio.apoio);
  if (p.Tipo.classeRecalque >= 1 && p.Tipo.classeRecalque <= 3)
    p.Tipo.rr = rrDaClasse(p.Tipo.classeRecalque);
  // elsSolo has no entry in the table and always takes the ELS self-weight value here.
  p.Criterio.elsSolo = p.Criterio.elsPesoProprio;
}

// Tests whether the stored text reads as a number. emVala and emAterro exclude each other, so at
// most one message applies.
std::string verificarCombinacoes(const TProjeto& p) {
  if (emVala(p) && !lerNumero(p.Tipo.bv.texto)) return "Entre com um valor para a largura da vala";
  if (emAterro(p) && !lerNumero(p.Tipo.rr.texto))
    return "Entre com um valor para a razão de recalque";
  return {};
}

}  // namespace galeria
