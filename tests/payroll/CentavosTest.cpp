/*
 * Runs whole payrolls against a database and compares what comes out at each end: the grid's
 * cells, the printed receipt, the archive and the instalments stored after the closing. Receipts
 * are read back from their HTML, so amounts are compared as people see them, already rounded. Each
 * test calculates, generates the receipts and then closes, in that order, because the closing
 * moves the instalments that the next calculation starts from. The last test also changes a
 * half-paid instalment through the dialogs and closes weeks until the plan ends.
 */
#include <QRegularExpression>
#include <QTabWidget>

#include "core/ArchivoCSV.h"
#include "core/Transaccion.h"
#include "payroll/Cierre.h"
#include "payroll/ColumnasDePago.h"
#include "payroll/Taller.h"
#include "payroll/frmAbonoDesc.h"
#include "support/Datos.h"
#include "support/Formas.h"
#include "support/Guion.h"
#include "support/Instalacion.h"

// People are paid from the receipt and sign the pay grid, so the two must agree to the cent, and so must the
// archive and what the closing charges. This company's rates, hours, leave and instalments all fall between
// the cents.

namespace {

const PeriodoDePago kJulio{QDate(2015, 7, 1), QDate(2015, 7, 31), FormaPago::kMensual};
constexpr int kEmpleados = 48;
// Grid columns, counted from 1.
enum { kExtraExento = 21, kExtraGravable, kPorHoras, kVacaciones, kIncapacidad, kPermisos };
enum { kBrutoExento = 27, kBrutoGravado, kBonos, kDescuentos, kNeto };

// Text that is no amount stops the test, so that it cannot pass for a zero in a comparison.
Moneda Cantidad(const QString& texto) {
    const auto cantidad = LeeMoneda(texto);
    if (!cantidad) throw std::runtime_error("not an amount: " + texto.toStdString());
    return *cantidad;
}

// What the grid shows in that column.
Moneda Celda(const RenglonPago& renglon, int columna) {
    return Cantidad(CeldaDePago(renglon, columna - 1));
}

// Minutes since midnight to the hhmm number that registrations use: 485 is 8 x 100 + 5, or 805.
QString HHMM(int minutos) {
    return QString::number(minutos / 60 * 100 + minutos % 60);
}

// The figures of one printed receipt.
struct Impreso {
    QMap<QString, Moneda> cuotas;  // by key
    Moneda percepciones;           // the lines, added up here
    Moneda deducciones;
    Moneda totalDePercepciones;  // as printed
    Moneda totalDeDeducciones;
    Moneda neto;
};

// Scans the page line by line. The employee number opens a receipt, and what follows belongs to it
// until the next number; the deductions flag says which column is being read. It depends on the
// page having each cell on a line of its own.
QMap<QString, Impreso> LeeRecibos(const QByteArray& pagina) {
    static const QRegularExpression celda("^<td(?: [^>]*)?>(?:<b>)?([^<]*)(?:</b>)?</td>$");
    const QStringList lineas = QString::fromLatin1(pagina).split("\r\n");
    QMap<QString, Impreso> recibos;
    Impreso* recibo = nullptr;
    bool deducciones = false;
    // The text of the cell on that line, or an empty string if the line is not exactly one cell.
    // QStringList::value also gives an empty string past the end, so looking ahead needs no bounds
    // check.
    const auto valor = [&](qsizetype i) { return celda.match(lineas.value(i)).captured(1); };
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        const QString& linea = lineas[i];
        if (linea.contains("Num. Empleado:")) {
            recibo = &recibos[valor(i + 1)];
        } else if (!recibo) {
            continue;
        } else if (linea.contains("P E R C E P C I O N E S")) {
            deducciones = false;
        } else if (linea == "</td><td>&nbsp;</td><td valign='top'>") {
            // This exact markup is the step from the left column to the right one. If it were
            // missed, deductions would be added to the perceptions.
            deducciones = true;
        } else if (linea.contains("Total de percepciones:")) {
            recibo->totalDePercepciones = Cantidad(valor(i + 1));
        } else if (linea.contains("Total de deducciones:")) {
            recibo->totalDeDeducciones = Cantidad(valor(i + 1));
        } else if (linea.contains("Neto a pagar:")) {
            recibo->neto = Cantidad(valor(i + 1));
        } else if (linea.startsWith("<td>") && lineas.value(i + 2).startsWith("<td align='right'>")) {
            // A line of perceptions or deductions: key, name and amount.
            const Moneda importe = Cantidad(valor(i + 2));
            (deducciones ? recibo->deducciones : recibo->percepciones) += importe;
            // A line without a key, such as pay for hours, still counts in the sum above but is no
            // instalment.
            if (valor(i) != "&nbsp;") recibo->cuotas[valor(i)] = importe;
            // Together with the loop's own step this passes the name and the amount, so neither is
            // taken for the start of another line.
            i += 2;
        }
    }
    return recibos;
}

