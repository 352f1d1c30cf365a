#pragma once

#include <QString>

// Lumifot3, beside the executable.
QString RutaDelProgramaDeFotos();

// Has that program save the photo of a registration, without waiting for it. A program that is missing or
// fails costs only the photo.
void TomaFoto(const QString& programa, int idRegistro);
