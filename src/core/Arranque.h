#pragma once

#include <QString>
#include <optional>

#include "core/Fallo.h"
#include "platform/files/Files.h"

// Why the program cannot start: what() for the box, and the particulars to show below it.
class FalloDeArranque : public Fallo {
public:
    FalloDeArranque(const QString& mensaje, QString motivo) : Fallo(mensaje), causa(std::move(motivo)) {}
    QString causa;
};

// Defines an SQLite data source, and creates its file if it is missing. When it does not, `fallo` says why,
// or else `servidor` has the driver of the server on which origenes.ini already has the source.
bool CreaDSN(const QString& nombre, const QString& descripcion, const QString& archivo,
             std::optional<platform::FileError>* fallo = nullptr, QString* servidor = nullptr);

// Everything that the windows take for granted: settings, data sources, schema and folders.
// Throws FalloDeArranque.
void PreparaInstalacion();

// Sets giLineasAviso and giLineasMensaje for a screen of that width.
void EligeLineasDelTerminal(int anchoTwips);
