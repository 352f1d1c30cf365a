/*
 * Loads the staff and, when there is a range, the incidents and tolerances, and then answers the
 * grid by row and column. Columnas, Celda and Dia have to agree on the numbering: four fixed
 * columns, then the days from kPrimerDia on. Without a range incidencias_ stays empty and no day
 * columns are offered, which is what keeps Reportado from being asked.
 */
#include "reports/TablaDeRetardos.h"

#include "core/Fechas.h"
#include "core/Globales.h"
#include "core/Transaccion.h"
#include "core/clsBDD.h"

using namespace platform;

namespace {

// Covers all staff, whatever the filter. Somebody whose pay code has no match in SUELDOS is left
// out, and Celda then uses a default Tolerancia.
QHash<int, Tolerancia> LeeTolerancias(clsBDD& bdd) {
    QHash<int, Tolerancia> tolerancias;
    bdd.Recorre(
        "SELECT P.idPersonal, S.iMinRet, S.iMinFalta FROM PERSONAL AS P "
        "JOIN SUELDOS AS S ON S.cCveSueldo = P.cCveSueldo",
        {}, [&](const Fila& fila) {
            tolerancias[fila[0].Entero()] = {fila[1].Entero(), fila[2].Entero()};
        });
    return tolerancias;
}

QString Encabezado(QDate dia) {
    return FormatoFecha(dia) + "\r\n" + NombreDelDia(dia.dayOfWeek()).left(2);
}

}  // namespace

TablaDeRetardos::TablaDeRetardos(const FiltroDePlantilla& filtro, std::optional<RangoDeDias> rango) {
    clsBDD bdd(gsConexion);
    // All the reads below share this transaction. It is declared after the connection, so it ends
    // before the connection closes.
    const Transaccion lectura(bdd, Transaccion::kLectura);
    plantilla_ = LeePlantilla(bdd, filtro);
    if (!rango) return;
    rango_ = *rango;
    incidencias_.emplace(bdd, rango_);
    tolerancias_ = LeeTolerancias(bdd);
}

std::vector<GridColumn> TablaDeRetardos::Columnas() const {
    // The order must match the Columna enumeration, because Celda picks the text by position.
    std::vector<GridColumn> columnas{{"Num Emp", 10.13}, {"Nombre", 23}, {gsDepto, 22.12}, {gsSuperv, 24.37}};
    for (int i = 0; incidencias_ && i < rango_.Dias(); ++i) {
        columnas.push_back({Encabezado(rango_.inicio.addDays(i)), 12});
    }
    return columnas;
}

GridCell TablaDeRetardos::Celda(int renglon, int columna) const {
    const EmpleadoListado& empleado = plantilla_[renglon];
    switch (columna) {
        case kNumero: return {empleado.numero};
        case kNombre: return {empleado.nombre};
        case kDepto: return {empleado.depto};
        case kSupervisor: return {empleado.supervisor};
        // Any other column is a day. For a range that starts on the 1st, column 4 is the 1st and
        // column 6 the 3rd.
        default: return CeldaDeRetardos(Reportado(renglon, columna), tolerancias_.value(empleado.idPersonal));
    }
}

bool TablaDeRetardos::TieneNota(int renglon, int columna) const {
    // The column is tested first, so the name columns never reach incidencias_, which may be
    // empty.
    return columna >= kPrimerDia && Reportado(renglon, columna).conNota;
}

// The span points into incidencias_ and is good only while this table keeps it.
std::span<const NotasDelRango::Nota> TablaDeRetardos::Notas() const {
    if (!incidencias_) return {};
    return incidencias_->Notas().Todas();
}

DiaReportado TablaDeRetardos::Reportado(int renglon, int columna) const {
    return incidencias_->De(plantilla_[renglon].numero).Dia(Dia(columna));
}
