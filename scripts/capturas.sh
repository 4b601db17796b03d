#!/usr/bin/env bash
# capturas.sh PASTA: fotografa o programa galeria numa tela virtual (Xvfb com
# o gerenciador de janelas openbox): a tela de abertura, a janela principal
# ao iniciar, o diálogo "Geometria", a janela depois de confirmá-lo, os
# diálogos de instalação e manuseio, de solo e do tipo de instalação, a janela
# do cálculo, a janela principal depois de "Calcular" e "Voltar" com os cinco
# gráficos, os diálogos de resultados e de custo e a prévia do relatório. As
# figuras (PNG) vão para PASTA; a compilação deve ter sido feita antes
# (scripts/executar.sh ou scripts/compilar.sh build).
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "Uso: scripts/capturas.sh PASTA" >&2
  exit 2
fi
raiz="$(cd "$(dirname "$0")/.." && pwd)"
instalacao="$raiz/build/instalacao"
if [ ! -x "$instalacao/galeria" ]; then
  echo "Falta $instalacao/galeria: compile antes (scripts/executar.sh)." >&2
  exit 1
fi
destino="$(realpath -m "$1")"
mkdir -p "$destino"

# Uma tela livre, de :90 em diante.
tela=90
while [ -e "/tmp/.X$tela-lock" ] || [ -e "/tmp/.X11-unix/X$tela" ]; do tela=$((tela + 1)); done
Xvfb ":$tela" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
pid_xvfb=$!
trap 'kill "$pid_wm" 2>/dev/null || true; kill "$pid_xvfb" 2>/dev/null || true' EXIT
export DISPLAY=":$tela"
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$tela" ] && break; sleep 0.1; done
openbox --sm-disable >/dev/null 2>&1 &
pid_wm=$!
sleep 1

# Numa cópia da pasta de instalação: o programa regrava a configuração ao sair.
copia="$(mktemp -d)"
cp -r "$instalacao/." "$copia/"
status=0
(cd "$copia" && GALERIA_CAPTURAS="$destino" QT_QPA_PLATFORM=xcb timeout 120 ./galeria) || status=$?
rm -rf "$copia"
echo "galeria terminou com status $status; figuras em $destino:"
ls "$destino"
exit "$status"
