#!/usr/bin/env bash
# Fotografías de las ventanas de la compilación para Windows, con Wine bajo
# Xvfb y la plataforma de Windows de Qt: las mismas que las de Linux (la
# principal, los diálogos de plantillas y de curso, las preguntas y los
# mensajes). Comprueba que están y que no son una imagen lisa.
#   capturas_windows.sh <wine-ejecutar> <capturas_ventanas.exe> <carpeta de salida> <documento>
set -euo pipefail
WINE_EJECUTAR="$1"
EXE="$2"
SALIDA="$3"
DOCUMENTO="$4"

command -v xvfb-run >/dev/null || { echo "Falta xvfb-run: prueba saltada"; exit 77; }

rm -rf "$SALIDA"
mkdir -p "$SALIDA"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

WINEQT_QPA_PLATFORM=windows MOLVAREN_KTEMP="Z:$tmp" \
  bash "$(dirname "$0")/con_pantalla.sh" "$WINE_EJECUTAR" "$EXE" "Z:$SALIDA" "Z:$DOCUMENTO" \
  > "$tmp/salida.txt" 2>&1 || { cat "$tmp/salida.txt"; exit 1; }

fallos=0
for imagen in principal plantillas_modo0 plantillas_modo2 curso; do
  f="$SALIDA/$imagen.png"
  if [ ! -s "$f" ]; then
    echo "Falta la fotografía $imagen.png"; fallos=1; continue
  fi
  # Una ventana dibujada de verdad no cabe en pocos bytes: una lisa, sí.
  if [ "$(head -c 8 "$f" | od -An -tx1 | tr -d ' \n')" != "89504e470d0a1a0a" ] || [ "$(stat -c %s "$f")" -lt 4000 ]; then
    echo "La fotografía $imagen.png está vacía o no es PNG ($(stat -c %s "$f") bytes)"; fallos=1
  fi
done
ls -l "$SALIDA"
[ $fallos = 0 ] || { echo "--- salida del programa"; cat "$tmp/salida.txt"; }
exit $fallos
