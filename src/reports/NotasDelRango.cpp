/*
 * Reads the notes of the period once and keeps them twice, in one list for everybody and in a copy
 * for each employee under the key from LlaveEmpleado.
 */
#include "reports/NotasDelRango.h"

#include "core/Asistencias.h"
#include "core/clsBDD.h"

NotasDelRango::NotasDelRango(clsBDD& bdd, RangoDeDias rango) {
    bdd.Recorre(
        "SELECT dFecha, cNumEmp, cNota FROM ANOTACIONES WHERE dFecha BETWEEN ? AND ? "
        "ORDER BY dFecha DESC, cNumEmp, idNota",
        {rango.inicio, rango.fin}, [this](const Fila& fila) {
            const Nota& nota = todas_.emplace_back(Nota{fila[0].Fecha(), fila[1].Texto(), fila[2].Texto()});
            porNumero_[LlaveEmpleado(nota.numero)].push_back(nota);
        });
    // The query runs from the latest day back; the stable sort turns the days round and keeps the
    // notes of one day in the order read.
    for (std::vector<Nota>& notas : porNumero_) std::ranges::stable_sort(notas, {}, &Nota::fecha);
}

// The span points into porNumero_, so it must not outlive this object. An employee without notes
// gets an empty one.
std::span<const NotasDelRango::Nota> NotasDelRango::De(const QString& cNumEmp) const {
    const auto suyas = porNumero_.find(LlaveEmpleado(cNumEmp));
    return suyas == porNumero_.end() ? std::span<const Nota>() : *suyas;
}
