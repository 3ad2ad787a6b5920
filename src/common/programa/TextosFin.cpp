/*
 * Composes the closing texts of a run once, so the window and the console say the same thing.
 * LineaCopia names the backup of the previous state. TextoAviso and TextoAvisoConfirmacion turn
 * warnings raised after confirming into single sentences. TextoRecuperacion reports an interrupted
 * confirmation repaired on opening the folder. TextoMensajeFinal joins the parts of a MensajeFinal
 * into paragraphs, and DescribirCopia and TextoRestauracion describe a restore.
 */
#include "common/programa/TextosFin.h"

#include "common/ficheros/OperacionesFichero.h"
#include "common/texto/UnirTextos.h"

namespace molvaren {

namespace {

// Each phrase is an infinitive clause that fits after "no se ha podido". Ninguno and any unlisted
// value yield an empty string.
std::string TextoPaso(PasoLimpieza paso)
{
    switch (paso) {
    case PasoLimpieza::AsegurarNombres: return "asegurar en el disco los nombres nuevos";
    case PasoLimpieza::NombrarCopia: return "dar su nombre a la copia de seguridad";
    case PasoLimpieza::AsegurarCopia: return "asegurar en el disco la copia de seguridad";
    case PasoLimpieza::QuitarAnteriores: return "quitar los ficheros de antes que sobran";
    case PasoLimpieza::QuitarDiario: return "quitar el diario de la confirmación";
    case PasoLimpieza::Ninguno: break;
    }
    return "";
}

} // namespace

std::string LineaCopia(const std::string& copia, Frente frente)
{
    // An empty name means no backup was kept, so the line is empty. TextoMensajeFinal then leaves
    // that part out.
    if (copia.empty())
        return {};
    const std::string guardada = "Lo que había antes se ha guardado como copia de seguridad " + copia;
    // The window points to its button. The console spells out the full command, so a backup named
    // X ends with "molvaren-cli restaurar X lo vuelve a poner".
    if (frente == Frente::Ventana)
        return guardada + ": «Restaurar copia» (o molvaren-cli restaurar) lo vuelve a poner.";
    return guardada + ": molvaren-cli restaurar " + copia + " lo vuelve a poner.";
}

// El del informe llega ya dicho por quien lo escribía.
std::string TextoAviso(const AvisoEjecucion& aviso)
{
    // Only TrasConfirmar is composed here. For SinInforme, causa already holds the whole sentence.
    if (aviso.tipo == TipoAviso::TrasConfirmar)
        return TextoAvisoConfirmacion(aviso.confirmacion);
    return aviso.causa;
}

// There is one sentence per kind of post-confirmation warning. A value with no case falls through
// to the bare error text.
std::string TextoAvisoConfirmacion(const AvisoConfirmacion& a)
{
    switch (a.tipo) {
    case TipoAvisoConfirmacion::LimpiezaPendiente: {
        std::string t = "Los ficheros nuevos ya están en su sitio, pero no se ha podido " + TextoPaso(a.paso) + " (" +
                        a.error + "). Se terminará la próxima vez que se use la carpeta de tablas " +
                        RutaCitada(a.ruta) + ".";
        // The extra sentence is added only when copiaSinNombre holds a path, saying where the
        // earlier state stays until the next use.
        if (!a.copiaSinNombre.empty())
            t += " Hasta entonces, lo que había antes está guardado en " + RutaCitada(a.copiaSinNombre) + ".";
        return t;
    }
    case TipoAvisoConfirmacion::ApartadoSinQuitar:
        return "No se ha podido terminar de quitar " + RutaCitada(a.ruta) +
               ", una copia de seguridad que ya sobraba: " + a.error;
    case TipoAvisoConfirmacion::CopiaSinQuitar:
        // The date in brackets is taken from the backup's name by FechaCopia.
        return "No se ha podido quitar la copia de seguridad " + a.copia + " (del " + FechaCopia(a.copia) +
               "), que ya sobraba: " + a.error;
    case TipoAvisoConfirmacion::CopiaEnlazada:
        return TextoCarpetaEnlazada(a.ruta);
    case TipoAvisoConfirmacion::CopiasSinPodar:
        return "No se han podido quitar las copias de seguridad que sobran en " + RutaCitada(a.ruta) + ": " + a.error;
    }
    return a.error;
}

// Lists the affected files, picks the sentence by how the recovery ended, then appends what was
// set aside and what could not be removed. Each of those lists is added only when non-empty.
std::string TextoRecuperacion(const RecuperacionHecha& h)
{
    std::vector<std::string> nombres;
    for (const auto& f : h.ficheros)
        nombres.push_back(RutaUtf8(f));
    // Un diario cortado en su cabecera no nombra nada: no se dice "()".
    const std::string cuales = nombres.empty() ? std::string() : " (" + UnirTextos(nombres) + ")";
    std::string t;
    switch (h.fin) {
    case RecuperacionHecha::Fin::Terminada:
        t = "Se ha terminado de escribir una confirmación que quedó cortada" + cuales + ".";
        break;
    case RecuperacionHecha::Fin::RestosQuitados:
        t = "Se han quitado los restos de una confirmación que quedó cortada antes de cambiar nada" + cuales + ".";
        break;
    case RecuperacionHecha::Fin::Deshecha:
        t = "Se han dejado como estaban los ficheros de una confirmación que quedó cortada" + cuales + ".";
        break;
    }
    std::vector<std::string> apartados;
    // Each set-aside file is paired with its new name, as the quoted file, "como", then the quoted
    // new name.
    for (const auto& a : h.apartados)
        apartados.push_back(RutaCitada(a.fichero) + " como " + RutaCitada(a.como));
    if (!apartados.empty())
        t += " Lo que aquella confirmación había creado se ha apartado, sin borrarlo: " + UnirTextos(apartados) + ".";
    std::vector<std::string> noQuitados;
    for (const auto& f : h.noQuitados)
        noQuitados.push_back(RutaCitada(f));
    if (!noQuitados.empty())
        t += " No se ha podido quitar " + UnirTextos(noQuitados) + ", que sobra: puede borrarlo.";
    return t;
}

// The loop visits the summary and the copy line. The summary pointer is null unless conResumen is
// set, and empty parts are skipped. The "\n\n" goes in only when text already exists, so there is
// never a leading blank paragraph. For example, an empty mensaje, an empty resumen, copy line C
// and one warning W give "C", a blank line, then "Atención: W". The detalle field is not used
// here.
std::string TextoMensajeFinal(const MensajeFinal& final, bool conResumen)
{
    std::string texto = final.mensaje;
    for (const std::string* parte : {conResumen ? &final.resumen : nullptr, &final.copia})
        if (parte && !parte->empty())
            texto += (texto.empty() ? "" : "\n\n") + *parte;
    for (const std::string& aviso : final.avisos)
        texto += (texto.empty() ? "" : "\n\n") + ("Atención: " + aviso);
    return texto;
}

std::string DescribirCopia(const CopiaGuardada& c)
{
    // With sentido S and an empty documento, the result is "del <fecha> (S)". A non-empty
    // documento is added after a comma.
    std::string d = "del " + FechaCopia(c.nombre) + " (" + c.contenido.sentido;
    if (!c.contenido.documento.empty())
        d += ", " + c.contenido.documento;
    return d + ")";
}

// Lo hecho, con lo que de verdad se hizo: lo borrado no se cuenta como
// vuelto a poner.
std::string TextoRestauracion(const Restauracion& r)
{
    std::string t = "Se ha vuelto a poner la copia de seguridad " + DescribirCopia(r.puesta) + ".\n\n";
    const auto& puestos = r.cambios.puestos;
    const auto& quitados = r.cambios.quitados;
    // The verb agrees in number with the count: one file is singular, two or more plural, and none
    // adds no line.
    if (puestos.size() == 1)
        t += "Vuelve a estar como estaba: " + UnirTextos(puestos) + ".\n";
    else if (!puestos.empty())
        t += "Vuelven a estar como estaban: " + UnirTextos(puestos) + ".\n";
    if (quitados.size() == 1)
        t += "Se ha borrado, porque lo creó aquella ejecución: " + UnirTextos(quitados) + ".\n";
    else if (!quitados.empty())
        t += "Se han borrado, porque los creó aquella ejecución: " + UnirTextos(quitados) + ".\n";
    // When nothing was put back or removed, this line says so instead of leaving the paragraph
    // empty.
    if (puestos.empty() && quitados.empty())
        t += "No ha cambiado nada: lo que aquella ejecución creó ya no estaba.\n";
    // The "nothing to save" sentence appears only when there is neither a backup name nor any
    // warning.
    if (!r.copiaDeAntes.empty())
        t += "\nLo que había justo antes se ha guardado como la copia de seguridad " + r.copiaDeAntes +
             ", del " + FechaCopia(r.copiaDeAntes) + ": se puede volver a poner igual.";
    else if (r.avisos.empty())
        t += "\nNo había nada de justo antes que guardar.";
    // Each warning becomes its own paragraph, prefixed with "Atención: ".
    for (const AvisoConfirmacion& aviso : r.avisos)
        t += "\n\nAtención: " + TextoAvisoConfirmacion(aviso);
    return t;
}

} // namespace molvaren
