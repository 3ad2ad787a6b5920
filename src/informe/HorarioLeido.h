#pragma once
// Lo que el informe necesita de un documento ITACA: el centro, las
// plantillas con su rejilla, las sesiones de grupo y de ocupación, y los
// nombres de profesores, materias, ocupaciones, aulas y cursos.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/itaca/DocumentoItaca.h"
#include "informe/Vocabulario.h"

namespace molvaren {

// Días de la semana en el orden de ITACA (L, M, X, J, V, S, D); 7 es un día
// que no se entiende.
constexpr int kDiasSemana = 7;
constexpr int kDiaDesconocido = 7;
int DiaDeLetra(std::string_view letra);
const char* LetraDeDia(int dia);

// Una sesión: códigos como números del vocabulario (0 = vacío).
struct SesionHorario {
    uint32_t grupo = 0, curso = 0;
    uint32_t contenido = 0;   // materia, o la ocupación si es de ocupación
    uint32_t docente = 0, aula = 0, plantilla = 0;
    uint32_t horaDesde = 0, horaHasta = 0;
    int32_t orden = 0;        // sesion_orden
    uint8_t dia = kDiaDesconocido;
    bool ocupacion = false;
};

struct TramoRejilla {
    std::string desde, hasta;
};

struct PlantillaLeida {
    std::string codigo, descripcion;   // Windows-1252
    // (día, orden) → horas, de sesiones_horario.
    std::map<std::pair<int, int32_t>, TramoRejilla> tramos;
    int SesionesPorDia() const;
};

struct HorarioLeido {
    std::string centro, denominacion, curso, fecha;   // Windows-1252
    std::vector<PlantillaLeida> plantillas;
    std::vector<SesionHorario> sesiones;   // las de grupo primero, en orden de documento
    size_t sesionesGrupo = 0;

    // Nombres por número del vocabulario (Windows-1252).
    std::unordered_map<uint32_t, std::string> docentes, contenidos, ocupaciones, aulas, grupos;
    std::unordered_map<uint32_t, uint32_t> cursoDeGrupo;   // de cursos_grupo
    std::unordered_map<uint32_t, std::string> cursos;      // código → abreviatura

    const PlantillaLeida* Plantilla(const std::string& codigo) const;
};

HorarioLeido LeerHorario(const DocumentoItaca& documento, Vocabulario& vocabulario);

} // namespace molvaren
