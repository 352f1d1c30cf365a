/*
 * Lists the employees that pass a filter, with the names of their department and supervisor,
 * sorted by surname and name.
 */
#include "core/Plantilla.h"

#include "core/Condiciones.h"
#include "core/Texto.h"
#include "core/clsBDD.h"

Plantilla LeePlantilla(clsBDD& bdd, const FiltroDePlantilla& filtro) {
    Condiciones donde;
    // An id of 0 or less leaves its condition out.
    if (filtro.idDepto > 0) donde.Y("P.idDepto = ?", filtro.idDepto);
    if (filtro.idSupervisor > 0) donde.Y("P.idSupervisor = ?", filtro.idSupervisor);
    if (!filtro.formaPago.isEmpty()) {
        // A subquery, since a join would repeat an employee for each matching row of SUELDOS.
        donde.Y("P.cCveSueldo IN (SELECT cCveSueldo FROM SUELDOS WHERE cFormaPago = ?)", filtro.formaPago);
    }
    const QString sql =
        "SELECT P.idPersonal, P.cNumEmp, P.cApellidos, P.cNombre, D.cDepto, S.cSupervisor FROM PERSONAL AS P "
        "LEFT JOIN DEPTOS AS D ON D.idDepto = P.idDepto "
        "LEFT JOIN SUPERVISORES AS S ON S.idSupervisor = P.idSupervisor" +
        donde.Sql() + " ORDER BY P.cApellidos, P.cNombre, P.idPersonal";

    Plantilla plantilla;
    // Fields are read by position, so they must follow the order of the SELECT. The left joins
    // keep employees without a department or supervisor.
    bdd.Recorre(sql, donde.Parametros(), [&](const Fila& fila) {
        plantilla.push_back({.idPersonal = fila[0].Entero(),
                             .numero = fila[1].Texto(),
                             .nombre = Recorta(fila[2].Texto()) + ' ' + Recorta(fila[3].Texto()),
                             .depto = fila[4].Texto(),
                             .supervisor = fila[5].Texto()});
    });
    return plantilla;
}
