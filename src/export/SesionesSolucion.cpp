#include "export/SesionesSolucion.h"

#include "common/texto/ErrorMolvaren.h"
#include "common/texto/TextHelpers.h"
#include "common/texto/ValorTexto.h"

namespace molvaren {

namespace {

const char* const CamposSoluc[] = {"ASIG", "TAREA", "DIA", "HORA", "MARCO", "CODGRUPO", "PROF", "AULA"};

const char* LetraDia(int64_t dia)
{
    static const char* const letras[] = {"L", "M", "X", "J", "V", "S", "D"};
    return dia >= 1 && dia <= 7 ? letras[dia - 1] : "";
}

bool EsNumerico(TipoCampo t)
{
    return t == TipoCampo::Entero || t == TipoCampo::Flotante || t == TipoCampo::Numerico ||
           t == TipoCampo::FlotanteF || t == TipoCampo::Autoincremento;
}

// Lo común a los dos recorridos (pasos 2 a 5, 7 y 10) para la fila actual.
struct FilaSoluc {
    std::string asig;
    int64_t dia = 0;
    double hora = 0;
    std::string horaTexto;
    std::string marco;
    std::string letraDia;
    // De ASIGNOMT y DIASHORAST.
    std::string abrevItaca;
    std::string sesionOrden;
    std::string horaDesde;
    std::string horaHasta;
};

class Recorrido {
public:
    Recorrido(TablasExportacion& t, CuentaSesiones& cuenta) : t_(t), cuenta_(cuenta)
    {
        for (const DefCampo& c : t.soluc.Campos())
            if (MayusculasAscii(c.nombre) == "HORA")
                horaNumerica_ = EsNumerico(c.tipo);
    }

    // Pasos 1 a 5: verdadero si la fila es del tipo del recorrido y está colocada.
    bool Empezar(bool ocupacion, FilaSoluc& f)
    {
        const Tabla& s = t_.soluc.Fila();
        f.asig = s.LeerTexto("ASIG");
        const bool esTarea = f.asig == s.LeerTexto("TAREA");
        if (esTarea != ocupacion)
            return false;
        f.dia = s.LeerEntero("DIA").value_or(0);
        f.hora = s.LeerFlotante("HORA").value_or(0);
        if (f.dia == 0 || f.hora == 0) {
            ++cuenta_.sinColocar;
            return false;
        }
        // Un campo numérico que guarda 3 se lee "3", nunca "3.0000": así está
        // la hora en DIASHORAST.
        f.horaTexto = horaNumerica_ ? TextoDeReal(f.hora) : s.LeerTexto("HORA");
        f.letraDia = LetraDia(f.dia);
        const std::string marco = s.LeerTexto("MARCO");
        f.marco = marco.substr(0, marco.empty() ? 0 : 1);
        f.abrevItaca.clear();
        f.sesionOrden.clear();
        f.horaDesde.clear();
        f.horaHasta.clear();
        return true;
    }

    // Paso 7.
    bool Asignatura(FilaSoluc& f, MotivoOmision motivo)
    {
        if (!t_.asignaturas.Localizar("COD", f.asig))
            return Omitir(motivo, f.asig);
        f.abrevItaca = t_.asignaturas.LeerTexto("ABREV_ITACA");
        return true;
    }

    // Paso 10.
    bool Tramo(FilaSoluc& f)
    {
        if (!t_.tramos.Localizar("HORA;MARCO", {f.horaTexto, f.marco}))
            return Omitir(MotivoOmision::Tramo, "HORA " + f.horaTexto + ", MARCO " + f.marco);
        f.sesionOrden = t_.tramos.LeerTexto("SESION_ORDEN");
        f.horaDesde = t_.tramos.LeerTexto("HORADESDE");
        f.horaHasta = t_.tramos.LeerTexto("HORAHASTA");
        return true;
    }

