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
  if (p.Tipo.classeRecalque != 4) p.Tipo.rr = rrDaClasse(p.Tipo.classeRecalque);
}
void krDaClasseEscolhida(TProjeto& p) {
  if (p.Criterio.apoio != 4) p.Criterio.kr = krDaClasse(p.Criterio.apoio);
}

std::string listaOpcoes(const std::vector<int>& opcoes) {
  std::string lista;
  for (int o : opcoes) lista += (lista.empty() ? "" : ", ") + std::to_string(o);
  return lista;
}

std::string definirNoAlvo(const TCampo& c, const std::string& valor) {
  const std::string citado = citarValor(valor);
  if (auto* d = std::get_if<TDecimal*>(&c.alvo)) {
    const auto v = lerNumero(valor);
    if (!v) return "Valor " + citado + " não é um número para o campo " + c.nome + ".";
    // The two-decimal text is what the file keeps, so it is also the number.
    const std::string texto = formatar2(*v);
    **d = TDecimal(lerNumero(texto).value_or(*v), texto);
  } else if (auto* i = std::get_if<int*>(&c.alvo)) {
    const auto v = lerInteiro(valor);
    if (!v || *v < -2147483647LL || *v > 2147483647LL)
      return "Valor " + citado + " não é um número inteiro para o campo " + c.nome + ".";
    if (!c.opcoes.empty() && std::find(c.opcoes.begin(), c.opcoes.end(), *v) == c.opcoes.end())
      return "Valor " + citado + " não é uma das opções do campo " + c.nome + " (" +
             listaOpcoes(c.opcoes) + ").";
    **i = static_cast<int>(*v);
  } else if (auto* b = std::get_if<bool*>(&c.alvo)) {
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
  if (auto* d = std::get_if<TDecimal*>(&c.alvo)) return (*d)->valor;
  if (auto* i = std::get_if<int*>(&c.alvo)) return **i;
  return std::nullopt;
}

std::string descreverLimites(const TLimites& l) {
  return l.minimoExclusivo ? "maior que " + formatar2(l.minimo) + " e até " + formatar2(l.maximo)
                           : "de " + formatar2(l.minimo) + " a " + formatar2(l.maximo);
}

std::string textoDoCampo(const TCampo& c) {
  if (auto* d = std::get_if<TDecimal*>(&c.alvo)) return (*d)->texto;
  if (auto* i = std::get_if<int*>(&c.alvo)) return std::to_string(**i);
  return {};
}

}  // namespace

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

