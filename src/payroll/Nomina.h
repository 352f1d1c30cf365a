#pragma once

#include <vector>

#include "payroll/PeriodoDePago.h"
#include "payroll/RenglonPago.h"

// The calculated pay of a period. Later changes to the database do not alter it.
struct Nomina {
    PeriodoDePago periodo;
    std::vector<RenglonPago> renglones;
    RenglonPago totales;
};

// One row for each idPersonal, in their order; one that is repeated is paid once. Reads one moment of the
// database in a fixed number of queries and writes nothing. A failed read throws.
Nomina CalculaNomina(const PeriodoDePago& periodo, const std::vector<int>& idsPersonal);
