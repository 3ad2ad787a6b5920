#!/usr/bin/env bash
# Tiempo y memoria máxima de "molvaren-cli importar" (la exportación del
# horario a ITACA) al lado de la lectura en flujo, con xmllint, del documento
# que escribe. Para cada tamaño: documento generado, conversión, SOLUC del
# sustituto del anfitrión colocando todas las asignaciones, y exportación.
# Objetivo: como mucho el doble de tiempo que xmllint --stream del documento
# escrito, y memoria por debajo del tamaño de ese documento.
#
# Uso: bench/medir-exportacion.sh [BUILD] [MEGAS...]
#   BUILD carpeta de compilación (por omisión build), con molvaren-cli y
#         molvaren-anfitrion-simulado ya compilados
#   MEGAS tamaños del documento de partida (por omisión 1 10 100)
# Se da el tiempo de reloj y el de procesador (usuario + sistema): en una
# máquina compartida el de reloj varía con la carga de los demás.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD="${1:-build}"
shift || true
TAMANOS=("$@")
((${#TAMANOS[@]})) || TAMANOS=(1 10 100)
CLI="$BUILD/src/cli/molvaren-cli"
ANFITRION="$BUILD/tools/molvaren-anfitrion-simulado"

for p in "$CLI" "$ANFITRION"; do
  if [ ! -x "$p" ]; then
    echo "No encuentro $p: compile antes (cmake --build $BUILD)." >&2
    exit 2
  fi
done
if [ ! -x /usr/bin/time ]; then
  echo "Hace falta /usr/bin/time (paquete time)." >&2
  exit 2
fi

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# Segundos de reloj, segundos de procesador y kilobytes máximos de una orden.
medir() {
  local inicio fin
  inicio=$(date +%s%N)
  /usr/bin/time -f "%U %S %M" -o "$tmp/tiempo" "$@" >/dev/null 2>"$tmp/errores" || {
    echo "Falló: $*" >&2
    cat "$tmp/errores" >&2
    exit 1
  }
  fin=$(date +%s%N)
  read -r u s m < <(tail -n 1 "$tmp/tiempo")
  echo "$(awk -v a="$inicio" -v b="$fin" 'BEGIN { printf "%.2f", (b - a) / 1e9 }')" \
       "$(awk -v u="$u" -v s="$s" 'BEGIN { printf "%.2f", u + s }')" "$m"
}

printf "%-6s %8s %10s | %8s %8s | %8s %8s %9s | %9s %9s %8s\n" \
  "megas" "sesiones" "bytes" "xml rel" "xml cpu" "cli rel" "cli cpu" "cli KB" "rel" "cpu" "memoria"
for megas in "${TAMANOS[@]}"; do
  doc="$tmp/itaca-$megas.xml"
  python3 tools/generar_itaca.py --megas "$megas" --semilla medida --salida "$doc"
  rm -rf "$tmp/ktemp" && mkdir "$tmp/ktemp"
  "$CLI" exportar "$doc" --carpeta "$tmp/ktemp" >/dev/null
  "$ANFITRION" --carpeta "$tmp/ktemp" --inventar >"$tmp/anfitrion"
  cat "$doc" >/dev/null

  read -r r_cli c_cli m_cli < <(medir "$CLI" importar "$doc" --carpeta "$tmp/ktemp")
  escrito="$tmp/ResultadoHoravexitaca-$megas.xml"
  bytes=$(stat -c %s "$escrito")
  sesiones=$(grep -o "<horario_" "$escrito" | wc -l)
  cat "$escrito" >/dev/null
  read -r r_xml c_xml m_xml < <(medir xmllint --stream --noout "$escrito")

  razon_r=$(awk -v a="$r_cli" -v b="$r_xml" 'BEGIN { if (b > 0) printf "%.2fx", a / b; else print "-" }')
  razon_c=$(awk -v a="$c_cli" -v b="$c_xml" 'BEGIN { if (b > 0) printf "%.2fx", a / b; else print "-" }')
  razon_m=$(awk -v m="$m_cli" -v b="$bytes" 'BEGIN { printf "%.2f", m * 1024 / b }')
  printf "%-6s %8s %10s | %8s %8s | %8s %8s %9s | %9s %9s %8s\n" \
    "$megas" "$sesiones" "$bytes" "$r_xml" "$c_xml" "$r_cli" "$c_cli" "$m_cli" "$razon_r" "$razon_c" "$razon_m"
  rm -f "$doc" "$escrito"
done
echo "rel/cpu: segundos de reloj y de procesador; razones cli / xmllint --stream del documento escrito (objetivo <= 2x)"
echo "memoria: KB máximos del cli / tamaño del documento escrito (objetivo < 1)"
