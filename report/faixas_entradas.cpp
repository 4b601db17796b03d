// Bands 6 to 16: the inputs of the project as the dialogs show them.
#include <string>
#include <utility>

#include "project/numeros.h"
#include "report/faixas.h"

namespace galeria::relatorio {

namespace {

// A column of captions, each followed by its field.
class TColuna {
 public:
  // Keeps a running y_: each line, field or subtitle is placed at it and moves it down, so the
  // calls draw top to bottom in the order they are made. Captions run from x to 1 mm before
  // xValor, and fields start at xValor, larguraValor wide.
  TColuna(TMontadorFaixa& m, double x, double xValor, double larguraValor, double y)
      : m_(m), x_(x), xValor_(xValor), larguraValor_(larguraValor), y_(y) {}

  void linha(TTextoRico rotulo, TTextoRico valor) {
    m_.fixo(x_, y_, xValor_ - x_ - 1.0, std::move(rotulo));
    m_.campo(xValor_, y_, larguraValor_, std::move(valor));
    y_ += alturaLinha;
  }
  // A field line without a caption (the caption is part of its text).
  void campo(TTextoRico texto) {
    // With xValor equal to x, as most builders here pass, the field spans the whole larguraValor.
    m_.campo(x_, y_, xValor_ + larguraValor_ - x_, std::move(texto));
    y_ += alturaLinha;
  }
  void subtitulo(const std::string& texto) {
    m_.fixo(x_, y_, xValor_ + larguraValor_ - x_, texto, fonteSubtitulo);
    // A subtitle moves down 0.6 more than a plain line.
    y_ += alturaLinha + 0.6;
  }
  double y() const { return y_; }
  void pular(double dy) { y_ += dy; }

