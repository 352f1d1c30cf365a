#pragma once

#include <QStringList>
#include <chrono>

// What the command line "0 <seconds> <path>" asks for.
struct Encargo {
    std::chrono::seconds espera;
    QString ruta;
};

// Throws std::runtime_error when the arguments are wrong or the photo would have no folder to go to.
Encargo LeeEncargo(const QStringList& argumentos);
