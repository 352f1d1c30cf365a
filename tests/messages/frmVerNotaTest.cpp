/*
 * Opens the note viewer for an employee and a day, and checks the title, the labels and the text
 * it shows. It also covers a number without an employee and a table that cannot be read, where an
 * error takes the place of the window.
 */
#include <QTest>

#include "controls/Cajas.h"
#include "messages/frmVerNota.h"
#include "support/Datos.h"
#include "support/Formas.h"
#include "support/Guion.h"
#include "support/Instalacion.h"

namespace {

using VerNota = ConAmbosMotores;
EN_AMBOS_MOTORES(VerNota);

// Opens the viewer, types into it, and answers what it shows.
QString Ve(const QString& numEmp, QDate dia) {
    frmVerNota::Abre(numEmp, dia);
    QWidget& visor = *Ventana("frmVerNota");
    // The expected texts contain no such letter, so typing must leave the note unchanged.
    QTest::keyClicks(&Control<QWidget>(visor, "txtNota"), "x");
    Retrata(visor, "frmVerNota" + QString::number(dia.day()));
    QStringList textos{visor.windowTitle()};
    for (const char* control : {"lblNumEmp", "lblNombre", "lblFecha", "txtNota"})
        textos << Texto(visor, control);
    visor.close();
    return textos.join('|');
}

TEST_P(VerNota, MuestraLaPrimeraDelDiaDeUnEmpleadoQueExiste) {
    const QDate dia(2015, 3, 5);
    AltaEmpleado("A:1'", " María José ", "O'Farrill Peña ");
    const auto anota = [](const QString& numEmp, QDate fecha, const QString& nota) {
        Sql("INSERT INTO ANOTACIONES(cNumEmp, dFecha, cNota) VALUES (?, ?, ?)", {numEmp, fecha, nota});
    };
    anota("A:1'", dia.addDays(-1), "De otro día");
    anota("A:1'", dia, "Cita médica.\r\n<b>Trajo comprobante</b>");
    // The second note of the same day must not be shown.
    anota("A:1'", dia, "Segunda");
    anota("99", dia.addDays(1), "De nadie");

    // The title keeps the number as asked for, while the label shows it as stored. The tags in the
    // note appear as plain text.
    EXPECT_EQ(Ve("a:1'", dia),
              "Anotación para a:1'|A:1'|O'Farrill Peña María José|05/03/2015|"
              "Cita médica.\n<b>Trajo comprobante</b>");
    // The note exists but its employee does not, so it is withheld too.
    EXPECT_EQ(Ve("99", dia.addDays(1)), "Anotación para 99|¿?|||");

    Sql("DROP TABLE ANOTACIONES");
    Guion guion;
    guion.Error(kFalloAlLeer);
    frmVerNota::Abre("A:1'", dia);
    EXPECT_FALSE(Ventana("frmVerNota"));
}

}  // namespace
