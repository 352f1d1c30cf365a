#pragma once

#include <QDateTime>
#include <optional>

#include "core/Hora.h"

// The one clock. Whoever needs both date and time takes them from a single reading.
QDateTime Ahora();

// Stops the clock at a moment; with nothing, lets it run again.
void FijaReloj(std::optional<QDateTime> momento);

QDate Hoy();
// "7/3/2015"
QString FechaHoy();

Hora HoraDe(const QDateTime& momento);
Hora HoraActual();
