#pragma once

#include "core/PaginaHTML.h"
#include "core/Plantilla.h"
#include "reports/RangoDeDias.h"

// The leave of these employees that touches the days between the two dates, whichever comes first.
// A failed read throws.
PaginaHTML ReporteDePermisos(const Plantilla& empleados, RangoDeDias rango);
