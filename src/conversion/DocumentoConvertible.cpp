#include "conversion/DocumentoConvertible.h"

#include <string>
#include <vector>

#include "common/ficheros/DiarioConfirmacion.h"
#include "common/ficheros/OperacionesFichero.h"
#include "common/texto/ErrorMolvaren.h"

namespace molvaren {

namespace {

struct Seccion {
    const char* ruta;
    const char* nombre;   // en plural, para el mensaje
    bool datos;           // de ella salen las tablas de Horavex
};

const Seccion Secciones[] = {
    {"/centro/docentes/docente", "docentes", true},
    {"/centro/grupos/grupo", "grupos", true},
    {"/centro/contenidos/contenido", "contenidos (asignaturas)", true},
    {"/centro/plantillas_horario/plantilla_horario", "plantillas horarias", false},
};

// "a", "a y b", "a, b y c".
std::string Lista(const std::vector<std::string>& partes)
{
    std::string l;
    for (size_t i = 0; i < partes.size(); ++i)
        l += (i == 0 ? "" : i + 1 == partes.size() ? " ni " : ", ") + partes[i];
    return l;
}

} // namespace

void ComprobarDocumentoConvertible(const DocumentoItaca& doc, const std::filesystem::path& fichero)
{
    // Basta con que tenga algo de lo que salen las tablas: un documento
    // pequeño, o al que le falta una sección, se convierte como siempre.
    std::vector<std::string> faltan;
    bool conDatos = false;
    for (const Seccion& s : Secciones) {
        if (doc.Seleccionar(s.ruta).empty())
            faltan.push_back(s.nombre);
        else
            conDatos = conDatos || s.datos;
    }
    if (conDatos)
        return;

    std::string m = "El documento " + RutaCitada(fichero) + " no se puede convertir para Horavex: no tiene " +
                    Lista(faltan) + ".";
    const std::string nombre = RutaUtf8(fichero.filename());
    const bool conHorarios = !doc.Seleccionar("/centro/horarios_grupo/horario_grupo").empty() ||
                             !doc.Seleccionar("/centro/horarios_ocupaciones/horario_ocupacion").empty();
    if (nombre.rfind(PrefijoDocumentoFuera, 0) == 0 || conHorarios)
        m += "\nParece el resultado de una exportación anterior a ITACA, que sólo lleva los horarios. "
             "Elija el fichero de ITACA del que salió (el mismo nombre, sin «" +
             std::string(PrefijoDocumentoFuera) + "» delante).";
    m += "\nNo se ha cambiado ninguna tabla de Horavex.";
    throw ErrorMolvaren(m);
}

} // namespace molvaren
