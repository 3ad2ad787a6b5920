#include "export/SesionesSolucion.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "common/tablas/ValorTexto.h"
#include "common/texto/ErrorMolvaren.h"
#include "common/texto/TextHelpers.h"

namespace molvaren {

namespace {

const char* const CamposSoluc[] = {"ASIG", "TAREA", "DIA", "HORA", "MARCO", "CODGRUPO", "PROF", "AULA"};

bool EsNumerico(TipoCampo t)
{
    return t == TipoCampo::Entero || t == TipoCampo::Flotante || t == TipoCampo::Numerico ||
           t == TipoCampo::FlotanteF || t == TipoCampo::Autoincremento;
}

// Búsqueda en una tabla de trabajo que recuerda lo ya leído: las filas de
// SOLUC repiten mucho sus códigos, y las tablas no cambian durante los
// recorridos. Da lo mismo que Localizar (primera fila que coincide) y leer
// después los campos de `toma`; lo leído se guarda por fila, así que cada
// fila se lee una sola vez y buscar es sólo mirar el índice de la tabla.
class Traduccion {
public:
    Traduccion(Tabla& tabla, std::string campos, std::vector<std::string> toma)
        : tabla_(tabla),
          campos_(std::move(campos)),
          toma_(std::move(toma)),
          leida_(tabla.NumFilasGuardadas() + 1),
          valores_(leida_.size() * toma_.size())
    {
    }

    // nullptr si no hay fila; si no, los valores de `toma` en su orden, uno
    // tras otro.
    const std::string* Buscar(std::initializer_list<std::string_view> clave)
    {
        // Filas seguidas de SOLUC suelen ser de la misma asignación: la
        // última clave se mira antes que la tabla.
        if (hayUltima_ && std::equal(clave.begin(), clave.end(), ultima_.begin(), ultima_.end()))
            return ultimo_;
        ultima_.assign(clave.begin(), clave.end());
        hayUltima_ = true;
        ultimo_ = nullptr;
        if (!tabla_.Localizar(campos_, clave))
            return nullptr;
        const auto fila = static_cast<size_t>(tabla_.NumRegistro());
        std::string* valores = &valores_[fila * toma_.size()];
        if (!leida_[fila]) {
            for (size_t i = 0; i < toma_.size(); ++i)
                valores[i] = tabla_.LeerTexto(toma_[i]);
            leida_[fila] = true;
        }
        ultimo_ = valores;
        return ultimo_;
    }
    const std::string* Buscar(std::string_view clave) { return Buscar({clave}); }

private:
    Tabla& tabla_;
    std::string campos_;
    std::vector<std::string> toma_;
    // Por número de registro (la tabla no cambia: su tamaño es el de
    // siempre), si ya se leyó y lo leído, `toma` valores por fila.
    std::vector<bool> leida_;
    std::vector<std::string> valores_;
    std::vector<std::string> ultima_;
    const std::string* ultimo_ = nullptr;
    bool hayUltima_ = false;
};

const std::string Vacio;

// Lo común a los dos recorridos: las pruebas de los pasos 1 a 3, el día y el
// marco (paso 5), la asignatura o tarea (paso 7) y la hora (paso 10).
class Recorrido {
public:
    Recorrido(TablasExportacion& t, CuentaSesiones& cuenta)
        : t_(t),
          cuenta_(cuenta),
          asignaturas_(t.asignaturas, "COD", {"ABREV_ITACA"}),
          tramos_(t.tramos, "HORA;MARCO", {"SESION_ORDEN", "HORADESDE", "HORAHASTA"}),
          grupos_(t.grupos, "ABREV", {"CLAVE", "CLAVECURSO", "ENSENANZA"}),
          profesores_(t.profesores, "ABREV", {"DNI", "ENSENANZA"}),
          aulas_(t.aulas, "ABREV", {"ABREV_ITACA"}),
          columnas_{Fila().ColumnaDe("ASIG"), Fila().ColumnaDe("TAREA"),    Fila().ColumnaDe("DIA"),
                    Fila().ColumnaDe("HORA"), Fila().ColumnaDe("MARCO"),    Fila().ColumnaDe("CODGRUPO"),
                    Fila().ColumnaDe("PROF"), Fila().ColumnaDe("AULA")}
    {
        for (const DefCampo& c : t.soluc.Campos())
            if (MayusculasAscii(c.nombre) == "HORA")
                horaNumerica_ = EsNumerico(c.tipo);
    }

