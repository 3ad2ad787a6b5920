# Compilación para Windows (64 bits) con MinGW-w64 desde Debian:
#   PREFIJO="$(scripts/dependencias-windows)"
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
#         -DMOLVAREN_DEPENDENCIAS_WINDOWS="$PREFIJO"
#   cmake --build build-windows && ctest --test-dir build-windows
# libxml2 y Qt son las estáticas que compila scripts/dependencias-windows; las
# herramientas de Qt (moc, uic, rcc) son las de Debian. Enlazado estático:
# cada programa es un solo .exe, y ctest los pasa por Wine.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-base.cmake)

set(MOLVAREN_DEPENDENCIAS_WINDOWS "$ENV{MOLVAREN_DEPENDENCIAS_WINDOWS}" CACHE PATH
    "Prefijo con libxml2 y Qt para Windows (scripts/dependencias-windows)")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES MOLVAREN_DEPENDENCIAS_WINDOWS)
if(MOLVAREN_DEPENDENCIAS_WINDOWS)
  list(APPEND CMAKE_FIND_ROOT_PATH ${MOLVAREN_DEPENDENCIAS_WINDOWS})
  list(APPEND CMAKE_PREFIX_PATH ${MOLVAREN_DEPENDENCIAS_WINDOWS})
endif()
set(QT_HOST_PATH /usr)
execute_process(COMMAND gcc -print-multiarch OUTPUT_VARIABLE multiarch OUTPUT_STRIP_TRAILING_WHITESPACE)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${multiarch}/cmake)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Las pruebas corren con Wine, en un prefijo propio dentro de la compilación.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-ejecutar)
