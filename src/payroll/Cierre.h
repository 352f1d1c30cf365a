#pragma once

#include "payroll/Recibos.h"

// Closes the period on exactly what the receipts say: copies the three tables that it is about to change,
// records the last day paid, advances the instalments, carries a negative net pay forward as a debt and
// archives the receipts and the pay grid.
//
// It does all of that or, throwing, none. It refuses a period that is already closed, and one in which an
// employee was paid, deleted or had their bonuses or discounts changed after the figures were worked out.
void CierraPeriodo(const Nomina& nomina, const Recibos& recibos);

// Keeps or takes back the archive files of closings that were cut short, according to whether they had
// committed. Needs the database only if there is one. What it cannot settle waits for the next call.
void ResuelveCierresInterrumpidos() noexcept;