// The table. Order is the file's; fields outside the file sit where the
// dialogs show them.
std::vector<TCampo> tabelaCampos(TProjeto& p) {
  using F = TFormato;
  using S = TSecao;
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
  return {
      {"Obra.especificacao", "Especificação dos Serviços", S::obra, F::texto, &o.especificacao},
      {"Obra.endereco", "Endereço da obra", S::obra, F::texto, &o.endereco},
      {"Obra.numero", "Número da obra", S::obra, F::texto, &o.numero},
      {"Obra.bairro", "Bairro da obra", S::obra, F::texto, &o.bairro},
      {"Obra.cidade", "Cidade da obra", S::obra, F::texto, &o.cidade},
      {"Obra.estado", "Estado da obra", S::obra, F::texto, &o.estado},
      {"Obra.cep", "CEP da obra", S::obra, F::texto, &o.cep},

      {"Cliente.nome", "Nome do Cliente", S::cliente, F::texto, &c.nome},
      {"Cliente.endereco", "Endereço do cliente", S::cliente, F::texto, &c.endereco},
      {"Cliente.numero", "Número do cliente", S::cliente, F::texto, &c.numero},
      {"Cliente.bairro", "Bairro do cliente", S::cliente, F::texto, &c.bairro},
      {"Cliente.cidade", "Cidade do cliente", S::cliente, F::texto, &c.cidade},
      {"Cliente.estado", "Estado do cliente", S::cliente, F::texto, &c.estado},
      {"Cliente.cep", "CEP do cliente", S::cliente, F::texto, &c.cep},
      {"Cliente.telefone", "Telefone", S::cliente, F::texto, &c.telefone},
      {"Cliente.celular", "Celular", S::cliente, F::texto, &c.celular},
      {"Cliente.email", "E-mail", S::cliente, F::texto, &c.email},

      {"Geometria.secaoConstante",
       "Seção constante",
       S::geometria,
       F::simNao,
       &g.secaoConstante,
       {1, 2},
       "1"},
      {"Geometria.comprimento",
       "Comprimento longitudinal",
       S::geometria,
       F::opcao,
       &g.comprimento,
       {0, 1, 2, 3}},
      {"Geometria.finalidade", "Finalidade", S::geometria, F::escolha, &g.finalidade, {1, 2}, "1"},
      {.nome = "Geometria.bl",
       .rotulo = "Largura Livre",
       .secao = S::geometria,
       .formato = F::decimal,
       .alvo = &g.bl,
       .limites = positivoAte(4.50)},
      {.nome = "Geometria.hl",
       .rotulo = "Altura Livre",
       .secao = S::geometria,
       .formato = F::decimal,
       .alvo = &g.hl,
       .limites = positivoAte(4.00)},
      {.nome = "Geometria.mhc",
       .rotulo = "Mísula Horizontal na Cobertura",
       .secao = S::geometria,
       .formato = F::decimal,
       .alvo = &g.mhc,
       .limites = perna},
      {.nome = "Geometria.mvc",
       .rotulo = "Mísula Vertical na Cobertura",
       .secao = S::geometria,
       .formato = F::decimal,
       .alvo = &g.mvc,
       .limites = perna},
      {.nome = "Geometria.mhb",
       .rotulo = "Mísula Horizontal no Fundo",
       .secao = S::geometria,
       .formato = F::decimal,
       .alvo = &g.mhb,
       .limites = perna},
      {.nome = "Geometria.mvb",
       .rotulo = "Mísula Vertical no Fundo",
       .secao = S::geometria,
       .formato = F::decimal,
       .alvo = &g.mvb,
       .limites = perna},
      {.nome = "Geometria.hc",
       .rotulo = "Espessura da Laje de Cobertura",
       .secao = S::geometria,
       .formato = F::decimal,
       .alvo = &g.hc,
       .limites = espessura},
      {.nome = "Geometria.hp",
       .rotulo = "Espessura da Parede Lateral",
       .secao = S::geometria,
       .formato = F::decimal,
       .alvo = &g.hp,
       .limites = espessura},
      {.nome = "Geometria.hb",
       .rotulo = "Espessura da Laje de Fundo",
       .secao = S::geometria,
       .formato = F::decimal,
       .alvo = &g.hb,
       .limites = espessura},

      {"Instalacao.solo", "Solo", S::instalacao, F::inteiro, &i.solo},
      {.nome = "Instalacao.hs",
       .rotulo = "Altura de Terra",
       .secao = S::instalacao,
       .formato = F::decimal,
       .alvo = &i.hs,
       .limites = entre(0, 100)},
      {.nome = "Instalacao.hpav",
       .rotulo = "Espessura do Pavimento",
       .secao = S::instalacao,
       .formato = F::decimal,
       .alvo = &i.hpav,
       .limites = entre(0, 10)},
      {.nome = "Instalacao.fcj",
       .rotulo = "Resistencia do concreto",
       .secao = S::instalacao,
       .formato = F::decimal,
       .alvo = &i.fcj,
       .limites = entre(10, 40)},
      {.nome = "Instalacao.coefImpacto",
       .rotulo = "Coeficiente de impacto",
       .secao = S::instalacao,
       .formato = F::decimal,
       .alvo = &i.coefImpacto,
       .limites = fator},
      {.nome = "Instalacao.dica",
       .rotulo = "Distância de içamento",
       .secao = S::instalacao,
       .formato = F::decimal,
       .alvo = &i.dica,
       .limites = positivoAte(1000)},

      {.nome = "Tipo.arqueamento",
       .rotulo = "Efeito de Arqueamento",
       .secao = S::tipo,
       .formato = F::simNao,
       .alvo = &t.arqueamento,
       .opcoes = {1, 2},
       .estrito = true},
      {.nome = "Tipo.tipoInstalacao",
       .rotulo = "Tipo de instalação",
       .secao = S::tipo,
       .formato = F::opcao,
       .alvo = &t.tipoInstalacao,
       .opcoes = {1, 2},
       .presente = comArqueamento},
      {.nome = "Tipo.bv",
       .rotulo = "Largura da vala",
       .secao = S::tipo,
       .formato = F::decimal,
       .alvo = &t.bv,
       .presente = emVala,
       .limites = positivoAte(100)},
      {.nome = "Tipo.classeRecalque",
       .rotulo = "Razão de Recalque",
       .secao = S::tipo,
       .formato = F::opcao,
       .alvo = &t.classeRecalque,
       .opcoes = {1, 2, 3, 4},
       .presente = emAterro,
       .aoEscolher = rrDaClasseEscolhida},
      {.nome = "Tipo.rr",
       .rotulo = "Razão de Recalque (valor)",
       .secao = S::tipo,
       .formato = F::decimal,
       .alvo = &t.rr,
       .presente = emAterro,
       .limites = entre(0, 10)},

      {"Sobrecarga.tipoSobrecarga",
       "Tipo de sobrecarga",
       S::sobrecarga,
       F::opcao,
       &s.tipoSobrecarga,
       {1, 2, 3, 4}},
      {.nome = "Sobrecarga.classe",
       .rotulo = "Classe do veículo",
       .secao = S::sobrecarga,
       .formato = F::escolha,
       .alvo = &s.classe,
       .opcoes = {30, 45},
       .marcado = "30",
       .presente = rodoviario},
      {.nome = "Sobrecarga.q",
       .rotulo = "Força Uniformemente Distribuida",
       .secao = S::sobrecarga,
       .formato = F::decimal,
       .alvo = &s.q,
       .presente = distribuida,
       .limites = positivoAte(1000)},
      {.nome = "Sobrecarga.Q",
       .rotulo = "Força Parcialmente Distribuida",
       .secao = S::sobrecarga,
       .formato = F::decimal,
       .alvo = &s.Q,
       .presente = parcial,
       .limites = positivoAte(10000)},
      {.nome = "Sobrecarga.a",
       .rotulo = "Comprimento carregado a",
       .secao = S::sobrecarga,
       .formato = F::decimal,
       .alvo = &s.a,
       .presente = parcial,
       .limites = positivoAte(100)},
      {.nome = "Sobrecarga.b",
       .rotulo = "Largura carregada b",
       .secao = S::sobrecarga,
       .formato = F::decimal,
       .alvo = &s.b,
       .presente = parcial,
       .limites = positivoAte(100)},

      {.nome = "Armadura.w",
       .rotulo = "Abertura máxima",
       .secao = S::armadura,
       .formato = F::decimal,
       .alvo = &a.w,
       .limites = positivoAte(10)},
      {.nome = "Armadura.redRigidez",
       .rotulo = "Redução de rigidez",
       .secao = S::armadura,
       .formato = F::decimal,
       .alvo = &a.redRigidez,
       .limites = positivoAte(1)},
      {.nome = "Armadura.rfs",
       .rotulo = "Resist. da arm. no coroamento",
       .secao = S::armadura,
       .formato = F::decimal,
       .alvo = &a.rfs,
       .limites = positivoAte(1000)},
      {.nome = "Armadura.rfq",
       .rotulo = "Resist. da arm. na quina superior",
       .secao = S::armadura,
       .formato = F::decimal,
       .alvo = &a.rfq,
       .limites = positivoAte(1000)},
      {.nome = "Armadura.coefC",
       .rotulo = "Coeficiente do concreto",
       .secao = S::armadura,
       .formato = F::decimal,
       .alvo = &a.coefC,
       .limites = fator},
      {.nome = "Armadura.coefA",
       .rotulo = "Coeficiente do aço",
       .secao = S::armadura,
       .formato = F::decimal,
       .alvo = &a.coefA,
       .limites = fator},
      {.nome = "Armadura.cobrimento",
       .rotulo = "Cobrimento das armaduras",
       .secao = S::armadura,
       .formato = F::decimal,
       .alvo = &a.cobrimento,
       .limites = positivoAte(20)},
      {.nome = "Armadura.varAbaixo",
       .rotulo = "Variação abaixo",
       .secao = S::armadura,
       .formato = F::decimal,
       .alvo = &a.varAbaixo,
       .limites = entre(5, 100)},
      {.nome = "Armadura.varAcima",
       .rotulo = "Variação acima",
       .secao = S::armadura,
       .formato = F::decimal,
       .alvo = &a.varAcima,
       .limites = positivoAte(10000)},
      {.nome = "Armadura.espMin",
       .rotulo = "Espaçamento mínimo",
       .secao = S::armadura,
       .formato = F::decimal,
       .alvo = &a.espMin,
       .noArquivo = false,
       .limites = positivoAte(100)},
      {.nome = "Armadura.espMax",
       .rotulo = "Espaçamento máximo",
       .secao = S::armadura,
       .formato = F::decimal,
       .alvo = &a.espMax,
       .noArquivo = false,
       .limites = positivoAte(100)},

      {.nome = "Criterio.fck",
       .rotulo = "fck",
       .secao = S::criterio,
       .formato = F::decimal,
       .alvo = &k.fck,
       .limites = entre(15, 50)},
      {.nome = "Criterio.pesoConcreto",
       .rotulo = "Peso específico do concreto",
       .secao = S::criterio,
       .formato = F::decimal,
       .alvo = &k.pesoConcreto,
       .limites = positivoAte(100)},
      {.nome = "Criterio.pesoAco",
       .rotulo = "Peso específico do aço",
       .secao = S::criterio,
       .formato = F::decimal,
       .alvo = &k.pesoAco,
       .noArquivo = false,
       .limites = positivoAte(200)},
      {"Criterio.EcAutomatico",
       "Calculo automatico",
       S::criterio,
       F::simNao,
       &k.EcAutomatico,
       {1, 0},
       "1"},
      {.nome = "Criterio.Ec",
       .rotulo = "Modulo de Deformação Longitudinal",
       .secao = S::criterio,
       .formato = F::decimal,
       .alvo = &k.Ec,
       .limites = positivoAte(100000)},
      {.nome = "Criterio.apoio",
       .rotulo = "Apoio",
       .secao = S::criterio,
       .formato = F::opcao,
       .alvo = &k.apoio,
       .opcoes = {1, 2, 3, 4},
       .aoEscolher = krDaClasseEscolhida},
      {.nome = "Criterio.kr",
       .rotulo = "kr",
       .secao = S::criterio,
       .formato = F::decimal,
       .alvo = &k.kr,
       .presente = apoioDoUsuario,
       .limites = positivoAte(10000)},
      {.nome = "Criterio.compElemento",
       .rotulo = "Comprimento Máximo de Cada Elemento Finito",
       .secao = S::criterio,
       .formato = F::inteiro,
       .alvo = &k.compElemento,
       .limites = entre(5, 30)},
      {.nome = "Criterio.elsPesoProprio",
       .rotulo = "Peso próprio (ELS)",
       .secao = S::criterio,
       .formato = F::decimal,
       .alvo = &k.elsPesoProprio,
       .limites = fator},
      {.nome = "Criterio.psi1Fissuracao",
       .rotulo = "Psi1 fissuração",
       .secao = S::criterio,
       .formato = F::decimal,
       .alvo = &k.psi1Fissuracao,
       .limites = fator},
      {.nome = "Criterio.psi1Fadiga",
       .rotulo = "Psi1 fadiga",
       .secao = S::criterio,
       .formato = F::decimal,
       .alvo = &k.psi1Fadiga,
       .limites = fator},
      {.nome = "Criterio.eluPesoProprio",
       .rotulo = "Peso próprio (ELU)",
       .secao = S::criterio,
       .formato = F::decimal,
       .alvo = &k.eluPesoProprio,
       .limites = fator},
      {.nome = "Criterio.eluSolo",
       .rotulo = "Solo (ELU)",
       .secao = S::criterio,
       .formato = F::decimal,
       .alvo = &k.eluSolo,
       .limites = fator},
      {.nome = "Criterio.eluCargaMovel",
       .rotulo = "Carga móvel (ELU)",
       .secao = S::criterio,
       .formato = F::decimal,
       .alvo = &k.eluCargaMovel,
       .limites = fator},
      {.nome = "Criterio.eluAgua",
       .rotulo = "Água (ELU)",
       .secao = S::criterio,
       .formato = F::decimal,
       .alvo = &k.eluAgua,
       .limites = fator},
  };
}

