#pragma once

#include <array>
#include <optional>

#include "core/Hora.h"

// One day of a weekly schedule: the shift that begins on weekday `diaEnt` (1 is Monday).
struct DiaHorario {
    bool activo = false;  // a rest day keeps its times
    int diaEnt = 0;
    Hora horaEnt;
    int diaSalCom = 0;
    Hora horaSalCom;  // both lunch times are 0 when there is no lunch
    int diaEntCom = 0;
    Hora horaEntCom;
    int diaSal = 0;
    Hora horaSal;

    bool operator==(const DiaHorario&) const = default;
};

// The shifts of a schedule by the weekday on which they begin.
class Semana {
public:
    // The first shift given for a weekday is the one that counts.
    void Agrega(const DiaHorario& dia) {
        if (dia.diaEnt >= 1 && dia.diaEnt <= 7 && !dias_[dia.diaEnt - 1]) dias_[dia.diaEnt - 1] = dia;
    }
    const std::optional<DiaHorario>& Dia(int diaDeLaSemana) const { return dias_.at(diaDeLaSemana - 1); }

private:
    std::array<std::optional<DiaHorario>, 7> dias_;
};
