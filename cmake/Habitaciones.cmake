# Cada habitación del programa es una biblioteca que sólo puede usar las que
# tiene debajo. Las cabeceras se incluyen siempre con su ruta desde src/
# ("common/texto/TextHelpers.h"); antes de compilar una habitación se
# comprueba que cada #include "…" de sus ficheros es suyo o de una habitación
# de las que usa, directa o indirectamente. Una inclusión en contra del
# sentido hace fallar la compilación con el fichero y la línea.
#
# Las bibliotecas de fuera (libxml2, Qt) se enlazan sólo donde hacen falta:
# fuera de esas habitaciones sus cabeceras ni siquiera están en la ruta.

set(MOLVAREN_COMPROBADOR ${CMAKE_CURRENT_LIST_DIR}/ComprobarInclusiones.cmake)

# molvaren_habitacion(<objetivo> CARPETA <carpeta bajo src>
#                     [USA <habitaciones>...] [ENLAZA <bibliotecas>...]
#                     [EXCLUIR <regex>] [TIPO STATIC|EXECUTABLE|WIN32])
function(molvaren_habitacion objetivo)
  cmake_parse_arguments(H "" "CARPETA;TIPO;EXCLUIR" "USA;ENLAZA;FUENTES_EXTRA" ${ARGN})
  if(NOT H_TIPO)
    set(H_TIPO STATIC)
  endif()
  set(raiz ${PROJECT_SOURCE_DIR}/src)
  set(dir ${raiz}/${H_CARPETA})

  file(GLOB fuentes CONFIGURE_DEPENDS ${dir}/*.cpp)
  file(GLOB cabeceras CONFIGURE_DEPENDS ${dir}/*.h)
  list(FILTER fuentes EXCLUDE REGEX "${MOLVAREN_SO_EXCLUIDO}")
  if(H_EXCLUIR)
    list(FILTER fuentes EXCLUDE REGEX "${H_EXCLUIR}")
  endif()

  if(H_TIPO STREQUAL "STATIC")
    add_library(${objetivo} STATIC ${fuentes} ${cabeceras} ${H_FUENTES_EXTRA})
  elseif(H_TIPO STREQUAL "WIN32")
    add_executable(${objetivo} WIN32 ${fuentes} ${H_FUENTES_EXTRA})
  else()
    add_executable(${objetivo} ${fuentes} ${H_FUENTES_EXTRA})
  endif()
  target_include_directories(${objetivo} PUBLIC ${raiz})
  target_link_libraries(${objetivo} PUBLIC ${H_USA} PRIVATE ${H_ENLAZA})

  # Prefijos permitidos: el propio y los de todo lo que hay debajo.
  set(permitidos "${H_CARPETA}/")
  foreach(usada ${H_USA})
    get_target_property(suyos ${usada} MOLVAREN_PREFIJOS)
    if(suyos)
      list(APPEND permitidos ${suyos})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES permitidos)
  set_target_properties(${objetivo} PROPERTIES MOLVAREN_PREFIJOS "${permitidos}")

  # Todos los ficheros de la carpeta, también los del otro sistema.
  file(GLOB todos CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  string(REPLACE ";" "|" lista_permitidos "${permitidos}")
  string(REPLACE ";" "|" lista_ficheros "${todos}")
  set(sello ${CMAKE_CURRENT_BINARY_DIR}/${objetivo}.inclusiones)
  add_custom_command(OUTPUT ${sello}
    COMMAND ${CMAKE_COMMAND}
            "-DHABITACION=${H_CARPETA}"
            "-DPERMITIDOS=${lista_permitidos}"
            "-DFICHEROS=${lista_ficheros}"
            "-DRAIZ=${PROJECT_SOURCE_DIR}"
            -P ${MOLVAREN_COMPROBADOR}
    COMMAND ${CMAKE_COMMAND} -E touch ${sello}
    DEPENDS ${todos} ${MOLVAREN_COMPROBADOR}
    COMMENT "Comprobando las inclusiones de ${H_CARPETA}"
    VERBATIM)
  add_custom_target(${objetivo}_inclusiones DEPENDS ${sello})
  add_dependencies(${objetivo} ${objetivo}_inclusiones)
endfunction()
