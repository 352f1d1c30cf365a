/*
 * Works the pay category dialog and compares what it stores, column by column, with what was typed
 * into each control. Edita opens the dialog from the list, runs the test's steps and presses save,
 * so the message that saving brings must be scripted before that press. The tests also cover
 * refused numbers and a change of key, which has to reach the employees who hold it.
 */
#include <QTabWidget>

#include "controls/Escritorio.h"
#include "personnel/frmCategorias.h"
#include "support/Datos.h"
#include "support/Formas.h"
#include "support/Guion.h"
#include "support/Instalacion.h"

using testing::ElementsAre;

namespace {

class Categorias : public ConAmbosMotores {
protected:
    // Works the dialog and accepts it.
    void Edita(const QString& boton, const std::function<void(QWidget&)>& uso) {
        // The steps are captured by reference, which works because the dialog runs inside the
        // click below, before this method returns.
        guion.Dialogo("frmSueldo", [&](QWidget& dialogo) {
            uso(dialogo);
            Pulsa(dialogo, "cmdGuardar");
        });
        Pulsa(Lista(), boton);
    }
    static QWidget& Lista() { return *AbreHija<frmCategorias>(); }

    Guion guion;
};
EN_AMBOS_MOTORES(Categorias);

TEST_P(Categorias, CadaControlVaASuColumna) {
    // Saving an untouched dialog stores its defaults under an empty key; that is the first row
    // expected below.
    guion.Atencion("La categoría se ha agregado.");
    Edita("cmdNuevo", [](QWidget&) {});
    guion.Atencion("La categoría se ha agregado.");
    Edita("cmdNuevo", [](QWidget& dialogo) {
        const QStringList cajas{"txtCveSueldo=Z1",     "txtDescSueldo=Almacén", "txtSueldo=$4,500.50",
                                "txtHoraExtraLim=2.5", "txtHoraExtraMin=12",    "txtPorcExc=1.5",
                                "txtPorcGrab=4",       "txtPorcVac=125",        "txtPorcInc=60",
                                "txtPorcPerm=",        "txtRetardo=10",         "txtFalta=30",
                                "txtDia=300",          "txtHora=37.5"};
        // Each entry is split at its first equals sign; the control's name is on the left and the
        // text to type on the right, which may be empty, as for txtPorcPerm.
        for (const QString& caja : cajas) Escribe(dialogo, caja.section('=', 0, 0), caja.section('=', 1));
        // The box shows one more than the 12 typed into txtHoraExtraMin.
        EXPECT_EQ(Texto(dialogo, "txtMin"), "13");
        Elige(dialogo, "cboFormaPago", "Quincenal");
        Pulsa(dialogo, "optFija");
        Pulsa(dialogo, "chkFalta");
        for (int pestana = 0; pestana < 3; ++pestana) {
            Control<QTabWidget>(dialogo, "SSTab1").setCurrentIndex(pestana);
            Retrata(dialogo, "frmSueldo" + QString::number(pestana));
        }
    });
    // The texts are converted on the way: "$4,500.50" becomes 4500.5, "2.5" in a whole number
    // column becomes 2, and an empty percentage becomes 0.
    EXPECT_THAT(Consulta("SELECT * FROM SUELDOS ORDER BY cCveSueldo"),
                ElementsAre("||M|0|9|9|2|3|100|50|70|15|45|0|0|A|0|0",
                            "Z1|Almacén|Q|4500.5|2|12|1.5|4|125|60|0|10|30|0|1|F|300|37.5"));
    EXPECT_THAT(Renglones(Lista()), ElementsAre("||0|Mes", "Z1|Almacén|4500.5|Qna"));
    Retrata(Lista());

    guion.Pregunta("Eliminar", "¿En verdad desea eliminar la categoría.?", QMessageBox::Yes)
        .Atencion("La categoría se ha eliminado.");
    Edita("cmdEliminar",
          [](QWidget& dialogo) { EXPECT_FALSE(Control<QWidget>(dialogo, "optFija").isEnabled()); });
    // The row deleted is the one with the empty key, so such a row can still be selected and
    // removed.
    EXPECT_THAT(Consulta("SELECT cCveSueldo FROM SUELDOS"), ElementsAre("Z1"));
}

TEST_P(Categorias, RechazaLoQueNoEsUnNumero) {
    guion.Dialogo("frmSueldo", [&](QWidget& dialogo) {
        for (const auto& [caja, texto, aviso] :
             {std::tuple("txtPorcVac", "12abc", "\"12abc\" no es una cantidad válida."),
              std::tuple("txtSueldo", "999999999999", "\"999999999999\" no es una cantidad válida."),
              std::tuple("txtFalta", "40000", "El número 40000 es demasiado grande.")}) {
            Escribe(dialogo, caja, texto);
            guion.Atencion(aviso);
            Pulsa(dialogo, "cmdGuardar");
            // A QTabWidget hides the pages that are not in front, so a visible box means that its
            // page has been brought forward.
            EXPECT_TRUE(Control<QWidget>(dialogo, caja).isVisible());
            // Puts a good value back so that the next round is refused for its own box and not for
            // this one. No save follows the last correction, hence the empty table at the end.
            Escribe(dialogo, caja, "1");
        }
    });
    Pulsa(Lista(), "cmdNuevo");
    EXPECT_THAT(Consulta("SELECT * FROM SUELDOS"), ElementsAre());
}

TEST_P(Categorias, CambiarLaClaveSeLlevaASusEmpleadosYNadaMas) {
    Sql("INSERT INTO SUELDOS(cCveSueldo, cSueldo, cFormaPago, rSueldo) VALUES ('A:1', 'Turno: noche', 'X', "
        "10)");
    // The employee's key differs in case from the category's A:1 and must follow the change all
    // the same, while OTRA stays.
    AltaEmpleado("1", "Ana", "Ruiz", {{"cCveSueldo", "a:1"}});
    AltaEmpleado("2", "Luis", "Soto", {{"cCveSueldo", "OTRA"}});
    guion.Atencion("La categoría se ha modificado.");
    Edita("cmdModificar", [](QWidget& dialogo) {
        EXPECT_EQ(Control<QWidget>(dialogo, "titulo").property("SubTitulo"), "Categoría: Turno: noche");
        // X is not among the payment forms, so the box shows nothing; saving must keep the X
        // instead of blanking it.
        EXPECT_EQ(Texto(dialogo, "cboFormaPago"), "");
        Escribe(dialogo, "txtCveSueldo", "B");
    });
    EXPECT_THAT(Renglones(Lista()), ElementsAre("B|Turno: noche|10|X"));
    EXPECT_THAT(Consulta("SELECT cCveSueldo FROM PERSONAL ORDER BY idPersonal"), ElementsAre("B", "OTRA"));

    // With employees refusing writes, the category must keep its key B too: both tables change
    // together or not at all.
    RechazaEscrituras("PERSONAL");
    guion.Error("No se logró modificar la categoría.");
    Edita("cmdModificar", [](QWidget& dialogo) { Escribe(dialogo, "txtCveSueldo", "C"); });
    EXPECT_THAT(Consulta("SELECT cCveSueldo FROM SUELDOS"), ElementsAre("B"));
}

}  // namespace
