#include "reports/Jornada.h"

std::optional<Jornada> CalculaJornada(const ResultadoDia& dia) {
    if (!dia.entrada || !dia.salida) return std::nullopt;
    // What an employee signs is what they are paid for, even on a day with a lone lunch registration.
    Jornada jornada{HorasTrabajadas(dia), dia.salidaComida, dia.entradaComida};
    if (TieneComida(dia.horario) && (dia.salidaComida || dia.entradaComida)) {
        if (!jornada.salidaComida) jornada.salidaComida = SalidaComidaProgramada(dia.horario);
        if (!jornada.entradaComida) jornada.entradaComida = EntradaComidaProgramada(dia.horario);
    }
    return jornada;
}

bool TieneComida(const DiaHorario& horario) {
    return SalidaComidaProgramada(horario) && EntradaComidaProgramada(horario);
}

Hora HoraDelReloj(Hora hora) {
    return hora > Hora(2400) ? Hora(hora.HHMM() - 2400) : hora;
}
