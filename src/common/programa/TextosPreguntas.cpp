#include "common/programa/TextosPreguntas.h"

#include "common/texto/Codificacion.h"

namespace molvaren {

std::string TextoPregunta(const Pregunta& p)
{
    switch (p.tipo) {
    case TipoPregunta::TodasLasPlantillas:
        return TextoPreguntaPlantillas;
    case TipoPregunta::QuitarSinClases:
        return TextoPreguntaSinClases;
    case TipoPregunta::OtraPlantilla: {
        const std::string tablas = "\xC2\xAB" + Cp1252AUtf8(p.plantillaTablas) + "\xC2\xBB";
        const std::string elegida = "\xC2\xAB" + Cp1252AUtf8(p.plantillaElegida) + "\xC2\xBB";
        return "Las tablas de Horavex se hicieron con la plantilla horaria " + tablas +
               ", y para exportar ha elegido la plantilla " + elegida + ".\r\n"
               "Con otra plantilla, cada clase se escribe en ITACA a las horas de " + elegida +
               ", que no son las del horario de Horavex.\r\n"
               "\xC2\xBFQuiere exportar el horario con la plantilla " + elegida + "?";
    }
    case TipoPregunta::RestaurarCopia:
        return "\xC2\xBFVolver a poner lo que hab\xC3\xAD" "a antes de la \xC3\xBAltima conversi\xC3\xB3n o exportaci\xC3\xB3n?\r\n"
               "Copia de seguridad: " + p.copia + ".\r\n"
               "Lo que hay ahora se guarda tambi\xC3\xA9n como copia, y se puede volver a poner igual.";
    case TipoPregunta::OtroCentro: {
        const std::string tablas = "\xC2\xAB" + p.centroTablas + "\xC2\xBB";
        const std::string documento = "\xC2\xAB" + p.centroDocumento + "\xC2\xBB";
        return "Las tablas de Horavex se hicieron con los datos del centro " + tablas +
               ", y el documento elegido es del centro " + documento + ".\r\n"
               "El resultado llevar\xC3\xAD" "a el c\xC3\xB3" "digo de " + documento +
               " con los profesores y grupos de " + tablas + ".\r\n"
               "\xC2\xBFQuiere exportar el horario con el documento del centro " + documento + "?";
    }
    }
    return {};
}

bool SiPorOmision(TipoPregunta tipo)
{
    // Sólo la de quitar grupos y profesores sin clases ofrece Sí: las demás
    // cambian lo que el usuario tiene, y la de las plantillas recomienda No.
    return tipo == TipoPregunta::QuitarSinClases;
}

} // namespace molvaren