    const VistaRegistro& Fila() const { return t_.soluc.Fila(); }

    // Pasos 1 a 5. Verdadero si la fila es del tipo del recorrido (tarea o
    // clase) y está colocada; todo lo de la fila anterior se olvida.
    bool Empezar(bool ocupacion)
    {
        const VistaRegistro& s = Fila();
        asig_ = s.LeerTexto(columnas_.asig);
        const bool tarea = asig_ == s.LeerTexto(columnas_.tarea);
        if (tarea && !ocupacion)
            cuenta_.filasTarea.push_back(static_cast<uint32_t>(t_.soluc.NumRegistro()));
        if (tarea != ocupacion)
            return false;
        const int64_t dia = s.LeerEntero(columnas_.dia).value_or(0);
        dia_ = dia;
        const double hora = s.LeerFlotante(columnas_.hora).value_or(0);
        if (dia == 0 || hora == 0) {
            ++cuenta_.sinColocar;
            return false;
        }
        // Un campo numérico que guarda 3 se lee "3", nunca "3.0000": así está
        // la hora en DIASHORAST.
        horaTexto_ = horaNumerica_ ? TextoDeReal(hora) : s.LeerTexto(columnas_.hora);
        letraDia_ = LetraDia(dia);
        marco_ = s.LeerTexto(columnas_.marco);
        if (marco_.size() > 1)
            marco_.resize(1);
        asignatura_ = nullptr;
        tramo_ = nullptr;
        return true;
    }

    // Paso 7.
    bool Asignatura(MotivoSesionOmitida motivo)
    {
        asignatura_ = asignaturas_.Buscar(asig_);
        return asignatura_ || Omitir(motivo, asig_);
    }

    // Paso 10.
    bool Tramo()
    {
        tramo_ = tramos_.Buscar({horaTexto_, marco_});
        return tramo_ || Omitir(MotivoSesionOmitida::Tramo, "HORA " + horaTexto_ + ", MARCO " + marco_);
    }

    bool Omitir(MotivoSesionOmitida motivo, std::string codigo)
    {
        SesionOmitida o;
        o.fila = t_.soluc.NumRegistro();
        o.motivo = motivo;
        o.codigo = std::move(codigo);
        // Lo que nombra la fila sólo se lee si se va a guardar.
        if (cuenta_.SeGuarda(motivo)) {
            o.grupo = CodGrupo();
            o.asignatura = asig_;
            o.profesor = Prof();
            o.dia = dia_;
            o.hora = horaTexto_;
            o.marco = marco_;
        }
        cuenta_.Omitir(std::move(o));
        return false;
    }

    const std::string& LetraDiaTexto() const { return letraDia_; }
    const std::string& AbrevItaca() const { return asignatura_[0]; }
    const std::string& SesionOrden() const { return tramo_[0]; }
    const std::string& HoraDesde() const { return tramo_[1]; }
    const std::string& HoraHasta() const { return tramo_[2]; }

    // Los códigos de la fila que cada recorrido lee aparte.
    std::string CodGrupo() const { return Fila().LeerTexto(columnas_.codGrupo); }
    std::string Prof() const { return Fila().LeerTexto(columnas_.prof); }
    std::string Aula() const { return Fila().LeerTexto(columnas_.aula); }

    Traduccion& Grupos() { return grupos_; }
    Traduccion& Profesores() { return profesores_; }
    Traduccion& Aulas() { return aulas_; }

private:
    static const char* LetraDia(int64_t dia)
    {
        static const char* const letras[] = {"L", "M", "X", "J", "V", "S", "D"};
        return dia >= 1 && dia <= 7 ? letras[dia - 1] : "";
    }

    TablasExportacion& t_;
    CuentaSesiones& cuenta_;
    bool horaNumerica_ = false;
    Traduccion asignaturas_, tramos_, grupos_, profesores_, aulas_;
    // Los campos de SOLUC, buscados una vez: se leen en cada fila.
    struct {
        ColumnaRegistro asig, tarea, dia, hora, marco, codGrupo, prof, aula;
    } columnas_;

