#pragma once
// La tabla de Windows-1252, la única del programa: la usan el paso de texto
// (Codificacion.h) y la codificación de los documentos XML, igual en todos
// los sistemas.

namespace molvaren {

// El carácter Unicode de un byte de Windows-1252; todos los bytes tienen uno.
char32_t Windows1252AUnicode(unsigned char byte);

// El byte de Windows-1252 de un carácter Unicode; falso si no lo tiene (qué
// se pone en su lugar lo decide quien llama).
bool UnicodeAWindows1252(char32_t codigo, unsigned char& byte);

} // namespace molvaren
