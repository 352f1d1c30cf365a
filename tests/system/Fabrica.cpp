/*
 * Fills a database with employees and debts, hands out orders for the workstations, and checks
 * tables and files against its own record of the answers. A registration goes from NuevaChecada to
 * Anota or AnotaEnDuda. A week goes from AnotaCalculo, which holds the digest of its files, to
 * AnotaCierre, which files it. The number of digests filed is thus both the count of closed weeks
 * and the index of the open one, and the expected state is derived from it.
 */
#include "system/Fabrica.h"

#include "payroll/ArchivoDeCorte.h"
#include "platform/database/ConnectionPool.h"
#include "platform/files/Files.h"
#include "support/Datos.h"
#include "system/Resumen.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QDate kPrimerLunes(2015, 1, 5);
// After every week that is paid, so that the pay does not depend on who got in first.
const QDateTime kPrimeraChecada(QDate(2040, 1, 2), QTime(0, 1), Qt::UTC);
// So many that no debt is paid off during a test: at 10 a payment the loan totals 100,000.
constexpr int kPagos = 10'000;

// Starts with nothing deducted and all pending, so that both add up to the total, as
// VerificaCierres expects after any number of weeks.
void Asigna(int idPersonal, const char* clave, int porPago) {
    Sql("INSERT INTO DETABONODESC (idPersonal, cCveAD, rTotalDescuento, rAdescontar, rNumPagos, rPagoActual, "
        "rDescontado, rPorDescontar) VALUES (?, ?, ?, ?, ?, 0, 0, ?)",
        {idPersonal, clave, porPago * kPagos, porPago, kPagos, porPago * kPagos});
}

// The text goes into the statement as it stands, a table with an optional condition; values travel
// as parameters.
int Cuenta(const QString& filas, const Valores& parametros = {}) {
    return Consulta("SELECT count(*) FROM " + filas, parametros).first().toInt();
}

}  // namespace

Fabrica::Fabrica() {
    Sql("INSERT INTO SUELDOS VALUES ('SEM', 'Planta', 'S', 1000, 5, 9, 2, 3, 100, 50, 70, 15, 45, 0, 0, 'A', "
        "0, 0)");
    Sql("INSERT INTO ABONODESC VALUES ('DES', 'Despensa', 'AE'), ('PRE', 'Préstamo', 'DE')");
    for (int numero = 1; numero <= kEmpleados; ++numero) {
        // Last paid on Sunday 4 January 2015, the day before week 0 begins.
        const int idPersonal = AltaEmpleado(QString::number(numero), "Ana", QString("Peña %1").arg(numero),
                                            {{"cCveSueldo", "SEM"}, {"dUltPago", kPrimerLunes.addDays(-1)}});
        Asigna(idPersonal, "PRE", 10);
        if (numero > 1) Asigna(idPersonal, "DES", 50);
    }
    platform::closeIdleConnections();
}

Fabrica::Checada Fabrica::NuevaChecada() {
    // Goes round the employees: counts 0 to 19 give numbers 1 to 20, and 20 gives 1 again. The
    // count is advanced only on the next line, so both use the same one.
    const QString numero = QString::number(checadas_ % kEmpleados + 1);
    // Steps by a whole minute because the row keeps no seconds; a shorter step could give two
    // equal rows.
    const QDateTime momento = kPrimeraChecada.addSecs(60 * checadas_++);
    return {
        "checa " + numero + ' ' + momento.toString(Qt::ISODate),
        QString("%1|%2|%3").arg(numero, momento.date().toString(Qt::ISODate)).arg(HoraDe(momento).HHMM())};
}

QString Fabrica::Anota(const Checada& checada, const QString& respuesta) {
    // Only "ok" enters the record. A refused row found in the table then counts as one too many.
    if (respuesta == "ok") confirmadas_ << checada.fila;
    return respuesta;
}

QString Fabrica::Checa(Estacion& terminal) {
    const Checada checada = NuevaChecada();
    return Anota(checada, terminal.Haz(checada.orden));
}

PeriodoDePago Fabrica::Semana(int numero) {
    // Both ends are included: week 1 runs from 12 to 18 January 2015.
    return {kPrimerLunes.addDays(7 * numero), kPrimerLunes.addDays(7 * numero + 6), FormaPago::kSemanal};
}

void Fabrica::AnotaCalculo(const QString& respuesta) {
    EXPECT_EQ(respuesta.section(' ', 0, 0), "ok") << respuesta;
    // Everything after the first blank is the digest, which waits here until the closing is
    // acknowledged.
    calculada_ = respuesta.section(' ', 1);
}