    std::string asig_, horaTexto_, letraDia_, marco_;
    int64_t dia_ = 0;
    const std::string* asignatura_ = nullptr;
    const std::string* tramo_ = nullptr;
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

void EscribirSesionesGrupo(TablasExportacion& t, const std::string& plantilla, EscritorDocumentoItaca* doc,
                           CuentaSesiones& cuenta, bool hastaLaPrimera)
{
    Recorrido r(t, cuenta);
    for (t.soluc.Primero(); !t.soluc.Fin(); t.soluc.Siguiente()) {
        if (!r.Empezar(false))
            continue;
        const std::string codGrupo = r.CodGrupo();
        const std::string* grupo = r.Grupos().Buscar(codGrupo);
        if (!grupo) {
            r.Omitir(MotivoSesionOmitida::Grupo, codGrupo);
            continue;
        }
        if (!r.Asignatura(MotivoSesionOmitida::Asignatura))
            continue;
        // Profesor o aula que no están: la sesión se escribe sin ellos.
        const std::string* profesor = r.Profesores().Buscar(r.Prof());
        const std::string* aula = r.Aulas().Buscar(r.Aula());
        if (!r.Tramo())
            continue;

        ++cuenta.grupo;
        if (hastaLaPrimera)
            return;
        doc->Elemento("horario_grupo", {{"plantilla", plantilla},
                                       {"dia_semana", r.LetraDiaTexto()},
                                       {"sesion_orden", r.SesionOrden()},
                                       {"hora_desde", r.HoraDesde()},
                                       {"hora_hasta", r.HoraHasta()},
                                       {"grupo", grupo[0]},
                                       {"ensenanza", grupo[2]},
                                       {"curso", grupo[1]},
                                       {"contenido", r.AbrevItaca()},
                                       {"docente", profesor ? profesor[0] : Vacio},
                                       {"aula", aula ? aula[0] : Vacio},
                                       {"idioma", Vacio}});
    }
}

void EscribirSesionesOcupacion(TablasExportacion& t, const std::string& plantilla, EscritorDocumentoItaca* doc,
                               CuentaSesiones& cuenta, bool hastaLaPrimera)
{
    Recorrido r(t, cuenta);
    const std::vector<uint32_t> filas = std::move(cuenta.filasTarea);
    cuenta.filasTarea.clear();
    for (uint32_t fila : filas) {
        t.soluc.IrA(fila);
        if (!r.Empezar(true))
            continue;
        if (!r.Asignatura(MotivoSesionOmitida::Tarea))
            continue;
        // Una tarea sin profesor no es de nadie: se deja fuera.
        const std::string prof = r.Prof();
        const std::string* profesor = r.Profesores().Buscar(prof);
        if (!profesor) {
            r.Omitir(MotivoSesionOmitida::Profesor, prof);
            continue;
        }
        if (!r.Tramo())
            continue;

        ++cuenta.ocupacion;
        if (hastaLaPrimera)
            return;
        doc->Elemento("horario_ocupacion", {{"plantilla", plantilla},
                                           {"dia_semana", r.LetraDiaTexto()},
                                           {"sesion_orden", r.SesionOrden()},
                                           {"hora_desde", r.HoraDesde()},
                                           {"hora_hasta", r.HoraHasta()},
                                           {"docente", profesor[0]},
                                           {"ensenanza", profesor[1]},
                                           {"ocupacion", r.AbrevItaca()}});
    }
}

bool HayAlgunaSesion(TablasExportacion& t, const std::string& plantilla, CuentaSesiones& cuenta)
{
    EscribirSesionesGrupo(t, plantilla, nullptr, cuenta, true);
    if (cuenta.grupo > 0)
        return true;
    EscribirSesionesOcupacion(t, plantilla, nullptr, cuenta, true);
    return cuenta.ocupacion > 0;
}

std::string TextoMotivo(MotivoSesionOmitida motivo)
{
    switch (motivo) {
    case MotivoSesionOmitida::Grupo:
        return "el grupo no está entre los que se dieron a Horavex (CODGRUPO, en GRUPOST)";
    case MotivoSesionOmitida::Asignatura:
        return "la asignatura no está entre las que se dieron a Horavex (ASIG, en ASIGNOMT)";
    case MotivoSesionOmitida::Tarea:
        return "la ocupación no está entre las que se dieron a Horavex (ASIG, en ASIGNOMT)";
    case MotivoSesionOmitida::Profesor:
        return "el profesor de la ocupación no está entre los que se dieron a Horavex (PROF, en PROFT)";
    case MotivoSesionOmitida::Tramo:
        return "la hora no está en la rejilla de la plantilla elegida (HORA y MARCO, en DIASHORAST)";
    }
    return "";
}

} // namespace molvaren
