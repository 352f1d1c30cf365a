#pragma once

#include <QDate>
#include <functional>

#include "core/ArchivoCSV.h"
#include "platform/widgets/Grid.h"

// The lines that open an export, down to the empty one: with the moment and the period, or with a subtitle.
ArchivoCSV EncabezadoCSV(const QString& titulo, QDate inicio, QDate fin);
ArchivoCSV EncabezadoCSV(const QString& titulo, const QString& subtitulo);

enum class Celdas {
    kComoSeVen,
    kEnUnaLinea,  // a blank for each CR LF
    kSinFormato,  // the figures of right-aligned columns lose their thousands separators
};

// Adds the headers and every row, from `primeraColumna` (counted from 0) on.
void AgregaRejilla(ArchivoCSV& archivo, const platform::GridModel& rejilla, Celdas celdas,
                   int primeraColumna = 0);

// Asks where to save, writes there what `contenido` then gives, and tells the user how it went.
void ExportaCSV(QWidget* padre, const std::function<ArchivoCSV()>& contenido);
