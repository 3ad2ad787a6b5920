#pragma once
// Un centro pequeño con su horario en ITACA y un horario nuevo en SOLUC que
// se exporta; después, el informe de la exportación. Lo que el informe debe
// decir está puesto a propósito:
//   - G1A: lunes 1.ª igual; la clase de LEN del lunes 2.ª pasa al martes 2.ª;
//     desdoble el miércoles 1.ª.
//   - G2B: tenía una clase el miércoles 2.ª y se queda sin horario.
//   - ANA (nombre con <&"> y acentos) está el lunes 1.ª en G1A y en G3C.
//   - AULA-1 tiene a ANA y a LUIS el viernes 1.ª.
//   - G3C: una clase sin profesor (jueves 1.ª), otra sin aula de ITACA
//     (jueves 2.ª) y otra el sábado, fuera de la rejilla.
//   - Una fila dejada fuera por cada motivo.
#include <filesystem>
#include <string>
#include <tuple>

#include "export/PruebaExportacion.h"
#include "informe/GenerarInforme.h"

namespace molvaren::pruebas {

// Nombres con caracteres que hay que escapar y acentos (UTF-8 en el XML).
inline const std::string NombreAna = "Núñez <&\"'>, Ána";
inline const std::string NombreMat = "Matemáticas <b>&amp;";

class PruebaInforme : public PruebaExportacion {
protected:
    void SetUp() override
    {
        PruebaExportacion::SetUp();
        Documento(DocumentoOrigen());
        {
            BaseTablas t(ktemp);
            Tabla& g = t.Abrir("GRUPOST");
            g.Anadir();
            g.PonerTexto("ABREV", "3C");
            g.PonerTexto("CLAVE", "G3C");
            g.PonerTexto("CLAVECURSO", "C3");
            g.PonerTexto("ENSENANZA", "3");
            g.Grabar();
            Tabla& a = t.Abrir("AULAT");
            a.Anadir();
            a.PonerTexto("ABREV", "A2");
            a.PonerTexto("ABREV_ITACA", "AULA-2");
            a.Grabar();
            t.Confirmar();
        }
        Soluc({
            Clase(1, 1, "1A", "MAT", "ANA", "A1"),   // igual
            Clase(2, 2, "1A", "LEN", "LUIS", "A1"),  // antes el lunes 2.ª
            Clase(1, 1, "3C", "MAT", "ANA", "A2"),   // ANA en dos sitios
            Clase(3, 1, "1A", "MAT", "ANA", "A1"),   // desdoble
            Clase(3, 1, "1A", "LEN", "LUIS", "A2"),
            Clase(4, 1, "3C", "MAT", "NADIE", "A1"), // sin DNI
            Clase(4, 2, "3C", "LEN", "LUIS", "A9"),  // sin aula de ITACA
            Clase(5, 1, "1A", "MAT", "ANA", "A1"),   // AULA-1 con dos profesores
            Clase(5, 1, "3C", "LEN", "LUIS", "A1"),
            Clase(6, 1, "3C", "LEN", "LUIS", "A2"),  // sábado: fuera de la rejilla
            FilaSoluc{"GUARD", "GUARD", 1, 2, "0", "", "ANA", ""},
            // Dejadas fuera, una por motivo.
            Clase(1, 1, "9Z", "MAT", "ANA", "A1"),
            Clase(1, 2, "1A", "FIS", "ANA", "A1"),
            FilaSoluc{"RECREO", "RECREO", 2, 1, "0", "", "LUIS", ""},
            FilaSoluc{"GUARD", "GUARD", 2, 2, "0", "", "NADIE", ""},
            Clase(1, 4, "1A", "MAT", "ANA", "A1"),
        });
    }

    static FilaSoluc Clase(int dia, int hora, std::string grupo, std::string asig, std::string prof,
                           std::string aula)
    {
        return FilaSoluc{asig, "*479", dia, hora, "0", grupo, prof, aula};
    }

