#pragma once
// Los textos propios de Qt (diálogo de ficheros, botones de las cajas) en
// español: la traducción va dentro del programa, en Linux como en Windows,
// donde la Qt estática no trae carpeta de traducciones. Las fechas de la
// lista de ficheros siguen el idioma del sistema.
namespace molvaren::ventanas {

// Instala la traducción para toda la aplicación; falso si no se pudo cargar.
bool InstalarTraduccionQt();

} // namespace molvaren::ventanas
