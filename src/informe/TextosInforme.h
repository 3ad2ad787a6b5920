#pragma once
// Las palabras del informe que usan varias secciones (UTF-8).
#include <cstddef>
#include <string>

#include "informe/AnalisisInforme.h"

namespace molvaren {

// "lunes"... ("día desconocido" fuera de la semana).
const char* NombreDia(int dia);
// "lunes, 3.ª sesión (10:10–11:05)", con las horas de la sesión.
std::string CuandoSesion(const AnalisisInforme& a, const SesionHorario& s);
// "1 sesión", "3 sesiones" y parecidos.
std::string Cuantas(size_t n, const char* una, const char* varias);
// Símbolo y clase CSS de una sesión según la comparación ("" si no cambia):
// "n" nueva, "c" cambiada, "q" quitada (cortas: van en cada sesión).
const char* SimboloEstado(EstadoSesion e);
const char* ClaseEstado(EstadoSesion e);
// Identificadores de las anclas del índice.
std::string AnclaGrupo(uint32_t codigo);
std::string AnclaDocente(uint32_t codigo);
std::string AnclaAula(uint32_t codigo);

} // namespace molvaren
