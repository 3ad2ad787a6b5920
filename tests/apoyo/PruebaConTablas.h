#pragma once
// Base de las pruebas que escriben tablas desde el estado del programa:
// carpeta de tablas temporal y lectura de columnas.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "apoyo/Ficheros.h"
#include "common/programa/EstadoPrograma.h"
#include "common/tablas/BaseTablas.h"
#include "common/tablas/Tabla.h"

namespace molvaren::pruebas {

class PruebaConTablas : public ::testing::Test {
protected:
    void SetUp() override
    {
        estado.CarpetaTablas = carpeta;
        tablas = std::make_unique<BaseTablas>(carpeta);
    }

    void TearDown() override
    {
        tablas.reset();
    }

    std::vector<std::string> Columna(const std::string& tabla, const std::string& campo)
    {
        Tabla& t = tablas->Abrir(tabla);
        std::vector<std::string> valores;
        for (t.Primero(); !t.Fin(); t.Siguiente())
            valores.push_back(t.LeerTexto(campo));
        return valores;
    }

    CarpetaTemporal temporal;
    std::filesystem::path carpeta = temporal.Ruta();
    EstadoPrograma estado;
    std::unique_ptr<BaseTablas> tablas;
};

using Textos = std::vector<std::string>;

} // namespace molvaren::pruebas
