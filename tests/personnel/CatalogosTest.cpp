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
EN_AMBOS_MOTORES(Catalogos);

TEST_P(Catalogos, AltaCambioYBaja) {
    QWidget& lista = *AbreHija<frmPuestos>();
    EXPECT_EQ(AbreHija<frmPuestos>(), &lista);
    guion.Atencion("Por favor seleccione primero el puesto a modificar.");
    QTest::mouseDClick(Control<QTableView>(lista, "grdDatos").viewport(), Qt::LeftButton);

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

TEST_P(Catalogos, UnaFilaQueOtroBorroNoSeDaPorModificada) {
    gsDepto = "Área";
    Sql("INSERT INTO DEPTOS(cDepto) VALUES ('Ventas')");
    QWidget& lista = *AbreHija<frmDep>();
    EXPECT_EQ(Encabezados(lista), "Departamentos (Área)");

    guion.Error("No se logró modificar al departamento.").Dialogo("frmABCDepto", [](QWidget& dialogo) {
        EXPECT_EQ(dialogo.windowTitle(), "Modificación del Área.");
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
            EXPECT_TRUE(dialogo.isVisible());
            EXPECT_EQ(Texto(dialogo, "txtSupervisor"), "Peña");
        });
    Pulsa(lista, "cmdNuevo");

    Sql("DROP TABLE PUESTOS");
    guion.Error(kFalloAlLeer);
    EXPECT_FALSE(AbreHija<frmPuestos>());
}

}  // namespace
