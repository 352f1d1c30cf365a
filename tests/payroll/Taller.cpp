/*
 * Fills the database with one week of clock marks, absences and assignments, and offers the
 * helpers that add assignments and read back what a payroll run changed. SetUp leaves the new ids
 * in ana, luis and zoe, which Calcula then passes on in that order. The reading helpers return
 * plain text lines, so that a test can compare whole tables at once.
 */
#include "payroll/Taller.h"

#include "support/Datos.h"

void ConTaller::SetUp() {
    ConAmbosMotores::SetUp();
    // A skip in the base SetUp returns from that function alone; without this check the statements
    // below would still run.
    if (IsSkipped()) return;
    const auto julio = [](int dia) { return QDate(2015, 7, dia); };
    FijaReloj(QDateTime(julio(13), QTime(9, 0)));
    gsEmpresa = "Peña & Hijos";
    Sql("INSERT INTO SUELDOS VALUES ('SEM', 'Taller', 'S', 1000, 5, 9, 2, 3, 100, 50, 70, 15, 45, 0, 0, 'A', "
        "0, 0)");
    Sql("INSERT INTO ABONODESC VALUES ('PUN', 'Puntualidad', 'AP'), ('PRE', 'Préstamo <caja>', 'DE')");

    ana = AltaEmpleado("101", " Ana ", "Álvarez Muñoz ",
                       {{"cCveSueldo", "SEM"}, {"cRFC", "AAMA800101AB1"}, {"cCURP", "AAMA800101MDFLXN09"}});
    Checa("101", julio(6), {800, 1400, 1500, 1800});
    Checa("101", julio(7), {820, 1400, 1500, 1800});
    // There are no meal marks on this day. The 25:50 of the week comes out as 9:00, 8:40 and 8:10,
    // so one hour is taken off the 9:10 between these two marks.
    Checa("101", julio(8), {850, 1800});
    Sql("INSERT INTO FALTOPOR (idPersonal, cTipoFalta, dInicio, dFin, rPorcSueldo) VALUES (?, 'V', ?, ?, "
        "100)",
        {ana, julio(9), julio(9)});
    Asigna(ana, "PUN", "10", "0", 4);
    Asigna(ana, "PRE", "250", "100", 3);
    // This matches by key alone, so it must run before Luis is given his own PRE.
    Sql("UPDATE DETABONODESC SET rPagoActual = 2, rDescontado = 200, rPorDescontar = 50 WHERE cCveAD = "
        "'PRE'");

    luis = AltaEmpleado("102", "Luis \"Güero\"", "Mora, Jr.",
                        {{"cCveSueldo", "sem"}, {"idHorario", AltaHorario("Nocturno", kTurnoDeNoche)}});
    Checa("102", julio(6), {2200});
    Checa("102", julio(7), {600});
    Asigna(luis, "PRE", "350", "350", 1);

    zoe = AltaEmpleado("103", "Zoe", "O'Neil",
                       {{"cCveSueldo", "SEM"}, {"idHorario", AltaHorario("Corrido", {800, 1600, 0, 0})}});
    for (int dia = 6; dia <= 11; ++dia) Checa("103", julio(dia), {800, dia < 11 ? 1600 : 1930});
}

PeriodoDePago ConTaller::SemanaDel(int lunes) {
    // The last day must still fall in July: a Monday after the 25th would give an invalid QDate.
    return {QDate(2015, 7, lunes), QDate(2015, 7, lunes + 6), FormaPago::kSemanal};
}

void Asigna(int idPersonal, const char* clave, const char* total, const char* porPago, int pagos,
            const char* aplicado) {
    // The text is compared, so "0.00" would count as an amount. With "250" and "100" the amount
    // left starts at 250; with "10" and "0" it starts at zero.
    const bool porcentaje = QString(porPago) == "0";
    Sql("INSERT INTO DETABONODESC (idPersonal, cCveAD, rTotalDescuento, rAdescontar, rNumPagos, rPagoActual, "
        "rDescontado, rPorDescontar) VALUES (?, ?, ?, ?, ?, 0, ?, ?)",
        {idPersonal, clave, total, porPago, pagos, aplicado,
         porcentaje ? Moneda() : TextoAMoneda(total) - TextoAMoneda(aplicado)});
}

QStringList UltimosPagos() {
    return Consulta("SELECT dUltPago FROM PERSONAL ORDER BY idPersonal");
}

QStringList AvanceDeCuotas() {
    QStringList cuotas;
    for (const Fila& fila : clsBDD(gsConexion).Lee("SELECT * FROM DETABONODESC ORDER BY idAbonoDesc")) {
        QStringList campos{fila["cCveAD"].Texto()};
        for (const QString columna : {"rPagoActual", "rDescontado", "rPorDescontar"}) {
            // Going through Importe gives both engines the same text: Ana's loan starts as "PRE 2
            // 200 50".
            campos << fila[columna].Importe().Texto();
        }
        cuotas << campos.join(' ');
    }
    return cuotas;
}
