#!/usr/bin/env bash
# Prepara a máquina, compila (o que também monta a pasta de instalação
# build/instalacao) e inicia o programa galeria nessa pasta. Sem tela (DISPLAY
# e WAYLAND_DISPLAY vazios), ou com argumentos, calcula com galeria-calc; sem
# argumentos, o projeto de exemplo da corrida típica, Arquivos/galeria1.gal.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/preparar.sh"
"$raiz/scripts/compilar.sh" "$raiz/build" -DCMAKE_BUILD_TYPE=Release
instalacao="$raiz/build/instalacao"
if [ $# -eq 0 ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  cd "$instalacao"
  exec ./galeria
fi
if [ $# -eq 0 ]; then
  echo "Sem tela (DISPLAY vazio): calculando Arquivos/galeria1.gal com galeria-calc."
fi
"$instalacao/galeria-calc" "$instalacao/Arquivos/galeria1.gal" --pasta "$instalacao" "$@"
