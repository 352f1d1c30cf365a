#pragma once

#include <QDate>
#include <vector>

#include "core/EvaluaDia.h"

// The schedule and the registrations that go with one employee number. A plain value.
class Asistencia {
public:
    Semana semana;

    // In any order, though fastest in order of time.
    void Agrega(QDate dia, Hora hora);

    Checadas DelDia(QDate dia) const;
    // Needs the registrations of the next day too.
    ResultadoDia Evalua(QDate dia) const;

private:
    // Side by side, ordered by day and time.
    std::vector<QDate> dias_;
    std::vector<Hora> horas_;
};
