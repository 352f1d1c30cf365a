#pragma once

#include <QString>

// A type of leave, as its windows name it.
struct TipoFalta {
    QString letra;
    QString titulo;
    // The column of SUELDOS with the percentage at which it is usually paid.
    QString columnaDelPorcentaje;
};

inline const TipoFalta kVacaciones{"V", "Vacaciones.", "rPorcVac"};
inline const TipoFalta kIncapacidad{"I", "Incapacidad.", "rPorcInc"};
inline const TipoFalta kPermiso{"P", "Permiso.", "rPorcPerm"};

// Any other letter is taken for vacation.
inline const TipoFalta& LeeTipoFalta(const QString& letra) {
    return letra == kIncapacidad.letra ? kIncapacidad : letra == kPermiso.letra ? kPermiso : kVacaciones;
}
