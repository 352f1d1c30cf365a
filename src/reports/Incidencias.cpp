/*
 * Reads attendance, leave and notes for a range in one go and then answers by employee and by day
 * from memory, without further queries.
 */
#include "reports/Incidencias.h"

DiaReportado Incidencias::DeEmpleado::Dia(QDate dia) const {
    const Permiso* permiso = PermisoDelDia(permisos, dia);
    // The binary search relies on the employee's notes being sorted by date.
    return {.resultado = asistencia.Evalua(dia),
            .permiso = permiso ? std::optional(permiso->tipo) : std::nullopt,
            .conNota = std::ranges::binary_search(notas, dia, {}, &NotasDelRango::Nota::fecha)};
}

Incidencias::Incidencias(clsBDD& bdd, RangoDeDias rango)
    : asistencias_(bdd, rango.inicio, rango.fin),
      permisos_(bdd, rango.inicio, rango.fin),
      notas_(bdd, rango) {}

Incidencias::DeEmpleado Incidencias::De(const QString& cNumEmp) const {
    return {asistencias_.De(cNumEmp), permisos_.DelNumero(cNumEmp), notas_.De(cNumEmp)};
}