    bool Omitir(MotivoOmision motivo, std::string codigo)
    {
        cuenta_.omitidas.push_back({t_.soluc.NumRegistro(), motivo, std::move(codigo)});
        return false;
    }

private:
    TablasExportacion& t_;
    CuentaSesiones& cuenta_;
    bool horaNumerica_ = false;
};

} // namespace

void ComprobarCamposSoluc(const LectorDbf& soluc)
{
    std::string faltan;
    for (const char* campo : CamposSoluc)
        if (!soluc.TieneCampo(campo))
            faltan += (faltan.empty() ? "" : ", ") + std::string(campo);
    if (!faltan.empty())
        throw ErrorMolvaren("La tabla SOLUC no tiene " +
                            std::string(faltan.find(',') == std::string::npos ? "el campo " : "los campos ") + faltan +
                            ": no es una solución de horario que se pueda exportar.");
}

void EscribirSesionesGrupo(TablasExportacion& t, const std::string& plantilla, EscritorDocumentoItaca& doc,
                           CuentaSesiones& cuenta)
{
    Recorrido r(t, cuenta);
    FilaSoluc f;
    std::string clave, claveCurso, ensenanza, dni, aula;
    for (t.soluc.Primero(); !t.soluc.Fin(); t.soluc.Siguiente()) {
        if (!r.Empezar(false, f))
            continue;
        clave.clear();
        claveCurso.clear();
        ensenanza.clear();
        dni.clear();
        aula.clear();
        const Tabla& s = t.soluc.Fila();

        const std::string grupo = s.LeerTexto("CODGRUPO");
        if (!t.grupos.Localizar("ABREV", grupo)) {
            r.Omitir(MotivoOmision::Grupo, grupo);
            continue;
        }
        clave = t.grupos.LeerTexto("CLAVE");
        claveCurso = t.grupos.LeerTexto("CLAVECURSO");
        ensenanza = t.grupos.LeerTexto("ENSENANZA");

        if (!r.Asignatura(f, MotivoOmision::Asignatura))
            continue;
        // Profesor o aula que no están: la sesión se escribe sin ellos.
        if (t.profesores.Localizar("ABREV", s.LeerTexto("PROF")))
            dni = t.profesores.LeerTexto("DNI");
        if (t.aulas.Localizar("ABREV", s.LeerTexto("AULA")))
            aula = t.aulas.LeerTexto("ABREV_ITACA");
        if (!r.Tramo(f))
            continue;

        doc.Elemento("horario_grupo", {{"plantilla", plantilla},
                                       {"dia_semana", f.letraDia},
                                       {"sesion_orden", f.sesionOrden},
                                       {"hora_desde", f.horaDesde},
                                       {"hora_hasta", f.horaHasta},
                                       {"grupo", clave},
                                       {"ensenanza", ensenanza},
                                       {"curso", claveCurso},
                                       {"contenido", f.abrevItaca},
                                       {"docente", dni},
                                       {"aula", aula},
                                       {"idioma", ""}});
        ++cuenta.grupo;
    }
}

void EscribirSesionesOcupacion(TablasExportacion& t, const std::string& plantilla, EscritorDocumentoItaca& doc,
                               CuentaSesiones& cuenta)
{
    Recorrido r(t, cuenta);
    FilaSoluc f;
    std::string dni, ensenanza;
    for (t.soluc.Primero(); !t.soluc.Fin(); t.soluc.Siguiente()) {
        if (!r.Empezar(true, f))
            continue;
        dni.clear();
        ensenanza.clear();
        if (!r.Asignatura(f, MotivoOmision::Tarea))
            continue;
        // Una tarea sin profesor no es de nadie: se deja fuera.
        const std::string prof = t.soluc.Fila().LeerTexto("PROF");
        if (!t.profesores.Localizar("ABREV", prof)) {
            r.Omitir(MotivoOmision::Profesor, prof);
            continue;
        }
        dni = t.profesores.LeerTexto("DNI");
        ensenanza = t.profesores.LeerTexto("ENSENANZA");
        if (!r.Tramo(f))
            continue;

        doc.Elemento("horario_ocupacion", {{"plantilla", plantilla},
                                           {"dia_semana", f.letraDia},
                                           {"sesion_orden", f.sesionOrden},
                                           {"hora_desde", f.horaDesde},
                                           {"hora_hasta", f.horaHasta},
                                           {"docente", dni},
                                           {"ensenanza", ensenanza},
                                           {"ocupacion", f.abrevItaca}});
        ++cuenta.ocupacion;
    }
}

std::string TextoMotivo(MotivoOmision motivo)
{
    switch (motivo) {
    case MotivoOmision::Grupo: return "el grupo (CODGRUPO) no está en GRUPOST";
    case MotivoOmision::Asignatura: return "la asignatura (ASIG) no está en ASIGNOMT";
    case MotivoOmision::Tarea: return "la tarea (ASIG) no está en ASIGNOMT";
    case MotivoOmision::Profesor: return "el profesor de la tarea (PROF) no está en PROFT";
    case MotivoOmision::Tramo: return "la hora (HORA y MARCO) no está en DIASHORAST";
    }
    return "";
}

} // namespace molvaren
