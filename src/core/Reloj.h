#pragma once

#include <QDateTime>
#include <optional>

#include "core/Hora.h"

// The one clock. Whoever needs both date and time takes them from a single reading.
QDateTime Ahora();

// Stops the clock at a moment; with nothing, lets it run again.
void FijaReloj(std::optional<QDateTime> momento);

QDate Hoy();

Hora HoraDe(const QDateTime& momento);
