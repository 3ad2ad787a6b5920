# cmake -DHABITACION=… -DPERMITIDOS=a/|b/ -DFICHEROS=f1|f2 -DRAIZ=… -P este
# Falla si algún #include "…" de FICHEROS no empieza por un prefijo permitido.
string(REPLACE "|" ";" permitidos "${PERMITIDOS}")
string(REPLACE "|" ";" ficheros "${FICHEROS}")

set(fallos "")
foreach(fichero ${ficheros})
  file(STRINGS ${fichero} lineas REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(linea ${lineas})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" incluida "${linea}")
    set(vale FALSE)
    foreach(prefijo ${permitidos})
      string(FIND "${incluida}" "${prefijo}" pos)
      if(pos EQUAL 0)
        set(vale TRUE)
        break()
      endif()
    endforeach()
    if(NOT vale)
      file(RELATIVE_PATH relativo ${RAIZ} ${fichero})
      string(APPEND fallos "  ${relativo}: incluye \"${incluida}\"\n")
    endif()
  endforeach()
endforeach()

if(fallos)
  string(REPLACE ";" ", " lista "${permitidos}")
  message(FATAL_ERROR
    "Inclusiones en contra del sentido de las dependencias en ${HABITACION}:\n"
    "${fallos}"
    "${HABITACION} sólo puede incluir de: ${lista}")
endif()
