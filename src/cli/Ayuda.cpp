/*
 * Builds the help texts of molvaren-cli as strings: a general text and one text for each command.
 * Each function joins fixed literals and puts the shared exit-status block Estados at the end. The
 * general text also includes ListaOrdenes, which walks Ordenes(), so the command list comes from
 * that table and not from a copy kept here. No function keeps state or prints anything, so the
 * caller decides where the returned text goes.
 */
#include "cli/Ayuda.h"

#include "common/texto/Columna.h"
#include "cli/Ordenes.h"

namespace molvaren::cli {

namespace {

// Appended as the last block of every help text, so the exit codes 0, 1 and 2 read the same under
// each command.
const char* const Estados =
    "Estado de salida:\n"
    "  0  la orden terminó bien\n"
    "  1  la ejecución falló; las tablas de la carpeta quedan como estaban\n"
    "  2  la orden o sus opciones están mal escritas\n";

// Una línea por orden, con las sinopsis alineadas.
std::string ListaOrdenes()
{
    // Lines follow the order of Ordenes(), and each name goes through Columna with width 11 so the
    // synopses start together. An empty table leaves the "Órdenes:" heading with nothing under it.
    std::string lista;
    for (const Orden& orden : Ordenes())
        lista += "  " + Columna(orden.nombre, 11) + orden.sinopsis + "\n";
    return lista;
}

} // namespace

// The rule that an option value cannot start with a dash is stated once here, in the general text,
// because it holds for every command and not just one.
std::string AyudaGeneral()
{
    // Adjacent literals join at compile time into one character array. Wrapping that array in
    // std::string is what lets + append ListaOrdenes() and the rest, because two plain character
    // arrays cannot be added.
    return std::string(
               "Uso: molvaren-cli ORDEN FICHERO.xml [OPCIONES]\n"
               "\n"
               "Pasa los datos de horarios entre ITACA (documento XML) y Horavex (tablas de\n"
               "trabajo dBase) sin abrir ninguna ventana.\n"
               "\n"
               "Órdenes:\n") +
           ListaOrdenes() +
           "\n"
           "Cada opción se da una vez como mucho. El valor de una opción no puede\n"
           "empezar por guion (\"--carpeta --todas-plantillas\" es un error); si hace\n"
           "falta, se escribe pegado: --plantilla=-1.\n"
           "\n"
           "Ayuda de cada orden: molvaren-cli ORDEN --help\n"
           "\n" +
           Estados;
}

// Help for exportar, listing each option and its default. The text is fixed here, and nothing in
// this file ties it to how the options are actually read, so a change to an option must be copied
// here by hand.
std::string AyudaExportar()
{
    // The doubled backslash is a C++ escape, so the user sees C:\KTEMP. The std::string wrapping
    // works as in AyudaGeneral and lets Estados be appended.
    return std::string(
               "Uso: molvaren-cli exportar FICHERO.xml [--carpeta DIR] [--plantilla COD]\n"
               "                           [--idioma valencia|castellano] [--todas-plantillas]\n"
               "                           [--dejar-sin-clases] [--detalle]\n"
               "\n"
               "Convierte el documento de ITACA en las tablas de trabajo de Horavex (PROFT,\n"
               "CURSOST, GRUPOST, ASIGNOMT, AULAT, ASIGT y DIASHORAST). Las tablas se\n"
               "escriben todas al final o ninguna: si algo falla, quedan como estaban.\n"
               "\n"
               "Opciones:\n"
               "  --carpeta DIR        carpeta de las tablas de trabajo. Por omisión, la de la\n"
               "                       variable MOLVAREN_KTEMP si está definida; si no,\n"
               "                       C:\\KTEMP en Windows y $WINEPREFIX/drive_c/KTEMP\n"
               "                       (~/.wine/drive_c/KTEMP) en los demás sistemas.\n"
               "                       La carpeta debe existir.\n"
               "  --plantilla COD      código de la plantilla horaria. Por omisión, la primera\n"
               "                       del documento. Un código que el documento no tiene se\n"
               "                       rechaza sin tocar las tablas.\n"
               "  --idioma IDIOMA      idioma de los nombres y de los días: valencia (por\n"
               "                       omisión) o castellano.\n"
               "  --todas-plantillas   a la pregunta de si hay datos de varias plantillas,\n"
               "                       contesta Sí (cargar todas). Por omisión, No: sólo la\n"
               "                       plantilla elegida.\n"
               "  --dejar-sin-clases   a la pregunta de si se quitan los grupos y profesores\n"
               "                       sin clases, contesta No. Por omisión, Sí: se quitan.\n"
               "  --detalle            lista una a una las entradas de horario pasadas por\n"
               "                       alto (sección, posición y código no encontrado).\n"
               "  --help               muestra esta ayuda.\n"
               "\n"
               "Al terminar dice el fichero y la plantilla; de cada pregunta, si se hizo, la\n"
               "respuesta y lo que hizo; las filas escritas en cada tabla, y cuántas entradas\n"
               "de horario se pasaron por alto y por qué (otra plantilla, grupo/curso/contenido\n"
               "no ofrecido, docente, aula u ocupación no encontrados). Las tablas quedan\n"
               "igual con --detalle o sin él.\n"
               "\n") +
           Estados;
}

// Help for importar. It states the all-or-nothing rule, the default plantilla taken from MARCOXML
// in the first row of DIASHORAST, and that a failed HTML report still ends the command with
// success.
std::string AyudaImportar()
{
    // The output names are a prefix followed by the input file's name, so for documento.xml the
    // text promises a result named ResultadoHoravexdocumento.xml.
    return std::string(
               "Uso: molvaren-cli importar FICHERO.xml [--carpeta DIR] [--plantilla COD]\n"
               "                           [--curso AÑO] [--idioma valencia|castellano]\n"
               "                           [--otro-centro] [--sin-informe]\n"
               "\n"
               "Escribe, junto a FICHERO.xml, el horario que Horavex dejó en SOLUC como un\n"
               "documento nuevo de ITACA llamado ResultadoHoravex seguido del nombre del\n"
               "fichero. Los códigos de Horavex se traducen por las tablas de trabajo de la\n"
               "última conversión; DIASHORAST se rehace para la plantilla elegida. Las\n"
               "sesiones que no se pueden traducir se dejan fuera y se listan.\n"
               "Todo o nada: si algo falla, ni las tablas ni un resultado anterior cambian.\n"
               "\n"
               "Opciones:\n"
               "  --carpeta DIR        carpeta de las tablas de trabajo y de SOLUC (la misma\n"
               "                       que usa exportar por omisión).\n"
               "  --plantilla COD      código de la plantilla horaria. Por omisión, la de la\n"
               "                       última conversión (MARCOXML de la primera fila de\n"
               "                       DIASHORAST).\n"
               "  --curso AÑO          curso del documento escrito. Por omisión, el curso del\n"
               "                       documento leído.\n"
               "  --idioma IDIOMA      idioma de los días de DIASHORAST: valencia o\n"
               "                       castellano. Por omisión, el que DIASHORAST ya tiene\n"
               "                       (valencia si no se sabe).\n"
               "  --otro-centro        exportar aunque el documento sea de otro centro que el\n"
               "                       de las tablas (el que apuntó la última conversión). Sin\n"
               "                       ella, eso no se exporta.\n"
               "  --sin-informe        no escribe el informe HTML.\n"
               "  --help               muestra esta ayuda.\n"
               "\n"
               "Al terminar dice el fichero escrito, las sesiones de grupo y de ocupación, y\n"
               "las filas de SOLUC que se dejaron fuera (número de fila y código no encontrado).\n"
               "Después escribe junto a él el informe InformeHoravex seguido del nombre del\n"
               "fichero, con extensión .html: qué cambia en ITACA frente a FICHERO.xml, los\n"
               "puntos que revisar, lo dejado fuera y los horarios; y dice su ruta. Si el\n"
               "informe no se puede escribir se avisa, pero el documento ya está escrito y la\n"
               "orden termina bien.\n"
               "\n") +
           Estados;
}

// Help for informe, which the text says never touches the working tables. Both --comparar and
// --salida take a file argument.
std::string AyudaInforme()
{
    // The usage line is longer than in the other texts and is printed exactly as written, with no
    // wrapping applied.
    return std::string(
               "Uso: molvaren-cli informe FICHERO.xml [--comparar OTRO.xml] [--salida INFORME.html]\n"
               "\n"
               "Escribe un informe HTML del horario de FICHERO.xml, para leer en pantalla o\n"
               "imprimir: resumen (centro, curso, plantilla y cuentas), puntos que revisar\n"
               "(profesores o aulas en dos sitios a la vez, desdobles, sesiones sin DNI o sin\n"
               "aula, sesiones fuera de la rejilla) y el horario semanal de cada grupo,\n"
               "profesor y aula. No toca las tablas de trabajo.\n"
               "\n"
               "Opciones:\n"
               "  --comparar OTRO.xml  añade qué cambia frente al horario de OTRO.xml (el que\n"
               "                       tiene ITACA ahora): sesiones nuevas, quitadas y\n"
               "                       cambiadas de hora, por grupo y por profesor.\n"
               "  --salida FICHERO     dónde escribir el informe. Por omisión, junto a\n"
               "                       FICHERO.xml, con el nombre Informe seguido del nombre\n"
               "                       del fichero y extensión .html.\n"
               "  --help               muestra esta ayuda.\n"
               "\n"
               "Al terminar dice la ruta del informe escrito.\n"
               "\n") +
           Estados;
}

// Help for copias, which takes no FICHERO.xml. It describes the hidden .molvaren-copias folder,
// the limit of 10 kept copies and the listing order, oldest first.
std::string AyudaCopias()
{
    // The copy names listed by copias are what a user passes to restaurar as COPIA, so both texts
    // must describe the same name shape.
    return std::string(
               "Uso: molvaren-cli copias [--carpeta DIR]\n"
               "\n"
               "Cada exportar o importar que sustituye ficheros (las tablas de trabajo, un\n"
               "resultado anterior) guarda antes los que había como una copia de seguridad,\n"
               "en la carpeta oculta .molvaren-copias de la carpeta de tablas; se guardan las\n"
               "10 últimas. Esta orden las lista, de la más vieja a la más nueva: nombre\n"
               "(un número que crece con cada copia, y la fecha y hora), fecha, sentido,\n"
               "documento, los ficheros guardados y los que no existían antes.\n"
               "\n"
               "Opciones:\n"
               "  --carpeta DIR        carpeta de las tablas de trabajo (la misma que usa\n"
               "                       exportar por omisión).\n"
               "  --help               muestra esta ayuda.\n"
               "\n") +
           Estados;
}

// Help for restaurar, where COPIA is optional. The text promises the latest copy even if the clock
// went back, which matches names that begin with a counter that grows with each copy.
std::string AyudaRestaurar()
{
    // The example name shows the shape to type: the counter, then date and time, separated by
    // dashes.
    return std::string(
               "Uso: molvaren-cli restaurar [COPIA] [--carpeta DIR]\n"
               "\n"
               "Vuelve a poner la copia de seguridad COPIA (su nombre, como\n"
               "000042-20261213-160310, tal como lo da molvaren-cli copias) o, sin ella, la\n"
               "última que se hizo, aunque el reloj se haya atrasado: los ficheros guardados\n"
               "vuelven a su sitio tal como estaban y los que aquella ejecución creó se\n"
               "borran. Todo o nada, como una ejecución. Lo que había justo antes se guarda\n"
               "a su vez como otra copia: restaurar se puede deshacer restaurando otra vez.\n"
               "Escribe lo que ha vuelto a poner, lo que ha borrado (los documentos con su\n"
               "ruta) y el nombre de la copia con lo de justo antes.\n"
               "\n"
               "Opciones:\n"
               "  --carpeta DIR        carpeta de las tablas de trabajo (la misma que usa\n"
               "                       exportar por omisión).\n"
               "  --help               muestra esta ayuda.\n"
               "\n") +
           Estados;
}

} // namespace molvaren::cli
