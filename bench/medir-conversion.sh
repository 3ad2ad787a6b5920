#!/usr/bin/env bash
# Tiempo y memoria máxima de "molvaren-cli exportar" al lado de la lectura en
# flujo de xmllint, sobre documentos generados de 1, 10 y 100 megas.
# Objetivos: como mucho el doble de tiempo que xmllint --stream; en 100 megas,
# memoria por debajo del tamaño del fichero y tiempo como mucho 11 veces el
# de 10 megas. Las tablas guardan cada fila con los bytes de su registro: el
# documento de 100 megas es diez veces el centro real más grande, y ahí un
# motor de tablas llano vale más que la mitad de la memoria.
#
# Uso: bench/medir-conversion.sh [CLI] [MEGAS...]
#   CLI   el programa ya compilado (por omisión build/src/cli/molvaren-cli)
#   MEGAS tamaños a medir (por omisión 1 10 100)
# REPETICIONES (por omisión 3): cada medida se repite, alternando xmllint y
# el cli, y se queda el menor tiempo y la mayor memoria. En una máquina
# compartida una sola medida puede variar la mitad de una vez a otra.
# Los documentos se generan en una carpeta temporal que se borra al acabar.
set -euo pipefail
cd "$(dirname "$0")/.."

CLI="${1:-build/src/cli/molvaren-cli}"
shift || true
TAMANOS=("$@")
((${#TAMANOS[@]})) || TAMANOS=(1 10 100)
REPETICIONES="${REPETICIONES:-3}"

if [ ! -x "$CLI" ]; then
  echo "No encuentro $CLI: compile antes (cmake --build build)." >&2
  exit 2
fi
source bench/comun.sh

declare -A tiempoCli
printf "%-7s %10s | %9s %9s | %9s %9s | %7s %8s\n" \
  "megas" "bytes" "xmllint s" "KB" "cli s" "KB" "tiempo" "memoria"
for megas in "${TAMANOS[@]}"; do
  doc="$tmp/itaca-$megas.xml"
  python3 tools/generar_itaca.py --megas "$megas" --semilla medida --salida "$doc"
  bytes=$(stat -c %s "$doc")
  # Una lectura previa para que los dos partan con el fichero en caché.
  cat "$doc" >/dev/null

  t_xml="" m_xml="" t_cli="" m_cli=""
  for ((r = 0; r < REPETICIONES; ++r)); do
    read -r t _ m < <(medir xmllint --stream --noout "$doc")
    t_xml=$(menor "$t" "$t_xml")
    m_xml=$(mayor "$m" "$m_xml")
    rm -rf "$tmp/ktemp" && mkdir "$tmp/ktemp"
    read -r t _ m < <(medir "$CLI" exportar "$doc" --carpeta "$tmp/ktemp")
    t_cli=$(menor "$t" "$t_cli")
    m_cli=$(mayor "$m" "$m_cli")
  done
  tiempoCli[$megas]=$t_cli

  razon_t=$(awk -v a="$t_cli" -v b="$t_xml" 'BEGIN { if (b > 0) printf "%.2fx", a / b; else print "-" }')
  razon_m=$(awk -v m="$m_cli" -v b="$bytes" 'BEGIN { printf "%.2f", m * 1024 / b }')
  printf "%-7s %10s | %9s %9s | %9s %9s | %7s %8s\n" \
    "$megas" "$bytes" "$t_xml" "$m_xml" "$t_cli" "$m_cli" "$razon_t" "$razon_m"
  rm -f "$doc"
done
echo "tiempo: cli / xmllint --stream, el menor de $REPETICIONES (objetivo <= 2x)"
echo "memoria: KB máximos del cli / tamaño del fichero (objetivo < 1 en 100 megas)"
if [ -n "${tiempoCli[10]:-}" ] && [ -n "${tiempoCli[100]:-}" ]; then
  awk -v a="${tiempoCli[100]}" -v b="${tiempoCli[10]}" \
    'BEGIN { printf "crecimiento: 100 megas / 10 megas = %.1fx (objetivo <= 11x)\n", a / b }'
fi
