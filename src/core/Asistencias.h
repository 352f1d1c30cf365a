#pragma once

#include <QHash>

#include "core/Asistencia.h"

class clsBDD;

// The key under which to gather rows by employee number, which compares without regard to case.
inline QString LlaveEmpleado(const QString& cNumEmp) {
    return cNumEmp.toCaseFolded();
}

// Everybody's schedules and registrations over a run of days, read in three queries. A failed read throws.
class Asistencias {
public:
    // Any day from `desde` to `hasta` can then be evaluated.
    Asistencias(clsBDD& bdd, QDate desde, QDate hasta);

    // Empty for a number that nobody has. Employees who share a number share the first one's schedule.
    const Asistencia& De(const QString& cNumEmp) const;
    Semana Horario(int idHorario) const { return semanas_.value(idHorario); }

private:
    QHash<int, Semana> semanas_;
    QHash<QString, Asistencia> empleados_;
};

// One employee and one day, each with a connection of its own.
ResultadoDia AnalizaDia(const QString& cNumEmp, QDate dia);
Hora HorasTrabajadas(const QString& cNumEmp, QDate dia);
