#pragma once

#include <QString>
#include <span>

#include "core/DiaHorario.h"

enum class ClaseRegistro { Entrada, SalidaComida, EntradaComida, Salida, Descanso, SinHorario };

// As stored in REGISTRO.cTipoReg: "E", "SC", "EC", "S", "D" or "?".
QString Codigo(ClaseRegistro clase);
std::optional<ClaseRegistro> ClaseDeCodigo(const QString& codigo);

// What a registration made now is: the nearest scheduled time wins, the earlier candidate on a tie.
// Only times that fall on their shift's first day compete.
ClaseRegistro ClasificaRegistro(std::span<const DiaHorario> horario, int diaDeLaSemana, Hora hora);
