/*
 * Replaces the program-folder lookup for tests: a folder set with PonerCarpetaPrograma wins, and
 * an empty one falls back to the test executable's folder.
 */
#include "CarpetaProgramaPrueba.h"

#include <QCoreApplication>

#include "shell/CarpetaPrograma.h"

namespace molvaren::pruebas {

static QString& Puesta()
{
    static QString carpeta;
    return carpeta;
}

void PonerCarpetaPrograma(const QString& carpeta)
{
    Puesta() = carpeta;
}

} // namespace molvaren::pruebas

namespace molvaren::ventanas {

QString CarpetaPrograma()
{
    return molvaren::pruebas::Puesta().isEmpty() ? QCoreApplication::applicationDirPath() : molvaren::pruebas::Puesta();
}

} // namespace molvaren::ventanas
