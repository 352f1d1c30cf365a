/*
 * Works out the pay of a list of employees from a single reading of the database. CalculaNomina
 * first loads categories and employees, finds from these the earliest day that anyone is to be
 * paid for, and then loads attendance and leave from that day on, along with the open instalments.
 * Only after that does it go through the employees, combining what is in memory and handing it to
 * CalculaPago. The totals come last, from the finished rows.
 */
#include "payroll/Nomina.h"

#include <QSet>

#include "core/Asistencias.h"
#include "core/Fallo.h"
#include "core/Globales.h"
#include "core/Texto.h"
#include "core/Transaccion.h"
#include "core/clsBDD.h"
#include "payroll/CalculaPago.h"
#include "payroll/ColumnasDePago.h"

namespace {

int ParteEntera(const Valor& valor) {
    // Clamped before the cast, so a figure beyond the range of int stops at the limit instead of
    // wrapping: 3000000000 becomes 2147483647.
    return static_cast<int>(std::clamp<qint64>(valor.Importe().Entero(), INT_MIN, INT_MAX));
}

// By key, in folded case: the database, which decides who is listed under a pay form, ignores case too.
QHash<QString, ReglasDePago> LeeCategorias(clsBDD& bdd) {
    QHash<QString, ReglasDePago> categorias;
    bdd.Recorre("SELECT * FROM SUELDOS", {}, [&](const Fila& fila) {
        const ReglasDePago reglas{
            .forma = LeeFormaPago(fila["cFormaPago"].Texto()),
            .sueldo = fila["rSueldo"].Importe(),
            .automatico = fila["cTipoCalc"].Texto() == "A",
            .porDia = fila["rPorDia"].Importe(),
            .porHora = fila["rPorHora"].Importe(),
            .extrasDesde = ParteEntera(fila["iHoraExtraLim"]),
            .extrasExentas = ParteEntera(fila["iHoraExtraMin"]),
            .factorExento = fila["rPorcExc"].Importe(),
            .factorGravable = fila["rPorcGrab"].Importe(),
            .tolerancia = {.retardo = ParteEntera(fila["iMinRet"]), .falta = ParteEntera(fila["iMinFalta"])},
            .perdonaRetardo = ParteEntera(fila["iConsRet"]) != 0,
            .perdonaFalta = ParteEntera(fila["iConsFalta"]) != 0};
        // Two keys that differ only in case fall on the same entry, and the one read last stays.
        categorias.insert(fila["cCveSueldo"].Texto().toCaseFolded(), reglas);
    });
    return categorias;
}

struct Ficha {
    QString numero;
    QString nombre;
    QDate ultimoPago;
    int idHorario = 0;
    // Already case-folded, to match the keys of LeeCategorias.
    QString categoria;
};

// An empty date passes as an invalid QDate, which stands for "never paid"; a text that is there
// but does not read as a date stops the whole calculation.
Ficha FichaDe(const Fila& fila) {
    const Ficha ficha{.numero = fila["cNumEmp"].Texto(),
                      .nombre = Recorta(fila["cApellidos"].Texto()) + ' ' + Recorta(fila["cNombre"].Texto()),
                      .ultimoPago = fila["dUltPago"].Fecha(),
                      .idHorario = fila["idHorario"].Entero(),
                      .categoria = fila["cCveSueldo"].Texto().toCaseFolded()};
    // Taken for "never paid", it would make paid days payable again.
    if (!ficha.ultimoPago.isValid() && !fila["dUltPago"].Texto().isEmpty()) {
        throw Fallo(QString("La fecha del último pago de %1 no es válida.").arg(ficha.nombre));
    }
    return ficha;
}

QHash<int, Ficha> LeeFichas(clsBDD& bdd, const QSet<int>& idsPersonal) {
    QHash<int, Ficha> fichas;
    bdd.Recorre(
        "SELECT idPersonal, cNumEmp, cApellidos, cNombre, dUltPago, idHorario, cCveSueldo FROM PERSONAL", {},
        [&](const Fila& fila) {
            const int idPersonal = fila["idPersonal"].Entero();
            // The filter comes before FichaDe, so an unreadable last payment of somebody outside
            // this run does not stop it.
            if (idsPersonal.contains(idPersonal)) fichas.insert(idPersonal, FichaDe(fila));
        });
    return fichas;
}

QDate PrimerDiaDeTodos(const QHash<int, Ficha>& fichas, const PeriodoDePago& periodo) {
    // Starting from the last day means the result is never later than that, and is that day alone
    // when no employee was found.
    QDate primero = periodo.fin;
    for (const Ficha& ficha : fichas) primero = std::min(primero, PrimerDiaAPagar(ficha.ultimoPago, periodo));
    return primero;
}

}  // namespace

Nomina CalculaNomina(const PeriodoDePago& periodo, const std::vector<int>& idsPersonal) {
    // Serves first to pick the employees to load and later, emptied bit by bit, to drop repeated
    // ids. LeeFichas therefore has to run before the loop below.
    QSet<int> porPagar(idsPersonal.begin(), idsPersonal.end());
    clsBDD bdd(gsConexion);
    // Opened ahead of the first query and held until the function returns, so that all the tables
    // are seen at the same moment.
    const Transaccion lectura(bdd, Transaccion::kLectura);
    const auto categorias = LeeCategorias(bdd);
    const auto fichas = LeeFichas(bdd, porPagar);
    const QDate desde = PrimerDiaDeTodos(fichas, periodo);
    const Asistencias asistencias(bdd, desde, periodo.fin);
    const Permisos permisos(bdd, desde, periodo.fin);
    const CuotasAbiertas cuotas(bdd);

    const auto pagoDe = [&](int idPersonal) {
        const auto ficha = fichas.find(idPersonal);
        // An id that is not in PERSONAL still gets its row, calculated from a blank employee.
        if (ficha == fichas.end()) return CalculaPago({}, {}, periodo);
        // A category that is not in SUELDOS gives default rules here, not an error.
        const EmpleadoAPagar empleado{.idPersonal = idPersonal,
                                      .numero = ficha->numero,
                                      .nombre = ficha->nombre,
                                      .ultimoPago = ficha->ultimoPago,
                                      .horario = asistencias.Horario(ficha->idHorario),
                                      .reglas = categorias.value(ficha->categoria),
                                      .permisos = permisos.De(idPersonal),
                                      .cuotas = cuotas.De(idPersonal)};
        // Attendance is looked up by employee number, while leave and instalments go by
        // idPersonal.
        return CalculaPago(empleado, asistencias.De(empleado.numero), periodo);
    };
    Nomina nomina{periodo};
    nomina.renglones.reserve(idsPersonal.size());
    for (const int idPersonal : idsPersonal) {
        // remove() is true only the first time an id is met: 7, 9, 7 gives a row for 7 and one for
        // 9.
        if (porPagar.remove(idPersonal)) nomina.renglones.push_back(pagoDe(idPersonal));
    }
    nomina.totales = TotalesDePago(nomina.renglones);
    return nomina;
}