// What each instalment has had applied and has left, by employee number and key.
QMap<QString, std::pair<Moneda, Moneda>> Cuotas() {
    // The map's key is number and instalment key, as in "1001 PUN"; the pair is the amount applied
    // and the amount left.
    QMap<QString, std::pair<Moneda, Moneda>> cuotas;
    clsBDD(gsConexion)
        .Recorre(
            "SELECT P.cNumEmp, D.cCveAD, D.rDescontado, D.rPorDescontar FROM DETABONODESC D JOIN PERSONAL P "
            "ON P.idPersonal = D.idPersonal",
            {}, [&](const Fila& fila) {
                cuotas[fila[0].Texto() + ' ' + fila[1].Texto()] = {fila[2].Importe(), fila[3].Importe()};
            });
    return cuotas;
}

class Centavos : public ConAmbosMotores {
protected:
    void SetUp() override {
        ConAmbosMotores::SetUp();
        // A skip in the base's SetUp returns only from there, so without this check the rows below
        // would be written with no engine set up.
        if (IsSkipped()) return;
        FijaReloj(QDateTime(QDate(2015, 8, 3), QTime(9, 0)));
        gsEmpresa = "Centavos";
        clsBDD bdd(gsConexion);
        Transaccion alta(bdd);
        const char* sueldos[]{"9876.54", "12345.67", "15432.10", "7777.77", "20500.05", "11111.11"};
        for (int i = 0; i < 6; ++i) {
            bdd.Inserta("SUELDOS", {{"cCveSueldo", QString("C%1").arg(i)},
                                    {"cFormaPago", "M"},
                                    {"rSueldo", sueldos[i]},
                                    {"iHoraExtraLim", 1},
                                    {"iHoraExtraMin", 3},
                                    {"rPorcExc", "2"},
                                    {"rPorcGrab", "3"},
                                    {"iMinRet", 15},
                                    {"iMinFalta", 45},
                                    {"cTipoCalc", "A"}});
        }
        bdd.Escribe(
            "INSERT INTO ABONODESC VALUES ('PUN', 'Puntualidad', 'AP'), ('VAL', 'Vales', 'AE'), "
            "('CAJ', 'Caja de ahorro', 'DP'), ('PRE', 'Préstamo', 'DE')");
        alta.Confirma();

        // Type, first day of July and percentage. The three days are Mondays and a leave lasts
        // four days at most, so it stays within one working week.
        const char* permisos[][3]{{"V", "13", "100"}, {"I", "20", "62.5"}, {"P", "27", "33.33"}};
        const char* porcentajes[]{"7.5", "3.33", "12.125", "2.5", "4.75"};
        for (int i = 0; i < kEmpleados; ++i) {
            const QString numero = QString::number(1001 + i);
            const int id =
                AltaEmpleado(numero, "Empleado", numero, {{"cCveSueldo", QString("C%1").arg(i % 6)}});
            ids.push_back(id);
            // Two to four days of leave, on which nobody registers.
            const auto* permiso = i % 4 ? permisos[i % 4 - 1] : nullptr;
            const QDate primero = permiso ? QDate(2015, 7, QString(permiso[1]).toInt()) : QDate();
            const QDate ultimo = permiso ? primero.addDays(1 + i % 3) : QDate();
            if (permiso) {
                Sql("INSERT INTO FALTOPOR (idPersonal, cTipoFalta, dInicio, dFin, rPorcSueldo) "
                    "VALUES (?, ?, ?, ?, ?)",
                    {id, permiso[0], primero, ultimo, permiso[2]});
            }
            clsBDD registros(gsConexion);
            Transaccion checadas(registros);
            for (QDate dia = kJulio.inicio; dia <= kJulio.fin; dia = dia.addDays(1)) {
                // A registration on a day of leave would turn it into a worked day, and the leave
                // would go unpaid.
                if (dia.dayOfWeek() > 5 || (permiso && dia >= primero && dia <= ultimo)) {
                    continue;
                }
                // Arrivals spread from 8:00 to 8:22, on both sides of the 15 minute limit, and
                // departures from 17:50 to 18:42. The formulas are fixed, so each run gets the
                // same times: the first employee on the 1st has 8:03 and 17:55.
                const int entrada = 8 * 60 + (i * 7 + dia.day() * 3) % 23;
                const int salida = 18 * 60 - 10 + (i * 11 + dia.day() * 5) % 53;
                for (const QString& hora : {HHMM(entrada), QString("1400"), QString("1500"), HHMM(salida)}) {
                    registros.Inserta("REGISTRO", {{"cNumEmp", numero}, {"dReg", dia}, {"iHora", hora}});
                }
            }
            checadas.Confirma();

            // The divisors differ so that employees get different mixtures. Only the first, 1001,
            // meets all four conditions, which the test relies on when it expects four instalments
            // there.
            if (i % 3 == 0) Asigna(id, "PUN", porcentajes[i % 5], "0", 4);
            if (i % 5 == 0) Asigna(id, "VAL", "1000", "250", 4, "876.5432");
            if (i % 2 == 0) Asigna(id, "CAJ", porcentajes[(i / 2) % 5], "0", 12);
            if (i % 4 == 0) Asigna(id, "PRE", "3000", "450.5", 7);
        }
        // One who owes more than he earns.
        Asigna(ids[7], "PRE", "50000", "40000", 2);
    }

