/*
 * Closes pay periods against the database engine that each test is parameterised with, and checks
 * the tables and files left behind. A Corte pairs a calculation with the receipts generated from
 * it, and Cierra hands both to CierraPeriodo. Estado takes the snapshot that EsperaRechazo
 * compares before and after a refused closing. For crashes and concurrency, CierraAparte forks a
 * child that closes, Termino polls it, and SalioBien comes last because it reaps the child.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <QTabWidget>
#include <QThread>
#include <csignal>

#include "core/ArchivoCSV.h"
#include "payroll/ArchivoDeCorte.h"
#include "payroll/Cierre.h"
#include "payroll/Taller.h"
#include "payroll/frmAbonoDesc.h"
#include "platform/database/ConnectionPool.h"
#include "support/Datos.h"
#include "support/Formas.h"
#include "support/Guion.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

namespace {

// The key is the pay form and then the first and last day as yymmdd: S for weekly, 6 July 2015, 12
// July 2015.
const QString kClave = "S150706150712";
const QString kRecibos = "recibos/R" + kClave + ".HTM";
const QString kDatos = "recibos/D" + kClave + ".csv";
// Each row is the code, the payments made, the amount charged so far and the amount still owed.
// The last one is a debt of 150 that the closing itself enters.
const QStringList kCuotasCobradas{"PUN 1 77.41 0", "PRE 3 250 0", "PRE 1 350 0", "0000 0 0 150"};

// A calculation with its receipts, ready to be closed.
struct Corte {
    // The receipts are built from the member, since the parameter has been moved from by then.
    // They read the instalments as they stand in the database now, which may be later than the
    // calculation.
    explicit Corte(Nomina calculada)
        : nomina(std::move(calculada)),
          recibos(GeneraRecibos(nomina, {nomina.periodo.inicio, nomina.periodo.fin, 2})) {}
    void Cierra() const { CierraPeriodo(nomina, recibos); }

    // Must stay declared before recibos, which is generated from it: members are initialised in
    // declaration order.
    Nomina nomina;
    Recibos recibos;
};

// Everything that a closing may change.
QStringList Estado() {
    QStringList estado =
        UltimosPagos() + AvanceDeCuotas() + Consulta("SELECT * FROM ABONODESC ORDER BY cCveAD");
    // The copied tables count only by their existence. Files count by a hash of their content, so
    // one rewritten under the same name also shows as a change.
    for (const QString tabla : {"RABONODESC", "RPERSONAL", "RDETABONODESC"}) {
        if (clsBDD(gsConexion).ExisteTabla(tabla + kClave)) estado << tabla;
    }
    for (const QString& nombre :
         QDir(Ruta("recibos")).entryList({"*.HTM", "*.csv", "*.pendiente"}, QDir::Files)) {
        estado << nombre + ' ' + QString::number(qHash(LeeArchivo("recibos/" + nombre)));
    }
    return estado;
}

void EsperaRechazo(const Corte& corte, const std::string& motivo) {
    const QStringList antes = Estado();
    EXPECT_THAT([&] { corte.Cierra(); }, ThrowsMessage<std::runtime_error>(HasSubstr(motivo)));
    EXPECT_EQ(Estado(), antes);
}

// Closes in another process, which ends with 0 if it committed.
pid_t CierraAparte(const Corte& corte) {
    // A forked child inherits open connections, and two processes cannot share one. Idle ones are
    // closed first so that each side opens its own.
    platform::closeIdleConnections();
    const pid_t proceso = fork();
    if (proceso < 0) throw std::runtime_error("fork failed");
    if (proceso > 0) return proceso;
    try {
        corte.Cierra();
        // _exit ends the child without running inherited exit handlers or returning into the test.
        _exit(0);
    } catch (const std::exception&) {
        _exit(1);
    }
}

bool Termino(pid_t proceso) {
    // With WNOHANG a child that is still running leaves si_pid at 0. WNOWAIT leaves a finished one
    // unreaped, so this can be asked repeatedly and waitpid still finds the status.
    siginfo_t senal{};
    waitid(P_PID, proceso, &senal, WEXITED | WNOHANG | WNOWAIT);
    return senal.si_pid != 0;
}

// Call it once per process, as it reaps the child. The raw status is 0 only for a normal exit with
// code 0; death by a signal gives another value.
bool SalioBien(pid_t proceso) {
    int estado = 0;
    waitpid(proceso, &estado, 0);
    return estado == 0;
}

using Cierre = ConTaller;
EN_AMBOS_MOTORES(Cierre);

TEST_P(Cierre, CobraArchivaYPasaElAdeudoAlSiguientePeriodo) {
    const Corte primero(Calcula());
    EscribeArchivo("recibos/REC.htm", "de otra estación");
    primero.Cierra();

    EXPECT_THAT(UltimosPagos(), ElementsAre("2015-07-12", "2015-07-12", "2015-07-12"));
    EXPECT_EQ(AvanceDeCuotas(), kCuotasCobradas);
    EXPECT_THAT(Consulta("SELECT * FROM ABONODESC WHERE cCveAD = '0000'"),
                ElementsAre("0000|DEBIDO DE SU PAGO ANTERIOR|DE"));
    // The copies are from before all that.
    EXPECT_THAT(Consulta("SELECT count(*) FROM RABONODESC" + kClave), ElementsAre("2"));
    // count(dUltPago) skips nulls, so 3|0 means three employees copied with no last payment yet.
    EXPECT_THAT(Consulta("SELECT count(*), count(dUltPago) FROM RPERSONAL" + kClave), ElementsAre("3|0"));
    EXPECT_THAT(Consulta("SELECT count(*) FROM RDETABONODESC" + kClave + " WHERE rPagoActual < rNumPagos"),
                ElementsAre("3"));
    ComparaConDorado(LeeArchivo(kRecibos), "payroll/golden/recibos.htm");
    ComparaConDorado(LeeArchivo(kDatos), "payroll/golden/corte.csv");
    EXPECT_THAT(CortesArchivados(), ElementsAre(kClave));

    // A night shift across midnight gives employee 102 some pay in the second week. The debt of
    // 150 comes out of it and leaves 50, in the grid and on the receipt alike.
    Checa("102", QDate(2015, 7, 13), {2200});
    Checa("102", QDate(2015, 7, 14), {600});
    const Corte segundo(Calcula(13));
    EXPECT_EQ(segundo.nomina.renglones[1].neto, Moneda(50));
    EXPECT_EQ(segundo.recibos.recibos[1].Neto(), Moneda(50));
    segundo.Cierra();
    EXPECT_THAT(AvanceDeCuotas(), ElementsAre("PUN 2 77.41 0", "PRE 3 250 0", "PRE 1 350 0", "0000 1 150 0"));
}

TEST_P(Cierre, UnPeriodoAnteriorCobraLasCuotasPeroNoRetrocedeElUltimoPago) {
    Sql("UPDATE PERSONAL SET dUltPago = ? WHERE idPersonal = ?", {QDate(2015, 7, 19), ana});
    const Corte corte(Calcula());
    EXPECT_EQ(corte.nomina.renglones[0].descuentos, Moneda());
    corte.Cierra();
    EXPECT_THAT(UltimosPagos(), ElementsAre("2015-07-19", "2015-07-12", "2015-07-12"));
    // Ana's instalments still count. The percentage of nothing is 0, and the 50 of her loan, with
    // no pay to cover it, becomes a debt next to the usual 150.
    EXPECT_THAT(AvanceDeCuotas(),
                ElementsAre("PUN 1 0 0", "PRE 3 250 0", "PRE 1 350 0", "0000 0 0 50", "0000 0 0 150"));
}

TEST_P(Cierre, CadaEmpleadoPagaSoloLoSuyoYUnaVez) {
    // With one number shared by everybody, only idPersonal can tell whose instalments are whose.
    Sql("UPDATE PERSONAL SET cNumEmp = '101' WHERE 1 = 1");
    Sql("INSERT INTO ABONODESC VALUES ('RARO', 'De otro programa', 'DX')");
    Asigna(ana, "RARO", "90", "30", 3);
    Asigna(ana, "SINTIPO", "90", "30", 3);
    Asigna(zoe, "PRE", "90", "30", 3);
    Sql("UPDATE DETABONODESC SET rDescontado = NULL WHERE idPersonal = ?", {zoe});

    // Ana is listed twice but must be charged once. Luis is left out, so his loan of 350 and his
    // last payment stay untouched.
    const Corte corte(CalculaNomina(SemanaDel(6), {ana, zoe, ana, 999}));
    EXPECT_EQ(corte.recibos.recibos.size(), 3u);
    EXPECT_EQ(corte.recibos.recibos[1].ficha.rfc, "");
    corte.Cierra();
    EXPECT_THAT(UltimosPagos(), ElementsAre("2015-07-12", "NULL", "2015-07-12"));
    // RARO, whose type DX cannot be read, counts a payment but charges nothing. SINTIPO, with no
    // row in ABONODESC, is not touched. Zoe's null rDescontado is taken as 0: 30 charged, 60 left.
    EXPECT_THAT(AvanceDeCuotas(), ElementsAre("PUN 1 77.41 0", "PRE 3 250 0", "PRE 0 0 350", "RARO 1 0 90",
                                              "SINTIPO 0 0 90", "PRE 1 30 60"));
}

TEST_P(Cierre, NoAnotaUnAdeudoComoPorcentaje) {
    // The code for debts is already taken by a percentage discount. The 150 entered under it would
    // be read as a percentage, so the closing has to refuse.
    Sql("INSERT INTO ABONODESC VALUES ('0000', 'Adeudo', 'DP')");
    EsperaRechazo(Corte(Calcula()), "descuento de cantidad fija");
}

TEST_P(Cierre, RechazaCifrasQueYaNoSonVigentes) {
    const std::pair<QString, std::string> cambios[]{
        {"UPDATE DETABONODESC SET rTotalDescuento = 11 WHERE cCveAD = 'PUN'", "descuentos de Álvarez"},
        {"UPDATE ABONODESC SET cTipoAD = 'DP' WHERE cCveAD = 'PUN'", "descuentos de Álvarez"},
        {"DELETE FROM DETABONODESC WHERE rAdescontar = 350", "descuentos de Mora"},
        {"DELETE FROM PERSONAL WHERE cNumEmp = '103'", "O'Neil Zoe ya no está"}};
    for (const auto& [cambio, motivo] : cambios) {
        // The changes are not undone between rounds. Each calculation already includes the earlier
        // ones, so only the latest change makes it stale.
        const Corte corte(Calcula());
        Sql(cambio);
        EsperaRechazo(corte, motivo);
    }

    // Two weeks at once, while someone else closes the first.
    const Nomina ambas = CalculaNomina({QDate(2015, 7, 6), QDate(2015, 7, 19), FormaPago::kSemanal}, {ana});
    Corte(Calcula()).Cierra();
    EsperaRechazo(Corte(ambas), "último pago de Álvarez");
    EsperaRechazo(Corte(Calcula()), "ya se había cerrado");
}

// Zoe's loan changes with her pay already calculated: by another workstation, or in the dialog while the
// grid is open. The receipt would charge what the grid, and so the archive, do not show.
TEST_P(Cierre, UnCambioDespuesDeCalcularEsperaAQueSeCalculeDeNuevo) {
    const struct {
        const char* como;
        std::function<void()> cambia;
        const char* cobro;    // the fourth instalment, now
        const char* despues;  // the loan once that is charged
    } casos[]{
        {"otra estación",
         [&] { Sql("UPDATE DETABONODESC SET rAdescontar = 300 WHERE idPersonal = ?", {zoe}); }, "300",
         "PRE 4 900 100"},
        {"el diálogo",
         [&] {
             // Four instalments in all: the fourth is the last and charges what is left.
             Guion guion;
             // Each dialog and message is registered before the click that brings it up, hence the
             // nesting.
             guion.Dialogo("frmAbonoDesc", [&](QWidget& lista) {
                 Control<QTabWidget>(lista, "tabAD").setCurrentIndex(1);
                 Elige(lista, "grdDesc", "PRE");
                 guion.Dialogo("frmABCabonoDesc", [&](QWidget& dialogo) {
                     Escribe(dialogo, "txtNumPagos", "4");
                     guion.Atencion("El registro se ha modificado.");
                     Pulsa(dialogo, "cmdAceptar");
                 });
                 Pulsa(lista, "cmdModificar");
             });
             frmAbonoDesc::Abre(nullptr, zoe, "O'Neil Zoe");
         },
         "400", "PRE 4 1000 0"},
    };
    int lunes = 6;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.como);
        // 1,000 in 5 of 200, three of them paid.
        Sql("DELETE FROM DETABONODESC WHERE idPersonal = ?", {zoe});
        Asigna(zoe, "PRE", "1000", "200", 5, "600");
        Sql("UPDATE DETABONODESC SET rPagoActual = 3 WHERE idPersonal = ?", {zoe});
        for (int dia = 0; dia < 5 && lunes > 6; ++dia) Checa("103", QDate(2015, 7, lunes + dia), {800, 1600});

        const Nomina calculada = CalculaNomina(SemanaDel(lunes), {zoe});
        caso.cambia();
        // The order matters: calculation, change, receipts. The grid keeps 200 while the receipts
        // already read 300 or 400.
        const Corte corte(calculada);
        EXPECT_EQ(corte.nomina.renglones[0].descuentos, Moneda(200));
        EXPECT_EQ(corte.recibos.recibos[0].Deducciones(), TextoAMoneda(caso.cobro));
        EsperaRechazo(
            corte,
            "Los bonos o descuentos de O'Neil Zoe cambiaron después de calcular su sueldo. Cierre el "
            "cálculo de sueldos y vuelva a generarlo.");

        const Corte otra(CalculaNomina(SemanaDel(lunes), {zoe}));
        otra.Cierra();
        const QString clave = otra.nomina.periodo.ClaveCorte();
        const Recibo& recibo = otra.recibos.recibos[0];
        EXPECT_EQ(LeeArchivo("recibos/R" + clave + ".HTM"), otra.recibos.pagina.Bytes());
        const std::vector<QStringList> archivo = LeeCSV(LeeArchivo("recibos/D" + clave + ".csv"));
        const auto suya = std::ranges::find_if(
            archivo, [](const QStringList& campos) { return campos.size() > 30 && campos[0] == "103"; });
        ASSERT_NE(suya, archivo.end());
        // Bonuses, discounts and net, columns 29 to 31.
        EXPECT_EQ(TextoAMoneda(suya->at(28)), SumaCuotas(recibo.cuotas, TipoAD::kBono, recibo.Base()));
        EXPECT_EQ(TextoAMoneda(suya->at(29)), recibo.Deducciones());
        EXPECT_EQ(TextoAMoneda(suya->at(30)), recibo.Neto());
        EXPECT_EQ(recibo.Deducciones(), TextoAMoneda(caso.cobro));
        // 600 had been charged before: 300 more gives 900 with 100 left, and 400 more settles the
        // 1,000.
        EXPECT_EQ(AvanceDeCuotas().last(), caso.despues);
        lunes += 7;
    }
}

TEST_P(Cierre, UnFalloNoDejaRastro) {
    const Corte corte(Calcula());
    // A receipts file that was already there must keep its old content when the closing fails;
    // Estado sees that through the hash.
    EscribeArchivo(kRecibos, "de una base restaurada");
    // The second file cannot be written, after the first one has been.
    ASSERT_TRUE(QFile::link("/no/existe", Ruta(kDatos)));
    EsperaRechazo(corte, "No se logró escribir el archivo");
    QFile::remove(Ruta(kDatos));

    // On SQLite the trigger never runs: the write that would set it off fails, naming it.
    RechazaEscrituras("ABONODESC");
    EsperaRechazo(corte, GetParam() == Motor::SQLite ? "El archivo tiene un disparador o una vista que este "
                                                       "sistema no creó: rechaza_ABONODESC_INSERT."
                                                     : "rechazada");
}

TEST_P(Cierre, MatarloEnCualquierMomentoLoDejaEnteroOIntacto) {
    const Corte corte(Calcula());
    const QStringList antes = Estado();
    // Each attempt goes a little further than the last, until one commits.
    const QStringList hitos{"recibos", "recibos/" + kClave + ".pendiente", kRecibos, kDatos};
    for (int intento = 0; Estado() == antes; ++intento) {
        ASSERT_LT(intento, 30);
        // The first four rounds kill the child once a milestone exists: the folder, the pending
        // mark, the receipts, the data. Later rounds wait for the data file again and add a delay.
        const QString hito = CarpetaPrograma() + '/' + hitos.value(intento, kDatos);
        const pid_t proceso = CierraAparte(corte);
        while (!QFileInfo::exists(hito) && !Termino(proceso)) QThread::yieldCurrentThread();
        // The delay doubles from 128 microseconds in round 4 to 8 << 20, about 8.4 seconds, where
        // the cap also keeps the shift from overflowing.
        if (intento >= hitos.size()) QThread::usleep(8 << std::min(intento, 20));
        // The child has not been reaped, so its pid cannot belong to another process even if it
        // has already ended.
        kill(proceso, SIGKILL);
        SalioBien(proceso);

        // The copied table marks the commit. With it, both files must be in place even before any
        // recovery; without it, the archive must list nothing.
        if (clsBDD(gsConexion).ExisteTabla("RPERSONAL" + kClave)) {
            EXPECT_TRUE(QFileInfo::exists(Ruta(kRecibos)) && QFileInfo::exists(Ruta(kDatos)));
        } else {
            EXPECT_THAT(CortesArchivados(), IsEmpty());
        }
        // After recovery the state is either the earlier one, and the loop tries again, or a
        // changed one, which the checks below require to be a whole closing.
        ResuelveCierresInterrumpidos();
    }
    EXPECT_EQ(AvanceDeCuotas(), kCuotasCobradas);
    EXPECT_EQ(LeeArchivo(kRecibos), corte.recibos.pagina.Bytes());
    EXPECT_THAT(CortesArchivados(), ElementsAre(kClave));
}

TEST_P(Cierre, LaBaseDeDatosDecideSobreLosArchivosEnDuda) {
    const ArchivoDeCorte archivo(kClave);
    EscribeArchivo(kDatos, "anterior");
    const QStringList antes = Estado();
    // Files with no copied table behind them belong to a closing that did not commit: recovery
    // takes them out and brings back the earlier data file.
    archivo.Coloca("recibos", "datos");
    EXPECT_THAT(CortesArchivados(), IsEmpty());
    ResuelveCierresInterrumpidos();
    EXPECT_EQ(Estado(), antes);

    archivo.Coloca("recibos", "datos");
    // One copied table with this key is enough for recovery to take the closing as committed and
    // keep the new files.
    Sql("SELECT * INTO RABONODESC" + kClave + " FROM ABONODESC");
    ResuelveCierresInterrumpidos();
    EXPECT_THAT(CortesArchivados(), ElementsAre(kClave));
    EXPECT_EQ(LeeArchivo(kDatos), "datos");
}

TEST_P(Cierre, DeVariosALaVezSoloUnoCierraYElTerminalNoPierdeChecadas) {
    const PeriodoDePago traslapado{QDate(2015, 7, 5), QDate(2015, 7, 12), FormaPago::kSemanal};
    // The same week twice, with the employees in another order, and an overlapping week whose key
    // differs, S150705150712. Comparing keys alone would let the third one through.
    const Corte cortes[]{Corte(Calcula()), Corte(CalculaNomina(SemanaDel(6), {luis, ana, zoe})),
                         Corte(CalculaNomina(traslapado, {ana, luis, zoe}))};
    std::vector<pid_t> procesos;
    for (const Corte& corte : cortes) procesos.push_back(CierraAparte(corte));
    int checadas = 0;
    // Each pass adds one record and one to checadas, so the final count shows whether a record was
    // lost while the closings ran.
    for (; !std::ranges::all_of(procesos, Termino); QThread::msleep(10), ++checadas) {
        Checa("terminal", Hoy(), {900});
    }

    std::vector<const Corte*> cerrados;
    for (size_t i = 0; i < procesos.size(); ++i) {
        if (SalioBien(procesos[i])) cerrados.push_back(&cortes[i]);
    }
    ASSERT_EQ(cerrados.size(), 1u);
    const QString clave = cerrados[0]->nomina.periodo.ClaveCorte();
    EXPECT_THAT(CortesArchivados(), ElementsAre(clave));
    EXPECT_EQ(LeeArchivo("recibos/R" + clave + ".HTM"), cerrados[0]->recibos.pagina.Bytes());
    EXPECT_EQ(AvanceDeCuotas(), kCuotasCobradas);
    EXPECT_THAT(Consulta("SELECT count(*) FROM REGISTRO WHERE cNumEmp = 'terminal'"),
                ElementsAre(QString::number(checadas)));
}

}  // namespace