bool campoPresente(const TCampo& c, const TProjeto& p) {
  return c.noArquivo && (!c.presente || c.presente(p));
}

std::vector<std::string> nomesDosCampos() {
  TProjeto p;
  std::vector<std::string> nomes;
  for (const TCampo& c : tabelaCampos(p)) nomes.push_back(c.nome);
  return nomes;
}

std::optional<TLimites> limitesDoCampo(const std::string& nome) {
  TProjeto p;
  for (const TCampo& c : tabelaCampos(p))
    if (c.nome == nome) return c.limites;
  return std::nullopt;
}

std::string definirCampo(TProjeto& p, const std::string& nome, const std::string& valor) {
  for (const TCampo& c : tabelaCampos(p))
    if (c.nome == nome) return definirNoAlvo(c, valor);
  return "Campo desconhecido: " + encurtarTexto(nome) + ".";
}

std::string definirCampoNosLimites(TProjeto& p, const std::string& nome, const std::string& valor) {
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
  return {};
}

std::string verificarLimites(const TProjeto& projeto) {
  TProjeto p = projeto;  // the table points into the record it walks
  for (const TCampo& c : tabelaCampos(p)) {
    if (c.noArquivo && !campoPresente(c, p)) continue;
    const auto v = numeroDoCampo(c);
    if (!v || (std::isfinite(*v) && c.limites.aceita(*v))) continue;
    return "Valor fora dos limites: " + c.nome + " = " + encurtarTexto(textoDoCampo(c));
  }
  return {};
}

std::string citarValor(const std::string& valor) { return "\"" + encurtarTexto(valor) + "\""; }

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
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", b);
      saida += hex;
    } else {
      saida.push_back(valor[i]);
    }
  }
  return saida;
}

void aplicarRegrasDosDialogos(TProjeto& p) {
  igualarSecaoConstante(p.Geometria);
  if (p.Criterio.apoio >= 1 && p.Criterio.apoio <= 3) p.Criterio.kr = krDaClasse(p.Criterio.apoio);
  if (p.Tipo.classeRecalque >= 1 && p.Tipo.classeRecalque <= 3)
    p.Tipo.rr = rrDaClasse(p.Tipo.classeRecalque);
  p.Criterio.elsSolo = p.Criterio.elsPesoProprio;
}

std::string verificarCombinacoes(const TProjeto& p) {
  if (emVala(p) && !lerNumero(p.Tipo.bv.texto)) return "Entre com um valor para a largura da vala";
  if (emAterro(p) && !lerNumero(p.Tipo.rr.texto))
    return "Entre com um valor para a razão de recalque";
  return {};
}

}  // namespace galeria
