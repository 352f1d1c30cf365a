/*
 * Generates companies for the benchmarks and switches between them. UsaEmpresa points RAZOZU_DIR
 * at a temporary folder kept for each Empresa, stops the clock, prepares the installation and,
 * only the first time, has Genera fill the database. LeeElMes then reads the month from whichever
 * company was put in use last.
 */
#include "Empresa.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <map>

#include "core/Arranque.h"
#include "core/Globales.h"
#include "core/Reloj.h"
#include "core/Transaccion.h"
#include "core/clsBDD.h"

namespace {

// SQLite counts for us; inserting row by row from here would take a minute.
QString Serie(int cuantos) {
    // A prefix for an INSERT that can then select n from 1 to `cuantos`. The first row is
    // unconditional, so a count of 0 would still give one.
    return QString("WITH RECURSIVE serie(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM serie WHERE n < %1) ")
        .arg(cuantos);
}

void Genera(Empresa empresa) {
    clsBDD bdd(gsConexion);
    Transaccion transaccion(bdd);
    bdd.Escribe(Serie(20) + "INSERT INTO PUESTOS(cPuesto) SELECT 'Puesto ' || n FROM serie");
    bdd.Escribe(Serie(20) + "INSERT INTO DEPTOS(cDepto) SELECT 'Área ' || n FROM serie");
    bdd.Escribe(Serie(20) + "INSERT INTO SUPERVISORES(cSupervisor) SELECT 'Jefe ' || n FROM serie");
    bdd.Escribe("INSERT INTO HORARIOS(cHorario) VALUES ('Diurno'), ('Nocturno')");
    // Days 6 and 7 are stored as inactive. The night schedule leaves on the following day, and n %
    // 7 + 1 takes day 7 back to day 1.
    bdd.Escribe(Serie(7) +
                "INSERT INTO DETHORARIO(idHorario, iActivo, iDiaEnt, iHoraEnt, iDiaSalCom, iHoraSalCom, "
                "iDiaEntCom, iHoraEntCom, iDiaSal, iHoraSal) "
                "SELECT 1, n <= 5, n, 800, n, 1400, n, 1500, n, 1800 FROM serie UNION ALL "
                "SELECT 2, n <= 5, n, 2200, n, 0, n, 0, n % 7 + 1, 600 FROM serie");
    bdd.Escribe(
        "INSERT INTO SUELDOS VALUES ('MEN', 'Mensual', 'M', 12000, 9, 9, 2, 3, 100, 50, 70, 15, 45, 0, 0, "
        "'A', 0, 0)");
    // Every tenth employee gets schedule 2, since n % 10 = 0 adds one. The product modulo 10007
    // scatters the surnames (7919, 5831, ...), so their order is not that of the numbers.
    bdd.Escribe(Serie(empresa.empleados) +
                "INSERT INTO PERSONAL(cNumEmp, cNombre, cApellidos, cPassword, dIngreso, idPuesto, idDepto, "
                "idSupervisor, idHorario, cCveSueldo, idHuella, iChecaConClave) "
                "SELECT n, 'María ' || n, 'Peña ' || (n * 7919 % 10007), 'G' || n, '2010-01-01', n % 20 + 1, "
                "n % 20 + 1, n % 20 + 1, 1 + (n % 10 = 0), 'MEN', 0, 0 FROM serie");

    // Each mark is a schedule, the days after the entry, the earliest time and the kind.
    const QString marcas =
        "(VALUES (1, 0, 750, 'E'), (1, 0, 1400, 'SC'), (1, 0, 1450, 'EC'), (1, 0, 1800, 'S'), "
        "(2, 0, 2150, 'E'), (2, 1, 600, 'S'))";
    // Counts the last day as one of `dias`: 31 days start on December 1. With 0 days the start
    // lies past the end and nothing is inserted.
    for (QDate dia = kFinDelMes.addDays(1 - empresa.dias); dia <= kFinDelMes; dia = dia.addDays(1)) {
        if (dia.dayOfWeek() > Qt::Friday) continue;
        // Times are numbers such as 750 for 7:50, so the delay of 0 to 28 minutes has to carry
        // into the hour: 750 with a delay of 15 gives 485 / 60 * 100 + 65 % 60 = 805. The delay
        // depends only on the employee and the day, so each generation gives the same data.
        bdd.Escribe(
            "INSERT INTO REGISTRO(cNumEmp, dReg, iHora, cFoto, idPuerta, cTipoReg, cNombre) "
            "SELECT cNumEmp, date(?, column2 || ' days'), "
            "(column3 / 100 * 60 + column3 % 100 + demora) / 60 * 100 + (column3 % 100 + demora) % 60, '', "
            "0, "
            "column4, cNombre || ' ' || cApellidos "
            "FROM (SELECT *, (idPersonal * 31 + ? * 17) % 29 AS demora FROM PERSONAL) JOIN " +
                marcas + " ON column1 = idHorario ORDER BY 2, 3",
            {dia, dia.toJulianDay()});
    }
    transaccion.Confirma();
    // Has to wait for the commit, as SQLite cannot checkpoint within an open transaction.
    bdd.Lee("PRAGMA wal_checkpoint(TRUNCATE)");
}

}  // namespace

void UsaEmpresa(Empresa empresa) {
    // Each folder lasts until the program ends, so a company asked for again finds its database
    // already filled.
    static std::map<Empresa, QTemporaryDir> carpetas;
    const auto [carpeta, nueva] = carpetas.try_emplace(empresa);
    // Set on every call, also for a known company, because another benchmark may have switched
    // folders since.
    qputenv("RAZOZU_DIR", carpeta->second.path().toUtf8());
    FijaReloj(QDateTime(kFinDelMes, QTime(8, 0)));
    PreparaInstalacion();
    if (nueva) Genera(empresa);
}

void LeeElMes() {
    clsBDD(gsConexion)
        .Recorre("SELECT cNumEmp, dReg, iHora FROM REGISTRO WHERE dReg BETWEEN ? AND ?",
                 {kInicioDelMes, kFinDelMes}, [](const Fila& fila) { benchmark::DoNotOptimize(fila); });
}
