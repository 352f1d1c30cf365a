#pragma once

#include "core/Asistencia.h"
#include "core/Permisos.h"
#include "core/Tolerancia.h"
#include "payroll/CuotaAbierta.h"
#include "payroll/PeriodoDePago.h"
#include "payroll/RenglonPago.h"

// The rules of a pay category. As they start, they are those of someone who has none, and pay nothing.
struct ReglasDePago {
    FormaPago forma = FormaPago::kMensual;
    Moneda sueldo;
    bool automatico = true;  // the rates follow from `sueldo`; otherwise they are the next two
    Moneda porDia;
    Moneda porHora;

    int extrasDesde = 0;  // fewer hours of overtime than these in a period go unpaid
    int extrasExentas = 0;
    Moneda factorExento;
    Moneda factorGravable;

    Tolerancia tolerancia;
    // Whether working the day's full time makes up for either.
    bool perdonaRetardo = false;
    bool perdonaFalta = false;
};

// All that an employee's pay depends on, but for the registrations.
struct EmpleadoAPagar {
    int idPersonal = 0;
    QString numero;
    QString nombre;
    QDate ultimoPago;  // invalid for someone who was never paid
    Semana horario;
    ReglasDePago reglas;
    std::span<const Permiso> permisos;
    std::span<const CuotaAbierta> cuotas;
};

// Pay carries on from the last day paid, wherever the period starts: no day is skipped or paid twice.
QDate PrimerDiaAPagar(QDate ultimoPago, const PeriodoDePago& periodo);

// Throws Fallo when an amount is out of range.
RenglonPago CalculaPago(const EmpleadoAPagar& empleado, const Asistencia& asistencia,
                        const PeriodoDePago& periodo);
