#!/usr/bin/env bash
# Pasa la prueba del modo incrustado (un .exe de Windows) por Wine bajo un
# Xvfb propio, con un prefijo de Wine nuevo que se borra al acabar: las
# ventanas de Wine viven en su servidor, y uno que ya corre con otra pantalla
# (o sin ella) no serviría.
# Sale con 77 (prueba saltada) si no hay Xvfb.
#   prueba_incrustado.sh <prueba.exe> [argumentos de GoogleTest]
set -u
PRUEBA="$1"
shift

if ! command -v Xvfb >/dev/null; then
  echo "Falta Xvfb: prueba saltada"
  exit 77
fi
WINE=""
for c in wine64 /usr/lib/wine/wine64 wine; do
  if command -v "$c" >/dev/null 2>&1; then WINE="$(command -v "$c")"; break; fi
done
if [ -z "$WINE" ]; then
  echo "Falta Wine (paquete wine64)"
  exit 1
fi
WINESERVER="$(dirname "$WINE")/wineserver"
[ -x "$WINESERVER" ] || WINESERVER=wineserver

tmp="$(mktemp -d /tmp/molvaren-incrustado.XXXXXX)"
xvfb_pid=""
export WINEPREFIX="$tmp/prefijo"
limpiar() {
  "$WINESERVER" -k 2>/dev/null
  "$WINESERVER" -w 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$tmp"
}
trap limpiar EXIT

source "$(dirname "${BASH_SOURCE[0]}")/../../apoyo/xvfb.sh"
arrancar_xvfb "$tmp"
export WINEDEBUG="${WINEDEBUG:--all}"
# Sin Mono ni Gecko: Wine no pregunta por ellos al crear el prefijo.
export WINEDLLOVERRIDES="mscoree,mshtml="

inicio=$SECONDS
"$WINE" wineboot --init >"$tmp/wineboot.log" 2>&1
"$WINESERVER" -w
echo "Prefijo de Wine creado en $((SECONDS - inicio)) s"

"$WINE" "$PRUEBA" "$@"
