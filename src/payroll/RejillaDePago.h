#pragma once

#include "core/ArchivoCSV.h"
#include "payroll/Nomina.h"
#include "platform/widgets/Grid.h"

// The grid sprRep with the pay columns and no rows.
platform::Grid* NuevaRejillaDePago();

// A row for each employee and then the totals, set apart. `nomina` must outlive the rows.
void LlenaRejillaDePago(platform::GridModel& rejilla, const Nomina& nomina);

// Widens the columns to the totals and to the longest name.
void AjustaRejillaDePago(platform::Grid& rejilla);

// The grid as it is exported and archived.
ArchivoCSV CSVDePago(const Nomina& nomina, const QString& subtitulo);

// Shows such a file, under its own headers. Throws Fallo, with the grid untouched, when it is damaged.
void MuestraCSVDePago(platform::Grid& rejilla, const QByteArray& csv);
