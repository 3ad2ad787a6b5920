#!/usr/bin/env bash
# La compilación para Windows frente a la de Linux, en la misma máquina: la
# de Windows bajo Wine. Para cada tamaño, "exportar" (ITACA → tablas) y, con
# la SOLUC del anfitrión simulado, "importar" (tablas → ITACA; el informe
# se mide aparte, en medir-informe.sh), con cada
# compilación; del tiempo bajo Wine se quita lo que tarda Wine en arrancar
# un programa que no hace nada (molvaren-cli.exe --help), medido igual.
# Objetivo: nada del programa más lento en Windows por una razón nuestra;
# lo que quede es Wine y la biblioteca de C de Windows.
#
# Uso: bench/medir-windows.sh [MEGAS...]        (por omisión 1 10)
#   LINUX=build WINDOWS=build-windows: las carpetas de compilación.
#   REPETICIONES (por omisión 3): se queda el menor tiempo de cada medida.
set -euo pipefail
cd "$(dirname "$0")/.."

LINUX="${LINUX:-build}"
WINDOWS="${WINDOWS:-build-windows}"
TAMANOS=("$@")
((${#TAMANOS[@]})) || TAMANOS=(1 10)
REPETICIONES="${REPETICIONES:-3}"
CLI="$LINUX/src/cli/molvaren-cli"
CLI_EXE="$WINDOWS/src/cli/molvaren-cli.exe"
ANFITRION="$LINUX/tools/molvaren-anfitrion-simulado"
for f in "$CLI" "$CLI_EXE" "$ANFITRION"; do
  [ -e "$f" ] || { echo "No encuentro $f: compile antes las dos compilaciones." >&2; exit 2; }
done
source bench/comun.sh

# Un prefijo de Wine sólo para la medida, con su servidor ya arrancado: si
# no, la primera orden pagaría el arranque de Wine entero.
export WINEPREFIX="$tmp/prefijo"
WINESERVER=wineserver
for c in wineserver /usr/lib/wine/wineserver64 /usr/lib/wine/wineserver; do
  if command -v "$c" >/dev/null 2>&1; then WINESERVER="$c"; break; fi
done
# Primero el prefijo (wine-ejecutar lo crea y espera a que su servidor
# acabe); después el servidor que se queda.
scripts/wine-ejecutar "$CLI_EXE" --help >/dev/null 2>&1 || true
"$WINESERVER" -p 600 </dev/null >/dev/null 2>&1 &
sleep 1
trap '"$WINESERVER" -k 2>/dev/null; rm -rf "$tmp"' EXIT


# El menor tiempo de reloj de una orden, repetida; antes de cada vez se
# ejecuta la preparación dada (vaciar la carpeta de tablas...).
mejor() {   # <preparación> <orden...>
  local prep="$1" t m mejor=""
  shift
  for ((r = 0; r < REPETICIONES; ++r)); do
    eval "$prep"
    read -r t _ m < <(medir "$@")
    mejor=$(menor "$t" "$mejor")
  done
  echo "$mejor"
}

arranque=$(mejor ":" scripts/wine-ejecutar "$CLI_EXE" --help)
echo "Arranque de Wine (molvaren-cli.exe --help): $arranque s"
printf "%-6s %-9s | %9s %9s %9s | %6s\n" "megas" "orden" "linux s" "wine s" "-arranque" "razón"
for megas in "${TAMANOS[@]}"; do
  doc="$tmp/itaca-$megas.xml"
  python3 tools/generar_itaca.py --megas "$megas" --semilla medida --salida "$doc"
  cat "$doc" >/dev/null
  kt="$tmp/kt"
  wkt="Z:$kt"
  wdoc="Z:$doc"

  linux_e=$(mejor "rm -rf $kt && mkdir $kt" "$CLI" exportar "$doc" --carpeta "$kt")
  windows_e=$(mejor "rm -rf $kt && mkdir $kt" scripts/wine-ejecutar "$CLI_EXE" exportar "$wdoc" --carpeta "$wkt")
  # La misma SOLUC para las dos: la de las tablas de la última conversión.
  "$ANFITRION" --carpeta "$kt" >/dev/null
  cp "$kt/SOLUC.DBF" "$tmp/SOLUC.DBF"
  quitar="rm -f $tmp/ResultadoHoravex*.xml && cp $tmp/SOLUC.DBF $kt/SOLUC.DBF && rm -rf $kt/.molvaren-copias"
  linux_i=$(mejor "$quitar" "$CLI" importar "$doc" --carpeta "$kt" --sin-informe)
  windows_i=$(mejor "$quitar" scripts/wine-ejecutar "$CLI_EXE" importar "$wdoc" --carpeta "$wkt" --sin-informe)

  for fila in "exportar $linux_e $windows_e" "importar $linux_i $windows_i"; do
    read -r orden l w <<<"$fila"
    awk -v m="$megas" -v o="$orden" -v l="$l" -v w="$w" -v a="$arranque" 'BEGIN {
      n = w - a; if (n < 0) n = 0
      printf "%-6s %-9s | %9.3f %9.3f %9.3f | %5.2fx\n", m, o, l, w, n, (l > 0 ? n / l : 0) }'
  done
  rm -f "$doc"
done
echo "razón: (wine s - arranque) / linux s, el menor de $REPETICIONES"
