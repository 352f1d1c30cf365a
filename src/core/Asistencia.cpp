/*
 * Keeps days and times in two parallel vectors sorted together, so that the registrations of a day
 * are one contiguous run, found by binary search.
 */
#include "core/Asistencia.h"

void Asistencia::Agrega(QDate dia, Hora hora) {
    size_t lugar = dias_.size();
    // Searches from the end, so a registration later than all others moves nothing.
    while (lugar > 0 && (dias_[lugar - 1] > dia || (dias_[lugar - 1] == dia && horas_[lugar - 1] > hora))) {
        --lugar;
    }
    dias_.insert(dias_.begin() + lugar, dia);
    horas_.insert(horas_.begin() + lugar, hora);
}

Checadas Asistencia::DelDia(QDate dia) const {
    const auto [inicio, fin] = std::equal_range(dias_.begin(), dias_.end(), dia);
    // A view into horas_, good only until the next Agrega.
    return Checadas(horas_).subspan(inicio - dias_.begin(), fin - inicio);
}

ResultadoDia Asistencia::Evalua(QDate dia) const {
    const auto& horario = semana.Dia(dia.dayOfWeek());
    return horario ? EvaluaDia(*horario, DelDia(dia), DelDia(dia.addDays(1))) : ResultadoDia();
}
