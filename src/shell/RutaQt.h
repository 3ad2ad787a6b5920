#pragma once
// Rutas entre Qt y el núcleo, siempre por UTF-8: el paso por wstring depende
// en Linux del locale del proceso, y con el "C" una carpeta con acentos
// («Horarios José») no se podía convertir.
#include <QString>

#include <filesystem>

namespace molvaren::ventanas {

std::filesystem::path RutaDeQt(const QString& ruta);
QString QtDeRuta(const std::filesystem::path& ruta);

} // namespace molvaren::ventanas
