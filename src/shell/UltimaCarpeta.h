#pragma once
// La carpeta del último documento elegido en el diálogo de fichero, que se
// recuerda de una vez que se abre el programa a la siguiente (ajustes del
// usuario: Molvaren.ini en su carpeta de configuración).
#include <QString>

namespace molvaren::ventanas {

// La carpeta recordada, si aún existe; vacía si no hay ninguna.
QString UltimaCarpeta();
void RecordarCarpeta(const QString& carpeta);

} // namespace molvaren::ventanas
