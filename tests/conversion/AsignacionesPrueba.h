/*
 * Test fixture for the timetable steps: it builds a small school document from fixed sections plus
 * the caller's group and duty entries, loads it, picks the template P1 and runs the conversion
 * steps in order up to CrearAsignaciones, which leaves ASIGT ready to read. The expected prompt
 * texts sit beside it so tests can compare the questions asked word for word. Filas then flattens
 * ASIGT into one text per row for direct comparison.
 */
#pragma once
// Centro pequeño para las pruebas de los horarios: profesores A, B y C,
// grupos 1A y 1B del curso 10, contenidos M y H de ese curso, aulas R1, R2
// y una sin código, dos ocupaciones, y la plantilla P1 elegida. Prepara las
// tablas con los pasos anteriores a los horarios.
#include <string>
#include <vector>

#include "PruebaPaso.h"
#include "conversion/CrearAsignaciones.h"
#include "conversion/CrearAsignaturas.h"
#include "conversion/CrearAulas.h"
#include "conversion/CrearCursosGrupos.h"
#include "conversion/CrearOcupaciones.h"
#include "conversion/CrearProfesores.h"

namespace molvaren::pruebas {

// One horario_grupo entry; its fields are pasted into the XML as given, so an empty field yields
// an empty attribute, and the course is always written as 10.
struct EntradaGrupo {
    std::string plantilla, grupo, contenido, docente, aula;
};

// One horario_ocupacion entry, written the same way as EntradaGrupo, with no escaping.
struct EntradaOcupacion {
    std::string plantilla, ocupacion, docente;
};

// Las dos preguntas, escritas aquí otra vez a mano.
inline const std::string Importante = std::string(23, ' ') + "!!! I M P O R T A N T E !!!" + std::string(25, ' ');
// Lines are joined with CRLF and there is no line end at the close, so any change of spacing,
// accent or punctuation makes the comparison fail.
inline const std::string PreguntaPlantillas =
    Importante + "\r\n" + "Se han encontrado Datos que pueden pertenecer a varias Plantillas Horarias.\r\n" +
    "RECOMENDAMOS IMPORTAR SOLAMENTE LOS DATOS PERTENECIENTES A UNA SOLA PLANTILLA.\r\n" +
    "Si quiere Importar los Datos de todas las Plantillas Pulse el Botón \"Sí\".\r\n" +
    "Para Importar solo los Datos de la Plantilla seleccionada,Pulse el Botón \"No\".\r\n" +
    "(Recomendamos Pulsar \"No\", y trabajar solo con datos de una Plantilla.)";
inline const std::string PreguntaSinClases =
    Importante + "\r\n" + "Existen Grupos de Clase y Profesores que NO tienen Clases en esta Plantilla.\r\n" +
    "Tanto, QUITAR como DEJAR estos Grupos y Profesores, No afectará al Horario.\r\n" +
    "¿Quieren quitar dichos Grupos y Profesores, del Horario que se va a Importar?.";

class AsignacionesPrueba : public PruebaPaso {
protected:
    // Documento con las entradas dadas; ejecuta los pasos hasta la oferta.
    void Preparar(const std::vector<EntradaGrupo>& grupos, const std::vector<EntradaOcupacion>& ocupaciones = {},
                  const std::string& contenidosExtra = "")
    {
        // Sections go in a fixed order and contenidosExtra is spliced inside contenidos, so extra
        // subjects follow M and H within the same section.
        std::string x =
            "<ensenanzas><ensenanza ensenanza=\"3\" abreviatura=\"ESO\"/><ensenanza ensenanza=\"5\" "
            "abreviatura=\"BACH\"/></ensenanzas>"
            "<cursos><curso codigo=\"10\" abreviatura=\"1ESO\" padre=\" \" ensenanza=\"3\"/>"
            "<curso codigo=\"20\" abreviatura=\"2ESO\" padre=\" \" ensenanza=\"3\"/></cursos>"
            "<grupos><grupo codigo=\"1A\" turno=\"M\" ensenanza=\"3\"/><grupo codigo=\"1B\" turno=\"M\" "
            "ensenanza=\"3\"/></grupos>"
            "<cursos_grupo><curso_grupo grupo=\"1A\" curso=\"10\"/><curso_grupo grupo=\"1B\" curso=\"10\"/>"
            "</cursos_grupo>"
            "<docentes><docente apellido1=\"A\" documento=\"111\"/><docente apellido1=\"B\" documento=\"222\"/>"
            "<docente apellido1=\"C\" documento=\"333\"/></docentes>"
            "<aulas><aula codigo=\"R1\" nombre=\"Aula 1\"/><aula codigo=\"R2\" nombre=\"Aula 2\"/>"
            "<aula codigo=\" \" nombre=\"Polivalent\"/></aulas>"
            "<contenidos><contenido codigo=\"M\" curso=\"10\" nombre_val=\"Matemàtiques\"/>"
            "<contenido codigo=\"H\" curso=\"10\" nombre_val=\"Història\"/>" +
            contenidosExtra +
            "</contenidos>"
            "<ocupaciones><ocupacion codigo=\"901\" nombre_val=\"Guàrdia\"/>"
            "<ocupacion codigo=\"902\" nombre_val=\"Biblioteca\"/></ocupaciones>";
        // The schedule sections are written only when there are entries, so an empty list leaves
        // the section out entirely rather than writing an empty one.
        if (!grupos.empty()) {
            x += "<horarios_grupo>";
            for (const EntradaGrupo& e : grupos)
                x += "<horario_grupo plantilla=\"" + e.plantilla + "\" grupo=\"" + e.grupo +
                     "\" curso=\"10\" contenido=\"" + e.contenido + "\" docente=\"" + e.docente + "\" aula=\"" +
                     e.aula + "\"/>";
            x += "</horarios_grupo>";
        }
        if (!ocupaciones.empty()) {
            x += "<horarios_ocupaciones>";
            for (const EntradaOcupacion& e : ocupaciones)
                x += "<horario_ocupacion plantilla=\"" + e.plantilla + "\" ocupacion=\"" + e.ocupacion +
                     "\" docente=\"" + e.docente + "\"/>";
            x += "</horarios_ocupaciones>";
        }
        // PlantillaElegida is set after loading but before the first Ejecutar, which is where Ctx
        // builds the context from estado.Elecciones.
        Documento(Centro(x));
        estado.Elecciones.PlantillaElegida = "P1";
        // The steps run in the conversion's order up to the assignments; CrearAsignaciones runs
        // last, after the tables it is built on.
        Ejecutar(CrearProfesores);
        Ejecutar(CrearCursosGrupos);
        Ejecutar(CrearAsignaturas);
        Ejecutar(CrearOcupaciones);
        Ejecutar(CrearAulas);
        Ejecutar(CrearAsignaciones);
    }

    // Filas de ASIGT como "CASIG CGRUP CPROF CAULA HORAS".
    Textos Filas()
    {
        // Rows are read in their stored order with fields joined by single spaces, so an empty
        // field shows as two adjacent spaces.
        Tabla& t = tablas->Abrir("ASIGT");
        Textos v;
        for (t.Primero(); !t.Fin(); t.Siguiente())
            v.push_back(t.LeerTexto("CASIG") + " " + t.LeerTexto("CGRUP") + " " + t.LeerTexto("CPROF") + " " +
                        t.LeerTexto("CAULA") + " " + t.LeerTexto("HORAS"));
        return v;
    }
};

} // namespace molvaren::pruebas
