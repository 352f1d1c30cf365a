#pragma once

#include <QStringList>

#include "core/ClaseRegistro.h"
#include "core/Tolerancia.h"

// What an employee is told on registering.

QString Saludo(ClaseRegistro clase, Hora hora);
QString SaludoHablado(const QString& saludo, const QString& nombre, Hora hora);

// The text of the pop-up: personal notices, then lateness. Empty when there is nothing to tell.
QString TextoDelAviso(const QStringList& avisos, int minutosTarde, Tolerancia tolerancia);
// Without the signs that a voice would spell out.
QString AvisoHablado(const QString& aviso);
