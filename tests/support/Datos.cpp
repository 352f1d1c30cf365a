/*
 * Plants rows for the tests and reads them back as text. The functions that touch the database
 * each work through a clsBDD of their own on gsConexion, so that has to be set before any of them
 * is called. AltaEmpleado leans on the rest: it looks for catalogue keys through Consulta and,
 * when there is none, creates the row, with AltaHorario for the schedule.
 */
#include "support/Datos.h"

#include "core/Globales.h"
#include "core/Horarios.h"
#include "core/Transaccion.h"
#include "core/clsBDD.h"
#include "platform/database/Connection.h"

namespace {

int PrimeraLlave(const QString& tabla, const QString& llave, const std::function<int()>& crea) {
    // On an empty table min() still returns one row, a null that Consulta writes as "NULL";
    // toInt() makes that 0 and crea runs.
    const int primera = Consulta(QString("SELECT min(%1) FROM %2").arg(llave, tabla)).first().toInt();
    return primera > 0 ? primera : crea();
}

}  // namespace

void Sql(const QString& sql, const Valores& parametros) {
    clsBDD(gsConexion).Escribe(sql, parametros);
}

QStringList Consulta(const QString& sql, const Valores& parametros) {
    QStringList filas;
    clsBDD(gsConexion).Recorre(sql, parametros, [&](const Fila& fila) {
        QStringList valores;
        for (int i = 0; i < fila.Columnas().size(); ++i)
            valores << (fila[i].EsNulo() ? "NULL" : fila[i].Texto());
        filas << valores.join('|');
    });
    return filas;
}

void RechazaEscrituras(const QString& tabla) {
    clsBDD bdd(gsConexion);
    platform::Connection& motor = bdd.Motor();
    const bool sqlite = motor.source().driver == "QSQLITE";
    if (!sqlite) {
        // Replaced if it is there already, since every table guarded this way shares the one
        // function.
        motor.run(
            "CREATE OR REPLACE FUNCTION rechaza() RETURNS trigger LANGUAGE plpgsql "
            "AS 'BEGIN RAISE ''rechazada''; END'");
    }
    for (const QString evento : {"INSERT", "UPDATE", "DELETE"}) {
        motor.run(QString("CREATE TRIGGER rechaza_%1_%2 BEFORE %2 ON %1 ").arg(tabla, evento) +
                  (sqlite ? "BEGIN SELECT RAISE(ABORT, 'rechazada'); END" : "EXECUTE FUNCTION rechaza()"));
    }
}

DiaHorario Turno::En(int diaDeLaSemana, bool activo) const {
    // With an entry at 2200 on day 7, an exit at 600 is earlier, so it falls on 7 % 7 + 1 = 1; an
    // entry on day 5 leaves on day 6.
    const auto diaDe = [&](int hora) { return hora < entrada ? diaDeLaSemana % 7 + 1 : diaDeLaSemana; };
    // Both at 0 stand for no meal. Without this test, 0 would count as earlier than the entry and
    // push the meal to the next day.
    const bool hayComida = salidaComida != 0 || entradaComida != 0;
    return {.activo = activo,
            .diaEnt = diaDeLaSemana,
            .horaEnt = Hora(entrada),
            .diaSalCom = hayComida ? diaDe(salidaComida) : diaDeLaSemana,
            .horaSalCom = Hora(salidaComida),
            .diaEntCom = hayComida ? diaDe(entradaComida) : diaDeLaSemana,
            .horaEntCom = Hora(entradaComida),
            .diaSal = diaDe(salida),
            .horaSal = Hora(salida)};
}

int AltaHorario(const QString& nombre, Turno turno, int diasLaborables) {
    clsBDD bdd(gsConexion);
    Transaccion transaccion(bdd);
    const int idHorario = bdd.Inserta("HORARIOS", {{"cHorario", nombre}}, "idHorario");
    // All seven days are added; with diasLaborables at 5, days 6 and 7 go in as not active.
    for (int numero = 1; numero <= 7; ++numero) {
        AgregaTurno(bdd, idHorario, turno.En(numero, numero <= diasLaborables));
    }
    transaccion.Confirma();
    return idHorario;
}

int AltaEmpleado(const QString& numero, const QString& nombre, const QString& apellidos, Campos otros) {
    clsBDD bdd(gsConexion);
    // Takes a function rather than a value, so that no catalogue row is created for a column the
    // caller already gave.
    const auto siFalta = [&](const QString& columna, const std::function<Valor()>& valor) {
        if (std::ranges::count(otros, columna, &Campos::value_type::first) == 0) {
            otros.emplace_back(columna, valor());
        }
    };
    const auto delCatalogo = [&](const QString& tabla, const QString& llave,
                                 const std::function<int()>& crea) {
        siFalta(llave, [&] { return PrimeraLlave(tabla, llave, crea); });
    };
    delCatalogo("PUESTOS", "idPuesto", [&] {
        return bdd.Inserta("PUESTOS", {{"cPuesto", "Operador"}}, "idPuesto");
    });
    delCatalogo("DEPTOS", "idDepto", [&] {
        return bdd.Inserta("DEPTOS", {{"cDepto", "Planta"}}, "idDepto");
    });
    delCatalogo("HORARIOS", "idHorario", [] { return AltaHorario("Diurno"); });
    const Campos habituales{
        {"cNumEmp", numero}, {"cNombre", nombre}, {"cApellidos", apellidos}, {"dIngreso", QDate(2010, 1, 1)},
        {"idSupervisor", 0}, {"idHuella", 0},     {"iChecaConClave", 0},     {"cPassword", ""},
        {"cCveSueldo", ""}};
    // The caller's columns win, even over numero, nombre and apellidos.
    for (const auto& campo : habituales) siFalta(campo.first, [&] { return campo.second; });
    return bdd.Inserta("PERSONAL", otros, "idPersonal");
}

void Checa(const QString& numero, QDate dia, std::initializer_list<int> horas) {
    clsBDD bdd(gsConexion);
    for (const int hora : horas)
        bdd.Inserta("REGISTRO", {{"cNumEmp", numero}, {"dReg", dia}, {"iHora", hora}});
}
