#pragma once

#include <QDateTime>

// "07/03/2015"; empty for no date.
QString FormatoFecha(QDate dia);

// "07/03/2015 02:05 PM"
QString FormatoFechaHora(const QDateTime& momento);

// "7 de Marzo del 2015"
QString FechaLarga(QDate dia);

// "Lunes" for 1, up to "Domingo" for 7.
QString NombreDelDia(int diaDeLaSemana);

// From "7/3/2015" or "07/03/2015"; an invalid date for anything else.
QDate LeeFecha(const QString& texto);

// A day/month/year text in the month/day/year order of #...# literals.
QString FechaSQL(const QString& fecha);
