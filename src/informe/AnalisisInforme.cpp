#include "informe/AnalisisInforme.h"

#include <string_view>
#include <vector>

#include "export/FechaExportacion.h"

namespace molvaren {

namespace {

// Lo que no depende de dónde salen los horarios, ya leídos.
void Analizar(AnalisisInforme* a, const CuentaSesiones* omitidas)
{
    const HorarioLeido* otro = a->anterior ? &*a->anterior : nullptr;
    a->nombres.emplace(a->vocabulario, a->horario, otro);
    if (omitidas)
        a->omitidas = *omitidas;
    a->fechaInforme = TextoFechaExportacion();

    // La plantilla más usada por las sesiones; si no hay sesiones, la única
    // que haya.
    // Por número del vocabulario: los códigos son pocos y seguidos.
    const size_t tamano = a->vocabulario.Cuantos();
    std::vector<size_t> usos(tamano, 0);
    std::vector<uint8_t> visto(tamano, 0);   // 1 grupo, 2 profesor, 4 aula
    const auto contar = [&](uint32_t codigo, uint8_t como, size_t& cuenta) {
        if (!(visto[codigo] & como)) {
            visto[codigo] |= como;
            ++cuenta;
        }
    };
    for (const SesionHorario& s : a->horario.sesiones) {
        ++usos[s.plantilla];
        if (!s.ocupacion && s.grupo)
            contar(s.grupo, 1, a->grupos);
        if (s.docente)
            contar(s.docente, 2, a->docentes);
        if (!s.ocupacion && s.aula)
            contar(s.aula, 4, a->aulas);
    }
    size_t masUsos = 0;
    for (uint32_t plantilla = 0; plantilla < tamano; ++plantilla)
        if (usos[plantilla] > masUsos) {
            masUsos = usos[plantilla];
            a->codigoPlantilla = a->vocabulario.Texto(plantilla);
        }
    const HorarioLeido& conPlantillas = a->horario.plantillas.empty() && otro ? *otro : a->horario;
    if (a->codigoPlantilla.empty() && conPlantillas.plantillas.size() == 1)
        a->codigoPlantilla = conPlantillas.plantillas.front().codigo;
    a->plantilla = conPlantillas.Plantilla(a->codigoPlantilla);

    if (otro)
        a->comparacion = CompararHorarios(a->horario, *otro);
    a->revision = BuscarPuntosRevision(a->horario, otro ? *otro : a->horario, a->vocabulario);
    a->horarios = ArmarHorarios(a->horario, otro, a->comparacion ? &*a->comparacion : nullptr, a->plantilla,
                                a->vocabulario, *a->nombres);
}

// Las rutas que lee LeerHorario: las demás secciones se saltan al cargar.
const std::vector<std::string_view> kRutasHorario = {
    "/centro/plantillas_horario/plantilla_horario", "/centro/sesiones_horario/sesion_horario",
    "/centro/horarios_grupo/horario_grupo",         "/centro/horarios_ocupaciones/horario_ocupacion",
    "/centro/docentes/docente",                     "/centro/contenidos/contenido",
    "/centro/ocupaciones/ocupacion",                "/centro/aulas/aula",
    "/centro/grupos/grupo",                         "/centro/cursos/curso",
    "/centro/cursos_grupo/curso_grupo"};

} // namespace

std::unique_ptr<AnalisisInforme> AnalizarHorario(const DocumentoItaca& documento, const DocumentoItaca* anterior,
                                                 const CuentaSesiones* omitidas)
{
    auto a = std::make_unique<AnalisisInforme>();
    a->horario = LeerHorario(documento, a->vocabulario);
    if (anterior)
        a->anterior = LeerHorario(*anterior, a->vocabulario);
    Analizar(a.get(), omitidas);
    return a;
}

std::unique_ptr<AnalisisInforme> AnalizarHorario(const std::filesystem::path& documento,
                                                 const std::filesystem::path& comparar,
                                                 const CuentaSesiones* omitidas)
{
    // El mismo orden que arriba: los números del vocabulario deciden el
    // orden de los empates en las listas.
    auto a = std::make_unique<AnalisisInforme>();
    a->horario = LeerHorario(DocumentoItaca::Cargar(documento, kRutasHorario), a->vocabulario);
    if (!comparar.empty())
        a->anterior = LeerHorario(DocumentoItaca::Cargar(comparar, kRutasHorario), a->vocabulario);
    Analizar(a.get(), omitidas);
    return a;
}

} // namespace molvaren
