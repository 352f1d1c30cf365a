/*
 * Checks that reading a whole range of days at once gives the same result as asking about each day
 * alone. The test adds pseudorandom registrations, leave and notes to the shared company, builds
 * one Incidencias for 3 to 10 March, and compares its answer for each employee and day with that
 * of DelDia. No expected values are written down: DelDia is the reference.
 */
#include <QRandomGenerator>

#include "core/Fechas.h"
#include "core/Globales.h"
#include "core/clsBDD.h"
#include "reports/ConEmpresa.h"
#include "reports/Incidencias.h"

namespace {

class IncidenciasDelRango : public ConEmpresa {};
EN_AMBOS_MOTORES(IncidenciasDelRango);

// What a report learns of one employee on one day when it asks about that day alone.
DiaReportado DelDia(const QString& numero, QDate dia) {
    const QStringList permisos = Consulta(
        "SELECT F.cTipoFalta FROM FALTOPOR F JOIN PERSONAL P ON P.idPersonal = F.idPersonal "
        "WHERE P.cNumEmp = ? AND F.dInicio <= ? AND F.dFin >= ? ORDER BY F.idFaltoPor",
        {numero, dia, dia});
    const QStringList notas =
        Consulta("SELECT idNota FROM ANOTACIONES WHERE cNumEmp = ? AND dFecha = ?", {numero, dia});
    return {.resultado = AnalizaDia(numero, dia),
            .permiso = permisos.isEmpty() ? std::nullopt : std::optional(LeeTipoPermiso(permisos[0])),
            .conNota = !notas.isEmpty()};
}

TEST_P(IncidenciasDelRango, DicenLoMismoQueCadaDiaPorSeparado) {
    // Registrations at any hour under every spelling of the numbers, also just outside the range, and leave
    // that overlaps.
    AltaEmpleado("b'#2", "Otro", "Con el mismo número",
                 {{"idHorario", AltaHorario("Corto", {700, 1500, 0, 0})}});
    // The fixed seed repeats the same data on every run.
    QRandomGenerator azar(7);
    for (QDate dia = Marzo(1); dia <= Marzo(12); dia = dia.addDays(1)) {
        for (const char* numero : {"A1", "a1", "B'#2", "b'#2", "nadie"}) {
            for (int i = azar.bounded(5); i > 0; --i) {
                // Builds an HHMM number: hour 13 and minute 5 give 1305. The hour stops at 23, so
                // 2400 never comes up.
                Checa(numero, dia, {static_cast<int>(azar.bounded(24) * 100 + azar.bounded(60))});
            }
        }
    }
    Sql("INSERT INTO FALTOPOR(idPersonal, cTipoFalta, dInicio, dFin) VALUES (?, 'I', '2015-03-04', "
        "'2015-03-10'), "
        "(?, ' p', '2015-03-10', '2015-03-11')",
        {idAna, idLuis});
    Sql("INSERT INTO ANOTACIONES(dFecha, cNumEmp, cNota) VALUES ('2015-03-03', 'NADIE', 'x'), "
        "('2015-03-10', 'b''#2', 'y')");

    const RangoDeDias rango{Marzo(3), Marzo(10)};
    clsBDD bdd(gsConexion);
    const Incidencias incidencias(bdd, rango);
    // "nadie" has registrations but no employee record, and "nunca" has neither; both must still
    // get an answer for each day.
    for (const char* numero : {"A1", "b'#2", "nadie", "nunca"}) {
        const Incidencias::DeEmpleado suyas = incidencias.De(numero);
        for (QDate dia = rango.inicio; dia <= rango.fin; dia = dia.addDays(1)) {
            const DiaReportado solo = DelDia(numero, dia);
            const DiaReportado delRango = suyas.Dia(dia);
            const std::string caso = numero + (' ' + FormatoFecha(dia)).toStdString();
            // The text shows a readable difference on failure; the next comparison covers whatever
            // the text may leave out.
            EXPECT_EQ(delRango.resultado.Texto(), solo.resultado.Texto()) << caso;
            EXPECT_EQ(delRango.resultado, solo.resultado) << caso;
            EXPECT_EQ(delRango.permiso, solo.permiso) << caso;
            EXPECT_EQ(delRango.conNota, solo.conNota) << caso;
        }
    }
}

}  // namespace
