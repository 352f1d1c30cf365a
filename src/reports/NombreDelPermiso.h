#pragma once

#include "core/Permisos.h"

// "Vacaciones", "Incapacidad" or "Permiso"; "?" for leave of an unknown type.
QString NombreDelPermiso(TipoPermiso tipo);
