#pragma once
// El diálogo de fichero del sistema (el de Windows), que no es un widget de
// Qt: las pruebas lo contestan como el usuario, escribiendo la ruta en el
// nombre y pulsando Abrir.
#include <QString>

namespace molvaren::pruebas {

enum class DialogoNativo {
    NoHay,       // el sistema no tiene diálogo propio (o aún no está abierto)
    Contestado
};

// Busca abierto en este proceso el diálogo del sistema con ese título y lo
// contesta con la ruta (vacía: lo cancela).
DialogoNativo ContestarDialogoNativo(const QString& titulo, const QString& ruta);

} // namespace molvaren::pruebas
