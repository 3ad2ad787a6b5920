#!/usr/bin/env bash
# Hace el paquete .deb con CPack, lo desempaqueta en una raíz de prueba
# (dpkg -x: no toca el sistema) y comprueba lo instalado: los programas, la
# ayuda, la entrada de menú (desktop-file-validate), el icono, la página de
# manual (man, sin avisos), la terminación de bash y las dependencias del
# paquete. Después usa lo instalado: molvaren-cli convierte el ejemplo y
# molvaren abre su ayuda con F1 (prueba_ayuda.sh).
#   prueba_paquete.sh <carpeta de compilación> <raíz del proyecto>
set -u
COMPILACION="$1"
RAIZ="$2"

for orden in cpack dpkg-deb dpkg-shlibdeps desktop-file-validate man; do
  if ! command -v "$orden" >/dev/null; then
    echo "Falta $orden (scripts/dependencias lo instala): prueba saltada"
    exit 77
  fi
done

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fallos=0
falla() {
  echo "FALLO: $*"
  fallos=$((fallos + 1))
}

# El paquete, en una carpeta propia (CPack deja allí también sus restos).
if ! cpack --config "$COMPILACION/CPackConfig.cmake" -B "$tmp/cpack" >"$tmp/cpack.log" 2>&1; then
  cat "$tmp/cpack.log"; echo "FALLO: cpack"; exit 1
