# Recursos de Windows de cada programa: el icono del proyecto, los datos de
# Propiedades → Detalles (VERSIONINFO) y el manifiesto. Sólo se incluye al
# compilar para Windows; windres los compila como lenguaje RC.
#
# El .ico se hace al compilar desde distribucion/molvaren.svg, con los
# tamaños que pide Windows (menú Inicio, barra de tareas, Explorador):
# rsvg-convert (librsvg2-bin) pinta cada tamaño e icotool (icoutils) los junta;
# el de 256 va en PNG, como lo guarda Windows.
enable_language(RC)

find_program(MOLVAREN_RSVG_CONVERT rsvg-convert)
find_program(MOLVAREN_ICOTOOL icotool)
if(NOT MOLVAREN_RSVG_CONVERT OR NOT MOLVAREN_ICOTOOL)
  message(FATAL_ERROR "Falta rsvg-convert o icotool para hacer el icono de Windows. Instale los paquetes "
                      "de Debian librsvg2-bin e icoutils (los instala scripts/dependencias).")
endif()

set(MOLVAREN_ICONO_SVG ${PROJECT_SOURCE_DIR}/distribucion/molvaren.svg)
set(MOLVAREN_ICONO_WINDOWS ${PROJECT_BINARY_DIR}/icono/molvaren.ico)
set(pngs "")
set(argumentos_icotool "")
foreach(lado 16 24 32 48 64 256)
  set(png ${PROJECT_BINARY_DIR}/icono/molvaren-${lado}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icono
    COMMAND ${MOLVAREN_RSVG_CONVERT} -w ${lado} -h ${lado} -o ${png} ${MOLVAREN_ICONO_SVG}
    DEPENDS ${MOLVAREN_ICONO_SVG}
    VERBATIM)
  list(APPEND pngs ${png})
  if(lado EQUAL 256)
    list(APPEND argumentos_icotool --raw=${png})
  else()
    list(APPEND argumentos_icotool ${png})
  endif()
endforeach()
add_custom_command(OUTPUT ${MOLVAREN_ICONO_WINDOWS}
  COMMAND ${MOLVAREN_ICOTOOL} -c -o ${MOLVAREN_ICONO_WINDOWS} ${argumentos_icotool}
  DEPENDS ${pngs}
  COMMENT "Haciendo el icono de Windows"
  VERBATIM)
add_custom_target(icono_windows DEPENDS ${MOLVAREN_ICONO_WINDOWS})

# La versión de Windows tiene cuatro números (1.2 → 1,2,0,0).
set(MOLVAREN_RECURSO_VERSION_COMAS "")
foreach(parte MAJOR MINOR PATCH TWEAK)
  set(numero "${PROJECT_VERSION_${parte}}")
  if(numero STREQUAL "")
    set(numero 0)
  endif()
  list(APPEND MOLVAREN_RECURSO_VERSION_COMAS ${numero})
endforeach()
string(REPLACE ";" "." MOLVAREN_RECURSO_VERSION_PUNTOS "${MOLVAREN_RECURSO_VERSION_COMAS}")
string(REPLACE ";" "," MOLVAREN_RECURSO_VERSION_COMAS "${MOLVAREN_RECURSO_VERSION_COMAS}")

# molvaren_recursos_windows(<ejecutable> <descripción en Propiedades>)
function(molvaren_recursos_windows objetivo descripcion)
  set(MOLVAREN_RECURSO_NOMBRE ${objetivo})
  set(MOLVAREN_RECURSO_FICHERO ${objetivo}.exe)
  set(MOLVAREN_RECURSO_DESCRIPCION "${descripcion}")
  set(MOLVAREN_RECURSO_ICONO ${MOLVAREN_ICONO_WINDOWS})
  set(plantillas ${PROJECT_SOURCE_DIR}/distribucion/windows)
  set(MOLVAREN_RECURSO_MANIFIESTO ${CMAKE_CURRENT_BINARY_DIR}/${objetivo}.manifest)
  configure_file(${plantillas}/molvaren.manifest ${MOLVAREN_RECURSO_MANIFIESTO} @ONLY)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${objetivo}.rc)
  configure_file(${plantillas}/recursos.rc.in ${rc} @ONLY)
  # windres no dice de qué ficheros tira: el icono y el manifiesto, a mano.
  set_source_files_properties(${rc} PROPERTIES
    OBJECT_DEPENDS "${MOLVAREN_ICONO_WINDOWS};${MOLVAREN_RECURSO_MANIFIESTO}")
  target_sources(${objetivo} PRIVATE ${rc})
  add_dependencies(${objetivo} icono_windows)
endfunction()
