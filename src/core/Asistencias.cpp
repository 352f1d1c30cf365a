/*
 * Loads schedules first, then employees, then registrations, because each step looks up what the
 * previous one stored. Evaluating a day afterwards needs no further query. AnalizaDia does the
 * same for one employee and day, through an Asistencia of its own.
 */
#include "core/Asistencias.h"

#include "core/Globales.h"
#include "core/Horarios.h"
#include "core/clsBDD.h"

Asistencias::Asistencias(clsBDD& bdd, QDate desde, QDate hasta) : semanas_(LeeSemanas(bdd)) {
    bdd.Recorre("SELECT cNumEmp, idHorario FROM PERSONAL WHERE cNumEmp IS NOT NULL ORDER BY idPersonal", {},
                [&](const Fila& fila) {
                    // Creates the entry at the first row of a number; later rows with the same
                    // number add to it, in order of idPersonal.
                    Semana& semana = empleados_[LlaveEmpleado(fila[0].Texto())].semana;
                    const Semana suya = Horario(fila[1].Entero());
                    for (int dia = 1; dia <= 7; ++dia) {
                        if (suya.Dia(dia)) semana.Agrega(*suya.Dia(dia));
                    }
                });

    // The rows of one employee tend to come together, which saves most look-ups.
    std::optional<QString> ultimoNumero;
    // No employee is inserted from here on, so the iterator stays valid between rows. The first
    // row always looks up, as an unset optional equals no text.
    auto empleado = empleados_.end();
    // Reads one day beyond `hasta`, since Evalua also looks at the day after: for the 1st to the
    // 5th, the 6th is read too.
    bdd.Recorre("SELECT cNumEmp, dReg, iHora FROM REGISTRO WHERE dReg BETWEEN ? AND ?",
                {desde, hasta.addDays(1)}, [&](const Fila& fila) {
                    if (QString numero = fila[0].Texto(); numero != ultimoNumero) {
                        empleado = empleados_.find(LlaveEmpleado(numero));
                        ultimoNumero = std::move(numero);
                    }
                    // Registrations of a number that no employee has are dropped.
                    if (empleado != empleados_.end()) empleado->Agrega(fila[1].Fecha(), fila[2].HHMM());
                });
}

const Asistencia& Asistencias::De(const QString& cNumEmp) const {
    // Shared by all unknown numbers, so that a reference can be returned without adding an entry.
    static const Asistencia kNadie;
    const auto empleado = empleados_.find(LlaveEmpleado(cNumEmp));
    return empleado == empleados_.end() ? kNadie : *empleado;
}

ResultadoDia AnalizaDia(const QString& cNumEmp, QDate dia) {
    clsBDD bdd(gsConexion);
    Asistencia asistencia;
    for (const DiaHorario& horario : LeeHorarioDe(bdd, cNumEmp)) asistencia.semana.Agrega(horario);
    // The rows may come in any order, as Agrega puts each in its place.
    bdd.Recorre("SELECT dReg, iHora FROM REGISTRO WHERE dReg IN (?, ?) AND cNumEmp = ?",
                {dia, dia.addDays(1), cNumEmp},
                [&](const Fila& fila) { asistencia.Agrega(fila[0].Fecha(), fila[1].HHMM()); });
    return asistencia.Evalua(dia);
}

Hora HorasTrabajadas(const QString& cNumEmp, QDate dia) {
    return HorasTrabajadas(AnalizaDia(cNumEmp, dia));
}
