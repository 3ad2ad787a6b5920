#!/usr/bin/env bash
# Lee ITACA.chm con un lector que no es el que lo escribió (extract_chmLib,
# paquete libchm-bin) y comprueba páginas, imágenes, contenido, índice y los
# temas de F1 por número de contexto. Sale con 77 (saltada) si no hay lector.
# Con una carpeta de fotografías, además, cada imagen del .chm que tiene allí
# su nombre debe ser esa misma (la ayuda de Windows, con sus ventanas).
#   prueba_chm.sh <ITACA.chm> <ITACA.hhp> <comprobar_chm.py> [<fotografías>]
set -eu
chm="$1"; hhp="$2"; comprobar="$3"; fotos="${4:-}"
if ! command -v extract_chmLib >/dev/null; then
  echo "Falta extract_chmLib (paquete libchm-bin): prueba saltada"
  exit 77
fi
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
extract_chmLib "$chm" "$tmp/chm" >"$tmp/extraccion.log" || { cat "$tmp/extraccion.log"; exit 1; }
python3 "$comprobar" "$tmp/chm" "$hhp" 1=ventana.html 3=conversion.html 4=plantillas.html 5=curso.html
if [ -n "$fotos" ]; then
  usadas=0
  for f in "$fotos"/*.png; do
    i="$tmp/chm/imagenes/$(basename "$f")"
    [ -f "$i" ] || continue
    cmp -s "$f" "$i" || { echo "La imagen $(basename "$f") del .chm no es la de $fotos"; exit 1; }
    usadas=$((usadas + 1))
  done
  [ "$usadas" -gt 0 ] || { echo "El .chm no usa ninguna fotografía de $fotos"; exit 1; }
  echo "$usadas imágenes de $fotos en el .chm"
fi