    std::vector<int> ids;
};
EN_AMBOS_MOTORES(Centavos);

TEST_P(Centavos, ReciboRejillaArchivoYCierreCuadranAlCentavo) {
    const Nomina nomina = CalculaNomina(kJulio, ids);
    const Recibos recibos = GeneraRecibos(nomina, {kJulio.inicio, kJulio.fin, 3});
    // Has to be read before the closing, which moves these figures; the difference from the later
    // reading is what was really charged.
    const auto antes = Cuotas();
    CierraPeriodo(nomina, recibos);

    const QString clave = kJulio.ClaveCorte();
    const auto impresos = LeeRecibos(LeeArchivo("recibos/R" + clave + ".HTM"));
    QMap<QString, QStringList> archivados;
    for (const QStringList& campos : LeeCSV(LeeArchivo("recibos/D" + clave + ".csv"))) {
        // Shorter rows are no employee's row and are passed over. Fields follow the grid's columns
        // but count from 0, so the net, column 31, is field 30.
        if (campos.size() > kColumnasDePago) archivados.insert(campos[0], campos);
    }
    const auto despues = Cuotas();
    // Fatal, because a receipt missing from the map would read as one full of zeros further down.
    ASSERT_EQ(impresos.size(), kEmpleados);
    ASSERT_EQ(impresos.value("1001").cuotas.size(), 4);

    int endeudados = 0;
    for (const RenglonPago& pago : nomina.renglones) {
        const std::string quien = pago.numero.toStdString();
        const auto columna = [&](int numero) { return Celda(pago, numero); };
        // The row adds up as it is shown.
        const Moneda exento = columna(kPorHoras) + columna(kVacaciones) + columna(kIncapacidad) +
                              columna(kPermisos) + columna(kExtraExento);
        EXPECT_EQ(columna(kBrutoExento), exento) << quien;
        // The taxable gross has the taxable overtime in place of the exempt one. With 1,000 of
        // pay, 450 exempt and 187.50 taxable, the two are 1,450 and 1,187.50.
        EXPECT_EQ(columna(kBrutoGravado), exento + columna(kExtraGravable) - columna(kExtraExento)) << quien;
        const Moneda neto = exento + columna(kExtraGravable) + columna(kBonos) - columna(kDescuentos);
        EXPECT_EQ(columna(kNeto), std::max(neto, Moneda())) << quien;

        // So does the receipt, which pays what the grid and the archive say.
        const Impreso& recibo = impresos.value(pago.numero);
        EXPECT_EQ(recibo.totalDePercepciones, recibo.percepciones) << quien;
        EXPECT_EQ(recibo.totalDeDeducciones, recibo.deducciones) << quien;
        EXPECT_EQ(recibo.neto, recibo.percepciones - recibo.deducciones) << quien;
        // The receipt prints a negative net while the grid stops at zero. The closing then carries
        // what is owed into a new instalment with the key 0000, whose amount left is the same
        // figure without its sign.
        if (recibo.neto < Moneda()) {
            ++endeudados;
            EXPECT_EQ(columna(kNeto), Moneda()) << quien;
            EXPECT_EQ(despues.value(pago.numero + " 0000").second, -recibo.neto) << quien;
        } else {
            EXPECT_EQ(recibo.neto, columna(kNeto)) << quien;
        }
        EXPECT_EQ(Cantidad(archivados.value(pago.numero).value(kNeto - 1)), columna(kNeto)) << quien;

        // Each instalment advanced by what its line shows, and by nothing where there is no line.
        for (const QString clave : {"PUN", "VAL", "CAJ", "PRE"}) {
            const QString cuota = pago.numero + ' ' + clave;
            if (!antes.contains(cuota)) continue;
            // Zero when the receipt has no such line, so an instalment that was not printed must
            // not have moved either.
            const Moneda cobrado = recibo.cuotas.value(clave);
            EXPECT_EQ(despues[cuota].first - antes[cuota].first, cobrado) << cuota.toStdString();
            const Moneda restado = antes[cuota].second - despues[cuota].second;
            // PUN and CAJ are percentages with no total to use up, so their amount left stays put;
            // for VAL and PRE it falls by what was charged.
            EXPECT_EQ(restado, clave == "PUN" || clave == "CAJ" ? Moneda() : cobrado) << cuota.toStdString();
        }
    }
    // Makes sure that the branch for a negative net was taken, and by no one but 1008.
    EXPECT_EQ(endeudados, 1);

    // The totals row adds up the rows as they are shown.
    for (int columna = 17; columna <= kNeto; ++columna) {
        // Column 20 holds the word for automatic or fixed rates, not an amount. The others must
        // total what is shown: three rows of 33.33 make 99.99, not 100.00.
        if (columna == 20) continue;
        Moneda suma;
        for (const RenglonPago& pago : nomina.renglones) suma += Celda(pago, columna);
        EXPECT_EQ(Celda(nomina.totales, columna), suma) << "column " << columna;
    }
}

