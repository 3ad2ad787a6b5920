#!/usr/bin/env bash
# Prueba con procesos reales bajo Xvfb: un anfitrión de prueba arranca
# molvaren incrustado en su ventana; se comprueba que la ventana de molvaren
# es hija de la del anfitrión y que Horavex.ini recibe Transformado = 0
# (cerrada con Salir), 1 (conversión terminada) y -1 (fichero que falta), y
# que molvaren termina si la ventana anfitriona desaparece.
# Sale con 77 (prueba saltada) si no hay Xvfb o xdotool.
#   prueba_incrustada.sh <molvaren> <anfitrion_prueba> <carpeta de datos>
set -u
MOLVAREN="$1"
ANFITRION="$2"
DATOS="$3"

for orden in Xvfb xdotool xwininfo; do
  if ! command -v "$orden" >/dev/null; then
    echo "Falta $orden: prueba saltada"
    exit 77
  fi
done

tmp="$(mktemp -d)"
xvfb_pid=""
limpiar() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$tmp"
}
trap limpiar EXIT

source "$(dirname "${BASH_SOURCE[0]}")/../apoyo/xvfb.sh"
arrancar_xvfb "$tmp"
export QT_QPA_PLATFORM=xcb
# Los ajustes del programa (la carpeta del último documento), aquí y no en
# los del usuario.
export XDG_CONFIG_HOME="$tmp/config"

fallos=0
falla() {
  echo "FALLO [$caso]: $*"
  fallos=$((fallos + 1))
}

# Espera (hasta ~15 s) a que una orden tenga éxito.
esperar() {
  for _ in $(seq 150); do
    if eval "$1"; then return 0; fi
    sleep 0.1
  done
  return 1
}

# arrancar <caso> <dirección>
arrancar() {
  caso="$1"
  carpeta="$tmp/$caso"
  mkdir -p "$carpeta/ktemp"
  # El programa, copiado a la carpeta del caso: Horavex.ini va junto a él.
  cp "$MOLVAREN" "$carpeta/molvaren"
  MOLVAREN_KTEMP="$carpeta/ktemp" \
    "$ANFITRION" "$carpeta/molvaren" "$2" --limite 40000 >"$carpeta/salida" 2>"$carpeta/errores" &
  anfitrion_pid=$!
  if ! esperar "grep -q '^HIJO ' '$carpeta/salida'"; then
    falla "el anfitrión no arrancó molvaren"; cat "$carpeta/errores"; return 1
  fi
  anfitrion="0x$(sed -n 's/^ANFITRION //p' "$carpeta/salida")"
  hijo_pid="$(sed -n 's/^HIJO //p' "$carpeta/salida")"
  # La ventana de molvaren aparece como hija de la del anfitrión.
  if ! esperar "xwininfo -children -id $anfitrion 2>/dev/null | grep -q 'Exportar e importar datos entre Horavex e ITACA'"; then
    falla "la ventana de molvaren no es hija de la del anfitrión"
    xwininfo -children -id "$anfitrion"
    return 1
  fi
  ventana="$(xwininfo -children -id "$anfitrion" | sed -n 's/^ *\(0x[0-9a-f]*\) "Exportar e importar datos entre Horavex e ITACA".*/\1/p' | head -n1)"
  esperar "xwininfo -id $ventana | grep -q 'IsViewable'" || falla "la ventana no se ve"
  # Posición 0,0 dentro del anfitrión.
  xwininfo -id "$ventana" | grep -q 'Relative upper-left X:  0' || falla "no está en x=0"
  xwininfo -id "$ventana" | grep -q 'Relative upper-left Y:  0' || falla "no está en y=0"
  sleep 0.3
}

pulsar() {   # pulsar <x> <y> dentro de la ventana de molvaren
  xdotool mousemove --window "$ventana" "$1" "$2" click 1
}

# Escribe la ruta en el diálogo de fichero, que empieza con el teclado en el
# nombre, y la acepta con Intro.
elegir_fichero() {
  if ! esperar "xdotool search --onlyvisible --name 'Archivo XML' >/dev/null 2>&1"; then
    falla "no aparece el diálogo de fichero"; return 1
  fi
  sleep 0.5
  xdotool type --delay 5 "$1"
  xdotool key Return
}

# Contesta con Escape las cajas y diálogos hasta que molvaren termine.
contestar_hasta_el_fin() {
  for _ in $(seq 100); do
    kill -0 "$hijo_pid" 2>/dev/null || return 0
    xdotool key Escape 2>/dev/null
    sleep 0.3
  done
  return 1
}

terminar() {   # terminar <valor esperado>
  if ! esperar "! kill -0 $anfitrion_pid 2>/dev/null"; then
    falla "molvaren no terminó"; kill "$anfitrion_pid" 2>/dev/null; return
  fi
  local ini="$carpeta/Horavex.ini"
  if ! grep -q "^Transformado=$1"$'\r'"\$" "$ini" 2>/dev/null; then
    falla "Horavex.ini no tiene Transformado=$1"
    cat -A "$ini" 2>/dev/null
    cat "$carpeta/errores"
  fi
}

# 0: se cierra con Salir antes de convertir nada.
if arrancar salir EXPORTAR; then
  pulsar 300 212            # BClose: franja de abajo (0,168) + botón (256,32) + media
  terminar 0
fi

# 1: conversión terminada; la ventana se cierra sola.
if arrancar terminada exportar; then
  pulsar 132 132            # BExportar, con su panel llenando la ventana
  elegir_fichero "$DATOS/centro.xml"
  contestar_hasta_el_fin || falla "no terminó contestando"
  terminar 1
  [ -f "$carpeta/ktemp/DIASHORAST.DBF" ] || falla "no se escribió DIASHORAST"
fi

# -1: exportación a ITACA con un fichero que no existe.
if arrancar rechazada importar; then
  pulsar 140 132            # BImportar, con su panel llenando la ventana
  sleep 0.5
  xdotool key Escape        # el aviso
  elegir_fichero "$carpeta/no-esta.xml"
  # Escape cierra el mensaje; la ventana se cierra sola.
  contestar_hasta_el_fin || falla "no terminó contestando"
  terminar -1
fi

# La ventana anfitriona desaparece: molvaren termina solo.
if arrancar huerfano exportar; then
  kill -9 "$anfitrion_pid"
  wait "$anfitrion_pid" 2>/dev/null
  esperar "! kill -0 $hijo_pid 2>/dev/null" || { falla "molvaren sigue vivo sin anfitrión"; kill "$hijo_pid"; }
fi

if [ "$fallos" -ne 0 ]; then
  echo "$fallos fallos"
  exit 1
fi
echo "Prueba incrustada correcta"
