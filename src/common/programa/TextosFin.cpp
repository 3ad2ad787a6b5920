#include "common/programa/TextosFin.h"

#include "common/texto/UnirTextos.h"

namespace molvaren {

std::string LineaCopia(const std::string& copia, Frente frente)
{
    if (copia.empty())
        return {};
    const std::string guardada = "Lo que había antes se ha guardado como copia de seguridad " + copia;
    if (frente == Frente::Ventana)
        return guardada + ": «Restaurar copia» (o molvaren-cli restaurar) lo vuelve a poner.";
    return guardada + ": molvaren-cli restaurar " + copia + " lo vuelve a poner.";
}

// Los avisos llegan ya dichos por quien falló (la confirmación, el informe):
// aquí sólo se ponen en su sitio.
std::string TextoAviso(const AvisoEjecucion& aviso)
{
    return aviso.causa;
}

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
    if (puestos.size() == 1)
        t += "Vuelve a estar como estaba: " + UnirTextos(puestos) + ".\n";
    else if (!puestos.empty())
        t += "Vuelven a estar como estaban: " + UnirTextos(puestos) + ".\n";
    if (quitados.size() == 1)
        t += "Se ha borrado, porque lo creó aquella ejecución: " + UnirTextos(quitados) + ".\n";
    else if (!quitados.empty())
        t += "Se han borrado, porque los creó aquella ejecución: " + UnirTextos(quitados) + ".\n";
    if (puestos.empty() && quitados.empty())
        t += "No ha cambiado nada: lo que aquella ejecución creó ya no estaba.\n";
    if (!r.copiaDeAntes.empty())
        t += "\nLo que había justo antes se ha guardado como la copia de seguridad " + r.copiaDeAntes +
             ", del " + FechaCopia(r.copiaDeAntes) + ": se puede volver a poner igual.";
    else if (r.avisos.empty())
        t += "\nNo había nada de justo antes que guardar.";
    for (const std::string& aviso : r.avisos)
        t += "\n\nAtención: " + aviso;
    return t;
}

} // namespace molvaren