QString Fabrica::Cierra(Estacion& oficina) {
    const QString respuesta = oficina.Haz("cierra");
    // On any other answer the same week stays open, and can be calculated and closed again.
    if (respuesta == "ok") AnotaCierre();
    return respuesta;
}

int Fabrica::VerificaChecadas() const {
    // Times stored minus times acknowledged. A row stored and acknowledged once ends at 0, a lost
    // one at -1, and one stored without an answer at 1, which is accepted only if it is in doubt.
    // The sum is therefore the number of doubtful rows stored.
    QHash<QString, int> deMas;
    for (const QString& fila : Consulta("SELECT cNumEmp, dReg, iHora FROM REGISTRO")) ++deMas[fila];
    for (const QString& fila : confirmadas_) --deMas[fila];
    int dudosas = 0;
    for (const auto& [fila, veces] : deMas.asKeyValueRange()) {
        EXPECT_GE(veces, 0) << "Lost: " << fila;
        EXPECT_LE(veces, enDuda_.contains(fila) ? 1 : 0) << "Repeated or never acknowledged: " << fila;
        dudosas += veces;
    }
    return dudosas;
}

void Fabrica::VerificaCierres() const {
    const int semanas = static_cast<int>(cerradas_.size());
    // With no week closed this asks for the end of week -1, 4 January, which is the date the
    // employees began with.
    EXPECT_EQ(Cuenta("PERSONAL WHERE dUltPago = ?", {Semana(semanas - 1).fin}), kEmpleados);
    // A loan for each of the 20 employees and a bonus for all but the first make 39 rows, each
    // advanced once per closed week.
    EXPECT_EQ(
        Cuenta("DETABONODESC WHERE cCveAD <> '0000' AND rPagoActual = ? AND "
               "rDescontado = rAdescontar * rPagoActual AND rDescontado + rPorDescontar = rTotalDescuento",
               {semanas}),
        2 * kEmpleados - 1);
    EXPECT_EQ(Cuenta("DETABONODESC WHERE cCveAD = '0000'"), semanas);
    // The first employee's debt grows by 10 a week. After three weeks there are three such rows,
    // and exactly one of them has 30 pending and no payment made.
    EXPECT_EQ(Cuenta("DETABONODESC WHERE cCveAD = '0000' AND rPorDescontar = ? AND rPagoActual = 0",
                     {10 * semanas}),
              std::min(semanas, 1));
    // Goes one past the closed weeks, so that the open one is seen to have no copies of the
    // tables.
    for (int numero = 0; numero <= semanas; ++numero) {
        for (const QString tabla : {"RABONODESC", "RPERSONAL", "RDETABONODESC"}) {
            const QString copia = tabla + Semana(numero).ClaveCorte();
            EXPECT_EQ(clsBDD(gsConexion).ExisteTabla(copia), numero < semanas) << copia;
        }
    }
    VerificaArchivo();
}

void Fabrica::VerificaArchivo() const {
    // Hidden files are listed too. Each closed week takes its two files off the list, and whatever
    // remains, such as a pending file, is a trace of an unfinished closing.
    QStringList sobrantes = QDir(Ruta(kCarpetaRecibos)).entryList(QDir::Files | QDir::Hidden);
    for (int numero = 0; numero < cerradas_.size(); ++numero) {
        const ArchivoDeCorte archivo(Semana(numero).ClaveCorte());
        EXPECT_EQ(Resumen(platform::readFile(archivo.RutaRecibos()), platform::readFile(archivo.RutaDatos())),
                  cerradas_[numero])
            << archivo.RutaDatos();
        for (const QString& ruta : {archivo.RutaRecibos(), archivo.RutaDatos()}) {
            sobrantes.removeOne(QFileInfo(ruta).fileName());
        }
    }
    EXPECT_THAT(sobrantes, IsEmpty());
}

void Fabrica::Verifica() const {
    VerificaChecadas();
    VerificaCierres();
    if (clsBDD(gsConexion).Motor().source().driver == "QSQLITE") {
        EXPECT_THAT(Consulta("PRAGMA integrity_check"), ElementsAre("ok"));
    }
    // The test must not be what keeps the database open for the workstations.
    platform::closeIdleConnections();
}

void ConFabrica::SetUp() {
    ConAmbosMotores::SetUp();
    // A skip in the base only returns from its own SetUp, so it is asked for here before the
    // constructor uses the database.
    if (!IsSkipped()) fabrica.emplace();
}
