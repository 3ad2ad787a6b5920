# Para cargar con "source" desde las pruebas con procesos reales: arranca un
# Xvfb propio en un número de pantalla libre y deja DISPLAY apuntando a él y
# su proceso en xvfb_pid (la limpieza de cada prueba lo mata). Sale con 77
# (prueba saltada) si Xvfb no arranca.
#   arrancar_xvfb <carpeta temporal>
arrancar_xvfb() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$1/pantalla" 2>"$1/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$1/pantalla" ] && break
    sleep 0.1
  done
  if [ ! -s "$1/pantalla" ]; then
    echo "Xvfb no arranca: prueba saltada"
    cat "$1/xvfb.log"
    exit 77
  fi
  export DISPLAY=":$(head -n1 "$1/pantalla")"
  unset WAYLAND_DISPLAY
}
