# Compiladores MinGW-w64 de Debian y raíz de búsqueda para Windows (64 bits).
# Lo comparten la compilación del programa (mingw-w64.cmake) y la de sus
# dependencias (scripts/dependencias-windows): si cambia, se rehacen.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MOLVAREN_MINGW x86_64-w64-mingw32)
# La variante "posix" trae std::thread y std::mutex.
find_program(CMAKE_C_COMPILER NAMES ${MOLVAREN_MINGW}-gcc-posix ${MOLVAREN_MINGW}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${MOLVAREN_MINGW}-g++-posix ${MOLVAREN_MINGW}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${MOLVAREN_MINGW}-windres)

list(APPEND CMAKE_FIND_ROOT_PATH /usr/${MOLVAREN_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
