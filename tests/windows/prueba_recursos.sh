#!/usr/bin/env bash
# Los recursos de Windows de cada programa, leídos del .exe con windres: el
# icono en todos sus tamaños (Qt lo busca como IDI_ICON1), los datos de
# Propiedades → Detalles en español y un manifiesto que Windows acepte.
#   prueba_recursos.sh <windres> <versión> <programa.exe>|<descripción>...
set -u
WINDRES="$1"
VERSION="$2"
shift 2

command -v xmllint >/dev/null || { echo "Falta xmllint (scripts/dependencias lo instala): prueba saltada"; exit 77; }
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

fallos=0
falla() {
  echo "FALLO ($programa): $*"
  fallos=$((fallos + 1))
}
# El bloque de un recurso (su cabecera hasta END) en la salida de windres.
bloque() {
  sed -n "/$1/,/^END/p" "$tmp/rc"
}
# Un valor del manifiesto, sin espacios de nombres.
xpath() {
  xmllint --xpath "$1" "$tmp/manifiesto" 2>/dev/null
}

IFS=. read -r mayor menor parche retoque <<<"$VERSION"
comas="$mayor, $menor, ${parche:-0}, ${retoque:-0}"

for caso in "$@"; do
  IFS='|' read -r exe descripcion <<<"$caso"
  programa="$(basename "$exe")"
  echo "== $programa"
  if ! "$WINDRES" -i "$exe" -O rc >"$tmp/crudo" 2>"$tmp/error"; then
    falla "windres no lee sus recursos: $(cat "$tmp/error")"
    continue
  fi
  # windres escribe lo que no es ASCII en octal (\363): de vuelta a UTF-8.
  perl -CS -pe 's/\\([0-7]{3})/chr(oct($1))/ge; s/L"/"/g' "$tmp/crudo" >"$tmp/rc"

  # El grupo del icono: 16, 24, 32, 48, 64 y 256 (que se escribe 0).
  lados="$(bloque '^"IDI_ICON1" 14' | sed -n 's/^ *"\(.\).*Element no.*/\1/p' |
    while IFS= read -r c; do printf '%d ' "'$c"; done)"
  [ "$lados" = "16 24 32 48 64 0 " ] || falla "el icono IDI_ICON1 no tiene los tamaños de Windows (tiene: ${lados:-ninguno})"

  bloque '^1 VERSIONINFO' >"$tmp/version"
  for esperado in \
    "FILEVERSION $comas" "PRODUCTVERSION $comas" 'BLOCK "0C0A04B0"' \
    'VALUE "ProductName", "Molvaren"' 'VALUE "CompanyName", "Molvaren"' \
    "VALUE \"FileDescription\", \"$descripcion\"" \
    "VALUE \"FileVersion\", \"$VERSION\"" "VALUE \"ProductVersion\", \"$VERSION\"" \
    "VALUE \"OriginalFilename\", \"$programa\"" 'VALUE "Translation", 0xc0a, 1200'; do
    grep -q -F -x -e "$esperado" <(sed 's/^ *//' "$tmp/version") || falla "VERSIONINFO no lleva: $esperado"
  done
  grep -q '^ *VALUE "LegalCopyright", ".*Molvaren"$' "$tmp/version" || falla "VERSIONINFO no lleva LegalCopyright"

  # El manifiesto: un XML bien formado (si no, Windows no arranca el programa).
  bloque '^1 24 ' | sed -n 's/^ *"\(.*\)"$/\1/p' | sed -e 's/""/"/g' -e 's/\\n$//' >"$tmp/manifiesto"
  if ! xmllint --noout "$tmp/manifiesto" 2>"$tmp/error"; then
    falla "el manifiesto no está o no es XML: $(head -3 "$tmp/error")"
    continue
  fi
  nivel="$(xpath "string(//*[local-name()='requestedExecutionLevel']/@level)")"
  [ "$nivel" = asInvoker ] || falla "el manifiesto pide el nivel «$nivel», no asInvoker"
  ppp="$(xpath "string(//*[local-name()='dpiAwareness'])")"
  [ "$ppp" = PerMonitorV2 ] || falla "el manifiesto no dice dpiAwareness PerMonitorV2 (dice «$ppp»)"
  ppp="$(xpath "string(//*[local-name()='dpiAware'])")"
  [ "$ppp" = true/PM ] || falla "el manifiesto no dice dpiAware true/PM (dice «$ppp»)"
  controles="$(xpath "string(//*[local-name()='dependentAssembly']/*[@name='Microsoft.Windows.Common-Controls']/@version)")"
  [ "$controles" = 6.0.0.0 ] || falla "el manifiesto no pide los controles comunes 6 (pide «$controles»)"
  # Windows 7, 8, 8.1 y 10/11.
  for so in 35138b9a-5d96-4fbd-8e2d-a2440225f93a 4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38 \
            1f676c76-80e1-4239-95bb-83d0f6d0da78 8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a; do
    [ "$(xpath "count(//*[local-name()='supportedOS'][@Id='{$so}'])")" = 1 ] ||
      falla "el manifiesto no declara el Windows {$so}"
  done
done

if [ "$fallos" -ne 0 ]; then
  echo "$fallos fallos"
  exit 1
fi
echo "Recursos correctos"
