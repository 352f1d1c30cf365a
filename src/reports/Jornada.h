#pragma once

#include "core/EvaluaDia.h"

// A day with entry and exit as the attendance sheet and the lateness grid show it. The worked time is the one
// the pay counts, HorasTrabajadas.
struct Jornada {
    Hora laborado;
    // The lunch to show: the schedule stands in for the missing one of a pair.
    Hora salidaComida;
    Hora entradaComida;
};

// Nothing for a day that lacks its entry or its exit.
std::optional<Jornada> CalculaJornada(const ResultadoDia& dia);

bool TieneComida(const DiaHorario& horario);

// A time of a ResultadoDia as the clock showed it, without the 2400 that marks the next day.
Hora HoraDelReloj(Hora hora);
