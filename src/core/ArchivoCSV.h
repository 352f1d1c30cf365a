#pragma once

#include <QByteArray>
#include <QStringList>
#include <vector>

#include "platform/files/Files.h"

// A comma-separated file being written, in Windows-1252 with CR LF. Only a cell that holds a comma, a double
// quote or a line break is quoted.
class ArchivoCSV {
public:
    // The cells with commas between them; with none, an empty line.
    ArchivoCSV& Linea(const QStringList& celdas = {});
    // A row of a grid: every cell is followed by a comma, the last one too.
    ArchivoCSV& Renglon(QStringList celdas);

    const QByteArray& Bytes() const { return bytes_; }
    // Replaces the file all at once; throws when it cannot.
    void Guarda(const QString& ruta, platform::FileAccess acceso = platform::FileAccess::Private) const;

private:
    QByteArray bytes_;
};

// The fields of each line; a line that ends in a comma has an empty last one. Files written without quoting
// read well too: a double quote that does not enclose a whole field is part of the text.
std::vector<QStringList> LeeCSV(const QByteArray& bytes);
