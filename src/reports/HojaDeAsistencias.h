#pragma once

#include "core/PaginaHTML.h"
#include "core/Plantilla.h"
#include "reports/RangoDeDias.h"

// The attendance sheet: a page for each employee, with a row for each day. A failed read throws.
PaginaHTML HojaDeAsistencias(const Plantilla& empleados, RangoDeDias rango);