 private:
  // Held by reference, so the builder must outlive the column.
  TMontadorFaixa& m_;
  double x_, xValor_, larguraValor_, y_;
};

TTrecho letraGrega(const char* t) { return simbolo(t); }

}  // namespace

TFaixa faixaGeometria(const TContexto& c) {
  const TGeometria& g = c.projeto().Geometria;
  const bool constante = g.secaoConstante;
  TMontadorFaixa m(TFaixaRelatorio::geometria);
  // The returned y is not used, because every item below is placed at a fixed position.
  m.titulo(0.0, "Dados da Geometria:");

  // Placements in report units: the picture further right and the lines
  // starting lower for the four lines of a constant section.
  const double esquerdaFigura = constante ? 85.0 : 25.0;
  const double primeiraLinha = constante ? 103.0 : 43.0;
  // The lines start 379 units right of the picture's left edge, e.g. (85 + 379) units for a
  // constant section, then are converted by mmPorUnidade.
  const double xLinhas = (esquerdaFigura + 379.0) * mmPorUnidade;
  const double larguraLinhas = larguraUtil - xLinhas;
  m.figura(caixaFigura(esquerdaFigura * mmPorUnidade, 43.0 * mmPorUnidade, 320, 280),
           constante ? "Secconstante.bmp" : "secvariavel.bmp");

  const std::string metro = " m", cm = " cm";
  std::vector<TTextoRico> linhas;
  linhas.push_back(
      comSobreposto("Largura Livre (b  ) = " + g.bl.texto + metro, "(b", {subscrito("l")}));
  linhas.push_back(
      comSobreposto("Altura Livre (h  ) = " + g.hl.texto + metro, "(h", {subscrito("l")}));
  if (constante) {
    linhas.emplace_back("Mísula (m) = " + g.mhc.texto + cm);
    linhas.emplace_back("Espessura (h) = " + g.hc.texto + cm);
    // Padded with empty lines to nine, the variable section's count (two plus seven), so both
    // cases place nine fields.
    linhas.resize(9);
  } else {
    linhas.emplace_back("Mísula Horizontal no Coroamento (mhc) = " + g.mhc.texto + cm);
    linhas.emplace_back("Mísula Vertical no Coroamento (mvc) = " + g.mvc.texto + cm);
    linhas.emplace_back("Mísula Horizontal na Base (mhb) = " + g.mhb.texto + cm);
    linhas.emplace_back("Mísula Vertical na Base (mvb) = " + g.mvb.texto + cm);
    linhas.push_back(comSobreposto("Espessura no Coroamento (h  ) = " + g.hc.texto + cm, "(h",
                                   {subscrito("c")}));
    linhas.push_back(
        comSobreposto("Espessura no Flanco (h  ) = " + g.hp.texto + cm, "(h", {subscrito("f")}));
    linhas.push_back(
        comSobreposto("Espessura na Base (h  ) = " + g.hb.texto + cm, "(h", {subscrito("b")}));
  }
  const TFonteRelatorio fonteLinhas{8.0, false};
  for (size_t i = 0; i < linhas.size(); ++i)
    m.campo(xLinhas, (primeiraLinha + 23.0 * static_cast<double>(i)) * mmPorUnidade, larguraLinhas,
            std::move(linhas[i]), fonteLinhas);

  const double yPeca = 260.0 * mmPorUnidade;
  m.fixo(xLinhas, yPeca, 40.0, "Comprimento Longitudinal:", fonteLinhas);
  m.campo(xLinhas + 40.0, yPeca, larguraLinhas - 40.0,
          formatar2(comprimentoPeca(g.comprimento)) + metro, fonteLinhas);
  const double yFinalidade = yPeca + 23.0 * mmPorUnidade;
  m.fixo(xLinhas, yFinalidade, 40.0, "Finalidade:", fonteLinhas);
  m.campo(xLinhas + 40.0, yFinalidade, larguraLinhas - 40.0,
          g.finalidade == 2 ? "Galeria Técnica" : "Águas Pluviais", fonteLinhas);
  return m.terminar();
}

TFaixa faixaSolo(const TContexto& c) {
  const TInstalacao& i = c.projeto().Instalacao;
  const TCatalogoSolos& solos = c.configuracao.solos;
  // The soil as the installation dialog shows it: the catalogue's texts.
  std::string nome, peso = formatar2(i.gamaS), angulo = formatar2(i.fi);
  // A valid index replaces all three with the catalogue's stored texts.
  if (solos.indiceValido(i.solo)) {
    const TSolo& s = solos.solos[static_cast<size_t>(i.solo)];
    nome = s.nome;
    peso = s.peso;
    angulo = s.angulo;
  }
  TMontadorFaixa m(TFaixaRelatorio::solo);
  // The column starts at the y that titulo returns, below the title.
  TColuna col(m, 0.0, 78.0, 70.0, m.titulo(0.0, "Especificação do Solo de Aterro:"));
  col.linha("Nome do solo =", nome);
  col.linha("Peso específico do solo =", peso + " kN/m³");
  col.linha(comSobreposto("Ângulo de atrito do solo (     ) =", "( ", {letraGrega("φ")}),
            angulo + " graus");
  col.linha(comSobreposto("Coeficiente de empuxo ativo ( k   ) =", "( k", {subscrito("a")}),
            formatar4(i.ka));
  col.linha(comSobreposto("Coeficiente de empuxo em repouso ( k    ) =", "( k", {subscrito("o")}),
            formatar4(i.ko));
  col.linha(comSobreposto("Coeficiente de atrito interno (     ) =", "( ", {letraGrega("μ")}),
            formatar4(i.mi));
  return m.terminar();
}

TFaixa faixaManuseio(const TContexto& c) {
  const TInstalacao& i = c.projeto().Instalacao;
  TMontadorFaixa m(TFaixaRelatorio::manuseio);
  // A picture of 320 × 230 pixels at 0.8, flush with the right margin at the band's top.
  const TRetanguloMm figura = caixaFigura(0.0, 0.0, 320, 230, 0.8);
  m.figura({larguraUtil - figura.largura, 0.0, figura.largura, figura.altura}, "icamento.bmp");
  TColuna col(m, 0.0, 64.0, 34.0, m.titulo(0.0, "Informações de Manuseio:"));
  col.linha(comSobreposto("Resistencia do Concreto ( f    ) =", "( f", {subscrito("cj")}),
            i.fcj.texto + " MPa");
  col.linha(comSobreposto("Coeficiente de Impacto (     ) =", "( ", {letraGrega("ϕ")}),
            i.coefImpacto.texto);
  col.linha(comSobreposto("Distância de Içamento ( d      ) =", "( d", {subscrito("iça")}),
            i.dica.texto + " cm");
  // A second heading inside the band: a 2 mm gap, the title at the column's y, then the column
  // moves down by alturaTitulo so the next line falls below it.
  col.pular(2.0);
  m.fixo(0.0, col.y(), 98.0, "Dados da Instalação:", fonteTitulo);
  col.pular(alturaTitulo);
  col.linha(comSobreposto("Altura de Terra ( h    ) =", "( h", {subscrito("s")}),
            i.hs.texto + " m");
  col.linha(comSobreposto("Espessura do Pavimento ( h       ) =", "( h", {subscrito("pav")}),
            i.hpav.texto + " m");
  return m.terminar();
}

TFaixa faixaSobrecarga(const TContexto& c) {
  const TSobrecarga& s = c.projeto().Sobrecarga;
  std::string figura;
  std::vector<TTextoRico> linhas;
  // Type 1 is the road vehicle; any class other than 45 prints the class 30 values.
  if (s.tipoSobrecarga == 1) {
    const bool classe45 = s.classe == 45;
    figura = "rodoviario.bmp";
    linhas.emplace_back(classe45 ? "Tipo = Rodoviario - Classe 45"
                                 : "Tipo = Rodoviario - Classe 30");
    linhas.emplace_back(classe45 ? "Peso do veículo tipo (Q) = 450,00 kN"
                                 : "Peso do veículo tipo (Q) = 300,00 kN");
    // Axle and wheel spacings are fixed texts, the same for both classes.
    linhas.push_back(comSobreposto("Distância entre eixos (e  ) = 1,50 m", "(e", {subscrito("e")}));
    linhas.push_back(comSobreposto("Distancia entre rodas (e  ) = 2,00 m", "(e", {subscrito("r")}));
    // Two subscripts, one at "(a" and one at "x b".
    linhas.push_back(comSobrepostos(classe45 ? "Área de Contato (a  x b  ) = 20 x 50 cm"
                                             : "Área de Contato (a  x b  ) = 20 x 40 cm",
                                    {{"(a", {subscrito("r")}}, {"x b", {subscrito("r")}}}));
  } else if (s.tipoSobrecarga == 2) {
    figura = "distribuida.bmp";
    linhas = {"Tipo = Carga Linearmente Distribuida", "q = " + s.q.texto + " kN/m²"};
  } else if (s.tipoSobrecarga == 3) {
    figura = "parcialmente.bmp";
    linhas = {"Tipo = Força Parcialmente Distribuida", "Q = " + s.Q.texto + " kN",
              "a = " + s.a.texto + " m", "b = " + s.b.texto + " m"};
  } else {
    figura = "nula.bmp";
    linhas = {"Tipo = Nula ou Despresível"};
  }
  // Pads to five, the road type's count, so every type places five field rows.
  linhas.resize(5);

  TMontadorFaixa m(TFaixaRelatorio::sobrecarga);
  const double y = m.titulo(0.0, "Sobrecarga:");
  // The three pictures of the surcharge types share one box.
  m.figura(caixaFigura(0.0, y, 340, 310, 0.6), std::move(figura));
  const double x = 62.0;
  for (size_t i = 0; i < linhas.size(); ++i)
    m.campo(x, y + 4.0 + alturaLinha * static_cast<double>(i), larguraUtil - x,
            std::move(linhas[i]));
  return m.terminar();
}

TFaixa faixaApoio(const TContexto& c) {
  const TCriterio& k = c.projeto().Criterio;
  std::string tipo, modulo;
  // Cases 1 to 3 print fixed moduli; any other value prints the user's kr.
  switch (k.apoio) {
    case 1:
      tipo = "Tipo = Baixa";
      modulo = "Módulo de reação = 15,00 MPa/m";
      break;
    case 2:
      tipo = "Tipo = Média";
      modulo = "Módulo de reação = 25,00 MPa/m";
      break;
    case 3:
      tipo = "Tipo = Alta";
      modulo = "Módulo de reação = 55,00 MPa/m";
      break;
    default:
      tipo = "Tipo = Definido pelo usuário";
      modulo = "Módulo de reação = " + k.kr.texto + " MPa/m";
  }
  TMontadorFaixa m(TFaixaRelatorio::apoio);
  // Fields start at 86 mm, but col.campo lines ignore that split and run the full width from 0.
  TColuna col(m, 0.0, 86.0, 60.0, m.titulo(0.0, "Resistência do Solo na Base (Apoio Elástico):"));
  col.campo(tipo);
  col.campo(modulo);
  // The same second-heading step as in faixaManuseio.
  col.pular(2.0);
  m.fixo(0.0, col.y(), larguraUtil, "Dados do Material:", fonteTitulo);
  col.pular(alturaTitulo);
  col.linha(comSobreposto("Resistência característica do concreto ( f      ) =", "( f",
                          {subscrito("ck")}),
            k.fck.texto + " MPa");
  col.linha("Peso específico do concreto =", k.pesoConcreto.texto + " kN/m³");
  col.linha(comSobreposto("Modulo de Deformação Longitudinal ( E    ) =", "( E", {subscrito("c")}),
            k.Ec.texto + " MPa");
  return m.terminar();
}

TFaixa faixaArqueamento(const TContexto& c) {
  const TTipo& t = c.projeto().Tipo;
  std::vector<std::string> linhas;
  // Each branch gives three lines, with two empty strings when there is no arching, so the band
  // always places three rows.
  if (!t.arqueamento)
    linhas = {"Neste caso NÃO HOUVE consideração do arqueamento", "", ""};
  else if (t.tipoInstalacao == 1)
    linhas = {"Neste caso HOUVE consideração do arqueamento", "Tipo de instalação: Vala",
              "Largura da vala = " + t.bv.texto + " m"};
  else
    linhas = {"Neste caso HOUVE consideração do arqueamento",
              "Tipo de instalação: Aterro com projeção positiva",
              "Razão de recalque = " + t.rr.texto};
  TMontadorFaixa m(TFaixaRelatorio::arqueamento);
  TColuna col(m, 0.0, 0.0, larguraUtil, m.titulo(0.0, "Consideração quanto ao Arqueamento"));
  for (std::string& l : linhas) col.campo(std::move(l));
  return m.terminar();
}

TFaixa faixaFissura(const TContexto& c) {
  const TArmadura& a = c.projeto().Armadura;
  const TFissuracao& f = c.sessao.fissuracao;
  // The stiffness of some element was reduced in one of the three ELU arrangements.
  bool reduzida = false;
  const Vinteiro& r = c.sessao.analise.modelo.rigidezReduzida;
  // A nonzero entry for any of the three ELU cases sets the flag; a case past the end of
  // rigidezReduzida is skipped.
  for (int caso = casoEluVmaxHmin; caso <= casoEluVmaxHmax; ++caso)
    if (static_cast<size_t>(caso) < r.size() && r[static_cast<size_t>(caso)] != 0) reduzida = true;
  TMontadorFaixa m(TFaixaRelatorio::fissura);
  TColuna col(m, 0.0, 0.0, larguraUtil, m.titulo(0.0, "Consideração quanto à Fissura"));
  col.campo("Abertura máxima das Fissuras (limite) = " + a.w.texto + " mm");
  col.campo("Redução de rigidez para elementos finitos fissurados = " + a.redRigidez.texto);
  col.campo("Abertura das fissuras na quina superior (calculada) = " +
            formatarGeral(f.aberturaQuinaSuperior) + " mm");
  col.campo("Abertura das fissuras no meio superior (calculada) = " +
            formatarGeral(f.aberturaMeioSuperior) + " mm");
  col.campo(reduzida ? "Obs: Nesse caso HOUVE redução de rigidez"
                     : "Obs: Nesse caso NÃO HOUVE redução de rigidez");
  return m.terminar();
}

TFaixa faixaFadiga(const TContexto& c) {
  const TArmadura& a = c.projeto().Armadura;
  const TDimensionamento& d = c.sessao.dimensionamento;
  TMontadorFaixa m(TFaixaRelatorio::fadiga);
  TColuna col(m, 0.0, 0.0, larguraUtil, m.titulo(0.0, "Consideração quanto à Fadiga"));
  col.campo("Resistência da armadura no coroamento = " + a.rfs.texto + " MPa");
  col.campo("Tensão máxima calculada no coroamento = " +
            formatar2(10.0 * d.tensaoFadigaCoroamento) + " MPa");
  col.campo("Resistência da armadura na quina superior = " + a.rfq.texto + " MPa");
  col.campo("Tensão máxima calculada na quina superior = " + formatar2(10.0 * d.tensaoFadigaQuina) +
            " MPa");
  return m.terminar();
}

TFaixa faixaCobrimento(const TContexto& c) {
  const TProjeto& p = c.projeto();
  TMontadorFaixa m(TFaixaRelatorio::cobrimento);
  // The values past the longer caption, on the captions' baseline.
  const double xValor = 122.0;
  m.fixo(0.0, 0.0, xValor - 2.0, "Cobrimento das Armaduras:", fonteTitulo);
  m.campo(xValor, 0.6, larguraUtil - xValor, p.Armadura.cobrimento.texto + " cm");
  // The second caption sits one title height below the first.
  m.fixo(0.0, alturaTitulo, xValor - 2.0,
         "Comprimento Máximo de Cada Elemento Finito:", fonteTitulo);
  m.campo(xValor, alturaTitulo + 0.6, larguraUtil - xValor,
          std::to_string(p.Criterio.compElemento) + " cm");
  return m.terminar();
}

TFaixa faixaCoeficientesMateriais(const TContexto& c) {
  const TArmadura& a = c.projeto().Armadura;
  TMontadorFaixa m(TFaixaRelatorio::coeficientesMateriais);
  TColuna col(m, 0.0, 0.0, larguraUtil,
              m.titulo(0.0, "Coeficiente de Ponderação Para os Materiais:"));
  col.campo(comSobreposto("Concreto (      ) = " + a.coefC.texto, "( ",
                          {letraGrega("γ"), subscrito("c")}));
  col.campo(
      comSobreposto("Aço (      ) = " + a.coefA.texto, "( ", {letraGrega("γ"), subscrito("s")}));
  return m.terminar();
}

TFaixa faixaCoeficientesAcoes(const TContexto& c) {
  const TCriterio& k = c.projeto().Criterio;
  TMontadorFaixa m(TFaixaRelatorio::coeficientesAcoes);
  const double y = m.titulo(0.0, "Coeficiente de Ponderação Para as Ações:");

  // x and xValor are both 0 here, so every field spans 88 mm; the ultimate column starts at 96 mm
  // and takes the rest of the width.
  TColuna servico(m, 0.0, 0.0, 88.0, y);
  servico.subtitulo("Estado limite de serviço:");
  servico.subtitulo("Permanente:");
  // Self-weight and soil share the serviceability factor.
  servico.campo("Peso Próprio = " + k.elsPesoProprio.texto);
  servico.campo("Solo = " + k.elsPesoProprio.texto);
  servico.subtitulo("Combinação frequente:");
  servico.campo(comSobreposto("Fissuração (    ) = " + k.psi1Fissuracao.texto, "( ",
                              {letraGrega("ψ"), subscrito("1")}));
  servico.campo(comSobreposto("Fadiga (           ) = " + k.psi1Fadiga.texto, "( ",
                              {letraGrega("ψ"), subscrito("1, fad")}));

  // Both columns start at the same y and advance on their own; the band ends below whichever
  // column is lower, since terminar measures the lowest item.
  TColuna ultimo(m, 96.0, 96.0, larguraUtil - 96.0, y);
  ultimo.subtitulo("Estado limite último:");
  ultimo.subtitulo("Permanente:");
  ultimo.campo("Peso Próprio = " + k.eluPesoProprio.texto);
  ultimo.campo("Solo = " + k.eluSolo.texto);
  ultimo.subtitulo("Variáveis:");
  ultimo.campo("Carga Móvel = " + k.eluCargaMovel.texto);
  ultimo.campo("Água = " + k.eluAgua.texto);
  return m.terminar();
}

}  // namespace galeria::relatorio
