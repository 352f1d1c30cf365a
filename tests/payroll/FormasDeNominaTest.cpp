/*
 * Drives the payroll windows as a user would, from choosing a period to browsing the archive of
 * closings. A test queues in guion the dialogs and messages it expects and only then presses the
 * button that raises them. AbreCalculo opens the calculation for three employees, ConRecibos goes
 * on from it to the receipts, and Muestra picks a closing in the archive window. Grids, files and
 * print jobs are then compared with expected values.
 */
#include <QTest>

#include "controls/Escritorio.h"
#include "payroll/Taller.h"
#include "payroll/frmRepDeSueldos.h"
#include "payroll/frmRepPagos.h"
#include "payroll/frmRepSueldos.h"
#include "support/Datos.h"
#include "support/Formas.h"
#include "support/Guion.h"
#include "support/Impresora.h"

using platform::Browser;
using platform::Grid;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kEspera = 120'000;
const QString kPregunta =
    "Al imprimir los recibos se dará por cerrado este periodo de pago.\r\n¿Desea imprimir y cerrar su "
    "periodo?";

class FormasDeNomina : public ConTaller {
protected:
    QWidget* AbreCalculo() {
        // The form takes its input from this global, so it has to be set before the form opens:
        // start, end, pay form, then the employees' ids.
        gsParametro = QString("06/07/2015,12/07/2015,S,%1,%2,%3").arg(ana).arg(luis).arg(zoe);
        return AbreHija<frmRepDeSueldos>();
    }

    // Works the receipts window.
    void ConRecibos(QWidget& calculo, const QString& porPagina, std::function<void(QWidget&)> uso) {
        guion.Dialogo("frmImpRecibos", [porPagina](QWidget& dialogo) {
            Retrata(dialogo);
            // One day short of the period's end, so that the date on a receipt can be told from
            // its key, which still ends on the 12th.
            Escribe(dialogo, "dteFin", QDate(2015, 7, 11));
            Escribe(dialogo, "txtNumRecibos", porPagina);
            Pulsa(dialogo, "cmdAceptar");
        });
        // An empty uso means that no receipts window is expected, as when generating them fails.
        if (uso) guion.Dialogo("frmRecibosPago", std::move(uso));
        Pulsa(calculo, "cmdEdoCta");
    }

    static void Muestra(QWidget& consulta, int corte) {
        auto& lista = Control<Grid>(consulta, "sprCorte");
        QTest::mouseClick(lista.viewport(), Qt::LeftButton, {},
                          lista.visualRect(lista.model()->index(corte, 0)).center());
    }

    Guion guion;
};
EN_AMBOS_MOTORES(FormasDeNomina);

TEST_P(FormasDeNomina, ProponeElPeriodo) {
    // An unset date and an impossible one both fall back to 01/07/2015, but the impossible one
    // also warns.
    const std::pair<QString, QString> casos[]{
        {"", "01/07/2015"}, {"29/6/2015", "29/06/2015"}, {"31/02/2015", ""}};
    for (const auto& [configurado, inicio] : casos) {
        Sql("DELETE FROM CONFIG WHERE cClave = 'UFPAGO'");
        Sql("INSERT INTO CONFIG VALUES ('UFPAGO', ?)", {configurado});
        if (inicio.isEmpty()) guion.Atencion("La fecha de inicio configurada (UFPAGO) no es válida*");
        const frmRepSueldos forma;
        EXPECT_EQ(Texto(forma, "dteInicio"), inicio.isEmpty() ? "01/07/2015" : inicio);
        EXPECT_EQ(Texto(forma, "dteFin"), "12/07/2015");
    }
}

TEST_P(FormasDeNomina, AvisaSiLosDiasNoSonLosDeLaFormaDePago) {
    QWidget& forma = *AbreHija<frmRepSueldos>();
    // The spans that raise no warning are 7 days, 14 to 16, and 28 to 31; the other cases sit just
    // outside them or run backwards.
    const std::tuple<QString, int, QString> casos[]{
        {"Semanal", 7, ""},    {"Semanal", 8, "una semana"},      {"Quincenal", 13, "una quincena"},
        {"Quincenal", 14, ""}, {"Quincenal", 17, "una quincena"}, {"Quincenal", 16, ""},
        {"Mensual", 28, ""},   {"Mensual", 27, "un mes"},         {"Mensual", 32, "un mes"},
        {"Mensual", 31, ""},   {"Semanal", -7, "una semana"}};
    for (const auto& [formaDePago, dias, lapso] : casos) {
        Elige(forma, "cboFormaPago", formaDePago);
        EXPECT_EQ(Renglones(forma, "sprEmp").size(), formaDePago == "Semanal" ? 3 : 0);
        // dias counts both ends from 1 July: 7 gives the 7th, and -7 gives 23 June, before the
        // start.
        Escribe(forma, "dteFin", QDate(2015, 6, 30).addDays(dias));
        if (!lapso.isEmpty())
            guion.Atencion("Su periodo en días no parece coincidir con " + lapso + ".\r\nEl*");
        Pulsa(forma, "cmdBuscar");
    }
    // The first search opened the window, with nobody ticked; the others only brought it forward.
    QWidget& calculo = *Ventana("frmRepDeSueldos");
    EXPECT_EQ(Texto(calculo, "lblSubt"), "Del 01/07/2015 al 07/07/2015 se paga Semanalmente.");
    EXPECT_EQ(Renglones(calculo, "sprRep").size(), 1);
    EXPECT_FALSE(Control<QWidget>(calculo, "cmdEdoCta").isVisible());
}

