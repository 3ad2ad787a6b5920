#!/usr/bin/env bash
# Prueba con procesos reales bajo Xvfb: F1 y "F1 Ayuda" abren la página de
# ayuda del tema en el navegador. Un xdg-open falso en el PATH apunta lo que
# recibe; se comprueba que es la página correcta y que existe:
#   "F1 Ayuda"                          -> ayuda/index.html (contenido)
#   F1 en la lista del idioma           -> ayuda/ventana.html (contexto 1)
#   F1 en un botón                      -> ayuda/conversion.html (contexto 3)
#   F1 en el idioma del diálogo de plantillas -> ayuda/plantillas.html
# Sirve para el programa compilado y para el instalado (la ayuda la busca
# él solo, junto a sí o en ../share/molvaren).
# Sale con 77 (prueba saltada) si no hay Xvfb o xdotool.
#   prueba_ayuda.sh <molvaren> <documento.xml>
set -u
MOLVAREN="$1"
DOCUMENTO="$2"

for orden in Xvfb xdotool; do
  if ! command -v "$orden" >/dev/null; then
    echo "Falta $orden: prueba saltada"
    exit 77
  fi
done

tmp="$(mktemp -d)"
xvfb_pid=""
molvaren_pid=""
limpiar() {
  [ -n "$molvaren_pid" ] && kill "$molvaren_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$tmp"
}
trap limpiar EXIT

source "$(dirname "${BASH_SOURCE[0]}")/../apoyo/xvfb.sh"
arrancar_xvfb "$tmp"
export QT_QPA_PLATFORM=xcb

# El abridor del escritorio, falso: apunta cada fichero que le piden abrir.
mkdir -p "$tmp/bin" "$tmp/ktemp"
cat >"$tmp/bin/xdg-open" <<FIN
#!/bin/sh
printf '%s\n' "\$1" >>"$tmp/abiertas"
FIN
chmod +x "$tmp/bin/xdg-open"
export PATH="$tmp/bin:$PATH"
# Los ajustes del programa (la carpeta del último documento), aquí y no en
# los del usuario.
export XDG_CONFIG_HOME="$tmp/config"
# Que haya navegador: xdg-open es el falso de arriba.
export BROWSER=navegador-de-prueba
touch "$tmp/abiertas"

fallos=0
falla() {
  echo "FALLO [$caso]: $*"
  fallos=$((fallos + 1))
}

esperar() {   # hasta ~15 s a que una orden tenga éxito
  for _ in $(seq 150); do
    if eval "$1"; then return 0; fi
    sleep 0.1
  done
  return 1
}

# espera_pagina <página>: la siguiente línea que apunta xdg-open.
vistas=0
espera_pagina() {
  local n=$((vistas + 1)) abierta
  if ! esperar "[ \$(wc -l <'$tmp/abiertas') -ge $n ]"; then
    falla "no se abrió ninguna página (se esperaba $1)"; return
  fi
  vistas=$n
  abierta="$(sed -n "${n}p" "$tmp/abiertas")"
  case "$abierta" in
    */ayuda/"$1") ;;
    *) falla "se abrió «$abierta», no ayuda/$1"; return ;;
  esac
  [ -f "$abierta" ] || falla "la página «$abierta» no existe"
  echo "[$caso] $abierta"
}

MOLVAREN_KTEMP="$tmp/ktemp" "$MOLVAREN" >"$tmp/salida" 2>&1 &
molvaren_pid=$!
caso=arranque
titulo='Exportar e importar datos entre Horavex e ITACA'
if ! esperar "xdotool search --onlyvisible --name '$titulo' >'$tmp/ventana' 2>/dev/null"; then
  falla "no aparece la ventana"; cat "$tmp/salida"; exit 1
fi
ventana="$(head -n1 "$tmp/ventana")"
sleep 0.5

pulsar() {   # pulsar <ventana> <x> <y>
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.3
}

caso="F1 Ayuda"
pulsar "$ventana" 85 220          # Button1: franja de abajo (0,168) + botón (48,40) + media
espera_pagina index.html

caso="F1 en el idioma"
pulsar "$ventana" 220 78          # ComboBoxValCast: panel (0,0) + combo (168,68)
xdotool key F1
espera_pagina ventana.html

caso="F1 en un botón"
xdotool key Tab                   # del idioma pasa a Aceptar de Horavex a ITACA
sleep 0.2
xdotool key F1
espera_pagina conversion.html

caso="F1 en el diálogo de plantillas"
pulsar "$ventana" 132 132         # BExportar: el diálogo de fichero, con el teclado en el nombre
if esperar "xdotool search --onlyvisible --name 'Archivo XML' >/dev/null 2>&1"; then
  sleep 0.5
  xdotool type --delay 5 "$DOCUMENTO"
  xdotool key Return
else
  falla "no aparece el diálogo de fichero"
fi
if esperar "xdotool search --onlyvisible --name 'Plantillas Horarias' >'$tmp/dialogo' 2>/dev/null"; then
  dialogo="$(head -n1 "$tmp/dialogo")"
  sleep 0.5
  pulsar "$dialogo" 250 16        # su ComboBoxValCast (205,6)
  xdotool key F1
  espera_pagina plantillas.html
else
  falla "no aparece el diálogo de plantillas"
fi

if [ "$fallos" -ne 0 ]; then
  echo "$fallos fallos"
  cat "$tmp/salida"
  exit 1
fi
echo "Prueba de la ayuda correcta"
