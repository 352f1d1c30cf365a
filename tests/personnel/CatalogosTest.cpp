/*
 * Drives the catalogue windows for positions, departments and supervisors through their buttons,
 * and checks both the messages and the rows left in the list. Guion is told beforehand which boxes
 * and dialogs will come up and how to answer them; the click that follows sets them off. Several
 * tests change the tables behind the window's back, with Sql, to see what it does when its rows
 * are no longer what it read.
 */
#include <QTest>

#include "controls/Escritorio.h"
#include "personnel/frmDep.h"
#include "personnel/frmPuestos.h"
#include "personnel/frmSupervisor.h"
#include "support/Datos.h"
#include "support/Formas.h"
#include "support/Guion.h"
#include "support/Instalacion.h"

using testing::ElementsAre;

namespace {

class Catalogos : public ConAmbosMotores {
protected:
    Guion guion;
};

// Runs `accion` as each box of that title appears, before anyone answers it.
class AlAparecer : public QObject {
public:
    AlAparecer(QString titulo, std::function<void()> accion)
        : titulo_(std::move(titulo)), accion_(std::move(accion)) {
        // The filter sits on the application because the box does not exist yet when this object
        // is built. QObject's destructor takes it off again, so the object has to outlive the
        // click that opens the box.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        const auto* caja = qobject_cast<QMessageBox*>(objeto);
        if (caja && evento->type() == QEvent::Show && caja->windowTitle() == titulo_) accion_();
        // Returning false lets the event go on, so the box is shown and answered as usual.
        return false;
    }

private:
    QString titulo_;
    std::function<void()> accion_;
};
EN_AMBOS_MOTORES(Catalogos);

TEST_P(Catalogos, AltaCambioYBaja) {
    QWidget& lista = *AbreHija<frmPuestos>();
    // A second request gives back the window already open, which is why other tests can ask for it
    // again at each step.
    EXPECT_EQ(AbreHija<frmPuestos>(), &lista);
    guion.Atencion("Por favor seleccione primero el puesto a modificar.");
    // The list is still empty, so the double click has no row to modify.
    QTest::mouseDClick(Control<QTableView>(lista, "grdDatos").viewport(), Qt::LeftButton);

    // The dialog's steps hold references to this call's arguments, so the dialog has to open and
    // close within the click below.
    const auto escribe = [&](const QString& boton, const QString& nombre, const QString& resultado) {
        guion.Atencion(resultado).Dialogo("frmABCPuestos", [&](QWidget& dialogo) {
            Escribe(dialogo, "txtPuesto", nombre);
            Retrata(dialogo);
            Pulsa(dialogo, "cmdAceptar");
        });
        Pulsa(lista, boton);
    };
    escribe("cmdNuevo", "Velador", "El puesto se ha agregado.");
    escribe("cmdNuevo", "Jefe", "El puesto se ha agregado.");
    Elige(lista, "grdDatos", "Velador");
    escribe("cmdModificar", "<b>O'Brien</b>", "El puesto se ha modificado.");
    EXPECT_THAT(Renglones(lista), ElementsAre("<b>O'Brien</b>", "Jefe"));
    Retrata(lista);

    Elige(lista, "grdDatos", "Jefe");
    // The answer No goes first because it must leave the row in place for the second round, where
    // Yes deletes it.
    for (const auto& [respuesta, resultado] :
         {std::pair(QMessageBox::No, "El puesto sigue registrado en el sistema."),
          std::pair(QMessageBox::Yes, "El puesto se ha eliminado.")}) {
        guion.Pregunta("Eliminar", "¿En verdad desea eliminar el puesto.?", respuesta).Atencion(resultado);
        guion.Dialogo("frmABCPuestos", [](QWidget& dialogo) {
            EXPECT_EQ(Texto(dialogo, "txtPuesto"), "Jefe");
            EXPECT_FALSE(Control<QWidget>(dialogo, "txtPuesto").isEnabled());
            Pulsa(dialogo, "cmdAceptar");
        });
        Pulsa(lista, "cmdEliminar");
    }
    EXPECT_THAT(Renglones(lista), ElementsAre("<b>O'Brien</b>"));
}

TEST_P(Catalogos, MientrasPreguntaSiEliminaOtrosPuedenEscribir) {
    Sql("INSERT INTO PUESTOS(cPuesto) VALUES ('Velador')");
    QWidget& lista = *AbreHija<frmPuestos>();
    // The insert runs while the question is on screen, so it would fail if the deletion already
    // held a lock that keeps other writers out. The final list must show both effects: Velador
    // gone and Jefe present.
    const AlAparecer otro("Eliminar", [] { Sql("INSERT INTO PUESTOS(cPuesto) VALUES ('Jefe')"); });
    guion.Pregunta("Eliminar", "¿En verdad desea eliminar el puesto.?", QMessageBox::Yes)
        .Atencion("El puesto se ha eliminado.")
        .Dialogo("frmABCPuestos", [](QWidget& dialogo) { Pulsa(dialogo, "cmdAceptar"); });
    Pulsa(lista, "cmdEliminar");
    EXPECT_THAT(Renglones(lista), ElementsAre("Jefe"));
}

TEST_P(Catalogos, UnaFilaQueOtroBorroNoSeDaPorModificada) {
    gsDepto = "Área";
    Sql("INSERT INTO DEPTOS(cDepto) VALUES ('Ventas')");
    QWidget& lista = *AbreHija<frmDep>();
    EXPECT_EQ(Encabezados(lista), "Departamentos (Área)");

    guion.Error("No se logró modificar al departamento.").Dialogo("frmABCDepto", [](QWidget& dialogo) {
        EXPECT_EQ(dialogo.windowTitle(), "Modificación del Área.");
        // The row disappears between opening the dialog and accepting it. An update that touches
        // no row raises no SQL error, so the window has to notice that nothing changed.
        Sql("DELETE FROM DEPTOS WHERE 1=1");
        Pulsa(dialogo, "cmdAceptar");
    });
    Pulsa(lista, "cmdModificar");
    guion.Error("No se encontró el Área a modificar.");
    Pulsa(lista, "cmdEliminar");
}

TEST_P(Catalogos, UnFalloDejaLoEscrito) {
    QWidget& lista = *AbreHija<frmSupervisor>();
    RechazaEscrituras("SUPERVISORES");
    guion.Error("No se logró agregar el supervisor al sistema.")
        .Dialogo("frmABCsupervisor", [](QWidget& dialogo) {
            Escribe(dialogo, "txtSupervisor", "Peña");
            Pulsa(dialogo, "cmdAceptar");
            // Accepting has failed by now; the dialog must stay open with the text as typed.
            EXPECT_TRUE(dialogo.isVisible());
            EXPECT_EQ(Texto(dialogo, "txtSupervisor"), "Peña");
        });
    Pulsa(lista, "cmdNuevo");

    Sql("DROP TABLE PUESTOS");
    guion.Error(kFalloAlLeer);
    EXPECT_FALSE(AbreHija<frmPuestos>());
}

}  // namespace
