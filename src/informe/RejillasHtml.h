#pragma once
// Las rejillas semanales en HTML. Son casi todo el informe: marcado corto
// (clases de una letra, sin las etiquetas de cierre que HTML da por puestas,
// saltos de línea en vez de <br>) y los nombres hechos una vez (TextosHtml).
// La cabecera y la primera columna, iguales en todas, se preparan una vez.
#include <array>
#include <string>
#include <vector>

#include "informe/AnalisisInforme.h"
#include "informe/SalidaHtml.h"
#include "informe/TextosHtml.h"

namespace molvaren {

class RejillasHtml {
public:
    RejillasHtml(const AnalisisInforme& a, TextosHtml& t, SalidaHtml& h);
    // La rejilla de `r`, con sus apariciones [desde, hasta) por fila y día.
    void Escribir(TipoRejilla v, const HorarioSemanal& r, const Aparicion* desde, const Aparicion* hasta);

private:
    void Sesion(TipoRejilla v, const SesionHorario& s, EstadoSesion e);

    const AnalisisInforme& a_;
    TextosHtml& t_;
    SalidaHtml& h_;
    std::array<std::string, static_cast<size_t>(EstadoSesion::DeOtraAula) + 1> principio_;
    std::string cabecera_;
    std::vector<std::string> filas_;
};

} // namespace molvaren