TEST_P(FormasDeNomina, CalculaExportaEImprime) {
    QWidget& seleccion = *AbreHija<frmRepSueldos>();
    Escribe(seleccion, "dteInicio", QDate(2015, 7, 6));
    Pulsa(seleccion, "chkTodos");
    Retrata(seleccion);
    Pulsa(seleccion, "cmdBuscar");
    QWidget& calculo = *Ventana("frmRepDeSueldos");
    Retrata(calculo);
    // The last three cells are bonuses, discounts and net. The 400.00 is 50 of one loan plus 350
    // of another.
    EXPECT_EQ(
        Renglones(calculo, "sprRep").last(),
        "3|T O T A L E S|15|10|1|0|0|5|2|1|125:00|75:00|85:20|9:00|2:30|1:10|3,000.00|600.0000|72.2222||"
        "450.00|187.50|1,774.08|200.00|0.00|0.00|2,424.08|2,161.58|77.41|400.00|2,438.99");

    guion.Archivo(Ruta("sueldos.CSV")).Atencion("Los datos se han guardado en el archivo.");
    Pulsa(calculo, "cmdExportar");
    // The export differs from the archived data file only in its second line, which has the period
    // in words instead of the key. With that swapped, one golden file serves both.
    ComparaConDorado(
        LeeArchivo("sueldos.CSV")
            .replace("\nDel 06/07/2015 al 12/07/2015 se paga Semanalmente.\r", "\nS150706150712\r"),
        "payroll/golden/corte.csv");

    const Impresora impresora;
    Pulsa(calculo, "cmdImprimir");
    ASSERT_EQ(impresora.trabajos.size(), 1u);
    EXPECT_EQ(impresora.trabajos[0].nombre, "Reporte de sueldos.");
    const QString ultima = impresora.trabajos[0].paginas.last();
    for (const char* texto : {"Peña & Hijos Reporte de Sueldos Pagina #", "O'Neil Zoe", "2,438.99"}) {
        EXPECT_TRUE(ultima.contains(texto)) << ultima;
    }
}

TEST_P(FormasDeNomina, UnaLecturaQueFallaDetieneElCalculo) {
    clsBDD bdd(gsConexion);
    for (const QString tabla : {"SUELDOS", "PERSONAL", "DETHORARIO", "REGISTRO", "FALTOPOR", "ABONODESC"}) {
        // One table is missing at a time: it gets its name back before the next round, so each
        // failure belongs to the table named.
        bdd.Escribe("ALTER TABLE " + tabla + " RENAME TO PERDIDA");
        guion.Error(kFalloAlLeer);
        EXPECT_EQ(AbreCalculo(), nullptr) << tabla;
        bdd.Escribe("ALTER TABLE PERDIDA RENAME TO " + tabla);
    }

    QWidget& calculo = *AbreCalculo();
    // The calculation is already on screen, but the receipts read ABONODESC again.
    Sql("DROP TABLE ABONODESC");
    guion.Error("No se lograron generar los recibos.");
    ConRecibos(calculo, "3", {});
    EXPECT_TRUE(calculo.isVisible());
}

TEST_P(FormasDeNomina, LosRecibosNoCambianNadaHastaQueSeCierra) {
    QWidget& calculo = *AbreCalculo();
    guion.Dialogo("frmImpRecibos", [](QWidget& dialogo) { Pulsa(dialogo, "cmdCancelar"); });
    Pulsa(calculo, "cmdEdoCta");

    // Page breaks among three receipts. 2.5 works as 2 per page, so one break; 1,000 is read as a
    // thousand, so none; -2 and plain text fall back to one per page, so two.
    const std::pair<QString, int> saltos[]{{"3", 0}, {"2.5", 1}, {"1,000", 0}, {"-2", 2}, {"tres", 2}};
    for (const auto& [porPagina, cuantos] : saltos) {
        ConRecibos(calculo, porPagina, [](QWidget&) {});
        EXPECT_EQ(LeeArchivo("recibos/REC.htm").count("<H1 class='SaltoDePagina'>"), cuantos) << porPagina;
    }
    EXPECT_EQ(LeeArchivo("recibos/REC.htm").count("<b>11/07/2015</b>"), 3);
    EXPECT_EQ(LeeArchivo("recibos/REC.htm").count("<b>S150706150712</b>"), 3);

    ConRecibos(calculo, "3", [this](QWidget& recibos) {
        guion.Pregunta("Cerrar periodo", kPregunta, QMessageBox::No)
            .Atencion("El periodo continua activo y puede seguir modificando registros, bonos o descuentos.");
        Pulsa(recibos, "cmdImprimir");

        // The closing writes the last payment dates in PERSONAL, so this makes it fail; the
        // receipts window must stay open.
        RechazaEscrituras("PERSONAL");
        guion.Pregunta("Cerrar periodo", kPregunta, QMessageBox::Yes)
            .Atencion("Ocurrio un error al aplicar los descuentos, el corte no pudo ser efectuado.")
            .Error("El error fue: \r\n*");
        Pulsa(recibos, "cmdImprimir");
        EXPECT_TRUE(recibos.isVisible());
    });
    EXPECT_TRUE(calculo.isVisible());
    EXPECT_THAT(UltimosPagos(), ElementsAre("NULL", "NULL", "NULL"));
}

