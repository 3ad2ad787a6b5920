#!/usr/bin/env bash
# Lee ITACA.chm con un lector que no es el que lo escribió (extract_chmLib,
# paquete libchm-bin) y comprueba páginas, imágenes, contenido, índice y los
# temas de F1 por número de contexto. Sale con 77 (saltada) si no hay lector.
#   prueba_chm.sh <ITACA.chm> <ITACA.hhp> <comprobar_chm.py>
set -eu
chm="$1"; hhp="$2"; comprobar="$3"
if ! command -v extract_chmLib >/dev/null; then
  echo "Falta extract_chmLib (paquete libchm-bin): prueba saltada"
  exit 77
fi
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
extract_chmLib "$chm" "$tmp/chm" >"$tmp/extraccion.log" || { cat "$tmp/extraccion.log"; exit 1; }
python3 "$comprobar" "$tmp/chm" "$hhp" 1=ventana.html 3=conversion.html 4=plantillas.html 5=curso.html
