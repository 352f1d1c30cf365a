/*
 * Turns a kind of leave into the word that reports print; kOtro and values outside the enumeration
 * end as "?".
 */
#include "reports/NombreDelPermiso.h"

QString NombreDelPermiso(TipoPermiso tipo) {
    switch (tipo) {
        case TipoPermiso::kVacaciones: return "Vacaciones";
        case TipoPermiso::kIncapacidad: return "Incapacidad";
        case TipoPermiso::kPermiso: return "Permiso";
        case TipoPermiso::kOtro: break;
    }
    return "?";
}
