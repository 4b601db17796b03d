#pragma once
// The rules of the "Instalação e Manuseio" dialog: the soil list with its
// read-only boxes, the fill and pavement boxes, the handling boxes; the
// opening snapshot and its restoration on cancel; the confirmation with its
// checks in their fixed order, the arching question and the lifting-distance
// limit; the speed button "T" that opens the installation type dialog.
#include <array>
#include <optional>
#include <string>
#include <variant>

#include "forms/aviso.h"
#include "forms/estado_instalacao.h"
#include "forms/limite_icamento.h"
#include "project/catalogo_solos.h"
#include "project/projeto.h"

namespace galeria {

// The five boxes, numbered as laid out (the focus of a warning).
enum class TCaixaInstalacao { hs = 1, hpav, fcj, coefImpacto, dica };
inline constexpr int nCaixasInstalacao = 5;

struct TCamposInstalacao {
  std::array<std::string, nCaixasInstalacao> caixas;  // box k at index k-1
  int solo = 0;                                       // the soil list's selection

  std::string& caixa(TCaixaInstalacao c) { return caixas[static_cast<int>(c) - 1]; }
  const std::string& caixa(TCaixaInstalacao c) const { return caixas[static_cast<int>(c) - 1]; }
  bool operator==(const TCamposInstalacao&) const = default;
};

// A confirmation that closes the dialog.
struct TInstalacaoAceita {
  // For the document: the numbers of the two-decimal texts, the selected
  // soil's weight, angle and coefficients.
  TInstalacao instalacao;
  // The results are withdrawn (a number, the soil, or the installation type
  // confirmed from within the dialog changed).
  bool alterou = false;
};

// A warning (stays open), the arching question (stays open until answered,
// see responderArqueamento), or the accepted values.
using TConfirmacaoInstalacao = std::variant<TAviso, TPergunta, TInstalacaoAceita>;

struct TFormInstalacao {
  TCamposInstalacao campos;       // bound to the widgets
  TCamposInstalacao instantaneo;  // as shown on opening
  TSoloSelecionado solo;          // the read-only boxes of the selected soil
  TInstalacao dadosSolo;          // its index, weight, angle and coefficients as numbers
  TInstalacao original;           // the record on opening: the numbers compared
  double larguraExterna = 0.0;    // B of the section on record, cm
  bool geometriaConfirmada = false;
  TLimiteIcamento limite;  // of the section on record

  // Opening: the boxes show the record, the snapshot is taken, the soil's
  // coefficients are shown; `tipoAlterado` is cleared and `hsDecisao` set to
  // the fill height on record.
  static TFormInstalacao abrir(const TProjeto& p, const TCatalogoSolos& solos,
                               TEstadoDialogosInstalacao& estado);

  // A choice in the soil list (also after a soil was added or removed).
  void selecionarSolo(const TCatalogoSolos& solos, int indice);
  // "R": the warning for the standard soil or the question; after "Sim",
  // removerSolo removes the selected soil and selects the one before it.
  std::variant<TAviso, TPergunta> pedirRemocaoSolo(const TCatalogoSolos& solos) const;
  void removerSolo(TCatalogoSolos& solos);

  // Speed button "T": none when the installation type dialog opens (the fill
  // in the box is higher than B and than 1,00 m), else the three-line notice.
  std::optional<TAviso> botaoTipo() const;

  // "Confirma" or Alt+F4. On acceptance the boxes have been rewritten in the
  // two-decimal form. `estado` is read for the arching question.
  TConfirmacaoInstalacao confirmar(const TEstadoDialogosInstalacao& estado);

  // The answer to the arching question. "Não" records the decision; "Sim"
  // returns true: the installation type dialog opens (its confirmation
  // records the decision). Either way this dialog stays open.
  bool responderArqueamento(TResposta resposta, TEstadoDialogosInstalacao& estado) const;

  // "Cancela" or the close button: the snapshot is put back with the
  // restored soil's boxes from the catalogue as it now is. Soils added or
  // removed stay so. When the restored soil's data differ from the record's
  // (the catalogue changed under its index), the record the document must
  // take, without withdrawing results; none otherwise.
  std::optional<TInstalacao> cancelar(const TCatalogoSolos& solos);

  // The fill height in the box, cm (0 when it holds no number).
  double hsCmDaCaixa() const;
};

// The three lines of the notice of "T", and of the arching question for a
// fill height hsCm and width B (cm).
std::vector<std::string> avisoSemArqueamento();
TPergunta perguntaArqueamento(double hsCm, double larguraExterna);

// Texts of the dialog's frame.
inline constexpr const char* tituloInstalacao = "Instalação e Manuseio";
inline constexpr const char* grupoSoloAterro = "Especificação do Solo de Aterro";
inline constexpr const char* grupoDadosInstalacao = "Dados da Instalação";
inline constexpr const char* grupoManuseio = "Informações de Manuseio";
inline constexpr const char* grupoGraficosIcamento = "Graficos da Posição de Içamento";
inline constexpr const char* dicaAdicionarSolo = "Adicionar Solo de Aterro";
inline constexpr const char* dicaRemoverSolo = "Remover Solo de Aterro";
inline constexpr const char* dicaBotaoTipo = "Consideração do Efeito de Arqueamento";
inline constexpr const char* figuraIcamento = "icamento.bmp";
inline constexpr const char* rotuloBotaoAdicionarSolo = "A";
inline constexpr const char* rotuloBotaoRemoverSolo = "R";
inline constexpr const char* rotuloBotaoTipo = "T";

// A box's label and unit ("" for none).
struct TRotuloInstalacao {
  const char* rotulo;
  const char* unidade;
};
// The read-only boxes of the selected soil: weight, angle, ka, ko, mi.
inline constexpr std::array<TRotuloInstalacao, 5> rotulosSolo{{
    {"Peso específico do solo", "kN/m³"},
    {"Ângulo de atrito do solo (φ)", "graus"},
    {"Coeficiente de empuxo ativo (ka)", ""},
    {"Coeficiente de empuxo em repouso (ko)", ""},
    {"Coeficiente de atrito do solo (μ)", ""},
}};
// The five boxes, box k at index k-1.
inline constexpr std::array<TRotuloInstalacao, nCaixasInstalacao> rotulosInstalacao{{
    {"Altura de Terra (hs)", "m"},
    {"Espessura do Pavimento (hpav)", "m"},
    {"Resistencia do concreto (fcj)", "MPa"},
    {"Coeficiente de impacto (φ)", ""},
    {"Distância de içamento (diça)", "cm"},
}};

}  // namespace galeria
