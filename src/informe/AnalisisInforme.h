#pragma once
// Todo lo que dice el informe de un horario, calculado una vez y sin
// formato: el resumen, la comparación con otro documento (el que tiene ITACA
// ahora), los puntos que revisar, lo que la exportación dejó fuera y las
// rejillas semanales (quién tiene rejilla; lo que va en ellas se arma al
// pedirlo, un tipo cada vez). Quien escribe el informe (HTML u otro formato)
// sólo lo recorre.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "common/itaca/DocumentoItaca.h"
#include "export/SesionesSolucion.h"
#include "informe/ComparacionHorarios.h"
#include "informe/HorarioLeido.h"
#include "informe/HorariosSemanales.h"
#include "informe/NombresInforme.h"
#include "informe/PuntosRevision.h"
#include "informe/Vocabulario.h"

namespace molvaren {

struct AnalisisInforme {
    Vocabulario vocabulario;
    HorarioLeido horario;                    // el que se revisa
    std::optional<HorarioLeido> anterior;    // con el que se compara
    std::optional<NombresInforme> nombres;
    // La plantilla de las sesiones (la más usada), de este horario o del
    // anterior; nula si no se conoce.
    const PlantillaLeida* plantilla = nullptr;
    std::string codigoPlantilla;             // Windows-1252
    size_t grupos = 0, docentes = 0, aulas = 0;

    std::optional<ComparacionHorarios> comparacion;
    PuntosRevision revision;
    std::optional<CuentaSesiones> omitidas;  // sólo tras una exportación
    HorariosSemanales horarios;

    std::string fechaInforme;                // Windows-1252

    // La sesión de una aparición en las rejillas.
    const SesionHorario& Sesion(const Aparicion& a) const
    {
        return a.anterior ? anterior->sesiones[a.indice] : horario.sesiones[a.indice];
    }
    EstadoSesion Estado(const Aparicion& a) const
    {
        if (!comparacion)
            return EstadoSesion::Igual;
        return a.anterior ? comparacion->anterior[a.indice] : comparacion->nuevo[a.indice];
    }
    // Lo que va en las rejillas de un tipo, armado al pedirlo.
    RejillasArmadas Rejillas(TipoRejilla tipo) const
    {
        return ArmarRejillas(horarios, tipo, horario, anterior ? &*anterior : nullptr,
                             comparacion ? &*comparacion : nullptr, vocabulario.Cuantos());
    }
};

// `anterior` y `omitidas` pueden ser nulos. No se mueve: los nombres miran
// dentro de sí mismo.
std::unique_ptr<AnalisisInforme> AnalizarHorario(const DocumentoItaca& documento, const DocumentoItaca* anterior,
                                                 const CuentaSesiones* omitidas);
// Lo mismo desde los ficheros (`comparar` vacío: sin comparación), cargando
// un documento cada vez: de cada uno sólo queda lo que el informe lee.
// Lanza ErrorMolvaren si un documento no se lee.
std::unique_ptr<AnalisisInforme> AnalizarHorario(const std::filesystem::path& documento,
                                                 const std::filesystem::path& comparar,
                                                 const CuentaSesiones* omitidas);

} // namespace molvaren