using Plazos = ConTaller;
EN_AMBOS_MOTORES(Plazos);

TEST_P(Plazos, LaUltimaCuotaCompletaElTotal) {
    Sql("INSERT INTO ABONODESC VALUES ('VAL', 'Vales', 'AE')");
    // A third of each, as the dialog stores it.
    Asigna(zoe, "PRE", "1000", "333.33", 3);
    Asigna(zoe, "VAL", "100", "33.33", 3);
    for (QDate dia(2015, 7, 13); dia.day() <= 24; dia = dia.addDays(1)) {
        if (dia.dayOfWeek() <= 5) Checa("103", dia, {800, 1600});
    }

    const struct {
        int lunes;
        const char *prestamo, *vales;
    } semanas[]{{6, "333.33", "33.33"}, {13, "333.33", "33.33"}, {20, "333.34", "33.34"}};
    // Each week is closed before the next is calculated, since the last instalment is whatever is
    // left: two of 333.33 make 666.66, which leaves 333.34 of the 1,000.
    for (const auto& semana : semanas) {
        const Nomina nomina = Calcula(semana.lunes);
        CierraPeriodo(nomina, GeneraRecibos(nomina, {nomina.periodo.inicio, nomina.periodo.fin, 3}));
        const QString archivo = "recibos/R" + nomina.periodo.ClaveCorte() + ".HTM";
        const Impreso recibo = LeeRecibos(LeeArchivo(archivo)).value("103");
        EXPECT_EQ(recibo.cuotas.value("PRE"), TextoAMoneda(semana.prestamo)) << semana.lunes;
        EXPECT_EQ(recibo.cuotas.value("VAL"), TextoAMoneda(semana.vales)) << semana.lunes;
        // Zoe has nothing else, so the grid pays just these.
        const RenglonPago& pago = nomina.renglones[2];
        EXPECT_EQ(Celda(pago, kDescuentos), recibo.cuotas.value("PRE")) << semana.lunes;
        EXPECT_EQ(Celda(pago, kBonos), recibo.cuotas.value("VAL")) << semana.lunes;
    }
    // After the workshop's own three: all paid, nothing left, and closed.
    EXPECT_THAT(AvanceDeCuotas().mid(3, 2), testing::ElementsAre("PRE 3 1000 0", "VAL 3 100 0"));
}

