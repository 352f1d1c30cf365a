#pragma once

#include <QString>
#include <vector>

class clsBDD;

// An employee as lists and reports name them.
struct EmpleadoListado {
    int idPersonal = 0;
    QString numero;
    QString nombre;  // surnames first
    QString depto;   // these two are empty for someone who has none
    QString supervisor;
};

// The staff, or part of it, by surnames and then first names.
using Plantilla = std::vector<EmpleadoListado>;

// What is left at 0 or empty lets everybody through.
struct FiltroDePlantilla {
    int idDepto = 0;
    int idSupervisor = 0;
    QString formaPago;  // of the employee's pay category
};

// One query. A failed read throws.
Plantilla LeePlantilla(clsBDD& bdd, const FiltroDePlantilla& filtro = {});
