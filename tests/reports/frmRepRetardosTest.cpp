/*
 * Drives frmRepRetardos through its named controls and checks what it lists, opens and prints.
 * Each test opens a form of its own and presses cmdBuscar before checking the results of a search.
 * A box that a press brings up has to be announced on guion first, and an Impresora has to exist
 * before cmdImprimir is pressed, so that the jobs end up in it.
 */
#include <QTest>

#include "reports/ConEmpresa.h"
#include "reports/frmRepRetardos.h"
#include "support/Impresora.h"

namespace {

using testing::ElementsAre;

class Retardos : public ConEmpresa {};
EN_AMBOS_MOTORES(Retardos);

TEST_P(Retardos, CadaBusquedaRehaceColumnasYRenglones) {
    auto& forma = Abre<frmRepRetardos>();
    EXPECT_THAT(Renglones(forma), ElementsAre("A1|Muñoz Ana|NOTARIA|Díaz, Rosa", "B'#2|O'Neil Luis Ł||"));
    Pulsa(forma, "cmdBuscar");
    ComparaConDorado(Exporta(forma), "reports/golden/Retardos.csv");

    Elige(forma, "cboDep", "NOTARIA");
    Escribe(forma, "dteInicio", Marzo(7));
    // Changing the filters alone leaves the old two rows in place; they count only from the next
    // press of cmdBuscar.
    EXPECT_EQ(Renglones(forma).size(), 2);
    Pulsa(forma, "cmdBuscar");
    EXPECT_EQ(Encabezados(forma), "Num Emp|Nombre|Área|Supervisor|07/03/2015\r\nSá");
    EXPECT_THAT(Renglones(forma), ElementsAre("A1|Muñoz Ana|NOTARIA|Díaz, Rosa|\r\n* NOTA"));

    // Starting on the 7th gave one day column; starting on the 8th gives none, and the employee is
    // still listed.
    Escribe(forma, "dteInicio", Marzo(8));
    Pulsa(forma, "cmdBuscar");
    EXPECT_THAT(Renglones(forma), ElementsAre("A1|Muñoz Ana|NOTARIA|Díaz, Rosa"));

    // With the table gone the search fails, and the rows of the search before must not stay on
    // screen.
    Sql("DROP TABLE FALTOPOR");
    guion.Error(kFalloAlLeer);
    Pulsa(forma, "cmdBuscar");
    EXPECT_THAT(Renglones(forma), ElementsAre());
}

TEST_P(Retardos, SoloUnDiaConNotaAbreElVisor) {
    auto& forma = Abre<frmRepRetardos>();
    Pulsa(forma, "cmdBuscar");
    DobleClic(forma, 0, TablaDeRetardos::kDepto);
    DobleClic(forma, 0, TablaDeRetardos::kPrimerDia);
    // Covers both double clicks above: neither a department cell nor a day without a note opens
    // the viewer.
    EXPECT_FALSE(Ventana("frmVerNota"));
    DobleClic(forma, 0, TablaDeRetardos::kPrimerDia + 1);
    ASSERT_TRUE(Ventana("frmVerNota"));
    EXPECT_EQ(Texto(*Ventana("frmVerNota"), "txtNota"), "Avisó, <tarde>");
}

TEST_P(Retardos, ImprimeLaRejillaYLuegoLasNotas) {
    Impresora impresora;
    auto& forma = Abre<frmRepRetardos>(2, 9);
    Pulsa(forma, "cmdBuscar");
    Pulsa(forma, "cmdImprimir");
    ASSERT_EQ(impresora.trabajos.size(), 2u);
    const auto& [rejilla, notas] = std::tie(impresora.trabajos[0], impresora.trabajos[1]);
    EXPECT_EQ(rejilla.nombre, "Riduzevi-Asistencias " + gsEmpresa);
    EXPECT_TRUE(rejilla.paginas.value(0).startsWith("Reporte de Asistencias y Retardos. Pagina #1"));
    EXPECT_TRUE(rejilla.paginas.last().contains("Muñoz Ana")) << rejilla.paginas.last();
    EXPECT_EQ(notas.nombre, "Riduzevi-Anotaciones " + gsEmpresa);
    EXPECT_TRUE(notas.paginas.value(0).startsWith(
        "Anotaciones. Pagina #1 Fecha Empleado Anotación 08/03/2015 A1 Fuera del rango 07/03/2015"));
    EXPECT_FALSE(Ventana("sprNotas"));
}

TEST_P(Retardos, LasAbreviaturasSeVenUnRato) {
    auto& forma = Abre<frmRepRetardos>();
    Pulsa(forma, "cmdBuscar");
    Retrata(forma);
    EXPECT_FALSE(Ventana("pnlAbre"));
    QMouseEvent paso(QEvent::MouseMove, QPointF(), QPointF(), Qt::NoButton, {}, {});
    QApplication::sendEvent(&Control<QLabel>(forma, "lblAbre"), &paso);
    EXPECT_TRUE(Ventana("pnlAbre"));

    auto& tmrAbre = Control<QTimer>(forma, "tmrAbre");
    EXPECT_TRUE(tmrAbre.isActive());
    EXPECT_EQ(tmrAbre.interval(), 4000);
    Retrata(forma, "pnlAbre");
    // A new interval restarts a running timer, so the panel goes at once instead of after 4000 ms.
    tmrAbre.setInterval(0);
    EXPECT_TRUE(QTest::qWaitFor([] { return !Ventana("pnlAbre"); }, 60'000));
}

}  // namespace
