// Bands 20 to 22: the displacement chart and the member diagrams of the
// normal force, shear force and bending moment, with the envelope's extreme
// values beside them.
#include <array>
#include <cmath>
#include <string>

#include "project/numeros.h"
#include "report/faixas.h"

namespace galeria::relatorio {

namespace {

// Surfaces of the member diagrams, pixels: slabs 240 × 100, walls 100 × 240.
constexpr int comprimentoPainel = 240, larguraPainel = 100;

// The four member surfaces in the frame's arrangement: the top slab above,
// the walls at its sides, the bottom slab below.
void diagramasMembros(TMontadorFaixa& m, TGraficoRelatorio g, double y) {
  // Member surfaces are laid out as a cross, with c the long side and l the short side in mm. The
  // top slab sits at (l, 0), the walls at x 0 and x l + c from y l, and the bottom slab at y l +
  // c. The whole figure is 2l + c wide and 2l + c tall.
  const double c = comprimentoPainel * mmPorUnidade, l = larguraPainel * mmPorUnidade;
  struct TLugar {
    TMembro membro;
    double x, y;
  };
  for (const TLugar& p : {TLugar{lajeInferior, l, l + c}, TLugar{paredeDireita, l + c, l},
                          TLugar{lajeSuperior, l, 0.0}, TLugar{paredeEsquerda, 0.0, l}}) {
    TItemDiagrama d;
    d.grafico = g;
    d.membro = p.membro;
    // Slabs are horizontal, so they take 240 px across and 100 px down; walls take the reverse,
    // and the box in mm follows the same pixel sizes.
    d.larguraPx = horizontal(p.membro) ? comprimentoPainel : larguraPainel;
    d.alturaPx = horizontal(p.membro) ? larguraPainel : comprimentoPainel;
    d.caixa = {p.x, y + p.y, d.larguraPx * mmPorUnidade, d.alturaPx * mmPorUnidade};
    m.item(d);
  }
}

struct TValoresMembro {
  const char* membro;
  double externo, interno;
};

// The sign is dropped and the magnitude is scaled: a moment of -12345 with divisor 100 formats
// 123.45 through formatar2, between the label and " kN.m".
std::string valor(const char* rotulo, double v, double divisor, const char* unidade) {
  return rotulo + formatar2(std::fabs(v) / divisor) + unidade;
}

}  // namespace

TFaixa faixaGrafico(const TContexto& c, TGraficoRelatorio grafico) {
  const TEnvoltoria& e = c.sessao.analise.envoltoria;
  const char* titulo = nullptr;
  const char* tituloValores = nullptr;
  const char *ext = nullptr, *inte = nullptr, *unidade = " kN";
  double divisor = 1.0;
  std::array<TValoresMembro, 4> v{};
  TFaixaRelatorio id = TFaixaRelatorio::graficoNormal;
  // Each case sets the titles, the two value labels and the four members' external and internal
  // extremes; id stays graficoNormal for both the displacement and the normal charts.
  switch (grafico) {
    // A displacement request falls through to the normal-force texts and values.
    case TGraficoRelatorio::deslocamentos:
    case TGraficoRelatorio::normal:
      titulo = "Esforços Normais";
      tituloValores = "Valores dos Esforços Normais";
      ext = "Next= ";
      inte = "Nint=  ";
      // The envelope has no axial or shear values for the left wall: the
      // right wall's stand for it.
      v = {{{"Base:", e.normalEnvMinLado[1], e.normalEnvMaxLado[1]},
            {"Flanco direito:", e.normalEnvMinLado[2], e.normalEnvMaxLado[2]},
            {"Coroamento:", e.normalEnvMaxLado[3], e.normalEnvMinLado[3]},
            {"Flanco esquerdo:", e.normalEnvMaxLado[2], e.normalEnvMinLado[2]}}};
      break;
    case TGraficoRelatorio::cortante:
      id = TFaixaRelatorio::graficoCortante;
      titulo = "Esforços Cortantes";
      tituloValores = "Valores dos Esforços Cortantes";
      ext = "Cext= ";
      inte = "Cint=  ";
      v = {{{"Base:", e.cortanteEnvMaxLado[1], e.cortanteEnvMinLado[1]},
            {"Flanco direito:", e.cortanteEnvMaxLado[2], e.cortanteEnvMinLado[2]},
            {"Coroamento:", e.cortanteEnvMaxLado[3], e.cortanteEnvMinLado[3]},
            {"Flanco esquerdo:", e.cortanteEnvMaxLado[2], e.cortanteEnvMinLado[2]}}};
      break;
    case TGraficoRelatorio::momento:
      id = TFaixaRelatorio::graficoMomento;
      titulo = "Momentos Fletores";
      tituloValores = "Valores dos Momentos Fletores";
      ext = "Mext= ";
      inte = "Mint=  ";
      unidade = " kN.m";
      // Moments are divided by 100 before printing in kN.m, while normal and shear values print
      // unscaled in kN.
      divisor = 100.0;
      v = {{{"Base:", e.momentoEnvMaxLado[1], e.momentoEnvMinLado[1]},
            {"Flanco direito:", e.momentoEnvMaxLado[2], e.momentoEnvMinLado[2]},
            {"Coroamento:", e.momentoEnvMaxLado[3], e.momentoEnvMinLado[3]},
            {"Flanco esquerdo:", e.momentoEnvMaxLado[4], e.momentoEnvMinLado[4]}}};
      break;
  }

  TMontadorFaixa m(id);
  double y = 0.0;
  // Only the normal-force band, the first of the three, carries the section title and the 480 ×
  // 240 px displacement chart above its member diagrams.
  if (id == TFaixaRelatorio::graficoNormal) {
    y = m.titulo(y, "Grafico de deslocamentos, esforços e envoltorías");
    m.fixo(0.0, y, 90.0, "Deslocamentos", fonteSubtitulo);
    y += alturaLinha + 0.6;
    TItemDiagrama d;
    d.grafico = TGraficoRelatorio::deslocamentos;
    d.larguraPx = 480;
    d.alturaPx = 240;
    d.caixa = {0.0, y, 480 * mmPorUnidade, 240 * mmPorUnidade};
    m.item(d);
    y += d.caixa.altura + 2.0;
  }
  m.fixo(0.0, y, 90.0, titulo, fonteSubtitulo);
  y += alturaLinha + 0.6;
  // A displacement request draws the normal-force member diagrams, since its own chart is placed
  // separately above them.
  diagramasMembros(
      m, grafico == TGraficoRelatorio::deslocamentos ? TGraficoRelatorio::normal : grafico, y);

  // The value column starts 6 mm to the right of the member cross, whose width is two wall widths
  // plus one slab length, and it takes the rest of the usable width.
  const double x = (2 * larguraPainel + comprimentoPainel) * mmPorUnidade + 6.0;
  const double largura = larguraUtil - x;
  m.fixo(x, y, largura, tituloValores, fonteSubtitulo);
  double yl = y + alturaLinha + 1.0;
  // Each member takes three lines, its name followed by the external and internal values indented
  // 4 mm, plus 1 mm before the next member.
  for (const TValoresMembro& t : v) {
    m.fixo(x, yl, largura, t.membro);
    m.campo(x + 4.0, yl + alturaLinha, largura - 4.0, valor(ext, t.externo, divisor, unidade));
    m.campo(x + 4.0, yl + 2.0 * alturaLinha, largura - 4.0,
            valor(inte, t.interno, divisor, unidade));
    yl += 3.0 * alturaLinha + 1.0;
  }
  return m.terminar();
}

}  // namespace galeria::relatorio
