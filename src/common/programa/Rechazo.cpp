/*
 * Turns a Rechazo, the reason a run cannot start, into Spanish UTF-8 text. EsFalta splits the
 * reasons into things that are missing and things that exist but cannot be used. TextoRechazo uses
 * that split: for a missing item it puts the fixed line for the direction from LineaDeFalta first,
 * then the sentence from DetalleRechazo. An unusable item gets the sentence alone. QueEs names the
 * special file kinds for DocumentoNoEsFichero.
 */
#include "common/programa/Rechazo.h"

#include "common/ficheros/OperacionesFichero.h"

namespace molvaren {

namespace {

// Block and character devices share one wording. Every kind without its own case falls to the
// generic phrase, including none, unknown and not_found.
std::string QueEs(std::filesystem::file_type tipo)
{
    switch (tipo) {
    case std::filesystem::file_type::fifo:
        return "una tubería (FIFO)";
    case std::filesystem::file_type::block:
    case std::filesystem::file_type::character:
        return "un dispositivo";
    case std::filesystem::file_type::socket:
        return "un socket";
    default:
        return "algo que no es un fichero";
    }
}

} // namespace

// Exactly eight reasons count as missing. The unreadable, unwritable, name-too-long and no-backup
// reasons return false and are shown without the fixed line.
bool EsFalta(MotivoRechazo motivo)
{
    switch (motivo) {
    case MotivoRechazo::NingunFichero:
    case MotivoRechazo::NoExisteDocumento:
    case MotivoRechazo::DocumentoEsCarpeta:
    case MotivoRechazo::DocumentoNoEsFichero:
    case MotivoRechazo::NoExisteCarpetaTablas:
    case MotivoRechazo::CarpetaTablasNoEsCarpeta:
    case MotivoRechazo::NoExisteSolucion:
    case MotivoRechazo::SolucionNoEsFichero:
        return true;
    default:
        return false;
    }
}

// Builds one sentence per reason. The reasons that carry a system cause append it after a colon.
// The empty string at the end is only reached for a value outside the enumerators.
std::string DetalleRechazo(const Rechazo& r)
{
    switch (r.motivo) {
    case MotivoRechazo::NingunFichero:
        return "No se ha elegido ningún fichero.";
    case MotivoRechazo::NoExisteDocumento:
        return "No existe el fichero " + RutaCitada(r.ruta) + ".";
    case MotivoRechazo::DocumentoEsCarpeta:
        return RutaCitada(r.ruta) + " es una carpeta, no un documento XML de ITACA.";
    case MotivoRechazo::DocumentoNoEsFichero:
        // r.tipo must be filled by whoever builds the Rechazo. With its default of none, it reads
        // as "algo que no es un fichero".
        return RutaCitada(r.ruta) + " es " + QueEs(r.tipo) + ", no un documento XML de ITACA.";
    case MotivoRechazo::DocumentoIlegible:
        return "No se puede leer el fichero " + RutaCitada(r.ruta) + ": " + r.causa + ".";
    case MotivoRechazo::NoExisteCarpetaTablas:
        return "No existe la carpeta de tablas " + RutaCitada(r.ruta) + ".";
    case MotivoRechazo::CarpetaTablasNoEsCarpeta:
        return "La carpeta de tablas " + RutaCitada(r.ruta) + " no es una carpeta.";
    case MotivoRechazo::CarpetaTablasSinEscritura:
        return "No se puede escribir en la carpeta de tablas " + RutaCitada(r.ruta) + ": " + r.causa + ".";
    case MotivoRechazo::NoExisteSolucion:
        return "No existe la solución de Horavex " + RutaCitada(r.ruta) +
               ": Horavex aún no ha guardado ningún horario en esta carpeta.";
    case MotivoRechazo::SolucionNoEsFichero:
        return "La solución de Horavex " + RutaCitada(r.ruta) + " no es un fichero normal (" +
               DescribirNoNormal(r.tipo) + "): no se puede leer.";
    case MotivoRechazo::SolucionIlegible:
        return "No se puede saber si hay solución de Horavex: no se puede leer " + RutaCitada(r.ruta) + ": " +
               r.causa + ".";
    case MotivoRechazo::CarpetaResultadoSinEscritura:
        return "No se puede escribir el resultado en la carpeta " + RutaCitada(r.ruta) + ": " + r.causa + ".";
    case MotivoRechazo::NombreResultadoDemasiadoLargo:
        return "No se puede escribir el resultado " + RutaCitada(r.ruta) +
               ": su nombre es demasiado largo para el sistema de ficheros. Acorte el nombre del documento y "
               "vuelva a intentarlo.";
    case MotivoRechazo::SinCopias:
        return "No hay ninguna copia de seguridad en la carpeta de tablas " + RutaCitada(r.ruta) + ".";
    }
    return {};
}

std::string LineaDeFalta(Sentido sentido)
{
    // Only Conversion gets the short line. Exportacion gets the line that also names the XML or
    // the solution.
    return sentido == Sentido::Conversion ? "No existe archivo" : "No existe archivo XML o Solución.";
}

std::string TextoRechazo(const Rechazo& r)
{
    // Something that exists but cannot be used gets no fixed line, only its detail sentence.
    if (!EsFalta(r.motivo))
        return DetalleRechazo(r);
    const std::string linea = LineaDeFalta(r.sentido);
    // Cancelar el diálogo sin fichero anterior: la línea de siempre, sola.
    if (r.motivo == MotivoRechazo::NingunFichero)
        return linea;
    // For example, NoExisteDocumento in Conversion for a path p gives "No existe archivo", a blank
    // line, then "No existe el fichero" followed by the quoted p.
    return linea + "\n\n" + DetalleRechazo(r);
}

} // namespace molvaren
