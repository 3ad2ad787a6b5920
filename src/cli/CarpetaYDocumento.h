#pragma once
// Lo que las dos órdenes leen y hacen igual: el documento y la carpeta de
// tablas de la línea de órdenes, y el arreglo de una confirmación cortada
// antes de nada.
#include <filesystem>
#include <ostream>

#include "cli/ErrorCli.h"
#include "cli/LectorArgumentos.h"
#include "cli/RutaDesdeArgumento.h"
#include "common/ficheros/RutaNormal.h"
#include "common/programa/Rechazo.h"
#include "common/programa/ResultadoEjecucion.h"
#include "common/programa/TextosFin.h"
#include "common/tablas/BaseTablas.h"
#include "common/texto/ErrorMolvaren.h"

namespace molvaren::cli {

// El único argumento posicional: el fichero XML de ITACA.
inline std::filesystem::path DocumentoDeArgumentos(const LectorArgumentos& lector)
{
    if (lector.Posicionales().empty())
        throw ErrorUso("Falta el fichero XML de ITACA");
    if (lector.Posicionales().size() > 1)
        throw ErrorUso("Sobra el argumento: " + lector.Posicionales()[1]);
    // Como se escriba ("./doc/x.xml", "doc/../doc/x.xml"), una sola ruta.
    return RutaNormal(RutaDesdeArgumento(lector.Posicionales()[0]));
}

// --carpeta DIR, o la carpeta de tablas del programa.
inline std::filesystem::path CarpetaDeArgumentos(const LectorArgumentos& lector)
{
    if (auto carpeta = lector.Valor("--carpeta")) {
        if (carpeta->empty())
            throw ErrorUso("La carpeta de tablas no puede estar vacía");
        return RutaNormal(RutaDesdeArgumento(*carpeta));
    }
    return CarpetaTablasPorOmision();
}

// Una confirmación de tablas que quedó cortada se termina o se deshace, y se
// dice en una línea. Falso si no se pudo: la orden no debe seguir.
inline bool ArreglarCarpetaAntes(const std::filesystem::path& carpeta, std::ostream& errores)
{
    try {
        if (auto aviso = ArreglarCarpetaTablas(carpeta))
            errores << "molvaren-cli: " << TextoRecuperacion(*aviso) << "\n";
    } catch (const ErrorMolvaren& e) {
        errores << "molvaren-cli: " << e.what() << "\n";
        return false;
    }
    return true;
}

// Por qué la orden no empezó, en una línea: la de siempre de la dirección
// cuando falta algo, y qué es.
inline void EscribirRechazo(const Rechazo& r, std::ostream& errores)
{
    errores << "molvaren-cli: ";
    if (EsFalta(r.motivo) && r.motivo != MotivoRechazo::NingunFichero) {
        std::string linea = LineaDeFalta(r.sentido);
        if (linea.back() == '.')
            linea.pop_back();
        errores << linea << ": ";
    }
    errores << DetalleRechazo(r) << "\n";
}

// Por qué la orden se paró a mitad: el error, o lo que no se pudo contestar
// sin que alguien lo pidiera.
inline void EscribirFallo(const ResultadoEjecucion& r, std::ostream& errores)
{
    const std::string& por = r.fin == FinEjecucion::Fallida ? r.error : r.motivoCancelacion;
    if (!por.empty())
        errores << "molvaren-cli: " << por << "\n";
}

} // namespace molvaren::cli
