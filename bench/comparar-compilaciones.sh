#!/usr/bin/env bash
# ¿Dan dos compilaciones los mismos bytes? Para cambios que no deben cambiar
# nada de lo que ve el usuario: con cada una, la conversión del documento
# (molvaren-cli exportar), una solución inventada por el anfitrión simulado
# y la exportación (molvaren-cli importar). Compara cada tabla .DBF (con la
# fecha de la cabecera a cero), el documento resultado (con sus fechas
# tapadas) y lo que escribe la línea de órdenes (con las carpetas tapadas).
#
# Uso: bench/comparar-compilaciones.sh <compilación A> <compilación B> <doc.xml> [opciones de exportar]
#   p. ej. bench/comparar-compilaciones.sh ../viejo/build build samples/instituto.xml --todas-plantillas
# Sale con 0 si todo es igual; si no, dice qué difiere.
set -u
A="$1"; B="$2"; DOC="$3"; shift 3
OPC=("$@")
tmp="$(mktemp -d)"
[ -n "${GUARDAR:-}" ] || trap 'rm -rf "$tmp"' EXIT

huellas() {   # <compilación> <carpeta de trabajo>
  local b="$1" o="$2"
  mkdir -p "$o/kt" "$o/doc"
  cp "$DOC" "$o/doc/d.xml"
  "$b/src/cli/molvaren-cli" exportar "$o/doc/d.xml" --carpeta "$o/kt" "${OPC[@]}" > "$o/salida1.txt" 2>&1
  echo "estado=$?" >> "$o/salida1.txt"
  "$b/tools/molvaren-anfitrion-simulado" --carpeta "$o/kt" > /dev/null 2>&1
  "$b/src/cli/molvaren-cli" importar "$o/doc/d.xml" --carpeta "$o/kt" > "$o/salida2.txt" 2>&1
  echo "estado=$?" >> "$o/salida2.txt"
  # Las carpetas y el nombre de la copia de seguridad (la hora) cambian.
  sed -i "s#$o#DIR#g; s#[0-9]\{8\}-[0-9]\{6\}#COPIA#g" "$o/salida1.txt" "$o/salida2.txt"
  (
    cd "$o"
    for f in kt/*.DBF; do
      [ -f "$f" ] || continue
      python3 -c "import sys;b=bytearray(open(sys.argv[1],'rb').read());b[1:4]=b'\0\0\0';sys.stdout.buffer.write(b)" "$f" |
        md5sum | sed "s#-#$f#"
    done
    # El documento lleva sus fechas en atributos; el informe, en el texto.
    for f in doc/*; do
      sed -E 's/fecha[A-Za-z_]*="[^"]*"/FECHA/g; s#[0-9]{2}/[0-9]{2}/[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}#FECHA#g' "$f" |
        md5sum | sed "s#-#$f#"
    done
    md5sum salida1.txt salida2.txt
  ) | sort
}

huellas "$A" "$tmp/a" > "$tmp/a.txt"
huellas "$B" "$tmp/b" > "$tmp/b.txt"
if diff "$tmp/a.txt" "$tmp/b.txt" > /dev/null; then
  echo "igual ($(wc -l < "$tmp/a.txt") ficheros): $DOC ${OPC[*]}"
else
  echo "DISTINTO: $DOC ${OPC[*]}"
  diff "$tmp/a.txt" "$tmp/b.txt"
  for s in salida1.txt salida2.txt; do diff "$tmp/a/$s" "$tmp/b/$s"; done
  exit 1
fi
