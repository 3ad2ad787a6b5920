# Lo que comparten los guiones de medida (se carga con "source"): hace
# falta /usr/bin/time, hay una carpeta temporal $tmp que se borra al salir,
# y medir() da de una orden los segundos de reloj, los de procesador y los
# KB máximos, en una línea. Si la orden falla, lo dice y sale.
if [ ! -x /usr/bin/time ]; then
  echo "Hace falta /usr/bin/time (paquete time)." >&2
  exit 2
fi

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

medir() {
  local inicio fin u s m
  inicio=$(date +%s%N)
  /usr/bin/time -f "%U %S %M" -o "$tmp/tiempo" "$@" >/dev/null 2>"$tmp/errores" || {
    echo "Falló: $*" >&2
    cat "$tmp/errores" >&2
    exit 1
  }
  fin=$(date +%s%N)
  read -r u s m < <(tail -n 1 "$tmp/tiempo")
  echo "$(awk -v a="$inicio" -v b="$fin" 'BEGIN { printf "%.3f", (b - a) / 1e9 }')" \
       "$(awk -v u="$u" -v s="$s" 'BEGIN { printf "%.2f", u + s }')" "$m"
}

# El menor y el mayor de dos números; el segundo vacío, la primera vez.
menor() { awk -v a="$1" -v b="$2" 'BEGIN { print (b == "" || a < b) ? a : b }'; }
mayor() { awk -v a="$1" -v b="$2" 'BEGIN { print (b == "" || a > b) ? a : b }'; }
