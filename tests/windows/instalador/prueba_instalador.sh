#!/usr/bin/env bash
# Hace el instalador de Windows con CPack (NSIS) y lo prueba con Wine, en un
# prefijo nuevo, como lo usaría un centro: instalación silenciosa en la
# carpeta de Horavex (con sus ficheros dentro), los programas y la ayuda en
# su sitio, las entradas del menú Inicio (la del programa, con su icono) y
# la clave de desinstalación (con el icono y lo que ocupa lo instalado, no la
# carpeta entera),
# molvaren-cli instalado convirtiendo el ejemplo, y la desinstalación, que
# deja la carpeta de Horavex exactamente como estaba.
#   prueba_instalador.sh <carpeta de compilación> <ejemplo ITACA> <nombre del instalador> <fichero instalado>...
set -u
COMPILACION="$1"
EJEMPLO="$2"
NOMBRE="$3"
shift 3
ESPERADOS=("$@")
DESINSTALADOR=desinstalar-molvaren.exe
CLAVE='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Molvaren'

for orden in cpack makensis x86_64-w64-mingw32-objdump; do
  if ! command -v "$orden" >/dev/null; then
    echo "Falta $orden (scripts/dependencias lo instala): prueba saltada"
    exit 77
  fi
done
WINE=""
for c in wine64 /usr/lib/wine/wine64 wine; do
  if command -v "$c" >/dev/null 2>&1; then WINE="$(command -v "$c")"; break; fi
done
[ -n "$WINE" ] || { echo "Falta Wine (wine64): prueba saltada"; exit 77; }
WINESERVER="$(dirname "$WINE")/wineserver"
[ -x "$WINESERVER" ] || WINESERVER="$(command -v wineserver)"

tmp="$(mktemp -d)"
# Un prefijo y una casa propios: ni el prefijo de las demás pruebas ni el menú
# del escritorio de quien las pasa (winemenubuilder, apagado además).
export WINEPREFIX="$tmp/prefijo" HOME="$tmp/casa" WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
# Los argumentos con acentos llegan a Windows bien sólo desde UTF-8.
export LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$HOME"
trap '"$WINESERVER" -k 2>/dev/null; rm -rf "$tmp"' EXIT

fallos=0
falla() {
  echo "FALLO: $*"
  fallos=$((fallos + 1))
}
# wine espera al programa, pero no a los que éste arranca (el desinstalador
# se copia y se vuelve a lanzar): wineserver -w espera a todos.
ejecutar() {
  "$WINE" "$@"
  local estado=$?
  "$WINESERVER" -w
  return $estado
}
# C:\algo → la ruta de Linux dentro del prefijo.
unix() {
  local r="${1#C:\\}"
  echo "$WINEPREFIX/drive_c/${r//\\//}"
}
# Cada fichero de una carpeta con su suma, o «no existe».
foto() {
  if [ -d "$1" ]; then
    (cd "$1" && find . -type f -print0 | sort -z | xargs -0 -r sha256sum)
  else
    echo "no existe"
  fi
}

if ! cpack --config "$COMPILACION/CPackConfig.cmake" -B "$tmp/cpack" >"$tmp/cpack.log" 2>&1; then
  cat "$tmp/cpack.log"; echo "FALLO: cpack"; exit 1
fi
instalador="$tmp/cpack/$NOMBRE"
[ -f "$instalador" ] || { ls -l "$tmp/cpack"; echo "FALLO: cpack no hizo $NOMBRE"; exit 1; }
empaquetados="$(echo "$tmp"/cpack/_CPack_Packages/*/NSIS/"${NOMBRE%.exe}")"
echo "Instalador: $NOMBRE ($(stat -c %s "$instalador") bytes)"

ejecutar wineboot --init >/dev/null 2>&1
[ -f "$WINEPREFIX/system.reg" ] || { echo "FALLO: Wine no creó el prefijo"; exit 1; }
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Molvaren"
mkdir -p "$(unix 'C:\KTEMP')" "$(unix 'C:\datos')"
cp "$EJEMPLO" "$(unix 'C:\datos\instituto.xml')"
cp "$instalador" "$(unix "C:\\datos\\$NOMBRE")"

# Las entradas del menú que tocan con lo instalado.
accesos=("Desinstalar Molvaren.lnk")
for f in "${ESPERADOS[@]}"; do
  case "$f" in
    molvaren.exe) accesos+=("Molvaren.lnk") ;;
    ITACA.chm) accesos+=("Ayuda de Molvaren.lnk") ;;
  esac
done

