#include "conversion/CargarHorariosGrupo.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/itaca/DocumentoItaca.h"
#include "common/texto/TextHelpers.h"
#include "conversion/BusquedaRecordada.h"
#include "common/programa/Interaccion.h"

namespace molvaren {

namespace {

// Filas de ASIGT a las que ha llegado alguna entrada, por número de
// registro: las filas no se borran ni se mueven mientras se leen las
// entradas, así que el número nombra la misma fila todo el paso.
class FilasTocadas {
public:
    bool Contiene(int registro) const
    {
        return registro > 0 && static_cast<size_t>(registro) < tocada_.size() && tocada_[registro];
    }
    void Anadir(int registro)
    {
        if (registro <= 0)
            return;
        if (static_cast<size_t>(registro) >= tocada_.size())
            tocada_.resize(static_cast<size_t>(registro) * 2 + 16, false);
        tocada_[registro] = true;
    }

private:
    std::vector<bool> tocada_;
};

// Una hora más en la fila actual; profesor y aula sólo si aún no tiene.
void SumarHora(Tabla& asigt, const std::string& profesor, const std::string& aula, bool primera)
{
    asigt.Editar();
    asigt.PonerFlotante("HORAS", primera ? 1.0 : asigt.LeerFlotante("HORAS").value_or(0) + 1);
    if (TrimBoth(asigt.LeerTexto("CPROF")).empty())
        asigt.PonerTexto("CPROF", profesor);
    if (TrimBoth(asigt.LeerTexto("CAULA")).empty())
        asigt.PonerTexto("CAULA", aula);
    asigt.Grabar();
}

// Lo que une una entrada con su fila de la oferta: grupo, curso y contenido.
constexpr std::string_view kClaves = "CLAVE;CLAVECURSO;ASIG_ITACA";

// Desde la fila actual, la siguiente con esas claves y ese CPROF (tal cual,
// sin recortar); si no la hay, falso, y la fila actual queda en cualquiera de
// las recorridas.
bool OtraFilaDelProfesor(Tabla& asigt, std::initializer_list<std::string_view> claves, const std::string& profesor)
{
    while (asigt.LocalizarDespues(kClaves, claves))
        if (asigt.LeerTexto("CPROF") == profesor)
            return true;
    return false;
}

} // namespace

void CargarHorariosGrupo(ContextoConversion& ctx)
{
    RegistroConversion& registro = ctx.registro;
    ctx.SoloPlantillaElegida = false;

    const auto entradas = ctx.documento.Seleccionar("/centro/horarios_grupo/horario_grupo");
    registro.entradasGrupo = entradas.size();
    if (entradas.empty())
        return;

    // Sólo para el informe: cuántas filas tiene la oferta que se deja o se
    // convierte.
    registro.filasOferta = ctx.tablas.Abrir("ASIGT").NumFilas();
    registro.preguntadoPlantillas = true;
    registro.respuestaTodasPlantillas = ctx.usuario.Preguntar({.tipo = TipoPregunta::TodasLasPlantillas});
    if (registro.respuestaTodasPlantillas)
        return;
    ctx.SoloPlantillaElegida = true;
    registro.horarioGrupoCargado = true;

    Tabla& asigt = ctx.tablas.Abrir("ASIGT");
    Tabla& grupost = ctx.tablas.Abrir("GRUPOST");
    // ABREV del profesor o del aula. Un código vacío no nombra a nadie: no
    // se busca, para no dar con una fila que por casualidad lo tenga en
    // blanco (las aulas sin código de ITACA lo tienen).
    BusquedaRecordada profesores(ctx.tablas.Abrir("PROFT"), "DNI", "ABREV");
    BusquedaRecordada aulas(ctx.tablas.Abrir("AULAT"), "ABREV_ITACA", "ABREV");

    FilasTocadas tocadas;
    // Una sola entrada cuenta como ninguna.
    if (entradas.size() > 1) {
        for (size_t i = 0; i < entradas.size(); ++i) {
            const ElementoItaca& entrada = entradas[i];
            const size_t posicion = i + 1;
            const std::string plantilla = LeerAtributo(entrada, "plantilla");
            if (plantilla != ctx.elegido.PlantillaElegida) {
                registro.Omitir(SeccionHorario::Grupo, posicion, MotivoOmision::OtraPlantilla, plantilla);
                continue;
            }
            const std::string grupo = LeerAtributo(entrada, "grupo");
            const std::string curso = LeerAtributo(entrada, "curso");
            const std::string contenido = LeerAtributo(entrada, "contenido");
            const std::string docente = LeerAtributo(entrada, "docente");
            const std::string aula = LeerAtributo(entrada, "aula");

            // La primera fila con esas claves es siempre la de la oferta: las
            // añadidas aquí van detrás.
            if (!asigt.Localizar(kClaves, {grupo, curso, contenido})) {
                registro.Omitir(SeccionHorario::Grupo, posicion, MotivoOmision::NoOfrecido,
                                grupo + "/" + curso + "/" + contenido);
                continue;
            }
            const int registroOferta = asigt.NumRegistro();

            const std::string& profesor = profesores.Buscar(entrada, "docente", docente);
            if (profesor.empty())
                registro.Omitir(SeccionHorario::Grupo, posicion, MotivoOmision::DocenteNoEncontrado, docente);
            const std::string& codigoAula = aulas.Buscar(entrada, "aula", aula);
            if (codigoAula.empty())
                registro.Omitir(SeccionHorario::Grupo, posicion, MotivoOmision::AulaNoEncontrada, aula);
            ++registro.entradasGrupoContadas;

            if (!tocadas.Contiene(registroOferta)) {
                tocadas.Anadir(registroOferta);
                SumarHora(asigt, profesor, codigoAula, true);
                continue;
            }

            const std::string asignatura = asigt.LeerTexto("CASIG");
            const std::string codigoGrupo = asigt.LeerTexto("CGRUP");
            // Sin recortar: el CPROF guardado tal cual contra el profesor.
            if (asigt.LeerTexto("CPROF") == profesor) {
                SumarHora(asigt, profesor, codigoAula, false);
                continue;
            }
            // Otro profesor del mismo contenido y grupo: la primera fila con
            // esas claves y ese CPROF. La de la oferta es la primera con las
            // claves y no lo tiene: se mira en las que la siguen. Sin
            // profesor conocido se busca la fila con CPROF vacío: esas
            // entradas se juntan en una sola fila.
            if (OtraFilaDelProfesor(asigt, {grupo, curso, contenido}, profesor)) {
                SumarHora(asigt, profesor, codigoAula, false);
                continue;
            }
            asigt.Localizar(kClaves, {grupo, curso, contenido});   // otra vez la de la oferta
            // Primera entrada de este profesor: fila propia.
            if (grupost.Localizar("ABREV", codigoGrupo)) {
                asigt.Anadir();
                asigt.PonerTexto("CASIG", asignatura);
                asigt.PonerTexto("CPROF", profesor);
                asigt.PonerTexto("CGRUP", codigoGrupo);
                asigt.PonerTexto("CAULA", codigoAula);
                asigt.PonerTexto("TURNO", grupost.LeerTexto("TURNO"));
                asigt.PonerTexto("NIVEL", grupost.LeerTexto("NIVEL"));
                asigt.PonerTexto("CURSO", grupost.LeerTexto("CURSO"));
                asigt.PonerTexto("GRUPO", grupost.LeerTexto("GRUPO"));
                asigt.PonerFlotante("HORAS", 1);
                asigt.PonerTexto("SESIONES", "1111");
                asigt.PonerTexto("CLAVE", grupo);
                asigt.PonerTexto("CLAVECURSO", curso);
                asigt.PonerTexto("CTAREA", "*479");
                asigt.PonerTexto("ASIG_ITACA", contenido);
                asigt.Grabar();
                ++registro.filasOtrosDocentes;
            }
            // La fila nueva; o la de la oferta otra vez si no se añadió.
            tocadas.Anadir(asigt.NumRegistro());
        }
    }

    // Lo que ninguna entrada ha tocado no se da: se borra en una pasada.
    asigt.Primero();
    while (!asigt.Fin()) {
        if (tocadas.Contiene(asigt.NumRegistro())) {
            asigt.Siguiente();
        } else {
            asigt.Borrar();
            ++registro.filasSinUsar;
        }
    }
    asigt.Empaquetar();
}

} // namespace molvaren
