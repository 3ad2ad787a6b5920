#!/usr/bin/env bash
# Ejecuta un programa de Windows con ventanas: Wine bajo Xvfb, con un prefijo
# (y por tanto un wineserver y un escritorio) sólo suyo. Con el prefijo
# común, si otra prueba sin pantalla arranca antes el escritorio de Wine,
# éste se queda sin servidor X y las ventanas de aquí no llegan a verse.
#   con_pantalla.sh <wine-ejecutar> <programa.exe> [argumentos...]
set -euo pipefail
WINE_EJECUTAR="$1"; shift

command -v xvfb-run >/dev/null || { echo "Falta xvfb-run: prueba saltada"; exit 77; }

tmp="$(mktemp -d /tmp/molvaren-pantalla.XXXXXX)"
export WINEPREFIX="$tmp/prefijo"
WINESERVER=wineserver
for c in wineserver /usr/lib/wine/wineserver64 /usr/lib/wine/wineserver; do
  if command -v "$c" >/dev/null 2>&1; then WINESERVER="$c"; break; fi
done
limpiar() {
  "$WINESERVER" -k 2>/dev/null || true
  "$WINESERVER" -w 2>/dev/null || true
  rm -rf "$tmp"
}
trap limpiar EXIT

WINE_CON_PANTALLA=1 xvfb-run -a -s "-screen 0 1024x768x24" "$WINE_EJECUTAR" "$@"
