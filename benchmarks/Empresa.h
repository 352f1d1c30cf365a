#pragma once

#include <QDate>

// A generated company: employees "1" to "<empleados>" in pay category "MEN", one in ten on the night shift,
// with registrations on every weekday of the `dias` days that end with the month below.
struct Empresa {
    int empleados;
    int dias;
    auto operator<=>(const Empresa&) const = default;
};

// About 3 million registrations.
inline constexpr Empresa kEmpresaGrande{1'000, 1'096};

inline const QDate kInicioDelMes(2015, 12, 1);
inline const QDate kFinDelMes(2015, 12, 31);

// Makes that company's folder the program folder, generating it the first time, and stops the clock on the
// last day of the month.
void UsaEmpresa(Empresa empresa);

// What the reports are measured against: just reading the month's registrations.
void LeeElMes();
