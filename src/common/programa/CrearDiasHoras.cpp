/*
 * Fills DIASHORAST from the chosen session lines, which are fixed-column text read by position
 * counted from 1. Each line becomes one hour, and each hour gets seven rows, one per weekday, with
 * the day names in the chosen language. A field that is not a number throws ErrorMolvaren and ends
 * the build partway, after the table has already been recreated. IdiomaDeDia does the reverse
 * lookup, from a day name to its language.
 */
#include "common/programa/CrearDiasHoras.h"

#include <optional>
#include <string>

#include "common/tablas/Tabla.h"
#include "common/texto/Codificacion.h"
#include "common/texto/ErrorMolvaren.h"

namespace molvaren {

namespace {

const char* const DiasCastellano[] = {"Lunes", "Martes", "Mi\xE9rcoles", "Jueves", "Viernes", "S\xE1" "bado", "Domingo"};
const char* const DiasValenciano[] = {"Dilluns", "Dimarts", "Dimecres", "Dijous", "Divendres", "Dissabte", "Diumenge"};

// Caracteres desde la posición (desde 1), los que haya: una línea corta da
// menos, nunca se lee fuera de ella.
std::string Trozo(const std::string& linea, size_t posicion, size_t cuantos)
{
    // A start past the end of the line gives an empty string, and substr shortens the count to
    // what is left.
    if (posicion - 1 >= linea.size())
        return std::string();
    return linea.substr(posicion - 1, cuantos);
}

// Como StrToInt: blancos delante, signo opcional y cifras decimales; nada más.
std::optional<int> Entero(const std::string& texto)
{
    // Only spaces are skipped; an empty field, a sign alone or any other character gives nullopt,
    // so "08" and " 8" are 8 but "8:" is rejected.
    size_t i = 0;
    while (i < texto.size() && texto[i] == ' ')
        ++i;
    bool negativo = false;
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) {
        negativo = texto[i] == '-';
        ++i;
    }
    if (i == texto.size())
        return std::nullopt;
    int valor = 0;
    for (; i < texto.size(); ++i) {
        if (texto[i] < '0' || texto[i] > '9')
            return std::nullopt;
        valor = valor * 10 + (texto[i] - '0');
    }
    return negativo ? -valor : valor;
}

int LeerEntero(const std::string& linea, size_t posicion)
{
    // Every numeric field is two characters wide.
    const std::string texto = Trozo(linea, posicion, 2);
    if (auto valor = Entero(texto))
        return *valor;
    throw ErrorMolvaren("'" + Cp1252AUtf8(texto) + "' no es un valor entero válido");
}

} // namespace

std::optional<Idioma> IdiomaDeDia(const std::string& dia)
{
    for (int d = 0; d < 7; ++d) {
        // The match is exact and case-sensitive; a name found in neither list gives nullopt.
        if (dia == DiasCastellano[d])
            return Idioma::Castellano;
        if (dia == DiasValenciano[d])
            return Idioma::Valenciano;
    }
    return std::nullopt;
}

void CrearDiasHoras(const EleccionesUsuario& elegido, BaseTablas& tablas)
{
    Tabla& diashorast = tablas.Recrear("DIASHORAST");
    // Otro idioma escrito a mano, en valenciano.
    const char* const* dias = elegido.IdiomaTextos == Idioma::Castellano ? DiasCastellano : DiasValenciano;

    // p counts lines from 1 and becomes the hour number, so the hours follow the order of
    // LineasSesion.
    int p = 0;
    for (const std::string& linea : elegido.LineasSesion) {
        ++p;
        for (int d = 1; d <= 7; ++d) {
            // With 08 and 15 at columns 7 and 10 and 09 and 05 at columns 15 and 18, desde is 495,
            // hasta is 545 and MINUTOS is 50.
            const int desde = LeerEntero(linea, 7) * 60 + LeerEntero(linea, 10);
            const int hasta = LeerEntero(linea, 15) * 60 + LeerEntero(linea, 18);
            const int orden = LeerEntero(linea, 1);
            const std::string horaDesde = Trozo(linea, 7, 5);
            const std::string horaHasta = Trozo(linea, 15, 5);

            diashorast.Anadir();
            // d is always a single digit, so the key stays unique: day 3, hour 12 gives "312".
            diashorast.PonerTexto("DIHO", std::to_string(d) + std::to_string(p));
            diashorast.PonerTexto("DIA", std::to_string(d));
            diashorast.PonerTexto("TEXTODIA", dias[d - 1]);
            diashorast.PonerTexto("HORA", std::to_string(p));
            // The order field comes from columns 1–2, and each time is the five characters
            // starting at columns 7 and 15.
            diashorast.PonerTexto("TEXTOHOR", std::to_string(orden) + "-" + horaDesde + "-" + horaHasta);
            diashorast.PonerTexto("HORADESDE", horaDesde);
            diashorast.PonerTexto("HORAHASTA", horaHasta);
            diashorast.PonerTexto("MINUTOS", std::to_string(hasta - desde));
            diashorast.PonerTexto("MARCO", "0");
            diashorast.PonerTexto("MARCOXML", elegido.PlantillaElegida);
            diashorast.PonerEntero("SESION_ORDEN", orden);
            diashorast.Grabar();
        }
    }
}

} // namespace molvaren
