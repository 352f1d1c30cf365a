#pragma once

#include "core/Plantilla.h"
#include "personnel/FormatoCredencial.h"

// What the ID cards take from the database. All of these throw when they fail.

std::vector<Constante> LeeConstantes();
// Replaces all the stored ones, or none.
void GuardaConstantes(const std::vector<Constante>& constantes);

// In the same order. A schedule, position or department that no longer exists is blank.
std::vector<DatosDeCredencial> LeeDatosDeCredenciales(const Plantilla& empleados);
