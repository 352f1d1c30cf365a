/*
 * Drives the list of employees with real clicks and keys on a visible panel, then compares the
 * rows shown and the numbers marked. It goes from marking one row to marking them all, and ends
 * with a reload.
 */
#include <QTest>

#include "controls/ListaDeEmpleados.h"
#include "support/Datos.h"
#include "support/Formas.h"
#include "support/Instalacion.h"

namespace {

using testing::ElementsAre;

class EleccionDeEmpleados : public ConAmbosMotores {};
EN_AMBOS_MOTORES(EleccionDeEmpleados);

TEST_P(EleccionDeEmpleados, SeMarcaConRatonTecladoOTodosYRecargarDesmarca) {
    Sql("INSERT INTO SUELDOS(cCveSueldo, cFormaPago) VALUES ('SEM', 'S'), ('MEN', 'M')");
    AltaEmpleado("1", "Luis ", "Ruiz ", {{"cCveSueldo", "SEM"}});
    AltaEmpleado("2", "Ana", "Ruiz ", {{"cCveSueldo", "MEN"}});
    AltaEmpleado("3", "Zoe", "Bravo");
    auto* lista = new ListaDeEmpleados;
    const std::unique_ptr<QWidget> panel(lista->ConEncabezado());
    // Joins the numbers in the order of the rows: 3, 2, 1 from top to bottom, so "31" is the first
    // row and the last.
    const auto marcados = [&] {
        QString numeros;
        for (const EmpleadoListado& empleado : lista->Marcados()) numeros += empleado.numero;
        return numeros;
    };
    lista->Carga();
    panel->show();
    EXPECT_THAT(Renglones(*panel, "sprEmp"), ElementsAre("|3|Bravo Zoe", "|2|Ruiz Ana", "|1|Ruiz Luis"));

    const auto pulsa = [&](int renglon, int columna) {
        const QRect celda = lista->visualRect(lista->model()->index(renglon, columna));
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, celda.center());
    };
    // A click on column 0 marks Luis, in row 2. A click on column 2 only moves to row 0, where the
    // space bar then marks Zoe.
    pulsa(2, 0);
    pulsa(0, 2);
    EXPECT_EQ(marcados(), "1");
    QTest::keyClick(lista, Qt::Key_Space);
    EXPECT_EQ(marcados(), "31");
    Pulsa(*panel, "chkTodos");
    EXPECT_EQ(marcados(), "321");

    // Luis was marked before this load and is still listed after it, so the empty result shows
    // that his mark was dropped.
    lista->Carga({.formaPago = "S"});
    EXPECT_THAT(Renglones(*panel, "sprEmp"), ElementsAre("|1|Ruiz Luis"));
    EXPECT_EQ(marcados(), "");
}

}  // namespace
