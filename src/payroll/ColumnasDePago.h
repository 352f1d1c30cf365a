#pragma once

#include <span>

#include "payroll/RenglonPago.h"
#include "platform/widgets/GridModel.h"

// The 31 columns of the pay grid, counted from 0: how each is titled, rounded, totalled and shown.

inline constexpr int kColumnasDePago = 31;

std::vector<platform::GridColumn> ColumnasDePago();

// With every amount rounded to its column's decimals.
RenglonPago RedondeaAColumnas(RenglonPago renglon);

RenglonPago TotalesDePago(std::span<const RenglonPago> renglones);

QString CeldaDePago(const RenglonPago& renglon, int columna);
// A cell read back from a file, as the grid shows it. What is no amount stays as it is.
QString CeldaDePago(const QString& valor, int columna);
