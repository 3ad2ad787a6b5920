/*
 * Builds the on-screen text of each question a run can ask, keyed by its TipoPregunta. Lines are
 * separated by CR LF, with no break after the last. The two fixed questions come from header
 * constants. The template and centre questions quote the two names being compared, and the restore
 * question is built by TextoRestaurar from the lists of files put back and removed. SiPorOmision
 * gives the answer that Enter selects.
 */
#include "common/programa/TextosPreguntas.h"

#include "common/texto/UnirTextos.h"
#include "common/texto/Codificacion.h"

namespace molvaren {

namespace {

// Qué vuelve y qué se quita, nombrados uno a uno: quitar un documento no es
// "volver a poner" nada.
std::string TextoRestaurar(const Pregunta& p)
{
    // Every line but the last ends in CR LF. The closing sentence at the end has no break, as the
    // header requires.
    std::string t = "¿Volver a poner la copia de seguridad " + p.copia + "?\r\n";
    if (p.sePonen.size() == 1)
        t += "Vuelve a estar como estaba: " + UnirTextos(p.sePonen) + ".\r\n";
    else if (!p.sePonen.empty())
        t += "Vuelven a estar como estaban: " + UnirTextos(p.sePonen) + ".\r\n";
    // Singular or plural follows the count: one file is singular, more is plural, and an empty
    // list adds no line.
    if (p.seQuitan.size() == 1)
        t += "Se borra, porque lo creó aquella ejecución: " + UnirTextos(p.seQuitan) + ".\r\n";
    else if (!p.seQuitan.empty())
        t += "Se borran, porque los creó aquella ejecución: " + UnirTextos(p.seQuitan) + ".\r\n";
    // With both lists empty, a single line says nothing will change.
    if (p.sePonen.empty() && p.seQuitan.empty())
        t += "No cambia nada: lo que aquella ejecución creó ya no está.\r\n";
    return t + "Lo que hay ahora se guarda también como copia, y se puede volver a poner igual.";
}

} // namespace

std::string TextoPregunta(const Pregunta& p)
{
    switch (p.tipo) {
    case TipoPregunta::TodasLasPlantillas:
        return TextoPreguntaPlantillas;
    case TipoPregunta::QuitarSinClases:
        return TextoPreguntaSinClases;
    case TipoPregunta::OtraPlantilla: {
        // Template names arrive in CP1252 and are converted to UTF-8 before quoting. The centre
        // names below are inserted as they are.
        const std::string tablas = "«" + Cp1252AUtf8(p.plantillaTablas) + "»";
        const std::string elegida = "«" + Cp1252AUtf8(p.plantillaElegida) + "»";
        return "Las tablas de Horavex se hicieron con la plantilla horaria " + tablas +
               ", y para exportar ha elegido la plantilla " + elegida + ".\r\n"
               "Con otra plantilla, cada clase se escribe en ITACA a las horas de " + elegida +
               ", que no son las del horario de Horavex.\r\n"
               "¿Quiere exportar el horario con la plantilla " + elegida + "?";
    }
    case TipoPregunta::RestaurarCopia:
        return TextoRestaurar(p);
    case TipoPregunta::OtroCentro: {
        const std::string tablas = "«" + p.centroTablas + "»";
        const std::string documento = "«" + p.centroDocumento + "»";
        return "Las tablas de Horavex se hicieron con los datos del centro " + tablas +
               ", y el documento elegido es del centro " + documento + ".\r\n"
               "El resultado llevaría el código de " + documento +
               " con los profesores y grupos de " + tablas + ".\r\n"
               "¿Quiere exportar el horario con el documento del centro " + documento + "?";
    }
    }
    // Reached only for a tipo outside the enumerators.
    return {};
}

bool SiPorOmision(TipoPregunta tipo)
{
    // Sólo la de quitar grupos y profesores sin clases ofrece Sí: las demás
    // cambian lo que el usuario tiene, y la de las plantillas recomienda No.
    return tipo == TipoPregunta::QuitarSinClases;
}

} // namespace molvaren
