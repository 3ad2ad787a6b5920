#pragma once
// Base de las pruebas de la exportación: una carpeta con las tablas de
// trabajo de un centro pequeño, un documento ITACA junto a ellas, una SOLUC
// escrita fila a fila y la lectura del documento que resulta.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "apoyo/DatosPrueba.h"
#include "apoyo/Ficheros.h"
#include "apoyo/InteraccionGuionada.h"
#include "common/tablas/BaseTablas.h"
#include "common/tablas/FicheroDbf.h"
#include "common/tablas/Tabla.h"
#include "export/EjecucionExportacion.h"

namespace molvaren::pruebas {

// Una fila de SOLUC; DIA y HORA como enteros (el tipo del campo lo decide la
// prueba).
struct FilaSoluc {
    std::string asig, tarea;
    int dia = 1, hora = 1;
    std::string marco = "0", grupo, prof, aula;
};

// Un elemento del documento escrito: nombre y atributos en su orden.
struct ElementoLeido {
    std::string nombre;
    std::vector<std::pair<std::string, std::string>> atributos;

    std::string Valor(const std::string& atributo) const
    {
        for (const auto& [n, v] : atributos)
            if (n == atributo)
                return v;
        return "<falta>";
    }
    std::vector<std::string> Nombres() const
    {
        std::vector<std::string> v;
        for (const auto& a : atributos)
            v.push_back(a.first);
        return v;
    }
};

// Los elementos vacíos (<x .../>) y de apertura del texto, en orden. Basta
// para el documento que escribe la exportación, que no lleva texto.
inline std::vector<ElementoLeido> ElementosDe(const std::string& xml)
{
    static const std::regex etiqueta(R"(<([A-Za-z_][\w.-]*)((?:\s+[\w.-]+="[^"]*")*)\s*/?>)");
    static const std::regex atributo(R"re(([\w.-]+)="([^"]*)")re");
    std::vector<ElementoLeido> r;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), etiqueta); it != std::sregex_iterator(); ++it) {
        ElementoLeido e;
        e.nombre = (*it)[1];
        const std::string attrs = (*it)[2];
        for (auto a = std::sregex_iterator(attrs.begin(), attrs.end(), atributo); a != std::sregex_iterator(); ++a)
            e.atributos.emplace_back((*a)[1], (*a)[2]);
        r.push_back(std::move(e));
    }
    return r;
}

// Plantilla M: órdenes 1, 2 y 4 (no hay 3), para ver que HORA es la posición
// en la rejilla y sesion_orden el orden de ITACA.
inline const std::vector<std::string> LineasM = {" 1 de 08:00 a 08:55", " 2 de 08:55 a 09:50",
                                                 " 4 de 10:10 a 11:05"};

