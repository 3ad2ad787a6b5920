#pragma once
// La carpeta del programa en las pruebas: la que ponga la prueba (allí van
// Horavex.ini y la ayuda), o la del ejecutable de prueba si no pone ninguna.
#include <QString>

namespace molvaren::pruebas {

void PonerCarpetaPrograma(const QString& carpeta);

} // namespace molvaren::pruebas
