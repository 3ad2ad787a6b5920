#pragma once
// Los nombres con que el informe dice cada código: los del horario que se
// revisa y, si no los tiene (el resultado de una exportación sólo lleva
// códigos), los del documento con que se compara. Textos en Windows-1252.
#include <cstdint>
#include <string>

#include "informe/HorarioLeido.h"
#include "informe/Vocabulario.h"

namespace molvaren {

class NombresInforme {
public:
    NombresInforme(const Vocabulario& vocabulario, const HorarioLeido& horario, const HorarioLeido* otro)
        : v_(vocabulario), h_(horario), otro_(otro)
    {
    }

    const std::string& Codigo(uint32_t numero) const { return v_.Texto(numero); }
    // "Apellidos, Nombre"; el DNI si no se conoce.
    const std::string& Docente(uint32_t dni) const { return Buscar(&HorarioLeido::docentes, dni); }
    // Nombre de la materia o de la ocupación; el código si no se conoce.
    const std::string& Contenido(uint32_t codigo, bool ocupacion) const
    {
        return Buscar(ocupacion ? &HorarioLeido::ocupaciones : &HorarioLeido::contenidos, codigo);
    }
    const std::string& Aula(uint32_t codigo) const { return Buscar(&HorarioLeido::aulas, codigo); }
    const std::string& Curso(uint32_t codigo) const { return Buscar(&HorarioLeido::cursos, codigo); }
    // El curso del grupo en cursos_grupo; si no, el de su sesión.
    uint32_t CursoDeGrupo(uint32_t grupo, uint32_t cursoSesion) const
    {
        if (auto it = h_.cursoDeGrupo.find(grupo); it != h_.cursoDeGrupo.end())
            return it->second;
        if (otro_)
            if (auto it = otro_->cursoDeGrupo.find(grupo); it != otro_->cursoDeGrupo.end())
                return it->second;
        return cursoSesion;
    }

private:
    using Tabla = std::unordered_map<uint32_t, std::string> HorarioLeido::*;
    const std::string& Buscar(Tabla tabla, uint32_t numero) const
    {
        if (auto it = (h_.*tabla).find(numero); it != (h_.*tabla).end() && !it->second.empty())
            return it->second;
        if (otro_)
            if (auto it = (otro_->*tabla).find(numero); it != (otro_->*tabla).end() && !it->second.empty())
                return it->second;
        return v_.Texto(numero);
    }

    const Vocabulario& v_;
    const HorarioLeido& h_;
    const HorarioLeido* otro_;
};

} // namespace molvaren
