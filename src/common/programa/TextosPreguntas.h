#pragma once
// Los textos de las preguntas de las ejecuciones, carácter a carácter (UTF-8,
// líneas separadas por CR LF y sin salto tras la última). Sólo los usa quien
// enseña la pregunta; el núcleo y la línea de órdenes las reconocen por su
// tipo.
#include <string>

#include "common/programa/Interaccion.h"

namespace molvaren {

inline const std::string LineaImportante = std::string(23, ' ') + "!!! I M P O R T A N T E !!!" + std::string(25, ' ');

// CargarHorariosGrupo: Sí carga todas las plantillas (deja la oferta por
// omisión); No, sólo la elegida.
inline const std::string TextoPreguntaPlantillas =
    LineaImportante + "\r\n" +
    "Se han encontrado Datos que pueden pertenecer a varias Plantillas Horarias.\r\n"
    "RECOMENDAMOS IMPORTAR SOLAMENTE LOS DATOS PERTENECIENTES A UNA SOLA PLANTILLA.\r\n"
    "Si quiere Importar los Datos de todas las Plantillas Pulse el Botón \"Sí\".\r\n"
    "Para Importar solo los Datos de la Plantilla seleccionada,Pulse el Botón \"No\".\r\n"
    "(Recomendamos Pulsar \"No\", y trabajar solo con datos de una Plantilla.)";

// QuitarSinClases: Sí quita los grupos y profesores sin clases.
inline const std::string TextoPreguntaSinClases =
    LineaImportante + "\r\n" +
    "Existen Grupos de Clase y Profesores que NO tienen Clases en esta Plantilla.\r\n"
    "Tanto, QUITAR como DEJAR estos Grupos y Profesores, No afectará al Horario.\r\n"
    "¿Quieren quitar dichos Grupos y Profesores, del Horario que se va a Importar?.";

// El texto de cualquier pregunta.
std::string TextoPregunta(const Pregunta& pregunta);

// Sí es la respuesta que se ofrece: Intro la da. Sólo la de quitar los
// grupos y profesores sin clases; las demás ofrecen No.
bool SiPorOmision(TipoPregunta tipo);

} // namespace molvaren
