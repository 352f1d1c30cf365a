#pragma once

#include <QDate>
#include <QHash>
#include <vector>

#include "core/ClaseRegistro.h"
#include "core/DiaHorario.h"

class clsBDD;

// The schedules in the database. A failed read or write throws.

// Every schedule, by idHorario.
QHash<int, Semana> LeeSemanas(clsBDD& bdd);

// The shifts of whoever has that employee number.
std::vector<DiaHorario> LeeHorarioDe(clsBDD& bdd, const QString& cNumEmp);

void AgregaTurno(clsBDD& bdd, int idHorario, const DiaHorario& dia);

ClaseRegistro TipoRegistro(const QString& cNumEmp, QDate dia, Hora hora);

// Counted from midnight when the schedule has no row for that weekday.
int MinutosRetardo(const QString& cNumEmp, QDate dia, Hora hora);

// HorasProgramadas answers from a cache, filled on first use and again by CargaCacheHorarios.
void CargaCacheHorarios();
Hora HorasProgramadas(QDate dia, int idHorario);