class PruebaExportacion : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(ktemp);
        estado.CarpetaTablas = ktemp;
        ui.fichero = xml;
        ui.resultadoPlantillas.CodigoElegido = "M";
        ui.resultadoPlantillas.Lineas = LineasM;
        Documento(DatoPrueba("centro/para_exportar.xml"));
        Tablas();
    }

    void Documento(const std::string& texto) { EscribirFichero(xml, texto); }

    // Tablas de trabajo mínimas de un centro: dos grupos, dos profesores,
    // un aula, dos materias y una tarea.
    void Tablas()
    {
        BaseTablas t(ktemp);
        Tabla& g = t.Recrear("GRUPOST");
        for (auto [abrev, clave, curso, ens] : {std::tuple{"1A", "G1A", "C1", "3"}, {"2B", "G2B", "C2", "5"}}) {
            g.Anadir();
            g.PonerTexto("ABREV", abrev);
            g.PonerTexto("CLAVE", clave);
            g.PonerTexto("CLAVECURSO", curso);
            g.PonerTexto("ENSENANZA", ens);
            g.Grabar();
        }
        Tabla& p = t.Recrear("PROFT");
        for (auto [abrev, dni, ens] : {std::tuple{"ANA", "11111111A", "3"}, {"LUIS", "22222222B", "5"}}) {
            p.Anadir();
            p.PonerTexto("ABREV", abrev);
            p.PonerTexto("DNI", dni);
            p.PonerTexto("ENSENANZA", ens);
            p.Grabar();
        }
        Tabla& a = t.Recrear("AULAT");
        a.Anadir();
        a.PonerTexto("ABREV", "A1");
        a.PonerTexto("ABREV_ITACA", "AULA-1");
        a.Grabar();
        Tabla& n = t.Recrear("ASIGNOMT");
        for (auto [cod, itaca, tarea] :
             {std::tuple{"MAT", "1001", false}, {"LEN", "1002", false}, {"GUARD", "OC-7", true}}) {
            n.Anadir();
            n.PonerTexto("COD", cod);
            n.PonerTexto("ABREV_ITACA", itaca);
            n.PonerLogico("ESTAREA", tarea);
            n.Grabar();
        }
        t.Recrear("CURSOST");
        t.Recrear("ASIGT");
        // La rejilla de la conversión anterior, con la plantilla M y otras
        // horas: la exportación la rehace, y un fallo debe dejarla así.
        Tabla& d = t.Recrear("DIASHORAST");
        d.Anadir();
        d.PonerTexto("HORA", "1");
        d.PonerTexto("MARCO", "0");
        d.PonerTexto("MARCOXML", "M");
        d.Grabar();
        t.Confirmar();
    }

    // SOLUC con DIA y HORA del tipo dado (I, O, N o F).
    void Soluc(const std::vector<FilaSoluc>& filas, char tipo = 'I')
    {
        DefCampo dia{"DIA", TipoCampo::Entero, 4, 0};
        if (tipo == 'O')
            dia = {"DIA", TipoCampo::Flotante, 8, 0};
        else if (tipo == 'N')
            dia = {"DIA", TipoCampo::Numerico, 6, 4};
        else if (tipo == 'F')
            dia = {"DIA", TipoCampo::FlotanteF, 8, 2};
        DefCampo hora = dia;
        hora.nombre = "HORA";
        Tabla s("SOLUC", {{"ASIG", TipoCampo::Caracter, 10, 0},
                          {"TAREA", TipoCampo::Caracter, 10, 0},
                          dia,
                          hora,
                          {"MARCO", TipoCampo::Caracter, 5, 0},
                          {"CODGRUPO", TipoCampo::Caracter, 10, 0},
                          {"PROF", TipoCampo::Caracter, 10, 0},
                          {"AULA", TipoCampo::Caracter, 10, 0}});
        const auto numero = [&](const char* campo, int v) {
            if (tipo == 'I')
                s.PonerEntero(campo, v);
            else if (tipo == 'O')
                s.PonerFlotante(campo, v);
            else
                s.PonerTexto(campo, (tipo == 'N' ? std::to_string(v) + ".0000" : std::to_string(v) + ".00"));
        };
        for (const FilaSoluc& f : filas) {
            s.Anadir();
            s.PonerTexto("ASIG", f.asig);
            s.PonerTexto("TAREA", f.tarea);
            numero("DIA", f.dia);
            numero("HORA", f.hora);
            s.PonerTexto("MARCO", f.marco);
            s.PonerTexto("CODGRUPO", f.grupo);
            s.PonerTexto("PROF", f.prof);
            s.PonerTexto("AULA", f.aula);
            s.Grabar();
        }
        EscribirDbf(s, ktemp / "SOLUC.DBF");
    }

    // La exportación, con lo que la ventana enseñaría de su resultado apuntado
    // en el usuario de guion.
    FinEjecucion Exportar()
    {
        informe = EjecutarExportacion(estado, ui);
        ui.Contar(informe, {MensajeFinExportacion(informe.sesiones, informe.documentoEscrito), {}, {}, {}, {}});
        return informe.fin;
    }

    std::filesystem::path Resultado() const { return carpeta.Ruta() / "ResultadoHoravexhorario.xml"; }

    std::vector<ElementoLeido> Sesiones(const std::string& nombre)
    {
        std::vector<ElementoLeido> v;
        for (ElementoLeido& e : ElementosDe(LeerFichero(Resultado())))
            if (e.nombre == nombre)
                v.push_back(std::move(e));
        return v;
    }

    CarpetaTemporal carpeta;
    std::filesystem::path ktemp = carpeta / "ktemp";
    std::filesystem::path xml = carpeta / "horario.xml";
    EstadoPrograma estado;
    InteraccionGuionada ui;
    ResultadoExportacion informe;
};

} // namespace molvaren::pruebas
