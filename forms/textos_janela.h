#pragma once
// Fixed texts and sizes of the start-up screen and the main window, so that
// the Qt side takes them from one place.
#include <array>

namespace galeria {

inline constexpr const char* tituloJanelaPrincipal =
    "Programa para cálculo de esforços e dimensionamento de galerias.";

// ---- start-up screen ----
inline constexpr int larguraAbertura = 477, alturaAbertura = 286;
inline constexpr std::array<const char*, 3> figurasAbertura = {"Orvel.bmp", "Sindar.bmp",
                                                               "gal.bmp"};
inline constexpr std::array<const char*, 2> tituloAbertura = {"Programa para cálculo de esforços e",
                                                              "dimensionamento de galerias"};
inline constexpr const char* carregandoAbertura = "Carregando...";
inline constexpr const char* versaoAbertura = "Versão 2.1";
// The bar runs from 0 to 100 and is advanced 150 times, repainting each time.
inline constexpr int passosAbertura = 150, maximoBarraAbertura = 100;

// ---- lower columns of the main window ----
inline constexpr const char* tituloColunaCarregamentos = "Gráficos";
inline constexpr const char* rotuloCarregamentos = "Carregamentos";
inline constexpr std::array<const char*, 3> caixasCarregamento = {"Vmax e Hmin", "Vmin e Hmax",
                                                                  "Vmax e Hmax"};
inline constexpr const char* tituloColunaMaximos = "Esforços Máximos";
// Each caption is followed by its external (blue) and internal (red) value line.
inline constexpr std::array<const char*, 4> rotulosMaximos = {"Base", "Flanco Direito",
                                                              "Coroamento", "Flanco Esquerdo"};
inline constexpr std::array<const char*, 8> paineisValoresMaximos = {
    "Pbas_ext", "Pbas_int", "Pflad_ext", "Pflad_int",
    "Pcor_ext", "Pcor_int", "Pflae_ext", "Pflae_int"};

}  // namespace galeria
