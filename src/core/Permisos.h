#pragma once

#include <QDate>
#include <QHash>
#include <span>
#include <vector>

#include "core/Moneda.h"

class clsBDD;

enum class TipoPermiso { kVacaciones, kIncapacidad, kPermiso, kOtro };

// From the letter in FALTOPOR.cTipoFalta: "V", "I" or "P", in upper case.
TipoPermiso LeeTipoPermiso(const QString& letra);

// A run of days of leave, both ends included.
struct Permiso {
    TipoPermiso tipo = TipoPermiso::kOtro;
    QDate inicio;
    QDate fin;
    Moneda porcentaje;  // of the pay; 100 is all of it
    QString observaciones;
};

// The first of them that covers the day, or null.
const Permiso* PermisoDelDia(std::span<const Permiso> permisos, QDate dia);

// Everybody's leave that touches a run of days, read in one query. A failed read throws.
// An employee's periods may overlap; they come in the order in which they were entered.
class Permisos {
public:
    Permisos(clsBDD& bdd, QDate desde, QDate hasta);

    std::span<const Permiso> De(int idPersonal) const;
    // Those of all the employees who have this number.
    std::span<const Permiso> DelNumero(const QString& cNumEmp) const;

private:
    QHash<int, std::vector<Permiso>> porEmpleado_;
    QHash<QString, std::vector<Permiso>> porNumero_;
};
