#!/usr/bin/env bash
# Pasa los objetivos de fuzzing el tiempo que se pida y cuenta ejecuciones.
#   bench/fuzz-largo.sh [SEGUNDOS] [OBJETIVO...]
# SEGUNDOS por objetivo (600 por omisión); sin objetivos, todos. Con
# PARALELO=1 los pasa a la vez. Siempre con nice -n 19: la máquina es de
# todos. Lo nuevo que encuentra queda en build-fuzz/fuzz/corpus/<objetivo>
# y lo que rompe, en build-fuzz/fuzz/hallazgos/<objetivo>/.
# BUILD elige la carpeta de compilación (build-fuzz por omisión);
# OPCIONES_FUZZ añade opciones de libFuzzer (p. ej. -use_value_profile=1).
set -euo pipefail
cd "$(dirname "$0")/.."

SEGUNDOS="${1:-600}"
shift || true
BUILD="${BUILD:-build-fuzz}"
OBJETIVOS=("$@")
if ((${#OBJETIVOS[@]} == 0)); then
  OBJETIVOS=()
  for f in fuzz/fuzz_*.cpp; do
    OBJETIVOS+=("$(basename "$f" .cpp)")
  done
fi

if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOLVAREN_FUZZ=ON
fi
nice -n 10 cmake --build "$BUILD" --target fuzz

diccionario() {
  case "$1" in
    fuzz_documento_itaca) echo itaca.dict ;;
    fuzz_dbf) echo dbf.dict ;;
    fuzz_ini) echo ini.dict ;;
    fuzz_lineas_sesion) echo sesiones.dict ;;
    fuzz_exportacion) echo dbf.dict ;;
    fuzz_diario) echo diario.dict ;;
    *) echo "" ;;
  esac
}

pasar() {
  local o="$1"
  local corpus="$BUILD/fuzz/corpus/$o" hallazgos="$BUILD/fuzz/hallazgos/$o" registro="$BUILD/fuzz/$o.registro"
  mkdir -p "$corpus" "$hallazgos"
  local dic
  dic="$(diccionario "$o")"
  ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    nice -n 19 "$BUILD/fuzz/$o" -max_total_time="$SEGUNDOS" -print_final_stats=1 -timeout=10 \
      -rss_limit_mb=1536 -artifact_prefix="$hallazgos/" ${dic:+-dict=fuzz/$dic} ${OPCIONES_FUZZ:-} \
      "$corpus" "fuzz/semillas/$o" >"$registro" 2>&1 || true
}

if [ "${PARALELO:-0}" = 1 ]; then
  for o in "${OBJETIVOS[@]}"; do pasar "$o" & done
  wait
else
  for o in "${OBJETIVOS[@]}"; do pasar "$o"; done
fi

printf '%-24s %10s %14s %10s %10s %s\n' objetivo segundos ejecuciones 'ejec/s' corpus hallazgos
for o in "${OBJETIVOS[@]}"; do
  registro="$BUILD/fuzz/$o.registro"
  ejecuciones="$(sed -n 's/^stat::number_of_executed_units: *//p' "$registro" | tail -1)"
  porSegundo="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$registro" | tail -1)"
  corpus="$(find "$BUILD/fuzz/corpus/$o" -type f | wc -l)"
  hallazgos="$(find "$BUILD/fuzz/hallazgos/$o" -type f | wc -l)"
  printf '%-24s %10s %14s %10s %10s %s\n' "$o" "$SEGUNDOS" "${ejecuciones:-?}" "${porSegundo:-?}" "$corpus" "$hallazgos"
done
