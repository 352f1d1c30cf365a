#pragma once

#include "core/Tolerancia.h"
#include "platform/widgets/GridModel.h"
#include "reports/Incidencias.h"

// The most lines that a cell can have; the mark of a note adds one.
inline constexpr int kLineasDeCeldaDeRetardos = 5;

// One day of the lateness grid. Without a tolerance for lateness it has no codes at all.
platform::GridCell CeldaDeRetardos(const DiaReportado& dia, Tolerancia tolerancia);