    static std::string Escapado(const std::string& s)
    {
        std::string r;
        for (char c : s)
            r += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : c == '"' ? "&quot;" : std::string(1, c);
        return r;
    }

    // El documento de ITACA de origen: plantilla M (órdenes 1, 2 y 4 de
    // lunes a viernes), nombres y el horario que ITACA tiene ahora.
    static std::string DocumentoOrigen()
    {
        std::string x = R"(<?xml version="1.0" encoding="UTF-8"?>
<centro codigo="46001234" denominacion="IES Prueba" curso="2023" version="1.2"><plantillas_horario>
<plantilla_horario codigo="M" descripcion_cas="Ma&#241;ana"/><plantilla_horario codigo="V"/></plantillas_horario>
<sesiones_horario>)";
        const std::tuple<int, const char*, const char*> tramos[] = {
            {1, "08:00", "08:55"}, {2, "08:55", "09:50"}, {4, "10:10", "11:05"}};
        for (const char* dia : {"L", "M", "X", "J", "V"})
            for (const auto& [orden, desde, hasta] : tramos)
                x += std::string("<sesion_horario plantilla=\"M\" dia_semana=\"") + dia + "\" sesion_orden=\"" +
                     std::to_string(orden) + "\" hora_desde=\"" + desde + "\" hora_hasta=\"" + hasta + "\"/>\n";
        x += "</sesiones_horario><contenidos><contenido codigo=\"1001\" curso=\"C1\" nombre_cas=\"" +
             Escapado(NombreMat) +
             "\"/><contenido codigo=\"1002\" curso=\"C1\" nombre_cas=\"Lengua\"/></contenidos>"
             "<ocupaciones><ocupacion codigo=\"OC-7\" nombre_cas=\"Guardia\"/></ocupaciones>"
             "<docentes><docente documento=\"11111111A\" apellido1=\"Núñez &lt;&amp;&quot;'&gt;\" "
             "nombre=\"Ána\"/><docente documento=\"22222222B\" apellido1=\"Sanz\" nombre=\"Luis\"/></docentes>"
             "<cursos><curso codigo=\"C1\" abreviatura=\"1ESO\"/><curso codigo=\"C2\" abreviatura=\"2ESO\"/>"
             "<curso codigo=\"C3\" abreviatura=\"3ESO\"/></cursos>"
             "<horarios_grupo>";
        const auto sesion = [](const char* dia, const char* orden, const char* desde, const char* hasta,
                               const char* grupo, const char* curso, const char* cont, const char* doc) {
            return std::string("<horario_grupo plantilla=\"M\" dia_semana=\"") + dia + "\" sesion_orden=\"" +
                   orden + "\" hora_desde=\"" + desde + "\" hora_hasta=\"" + hasta + "\" grupo=\"" + grupo +
                   "\" ensenanza=\"3\" curso=\"" + curso + "\" contenido=\"" + cont + "\" docente=\"" + doc +
                   "\" aula=\"AULA-1\" idioma=\"\"/>\n";
        };
        x += sesion("L", "1", "08:00", "08:55", "G1A", "C1", "1001", "11111111A");
        x += sesion("L", "2", "08:55", "09:50", "G1A", "C1", "1002", "22222222B");
        x += sesion("X", "2", "08:55", "09:50", "G2B", "C2", "1001", "11111111A");
        x += "</horarios_grupo></centro>\n";
        return x;
    }

    // Exporta y escribe el informe; su texto.
    std::string InformeTrasExportar()
    {
        EXPECT_EQ(Exportar(), FinEjecucion::Finalizada) << (ui.errores.empty() ? "" : ui.errores[0]);
        const InformeEscrito escrito = EscribirInformeExportacion(xml, informe.Informe());
        EXPECT_TRUE(escrito.aviso.empty()) << escrito.aviso;
        EXPECT_EQ(escrito.fichero, carpeta.Ruta() / "InformeHoravexhorario.html");
        return LeerFichero(escrito.fichero);
    }
};

} // namespace molvaren::pruebas
