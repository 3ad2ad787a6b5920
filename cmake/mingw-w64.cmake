# Compilación para Windows (64 bits) con MinGW-w64 desde Debian:
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
#   cmake --build build-windows && ctest --test-dir build-windows
# Sin libxml2 ni Qt para Windows aquí, se compila la parte de plataforma:
# texto, motor de tablas con su bloqueo y confirmación, carpeta de tablas,
# escritor INI y ayudas de consola y argumentos, con sus pruebas. Enlazado
# estático: cada prueba es un solo .exe, que ctest pasa por Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MOLVAREN_MINGW x86_64-w64-mingw32)
# La variante "posix" trae std::thread y std::mutex.
find_program(CMAKE_C_COMPILER NAMES ${MOLVAREN_MINGW}-gcc-posix ${MOLVAREN_MINGW}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${MOLVAREN_MINGW}-g++-posix ${MOLVAREN_MINGW}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${MOLVAREN_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${MOLVAREN_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

set(MOLVAREN_SOLO_PLATAFORMA ON CACHE BOOL "Sólo la parte que no necesita libxml2 ni Qt" FORCE)

# Las pruebas corren con Wine, en un prefijo propio dentro de la compilación.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-ejecutar)