fi
paquetes=("$tmp"/cpack/*.deb)
if [ "${#paquetes[@]}" -ne 1 ] || [ ! -f "${paquetes[0]}" ]; then
  ls -l "$tmp/cpack"; echo "FALLO: no hay un solo .deb"; exit 1
fi
deb="${paquetes[0]}"
echo "Paquete: $(basename "$deb")"

# Datos del paquete.
depende="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depende"
for d in libqt6widgets6 libxml2 qt6-qpa-plugins; do
  [[ ",$depende," =~ [,\ ]$d[\ ,\(] ]] || falla "Depends no lleva $d"
done
[ "$(dpkg-deb -f "$deb" Package)" = molvaren ] || falla "el paquete no se llama molvaren"
[ "$(dpkg-deb -f "$deb" Section)" = education ] || falla "la sección no es education"

# Todo bajo /usr, y nada de la compilación (pruebas, cabeceras, bibliotecas).
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$tmp/contenido"
grep -v -E '^/(usr(/.*)?)?/?$' "$tmp/contenido" | sed 's/^/  /' >"$tmp/fuera"
[ -s "$tmp/fuera" ] && { falla "ficheros fuera de /usr:"; cat "$tmp/fuera"; }
grep -E '/include/|\.a$|/test_|capturas_ventanas|anfitrion_prueba' "$tmp/contenido" && falla "el paquete lleva restos de la compilación"

raiz="$tmp/raiz"
dpkg -x "$deb" "$raiz" || { echo "FALLO: dpkg -x"; exit 1; }
for f in usr/bin/molvaren usr/bin/molvaren-cli \
         usr/share/molvaren/ITACA.chm usr/share/molvaren/ayuda/index.html \
         usr/share/molvaren/ayuda/ventana.html usr/share/molvaren/ayuda/conversion.html \
         usr/share/molvaren/ayuda/imagenes/principal.png \
         usr/share/applications/molvaren.desktop usr/share/icons/hicolor/scalable/apps/molvaren.svg \
         usr/share/man/man1/molvaren-cli.1.gz usr/share/man/man1/molvaren.1.gz \
         usr/share/bash-completion/completions/molvaren-cli \
         usr/share/doc/molvaren/ejemplos/instituto.xml; do
  [ -e "$raiz/$f" ] || falla "falta /$f"
done
for f in usr/bin/molvaren usr/bin/molvaren-cli; do
  [ -x "$raiz/$f" ] || falla "/$f no es ejecutable"
done

# La entrada de menú: válida, en español, en Educación, con programa e icono del paquete.
escritorio="$raiz/usr/share/applications/molvaren.desktop"
if [ -f "$escritorio" ]; then
  salida="$(desktop-file-validate "$escritorio" 2>&1)" || falla "desktop-file-validate la rechaza"
  [ -z "$salida" ] || falla "desktop-file-validate avisa: $salida"
  clave() { sed -n "s/^$1=//p" "$escritorio"; }
  [[ ";$(clave Categories)" == *";Education;"* ]] || falla "la entrada no está en Education"
  [ -x "$raiz/usr/bin/$(clave Exec | cut -d' ' -f1)" ] || falla "Exec=$(clave Exec) no es un programa del paquete"
  [ -f "$raiz/usr/share/icons/hicolor/scalable/apps/$(clave Icon).svg" ] || falla "Icon=$(clave Icon) no es el icono del paquete"
  [[ "$(clave Comment)" == *horarios* ]] || falla "el comentario no está en español: $(clave Comment)"
fi

# Las páginas de manual: man las compone sin avisos y dicen lo que importa.
for pagina in molvaren-cli molvaren; do
  manual="$raiz/usr/share/man/man1/$pagina.1.gz"
  [ -f "$manual" ] || continue
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manual" >"$tmp/man.txt" 2>"$tmp/man.err" || falla "man no compone $pagina.1"
  [ -s "$tmp/man.err" ] && { falla "man avisa en $pagina.1:"; cat "$tmp/man.err"; }
  grep -q 'NOMBRE' "$tmp/man.txt" || falla "$pagina.1 no tiene NOMBRE (¿no está en español?)"
done
manual="$raiz/usr/share/man/man1/molvaren-cli.1.gz"

# Lo que la ayuda y la terminación necesitan se recomienda.
recomienda="$(dpkg-deb -f "$deb" Recommends)"
for p in xdg-utils www-browser bash-completion; do
  [[ "$recomienda" == *"$p"* ]] || falla "el paquete no recomienda $p (Recommends: $recomienda)"
done

# Cada opción que enseña --help está en la página de manual y en la terminación.
cli="$raiz/usr/bin/molvaren-cli"
terminacion="$raiz/usr/share/bash-completion/completions/molvaren-cli"
completar() {   # completar <palabras...>: lo que propone el tabulador tras la última
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _molvaren_cli; printf "%s\n" "${COMPREPLY[@]}"' _ "$terminacion" "$@"
}
for orden in exportar importar copias restaurar; do
  "$cli" "$orden" --help >"$tmp/ayuda_$orden" || falla "$orden --help falla"
  completar molvaren-cli "$orden" -- >"$tmp/terminacion_$orden"
  for opcion in $(grep -o -E -- '--[a-z][a-z-]*' "$tmp/ayuda_$orden" | sort -u); do
    grep -q -F -- "${opcion//-/\\-}" <(zcat "$manual") || falla "la página de manual no explica $opcion"
    grep -q -x -F -- "$opcion" "$tmp/terminacion_$orden" || falla "el tabulador no completa $opcion en $orden"
  done
done
[ "$(completar molvaren-cli ex)" = exportar ] || falla "el tabulador no completa la orden exportar"
[ "$(completar molvaren-cli exportar x.xml --idioma c)" = castellano ] || falla "el tabulador no completa el idioma"
ejemplo="$raiz/usr/share/doc/molvaren/ejemplos/instituto.xml"
primera="$(completar molvaren-cli exportar "$ejemplo" --plantilla '' | head -n1)"
[ -n "$primera" ] || falla "el tabulador no propone las plantillas del documento"

# Lo instalado funciona: molvaren-cli convierte el ejemplo...
mkdir -p "$tmp/ktemp"
if "$cli" exportar "$ejemplo" --carpeta "$tmp/ktemp" >"$tmp/cli.log" 2>&1; then
  for t in PROFT GRUPOST ASIGT DIASHORAST; do
    [ -s "$tmp/ktemp/$t.DBF" ] || falla "molvaren-cli instalado no escribió $t.DBF"
  done
else
  falla "molvaren-cli instalado no convierte el ejemplo"; cat "$tmp/cli.log"
fi

# ...y molvaren encuentra su ayuda en /usr/share/molvaren y la abre con F1.
bash "$RAIZ/tests/shell/prueba_ayuda.sh" "$raiz/usr/bin/molvaren" "$ejemplo"
case $? in
  0 | 77) ;;
  *) falla "molvaren instalado no abre su ayuda" ;;
esac

if [ "$fallos" -ne 0 ]; then
  echo "$fallos fallos"
  exit 1
fi
echo "Paquete correcto"
