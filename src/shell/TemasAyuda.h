#pragma once
// Los temas de la ayuda por número de contexto, como los mapea ITACA.chm:
// 1, la ventana y sus opciones (la ventana principal y sus listas); 3, sus
// botones; 4, el diálogo de plantillas; 5, el del curso de destino.
// Fuera de Windows se abre la misma página en HTML, que se instala en la
// carpeta ayuda/ junto a ITACA.chm.
#include <QString>

namespace molvaren::ventanas {

inline constexpr int ContextoVentana = 1;
inline constexpr int ContextoBotones = 3;
inline constexpr int ContextoPlantillas = 4;
inline constexpr int ContextoCurso = 5;

// Página HTML del tema; cualquier otro contexto (0 incluido) da la tabla de
// contenido.
QString PaginaTema(int contexto);

// Carpeta de las páginas HTML, junto al fichero de ayuda compilada.
inline const QString CarpetaPaginasAyuda = QStringLiteral("ayuda");

} // namespace molvaren::ventanas
