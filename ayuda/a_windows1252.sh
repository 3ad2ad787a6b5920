#!/usr/bin/env bash
# Copia páginas HTML, la tabla de contenido y el índice de UTF-8 a
# Windows-1252, cambiando la declaración del juego de caracteres. Para el
# .chm: la Ayuda HTML lee los títulos de las páginas y las entradas de la
# tabla de contenido y del índice con la página de códigos del fichero (la
# 1252 para el español); en UTF-8 saldrían con las letras cambiadas.
#   a_windows1252.sh CARPETA_DESTINO FICHERO...
set -euo pipefail
destino="$1"
shift
for pagina in "$@"; do
  iconv -f UTF-8 -t WINDOWS-1252 "$pagina" |
    sed 's/charset=utf-8/charset=windows-1252/' >"$destino/$(basename "$pagina")"
done
