#include "core/Reloj.h"

namespace {
std::optional<QDateTime> momentoFijo;
}

QDateTime Ahora() {
    return momentoFijo ? *momentoFijo : QDateTime::currentDateTime();
}

void FijaReloj(std::optional<QDateTime> momento) {
    momentoFijo = std::move(momento);
}

QDate Hoy() {
    return Ahora().date();
}

Hora HoraDe(const QDateTime& momento) {
    return Hora(momento.time().hour() * 100 + momento.time().minute());
}
