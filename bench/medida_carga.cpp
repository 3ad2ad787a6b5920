// Carga una tabla dBase o un documento ITACA y dice cuánto tiene: para medir
// con /usr/bin/time el pico de memoria frente al tamaño del fichero
// (bench/medir-entrada-hostil.sh).
//   medida_carga dbf FICHERO.DBF | medida_carga xml FICHERO.xml
#include <cstdio>
#include <exception>
#include <string>

#include "common/itaca/DocumentoItaca.h"
#include "common/tablas/FicheroDbf.h"
#include "common/tablas/Tabla.h"

using namespace molvaren;

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "uso: medida_carga dbf|xml FICHERO\n");
        return 2;
    }
    const std::string modo = argv[1];
    try {
        if (modo == "dbf") {
            const Tabla t = LeerDbf(argv[2], "SOLUC");
            std::printf("filas: %zu\n", t.NumFilas());
        } else {
            const DocumentoItaca d = DocumentoItaca::Cargar(argv[2]);
            std::printf("docentes: %zu\n", d.Seleccionar("/centro/docentes/docente").size());
        }
    } catch (const std::exception& e) {
        std::printf("rechazado: %s\n", e.what());
    }
    return 0;
}
