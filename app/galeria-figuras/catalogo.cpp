/*
 * Lists every picture of the program with its file name, its pixel size and its drawing function,
 * and renders one entry into an image. The list is a function-local static: it is built on the
 * first call and returned by reference, so the reference stays valid for the whole run.
 * desenharFigura prepares the painter first, with background fill, ink colour, a 12-pixel font and
 * antialiasing. It then hands the entry's full size to that entry's function.
 */
#include "figuras.h"
#include "traco.h"

namespace galeria::figuras {

const std::vector<TFigura>& catalogoFiguras() {
  // Sizes suit where each picture is shown: about 300 pixels wide in the
  // dialogs, wider in the report, small marks on the start-up screen.
  static const std::vector<TFigura> catalogo = {
      {"Secconstante.bmp", 320, 280, desenharSecaoConstante},
      {"secvariavel.bmp", 320, 280, desenharSecaoVariavel},
      {"vala.bmp", 330, 250, desenharVala},
      {"positivo.bmp", 330, 250, desenharProjecaoPositiva},
      {"rodoviario.bmp", 340, 310, desenharRodoviario},
      {"distribuida.bmp", 320, 250, desenharDistribuida},
      {"parcialmente.bmp", 320, 250, desenharParcial},
      {"nula.bmp", 320, 250, desenharNula},
      {"icamento.bmp", 320, 230, desenharIcamento},
      {"Esquema.bmp", 340, 280, desenharEsquemaArmacao},
      {"armadura.bmp", 300, 320, desenharLocaisArmadura},
      {"cortanteMis.bmp", 300, 200, desenharCortanteMisula},
      {"cortantePar.bmp", 300, 200, desenharCortanteParede},
      {"cortanteNao.bmp", 300, 200, desenharCortanteNenhum},
      {"estribos.bmp", 460, 260, desenharEstribos},
      {"compTelBar.bmp", 700, 400, desenharDobras},
      {"armrel.bmp", 660, 450, desenharDetalhamento},
      {"cortesecao.bmp", 480, 370, desenharSecoesVerificacao},
      {"araco.bmp", 740, 280, desenharFlexoCompressao},
      {"figeq01.bmp", 760, 370, desenharEquacoesFlexao},
      {"figeq02.bmp", 760, 345, desenharEquacoesFissuracao},
      {"armfis.bmp", 420, 250, desenharAreaEnvolvimento},
      {"logofabri.bmp", 145, 110, desenharLogotipoFabricante},
      {"logobran.bmp", 145, 110, desenharLogotipoBranco},
      {"Orvel.bmp", 172, 64, desenharMarcaOrvel},
      {"Sindar.bmp", 180, 64, desenharMarcaSindar},
      {"gal.bmp", 220, 150, desenharAduela},
  };
  return catalogo;
}

QImage desenharFigura(const TFigura& figura) {
  // RGB32 has no transparency, so the image must be filled before anything is drawn.
  QImage imagem(figura.largura, figura.altura, QImage::Format_RGB32);
  imagem.fill(cor::fundo);
  QPainter p(&imagem);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setFont(fonte(12));
  p.setPen(cor::tinta);
  // The function receives the same width and height the image was created with, so sizes taken
  // from t match the canvas.
  figura.desenhar(p, QSizeF(figura.largura, figura.altura));
  // Painting is ended before the image is returned, so the painter no longer holds it when the
  // caller gets it.
  p.end();
  return imagem;
}

}  // namespace galeria::figuras
