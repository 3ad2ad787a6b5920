#pragma once
// Los dos recorridos de SOLUC que llenan el documento exportado: primero las
// sesiones de grupo (filas de clase), después las de ocupación (filas de
// tarea, ASIG igual a TAREA). Cada fila se traduce a los códigos de ITACA
// por las tablas de trabajo; la que no se puede traducir se deja fuera y se
// apunta en el informe.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/itaca/DocumentoItacaEscritor.h"
#include "common/tablas/FicheroDbf.h"
#include "common/tablas/Tabla.h"

namespace molvaren {

enum class MotivoSesionOmitida {
    Grupo,        // CODGRUPO no está en GRUPOST
    Asignatura,   // ASIG de una clase no está en ASIGNOMT
    Tarea,        // ASIG de una tarea no está en ASIGNOMT
    Profesor,     // PROF de una tarea no está en PROFT
    Tramo         // HORA y MARCO no están en DIASHORAST
};

struct SesionOmitida {
    int64_t fila = 0;       // número de registro en SOLUC, desde 1
    MotivoSesionOmitida motivo = MotivoSesionOmitida::Grupo;
    std::string codigo;     // el que no se encontró (Windows-1252)
    // Lo que nombra la fila, tal como está en SOLUC (Windows-1252): para que
    // el informe diga de qué clase se trata.
    std::string grupo, asignatura, profesor;
    int64_t dia = 0;
    std::string hora, marco;
};

// Cuentas de los recorridos.
struct CuentaSesiones {
    // Filas de tarea vistas por el primer recorrido: el segundo sólo mira
    // ésas (las demás no pasarían su primera prueba). Números de registro:
    // en dBase caben en 32 bits.
    std::vector<uint32_t> filasTarea;
    size_t grupo = 0;
    size_t ocupacion = 0;
    size_t sinColocar = 0;   // filas con DIA o HORA 0: el horario no las colocó

    // Lo dejado fuera: cuántas por motivo y, de cada motivo, sólo las
    // primeras (por orden de fila): una SOLUC de millones de filas que no se
    // pueden traducir no llena la memoria. Los mensajes listan sólo las
    // PrimerasPorMotivo; el informe HTML, todas las guardadas.
    static constexpr size_t PrimerasPorMotivo = 20;
    static constexpr size_t GuardadasPorMotivo = 5000;
    std::vector<SesionOmitida> omitidas;   // las guardadas de cada motivo
    std::array<size_t, 5> omitidasPorMotivo{};

    // ¿Se guardaría la siguiente de este motivo? Si no, basta contarla.
    bool SeGuarda(MotivoSesionOmitida motivo) const
    {
        return omitidasPorMotivo[static_cast<size_t>(motivo)] < GuardadasPorMotivo;
    }
    void Omitir(SesionOmitida o)
    {
        if (omitidasPorMotivo[static_cast<size_t>(o.motivo)]++ < GuardadasPorMotivo)
            omitidas.push_back(std::move(o));
    }
    // Las PrimerasPorMotivo de cada motivo, por orden de fila.
    std::vector<const SesionOmitida*> PrimerasOmitidas() const
    {
        std::array<size_t, 5> vistas{};
        std::vector<const SesionOmitida*> r;
        for (const SesionOmitida& o : omitidas)
            if (vistas[static_cast<size_t>(o.motivo)]++ < PrimerasPorMotivo)
                r.push_back(&o);
        return r;
    }
    size_t TotalOmitidas() const
    {
        size_t n = 0;
        for (size_t c : omitidasPorMotivo)
            n += c;
        return n;
    }
};

struct TablasExportacion {
    LectorDbf& soluc;
    Tabla& grupos;        // GRUPOST
    Tabla& profesores;    // PROFT
    Tabla& aulas;         // AULAT
    Tabla& asignaturas;   // ASIGNOMT
    Tabla& tramos;        // DIASHORAST
};

// Lanza ErrorMolvaren si a SOLUC le falta alguno de los campos que se leen.
void ComprobarCamposSoluc(const LectorDbf& soluc);

// Sección horarios_grupo, ya abierta en el escritor. `hastaLaPrimera`: sólo
// mira si hay alguna sesión; para en la primera sin escribirla (`doc` puede
// ser nulo) y, si no hay ninguna, deja contadas todas las filas.
void EscribirSesionesGrupo(TablasExportacion& t, const std::string& plantilla, EscritorDocumentoItaca* doc,
                           CuentaSesiones& cuenta, bool hastaLaPrimera = false);
// Sección horarios_ocupaciones, ya abierta en el escritor. Va después de
// EscribirSesionesGrupo, que le deja en la cuenta las filas de tarea.
void EscribirSesionesOcupacion(TablasExportacion& t, const std::string& plantilla, EscritorDocumentoItaca* doc,
                               CuentaSesiones& cuenta, bool hastaLaPrimera = false);

// ¿Da SOLUC alguna sesión? Casi siempre lo sabe en su primera fila. Si no da
// ninguna, `cuenta` queda con todas las filas contadas por motivo.
bool HayAlgunaSesion(TablasExportacion& t, const std::string& plantilla, CuentaSesiones& cuenta);

// Explicación de un motivo, para los mensajes (UTF-8).
std::string TextoMotivo(MotivoSesionOmitida motivo);

} // namespace molvaren
