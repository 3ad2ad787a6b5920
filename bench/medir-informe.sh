#!/usr/bin/env bash
# Tiempo y memoria máxima de "molvaren-cli informe" (el informe HTML del
# resultado de una exportación comparado con el documento de origen) al lado
# de la propia exportación ("importar --sin-informe"). Para cada tamaño:
# documento generado, conversión, SOLUC del sustituto del anfitrión colocando
# todas las asignaciones, exportación y el informe.
#
# Uso: bench/medir-informe.sh [BUILD] [MEGAS...]
#   BUILD carpeta de compilación (por omisión build), con molvaren-cli y
#         molvaren-anfitrion-simulado ya compilados
#   MEGAS tamaños del documento de partida (por omisión 10 100)
# Se da el tiempo de reloj y el de procesador (usuario + sistema), el menor
# de REPETICIONES (por omisión 3) medidas alternadas, y la mayor memoria.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD="${1:-build}"
shift || true
TAMANOS=("$@")
((${#TAMANOS[@]})) || TAMANOS=(10 100)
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

printf "%-6s %8s | %8s %8s %9s | %8s %8s %9s %10s | %8s\n" \
  "megas" "sesiones" "exp rel" "exp cpu" "exp KB" "inf rel" "inf cpu" "inf KB" "html bytes" "cpu inf/exp"
for megas in "${TAMANOS[@]}"; do
  doc="$tmp/itaca-$megas.xml"
  python3 tools/generar_itaca.py --megas "$megas" --semilla medida --salida "$doc"
  rm -rf "$tmp/ktemp" && mkdir "$tmp/ktemp"
  "$CLI" exportar "$doc" --carpeta "$tmp/ktemp" >/dev/null
  "$ANFITRION" --carpeta "$tmp/ktemp" --inventar >"$tmp/anfitrion"
  cat "$doc" >/dev/null

  escrito="$tmp/ResultadoHoravexitaca-$megas.xml"
  informe="$tmp/informe-$megas.html"
  r_exp="" c_exp="" m_exp="" r_inf="" c_inf="" m_inf=""
  for ((r = 0; r < REPETICIONES; ++r)); do
    rm -f "$escrito"
    read -r rr cc mm < <(medir "$CLI" importar "$doc" --carpeta "$tmp/ktemp" --sin-informe)
    r_exp=$(menor "$rr" "$r_exp") c_exp=$(menor "$cc" "$c_exp") m_exp=$(mayor "$mm" "$m_exp")
    read -r rr cc mm < <(medir "$CLI" informe "$escrito" --comparar "$doc" --salida "$informe")
    r_inf=$(menor "$rr" "$r_inf") c_inf=$(menor "$cc" "$c_inf") m_inf=$(mayor "$mm" "$m_inf")
  done
  sesiones=$(grep -o "<horario_" "$escrito" | wc -l)
  bytes=$(stat -c %s "$informe")
  razon=$(awk -v a="$c_inf" -v b="$c_exp" 'BEGIN { if (b > 0) printf "%.2fx", a / b; else print "-" }')
  printf "%-6s %8s | %8s %8s %9s | %8s %8s %9s %10s | %8s\n" \
    "$megas" "$sesiones" "$r_exp" "$c_exp" "$m_exp" "$r_inf" "$c_inf" "$m_inf" "$bytes" "$razon"
  rm -f "$doc" "$escrito" "$informe"
done
echo "exp: molvaren-cli importar --sin-informe; inf: molvaren-cli informe RESULTADO --comparar ORIGEN"
echo "rel/cpu: segundos de reloj y de procesador, el menor de $REPETICIONES; KB: memoria máxima"
