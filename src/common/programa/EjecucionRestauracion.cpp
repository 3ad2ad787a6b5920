/*
 * Restoring a backup runs through EjecutarPorPasos. Elegir lists the copies and lets the user pick
 * one, Trabajar asks for confirmation showing what comes back and what is removed, and Confirmar
 * restores it and fills the ResultadoRestauracion. The default ComprobarAntes, which checks
 * nothing, is kept.
 */
#include "common/programa/EjecucionRestauracion.h"

#include <algorithm>
#include <exception>

#include "common/ficheros/CopiasDeSeguridad.h"
#include "common/programa/EjecucionPorPasos.h"
#include "common/programa/TextosFin.h"

namespace molvaren {

namespace {

class PasosRestauracion : public PasosEjecucion {
public:
    PasosRestauracion(const std::filesystem::path& carpeta, ResultadoRestauracion& r) : carpeta_(carpeta), r_(r) {}

    bool Elegir(UsuarioEjecucion& usuario) override
    {
        copias_ = ListarCopias(carpeta_);
        // Having no copies at all is a rejection, not a cancellation.
        if (copias_.empty())
            throw EjecucionRechazada{{Sentido::Conversion, MotivoRechazo::SinCopias, carpeta_, {}, {}}};
        const std::optional<std::string> nombre = usuario.Ui().ElegirCopia(copias_);
        // When no name is chosen, or the name matches no copy, elegida_ stays at end() and Elegir
        // returns false, so the run counts as cancelled; Trabajar and Confirmar dereference
        // elegida_ and are reached only after a true.
        elegida_ = std::find_if(copias_.begin(), copias_.end(),
                                [&nombre](const CopiaGuardada& c) { return nombre && c.nombre == *nombre; });
        return elegida_ != copias_.end();
    }

    void Trabajar(UsuarioEjecucion& usuario) override
    {
        const CambiosRestauracion cambios = CambiosDeCopia(*elegida_, carpeta_);
        Pregunta p{.tipo = TipoPregunta::RestaurarCopia,
                   .copia = DescribirCopia(*elegida_),
                   .sePonen = cambios.puestos,
                   .seQuitan = cambios.quitados};
        // Answering No becomes Cancelada, and nothing on disk has changed yet.
        if (!usuario.Preguntar(p))
            throw EjecucionCancelada{};
    }

    void Confirmar() override
    {
        r_.hecha = RestaurarCopia(carpeta_, elegida_->nombre);
        r_.tablasEscritas = r_.hecha->cambios.puestos;
        r_.copia = r_.hecha->copiaDeAntes;
        r_.AvisosTrasConfirmar(r_.hecha->avisos, {});
    }

private:
    // Held by reference, so the path given to the constructor must outlive the object;
    // EjecutarRestauracion passes the state's folder.
    const std::filesystem::path& carpeta_;
    ResultadoRestauracion& r_;
    std::vector<CopiaGuardada> copias_;
    std::vector<CopiaGuardada>::const_iterator elegida_;
};

} // namespace

bool HayCopiaQueRestaurar(const std::filesystem::path& carpetaTablas)
{
    try {
        return !ListarCopias(carpetaTablas).empty();
    } catch (const std::exception&) {
        return false;
    }
}

ResultadoRestauracion EjecutarRestauracion(const EstadoPrograma& estado, Interaccion& ui)
{
    ResultadoRestauracion r;
    PasosRestauracion pasos(estado.CarpetaTablas, r);
    EjecutarPorPasos(pasos, ui, r);
    return r;
}

} // namespace molvaren