// A row that closings have advanced, changed in the dialog as the office does it and then closed to its end:
// the employee is charged its new total, no more and no less. What no closing could charge is refused.
TEST_P(Plazos, UnCambioAMedioPlanCobraElNuevoTotal) {
    Sql("INSERT INTO ABONODESC VALUES ('VAL', 'Vales', 'AE')");
    // The last instalment takes all that is left, be it more or less than the others. In the first
    // case 333.33 is applied and the plan drops to two: the instalment shows 500, but the one
    // remaining charges 666.67. With four it is 250, 250 and then 166.67. Where the change is
    // refused the old plan goes on, hence 333.34. The derived texts are instalment, applied and
    // left.
    const struct {
        const char *clave, *total, *porPago;  // as the dialog stores them
        int pagos, cerradas;                  // before the change
        const char *caja, *valor;
        const char* derivados;        // what the dialog shows then
        const char* rechazo;          // empty when it is saved
        const char* cobros;           // each closing's line from then on
        const char* pagoActual = "";  // typed again after the change, unless empty
    } casos[]{
        {"PRE", "1000", "333.33", 3, 1, "txtNumPagos", "2", "500.00|333.33|666.67", "", "666.67"},
        {"PRE", "1000", "333.33", 3, 1, "txtNumPagos", "4", "250.00|333.33|666.67", "", "250 250 166.67"},
        {"VAL", "500", "166.67", 3, 1, "txtTotalDescuento", "600", "200.00|166.67|433.33", "", "200 233.33"},
        {"PRE", "1000", "333.33", 3, 2, "txtTotalDescuento", "500", "166.67|666.66|-166.66",
         "El total no puede ser menor que la cantidad ya descontada (666.66).", "333.34"},
        {"VAL", "100", "33.33", 3, 2, "txtTotalDescuento", "50", "16.67|66.66|-16.66",
         "El total no puede ser menor que la cantidad ya pagada (66.66).", "33.34"},
        // Typing the current instalment restates the amount applied, but not what was charged.
        {"PRE", "1000", "333.33", 3, 2, "txtTotalDescuento", "500", "166.67|333.33|166.67",
         "El total no puede ser menor que la cantidad ya descontada (666.66).", "333.34", "2"},
        {"PRE", "1000", "333.33", 3, 2, "txtTotalDescuento", "666.66", "222.22|666.66|0", "", "0"},
        // Money left where no instalment is left to charge it.
        {"PRE", "1000", "333.33", 3, 2, "txtNumPagos", "2", "500.00|666.66|333.34",
         "Quedan 333.34 por descontar y no queda ningún descuento: aumente el número de descuentos.",
         "333.34"},
        {"VAL", "1000", "250", 4, 2, "txtNumPagos", "1", "1000.00|500|500",
         "Quedan 500 por pagar y no queda ningún pago: aumente el número de pagos.", "250 250"},
        {"VAL", "500", "166.67", 3, 3, "txtTotalDescuento", "600", "200.00|500|100",
         "Quedan 100 por pagar y no queda ningún pago: aumente el número de pagos.", ""},
        {"PRE", "1000", "250", 4, 2, "txtNumPagos", "3", "333.33|500|500", "", "500"},
    };
    const QDate primerLunes(2015, 7, 6);
    // Shared by all the cases and moved on by each closing, so no week is closed twice.
    QDate lunes = primerLunes;
    // Pays and closes Zoe's next week; what her receipt's line of that key says.
    const auto cierra = [&](const QString& clave) {
        const PeriodoDePago semana{lunes, lunes.addDays(6), FormaPago::kSemanal};
        // The workshop has her first week checked.
        for (int dia = 0; dia < 5 && lunes > primerLunes; ++dia)
            Checa("103", lunes.addDays(dia), {800, 1600});
        lunes = lunes.addDays(7);
        const Nomina nomina = CalculaNomina(semana, {zoe});
        CierraPeriodo(nomina, GeneraRecibos(nomina, {semana.inicio, semana.fin, 3}));
        const QString archivo = "recibos/R" + semana.ClaveCorte() + ".HTM";
        return LeeRecibos(LeeArchivo(archivo)).value("103").cuotas.value(clave);
    };
    // Reads the row again on each call, because the closings change it. The row must exist, even
    // when it is fully paid.
    const auto suya = [&] {
        return *clsBDD(gsConexion).LeePrimera("SELECT * FROM DETABONODESC WHERE idPersonal = ?", {zoe});
    };

    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.clave) + " after " + std::to_string(caso.cerradas) + ": " + caso.caja +
                     " " + caso.valor + " " + caso.pagoActual);
        // Leaves Zoe with a single instalment, the one of this case, so that suya can look it up
        // by employee alone.
        Sql("DELETE FROM DETABONODESC WHERE idPersonal = ?", {zoe});
        Asigna(zoe, caso.clave, caso.total, caso.porPago, caso.pagos);
        Moneda cobrado;
        for (int i = 0; i < caso.cerradas; ++i) cobrado += cierra(caso.clave);

        // Taken after the first closings and before the dialog, to show that a refused change
        // alters no column.
        const QStringList antes = Consulta("SELECT * FROM DETABONODESC WHERE idPersonal = ?", {zoe});
        const bool bono = QString(caso.clave) == "VAL";
        // Each window's script is set before the call that opens the window: the list's before
        // Abre, the form's before cmdModificar and the message's before cmdAceptar.
        Guion guion;
        guion.Dialogo("frmAbonoDesc", [&](QWidget& lista) {
            Control<QTabWidget>(lista, "tabAD").setCurrentIndex(bono ? 0 : 1);
            Elige(lista, bono ? "grdAbonos" : "grdDesc", caso.clave);
            guion.Dialogo("frmABCabonoDesc", [&](QWidget& dialogo) {
                Escribe(dialogo, caso.caja, caso.valor);
                if (*caso.pagoActual) Escribe(dialogo, "txtPagoActual", caso.pagoActual);
                EXPECT_EQ(Texto(dialogo, "txtADescontar") + '|' + Texto(dialogo, "txtDescontado") + '|' +
                              Texto(dialogo, "txtPorDescontar"),
                          QString(caso.derivados));
                const bool rechazado = *caso.rechazo;
                guion.Atencion(rechazado ? caso.rechazo : "El registro se ha modificado.");
                Pulsa(dialogo, "cmdAceptar");
                // A refusal leaves the form open with what was typed; a change that is saved
                // closes it.
                EXPECT_EQ(dialogo.isVisible(), rechazado);
            });
            Pulsa(lista, "cmdModificar");
        });
        frmAbonoDesc::Abre(nullptr, zoe, "O'Neil Zoe");
        if (*caso.rechazo) {
            EXPECT_EQ(Consulta("SELECT * FROM DETABONODESC WHERE idPersonal = ?", {zoe}), antes);
        }

        QStringList cobros;
        // Closes weeks until the plan has no instalments left. The limit of 5 makes a plan that
        // does not advance fail the checks below instead of running for ever. A plan already at
        // its end charges nothing, and the list stays empty.
        for (int i = 0; i < 5 && suya()["rPagoActual"].Importe() < suya()["rNumPagos"].Importe(); ++i) {
            const Moneda cuota = cierra(caso.clave);
            cobrado += cuota;
            cobros << cuota.Texto();
        }
        EXPECT_EQ(cobros.join(' '), QString(caso.cobros));
        const Fila fila = suya();
        // The total is read from the row, so it is the new one if the change was saved and the old
        // one if it was refused. Either way the receipts must add up to it.
        EXPECT_EQ(cobrado, fila["rTotalDescuento"].Importe());
        EXPECT_EQ(fila["rDescontado"].Importe(), cobrado);
        EXPECT_EQ(fila["rPorDescontar"].Importe(), Moneda());
    }
}

}  // namespace
