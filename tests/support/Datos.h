#pragma once

#include "core/DiaHorario.h"
#include "core/Valor.h"

// Short ways to put rows in the main database and to look at them.

void Sql(const QString& sql, const Valores& parametros = {});
// Each row as its values joined by "|", with "NULL" for a null.
QStringList Consulta(const QString& sql, const Valores& parametros = {});

// Every write to the table fails from now on, on either engine: on SQLite the program refuses to run the
// trigger that this plants, so the statement that would set it off fails.
void RechazaEscrituras(const QString& tabla);

// A shift for AltaHorario. Times earlier than the entry fall on the next day.
struct Turno {
    int entrada = 800;
    int salida = 1800;
    int salidaComida = 1400;
    int entradaComida = 1500;

    DiaHorario En(int diaDeLaSemana, bool activo = true) const;
};
inline constexpr Turno kTurnoDeNoche{2200, 600, 0, 0};

// Worked from Monday for `diasLaborables` days. These return the new key.
int AltaHorario(const QString& nombre, Turno turno = {}, int diasLaborables = 5);
// With a position, a department and a day schedule, created on first use. `otros` adds or replaces columns.
int AltaEmpleado(const QString& numero, const QString& nombre, const QString& apellidos, Campos otros = {});

void Checa(const QString& numero, QDate dia, std::initializer_list<int> horas);
