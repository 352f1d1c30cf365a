#pragma once

#include <QString>
#include <span>

#include "core/DiaHorario.h"

// The rules that turn a shift and its registrations into times and hours. None touches the database.

// The times at which someone registered on one day, in order.
using Checadas = std::span<const Hora>;

struct ResultadoDia {
    // All zeros, and so a rest day, when the schedule has no row for the weekday.
    DiaHorario horario;
    // The registrations taken for each scheduled time: 0 when none, plus 2400 when made the next day.
    Hora entrada;
    Hora salidaComida;
    Hora entradaComida;
    Hora salida;

    bool Laborable() const { return horario.activo; }
    bool SinChecadas() const { return !entrada && !salidaComida && !entradaComida && !salida; }

    // "L,756,1402,1458,1805,800,1400,1500,1800": "L" or "D", with "F" when SinChecadas, then the
    // registered and the scheduled times.
    QString Texto() const;

    bool operator==(const ResultadoDia&) const = default;
};

ResultadoDia EvaluaDia(const DiaHorario& horario, Checadas hoy, Checadas manana);

// The scheduled lunch times on the scale of a ResultadoDia: plus 2400 when they fall on the next day.
Hora SalidaComidaProgramada(const DiaHorario& horario);
Hora EntradaComidaProgramada(const DiaHorario& horario);

// The working time that the shift foresees, all of it counted on the day on which it begins.
Hora HorasProgramadas(const DiaHorario& horario);

// From entry to exit less lunch, for which the schedule stands in when it was not registered.
// 0 without entry or exit; work on a rest day counts.
Hora HorasTrabajadas(const ResultadoDia& dia);

int MinutosRetardo(Hora programada, Hora llegada);
