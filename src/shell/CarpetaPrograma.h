#pragma once
// Carpeta del ejecutable, donde están la ayuda ITACA.chm y la bandera
// Horavex.ini. La define el programa (CarpetaPrograma_programa.cpp); las
// pruebas de las ventanas enlazan en su lugar una que pueden cambiar.
#include <QString>

namespace molvaren::ventanas {

QString CarpetaPrograma();

} // namespace molvaren::ventanas