# carpeta (vacía: la que propone el instalador) | ficheros de Horavex que ya
# están en ella | veces que se instala
casos=(
  'C:\Horavex|Horavex.ini Horavex.exe ITACA.chm Datos/Horavex.cfg|1'
  '||1'
  'C:\Gestión Académica\Horavex|Horavex.ini molvaren.exe|2'
)
for caso in "${casos[@]}"; do
  IFS='|' read -r carpeta anfitrion veces <<<"$caso"
  por_omision=""
  [ -n "$carpeta" ] || { carpeta='C:\Program Files (x86)\Horavex'; por_omision=1; }
  echo "== $carpeta (de Horavex: $anfitrion; se instala $veces veces)"
  dir="$(unix "$carpeta")"
  rm -rf "$dir" "$(unix 'C:\KTEMP')"/*
  for f in $anfitrion; do
    mkdir -p "$(dirname "$dir/$f")"
    printf '[Transformadores]\r\nTransformado=1\r\n; %s de Horavex\r\n' "$f" >"$dir/$f"
  done
  # Un Horavex.exe de tamaño de programa: si el tamaño de la clave de
  # desinstalación midiera la carpeta entera, se notaría.
  [ ! -f "$dir/Horavex.exe" ] || truncate -s 3M "$dir/Horavex.exe"
  foto "$dir" >"$tmp/antes"

  for ((i = 1; i <= veces; i++)); do
    if [ -n "$por_omision" ]; then
      ejecutar "$instalador" /S || falla "el instalador acaba con error"
    else
      # /D va sin comillas aunque lleve espacios: por cmd, que no las pone.
      ejecutar cmd /c "C:\\datos\\$NOMBRE /S /D=$carpeta" || falla "el instalador acaba con error"
    fi
  done

  # Lo instalado es lo empaquetado, y los ficheros de Horavex con nombre de
  # uno nuestro siguen ahí, apartados.
  for f in "${ESPERADOS[@]}"; do
    cmp -s "$empaquetados/$f" "$dir/$f" || falla "$f no está instalado (o no es el del instalador)"
  done
  [ -f "$dir/$DESINSTALADOR" ] || falla "falta $DESINSTALADOR"
  # Cada DLL que piden los programas es de Windows (api-ms-win-… son
  # nombres que Windows resuelve sin fichero) o va con ellos.
  for f in "${ESPERADOS[@]}"; do
    [[ "$f" == *.exe ]] || continue
    for dll in $(x86_64-w64-mingw32-objdump -p "$dir/$f" | sed -n 's/^\s*DLL Name: //p'); do
      [[ "${dll,,}" == api-ms-win-* ]] || [ -n "$(find "$dir" "$WINEPREFIX/drive_c/windows/system32" -maxdepth 1 -iname "$dll")" ] ||
        falla "$f necesita $dll, que no está instalada"
    done
  done
  for f in $anfitrion; do
    case " ${ESPERADOS[*]} " in
      *" $f "*) [ -f "$dir/$f.antes-de-molvaren" ] || falla "el $f de Horavex no quedó apartado" ;;
    esac
  done
  (cd "$menu" 2>/dev/null && ls) >"$tmp/menu"
  printf '%s\n' "${accesos[@]}" | sort | diff -u - "$tmp/menu" || falla "el menú Inicio no tiene lo que toca"
  # La entrada de la ventana lleva su icono (HasIconLocation, 0x40, en las
  # banderas del .lnk, a partir del byte 20).
  if [ -f "$menu/Molvaren.lnk" ]; then
    banderas="$(od -An -tu4 -j20 -N4 "$menu/Molvaren.lnk" | tr -d ' ')"
    (((banderas & 0x40) != 0)) || falla "la entrada Molvaren del menú Inicio no lleva icono"
  fi
  # reg export escribe en UTF-16 (reg query, en la página de códigos).
  rm -f "$(unix 'C:\datos\clave.reg')"
  if ejecutar reg export "$CLAVE" 'C:\datos\clave.reg' >/dev/null 2>&1; then
    iconv -f UTF-16 -t UTF-8 "$(unix 'C:\datos\clave.reg')" | tr -d '\r' |
      sed -e 's/\\"/"/g' -e 's/\\\\/\\/g' >"$tmp/reg"
    # El icono es el de la ventana (el de la línea de órdenes si no se
    # instala), y el tamaño, en KB redondeados hacia arriba, el de lo
    # instalado y el desinstalador.
    icono=molvaren-cli.exe
    bytes=0
    for f in "${ESPERADOS[@]}" "$DESINSTALADOR"; do
      [ "$f" != molvaren.exe ] || icono=molvaren.exe
      [ ! -f "$dir/$f" ] || bytes=$((bytes + $(stat -c %s "$dir/$f")))
    done
    tamano="$(printf '"EstimatedSize"=dword:%08x' $(((bytes + 1023) / 1024)))"
    for valor in "\"InstallLocation\"=\"$carpeta\"" "\"UninstallString\"=\"\"$carpeta\\$DESINSTALADOR\"\"" \
      "\"DisplayIcon\"=\"$carpeta\\$icono\"" "$tamano"; do
      grep -q -x -F "$valor" "$tmp/reg" || { falla "la clave de desinstalación no lleva $valor"; cat "$tmp/reg"; }
    done
  else
    falla "no está la clave de desinstalación"
  fi

  # El molvaren-cli instalado convierte el ejemplo (la carpeta de tablas, por
  # MOLVAREN_KTEMP).
  if MOLVAREN_KTEMP='C:\KTEMP' ejecutar "$carpeta\\molvaren-cli.exe" exportar 'C:\datos\instituto.xml' >"$tmp/cli.log" 2>&1; then
    for t in ASIGNOMT PROFT AULAT CURSOST GRUPOST ASIGT DIASHORAST; do
      [ -s "$(unix "C:\\KTEMP\\$t.DBF")" ] || falla "molvaren-cli instalado no escribió $t.DBF"
    done
  else
    falla "molvaren-cli instalado no convierte el ejemplo"; cat "$tmp/cli.log"
  fi

  # Desinstalar deja la carpeta de Horavex como estaba (o la quita si la
  # puso el instalador), sin entradas en el menú ni clave.
  ejecutar "$carpeta\\$DESINSTALADOR" /S || falla "el desinstalador acaba con error"
  foto "$dir" >"$tmp/despues"
  diff -u "$tmp/antes" "$tmp/despues" || falla "la carpeta no quedó como estaba"
  [ ! -e "$menu" ] || { falla "queda el menú Inicio:"; ls "$menu"; }
  if ejecutar reg query "$CLAVE" >/dev/null 2>&1; then falla "queda la clave de desinstalación"; fi
done

if [ "$fallos" -ne 0 ]; then
  echo "$fallos fallos"
  exit 1
fi
echo "Instalador correcto"
