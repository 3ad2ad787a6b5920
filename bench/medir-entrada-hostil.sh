#!/usr/bin/env bash
# Pico de memoria de la carga de entradas hechas para gastar memoria, frente
# a su tamaño: una tabla dBase de filas de 2 bytes y un documento ITACA con
# muchos comentarios fuera de la raíz.
#   bench/medir-entrada-hostil.sh [MEGAS]
# MEGAS: tamaño de cada fichero (100 por omisión). BUILD elige la carpeta de
# compilación (build por omisión).
set -euo pipefail
cd "$(dirname "$0")/.."

MEGAS="${1:-100}"
BUILD="${BUILD:-build}"
PROGRAMA="$BUILD/bench/medida_carga"
nice -n 10 cmake --build "$BUILD" --target medida_carga

DIR="$(mktemp -d)"
trap 'rm -rf "$DIR"' EXIT

python3 - "$MEGAS" "$DIR" <<'PY'
import struct, sys
megas = float(sys.argv[1]); carpeta = sys.argv[2]
n = int(megas * 1048576) // 2
# dBase III, un campo C(1): filas de 2 bytes (marca de borrado y un carácter).
cab = bytearray(32)
cab[0] = 0x03
cab[4:8] = struct.pack('<I', n)
cab[8:10] = struct.pack('<H', 32 + 32 + 1)
cab[10:12] = struct.pack('<H', 2)
campo = bytearray(32)
campo[0:1] = b'A'; campo[11] = ord('C'); campo[16] = 1
with open(carpeta + '/DOSBYTES.DBF', 'wb') as f:
    f.write(cab + campo + b'\r')
    bloque = b' x' * 65536
    quedan = n
    while quedan > 0:
        k = min(quedan, 65536)
        f.write(bloque[:2 * k]); quedan -= k
    f.write(b'\x1a')
# Comentarios de 1 MB fuera de la raíz, y una raíz pequeña.
with open(carpeta + '/comentarios.xml', 'w') as f:
    f.write('<?xml version="1.0" encoding="UTF-8"?>\n')
    c = '<!--' + 'x' * (1048576 - 8) + '-->\n'
    for _ in range(int(megas)):
        f.write(c)
    f.write('<centro codigo="1"><docentes><docente documento="1"/><docente documento="2"/></docentes></centro>\n')
PY

medir() {
  local nombre="$1"; shift
  local informe
  informe="$(mktemp)"
  /usr/bin/time -v "$@" > "$informe.salida" 2> "$informe" || true
  local memoria
  memoria="$(grep 'Maximum resident set size' "$informe" | awk '{print $NF}')"
  printf '%-22s fichero %6.1f MB   pico %8.1f MB   %s\n' "$nombre" \
    "$(echo "$(stat -c %s "${@: -1}") / 1048576" | bc -l)" "$(echo "$memoria / 1024" | bc -l)" \
    "$(head -c 120 "$informe.salida")"
  rm -f "$informe" "$informe.salida"
}

medir "dBase, filas de 2 bytes" "$PROGRAMA" dbf "$DIR/DOSBYTES.DBF"
medir "XML, comentarios fuera" "$PROGRAMA" xml "$DIR/comentarios.xml"
