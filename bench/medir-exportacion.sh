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
# REPETICIONES (por omisión 3): cada medida se repite, alternando el cli y
# xmllint, y se queda el menor tiempo y la mayor memoria. Una sola medida
# puede variar la mitad de una vez a otra.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD="${1:-build}"
shift || true
TAMANOS=("$@")
((${#TAMANOS[@]})) || TAMANOS=(1 10 100)
REPETICIONES="${REPETICIONES:-3}"
CLI="$BUILD/src/cli/molvaren-cli"
ANFITRION="$BUILD/tools/molvaren-anfitrion-simulado"

for p in "$CLI" "$ANFITRION"; do
  if [ ! -x "$p" ]; then
    echo "No encuentro $p: compile antes (cmake --build $BUILD)." >&2
    exit 2
  fi
done
source bench/comun.sh

printf "%-6s %8s %10s | %8s %8s | %8s %8s %9s | %9s %9s %8s\n" \
  "megas" "sesiones" "bytes" "xml rel" "xml cpu" "cli rel" "cli cpu" "cli KB" "rel" "cpu" "memoria"
for megas in "${TAMANOS[@]}"; do
  doc="$tmp/itaca-$megas.xml"
  python3 tools/generar_itaca.py --megas "$megas" --semilla medida --salida "$doc"
  rm -rf "$tmp/ktemp" && mkdir "$tmp/ktemp"
  "$CLI" exportar "$doc" --carpeta "$tmp/ktemp" >/dev/null
  "$ANFITRION" --carpeta "$tmp/ktemp" --inventar >"$tmp/anfitrion"
  cat "$doc" >/dev/null

  escrito="$tmp/ResultadoHoravexitaca-$megas.xml"
  r_cli="" c_cli="" m_cli="" r_xml="" c_xml="" m_xml=""
  for ((r = 0; r < REPETICIONES; ++r)); do
    # Cada vez la misma exportación: sin un resultado anterior que apartar.
    rm -f "$escrito"
    read -r rr cc mm < <(medir "$CLI" importar "$doc" --carpeta "$tmp/ktemp")
    r_cli=$(menor "$rr" "$r_cli") c_cli=$(menor "$cc" "$c_cli") m_cli=$(mayor "$mm" "$m_cli")
    cat "$escrito" >/dev/null
    read -r rr cc mm < <(medir xmllint --stream --noout "$escrito")
    r_xml=$(menor "$rr" "$r_xml") c_xml=$(menor "$cc" "$c_xml") m_xml=$(mayor "$mm" "$m_xml")
  done
  bytes=$(stat -c %s "$escrito")
  sesiones=$(grep -o "<horario_" "$escrito" | wc -l)

  razon_r=$(awk -v a="$r_cli" -v b="$r_xml" 'BEGIN { if (b > 0) printf "%.2fx", a / b; else print "-" }')
  razon_c=$(awk -v a="$c_cli" -v b="$c_xml" 'BEGIN { if (b > 0) printf "%.2fx", a / b; else print "-" }')
  razon_m=$(awk -v m="$m_cli" -v b="$bytes" 'BEGIN { printf "%.2f", m * 1024 / b }')
  printf "%-6s %8s %10s | %8s %8s | %8s %8s %9s | %9s %9s %8s\n" \
    "$megas" "$sesiones" "$bytes" "$r_xml" "$c_xml" "$r_cli" "$c_cli" "$m_cli" "$razon_r" "$razon_c" "$razon_m"
  rm -f "$doc" "$escrito"
done
echo "rel/cpu: segundos de reloj y de procesador, el menor de $REPETICIONES; razones cli / xmllint --stream del documento escrito (objetivo <= 2x)"
echo "memoria: KB máximos del cli / tamaño del documento escrito (objetivo < 1)"