TEST_P(FormasDeNomina, CierraAunqueSeCanceleLaImpresionYQuedaEnElArchivo) {
    QWidget& calculo = *AbreCalculo();
    const QStringList calculados = Renglones(calculo, "sprRep");
    const QString encabezados = Encabezados(calculo, "sprRep");
    ConRecibos(calculo, "3", [this](QWidget& recibos) {
        // The closing is committed before the print dialog opens: the last payment is already
        // written by then, so cancelling the print does not undo it.
        guion.Pregunta("Cerrar periodo", kPregunta, QMessageBox::Yes)
            .Dialogo("QPrintDialog", [](QWidget&) { EXPECT_EQ(UltimosPagos().first(), "2015-07-12"); })
            .Caja(QMessageBox::Warning, "Periodo cerrado", "El periodo se ha cerrado correctamente.");
        Pulsa(recibos, "cmdImprimir");
        // The window closes by itself; the wait ends as soon as it does, or after two minutes.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !recibos.isVisible(); }, kEspera));
    });
    EXPECT_EQ(Ventana("frmRepDeSueldos"), nullptr);

    QWidget& consulta = *AbreHija<frmRepPagos>();
    EXPECT_THAT(Renglones(consulta, "sprCorte"), ElementsAre("06/07/2015|12/07/2015|Semanal"));
    Muestra(consulta, 0);
    EXPECT_EQ(Renglones(consulta, "sprRep"), calculados);
    EXPECT_EQ(Encabezados(consulta, "sprRep"), encabezados);
    EXPECT_EQ(Control<Browser>(consulta, "webRep").path(), Ruta("recibos/RS150706150712.HTM"));
}

TEST_P(FormasDeNomina, ElArchivoLeeArchivosSinComillasYAvisaDeLosDanados) {
    const QByteArray titulos = "REPORTE\r\nclave\r\n\r\n" + QByteArray("Titulo,").repeated(31) + "\r\n";
    // The lower-case d and the upper-case extension must still be recognised. Quotes inside the
    // unquoted name are plain text, and fields beyond the 31 columns are not shown.
    EscribeArchivo("recibos/dM141201141231.CSV",
                   titulos + "7,Ruiz \"El\" Ana," + QByteArray("1234.5,").repeated(31));
    // Damaged on purpose: this row has only four fields, and the next file is nothing but null
    // bytes.
    EscribeArchivo("recibos/DQ150701150715.csv", titulos + "7,Ruiz Ana,1,2");
    EscribeArchivo("recibos/DS150101150107.csv", QByteArray(64, '\0'));
    EscribeArchivo("recibos/DS150201150207.csv", titulos);
    // Not a closing's: its name has no key.
    EscribeArchivo("recibos/DX.csv", titulos);
    QWidget& consulta = *AbreHija<frmRepPagos>();
    // The list follows the keys, M before Q before S and then by date; the numbers passed to
    // Muestra are positions in it.
    EXPECT_THAT(Renglones(consulta, "sprCorte"),
                ElementsAre("01/12/2014|31/12/2014|Mensual", "01/07/2015|15/07/2015|Quincenal",
                            "01/01/2015|07/01/2015|Semanal", "01/02/2015|07/02/2015|Semanal"));

    Muestra(consulta, 3);
    // Titles with no employees are valid and give one blank row: 30 bars separate 31 empty cells.
    EXPECT_THAT(Renglones(consulta, "sprRep"), ElementsAre(QString(30, '|')));
    // Position 3 now points to a file that is gone, so it fails like the two damaged ones.
    QFile::remove(Ruta("recibos/DS150201150207.csv"));
    for (const int danado : {1, 2, 3}) {
        guion.Error("No se logró mostrar los datos del corte.");
        Muestra(consulta, danado);
        EXPECT_THAT(Renglones(consulta, "sprRep"), IsEmpty());
    }
    Muestra(consulta, 0);
    const QStringList celdas = Renglones(consulta, "sprRep").join("").split('|');
    EXPECT_EQ(celdas.size(), 31);
    EXPECT_EQ(celdas.value(1), "Ruiz \"El\" Ana");
    // The same 1234.5 in three columns: as it came, with two decimals and with four.
    EXPECT_THAT(celdas.mid(15, 3), ElementsAre("1234.5", "1,234.50", "1,234.5000"));
}

}  // namespace
