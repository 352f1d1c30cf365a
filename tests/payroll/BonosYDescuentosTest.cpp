/*
 * Checks the catalogue of bonuses and discounts, their assignment to an employee, and the
 * arithmetic that splits a total into payments. The database tests share a script of expected
 * dialogs and notices: a test stores assignments, works the windows through that script, and reads
 * the tables back as text. Several of them change the table while a dialog is open, to see that
 * saving looks at the rows as they are at that moment.
 */
#include <QRadioButton>
#include <QTabWidget>

#include "controls/Escritorio.h"
#include "payroll/PlanDePagos.h"
#include "payroll/frmAbonoDesc.h"
#include "payroll/frmDescuentos.h"
#include "support/Datos.h"
#include "support/Formas.h"
#include "support/Guion.h"
#include "support/Instalacion.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Uso = std::function<void(QWidget&)>;

TEST(PlanDePagos, RedondeaCadaCantidadAlCentavo) {
    // The figures fit an instalment carried with four decimals and rounded to cents only for
    // display. 1000.31 / 40 is 25.0078, twenty of them make 500.156 and leave 500.154, shown as
    // 500.16 and 500.15. The rounded parts need not add up to the total: 1 in eight payments gives
    // 0.13 and 0.88. With no payments the whole total remains, and a current payment of -1 counts
    // as 0.
    const struct {
        const char *total, *numPagos, *pagoActual, *plan;
    } casos[] = {
        {"1000", "3", "2", "333.33 666.67 333.33"},
        {"1000", "3", "3", "333.33 1000 0"},
        {"1000.31", "40", "20", "25.01 500.16 500.15"},
        {"1", "8", "1", "0.13 0.13 0.88"},
        {"-1", "8", "1", "-0.13 -0.13 -0.88"},
        {"500", "0", "0", "0 0 500"},
        {"500", "2", "-1", "250 0 500"},
    };
    for (const auto& caso : casos) {
        const auto plan = PlanDePagos::De(TextoAMoneda(caso.total), TextoAMoneda(caso.numPagos),
                                          TextoAMoneda(caso.pagoActual));
        EXPECT_EQ(plan.cuota.Texto() + ' ' + plan.aplicado.Texto() + ' ' + plan.faltante.Texto(), caso.plan);
    }
}

class BonosYDescuentos : public ConAmbosMotores {
protected:
    void SetUp() override {
        ConAmbosMotores::SetUp();
        // A skip in the base only leaves the base method, so this one has to stop by itself before
        // touching the database.
        if (IsSkipped()) return;
        // These three are all discounts, DE by fixed amount and DP by percentage. Some tests rely
        // on there being no bonus.
        Sql("INSERT INTO ABONODESC VALUES ('P:1', 'Préstamo personal', 'DE'), ('AHO', 'Caja de ahorro', "
            "'DP'), "
            "('UNI', 'Uniforme', 'DE')");
    }

    // `cantidades` are the total, the instalment, their number, the current one, applied and remaining.
    static void Asigna(const QString& clave, const QString& cantidades, int idPersonal = 7) {
        // The amounts are spliced into the statement, so they must be literal numbers in the order
        // of the columns. The key and the employee are bound as values.
        Sql("INSERT INTO DETABONODESC(cCveAD, idPersonal, rTotalDescuento, rAdescontar, rNumPagos, "
            "rPagoActual, "
            "rDescontado, rPorDescontar) VALUES (?, ?, " +
                cantidades + ")",
            {clave, idPersonal});
    }

    static QStringList Asignaciones() {
        QStringList textos;
        for (const Fila& fila : clsBDD(gsConexion).Lee("SELECT * FROM DETABONODESC ORDER BY idAbonoDesc")) {
            textos << fila["cCveAD"].Texto();
            // Starts at the third column, as the key has been written already and the row's own id
            // is left out. The employee comes first, hence the 7 after each key.
            for (int i = 2; i < fila.Columnas().size(); ++i) textos.last() += ' ' + fila[i].Importe().Texto();
        }
        return textos;
    }

    static void VeDescuentos(QWidget& lista) { Control<QTabWidget>(lista, "tabAD").setCurrentIndex(1); }

    static QString Derivados(QWidget& dialogo) {
        return Texto(dialogo, "txtADescontar") + '|' + Texto(dialogo, "txtDescontado") + '|' +
               Texto(dialogo, "txtPorDescontar");
    }

    void EnLaLista(const Uso& uso) {
        // The script comes first, since the list is worked while it is being opened. Employee 7 is
        // also the default of Asigna.
        guion.Dialogo("frmAbonoDesc", uso);
        frmAbonoDesc::Abre(nullptr, 7, "Peña Ortiz: María José");
    }

    // Works the dialog that `boton` opens on the employee's first discount.
    void EnUnDescuento(const QString& boton, const Uso& uso) {
        EnLaLista([&](QWidget& lista) {
            VeDescuentos(lista);
            // Scripted from inside the list, just before the button that opens this second dialog.
            guion.Dialogo("frmABCabonoDesc", uso);
            Pulsa(lista, boton);
        });
    }

    // Checks the notice but not that the dialog closes, so it also serves where a notice keeps the
    // dialog open.
    void Acepta(QWidget& dialogo, const QString& respuesta) {
        guion.Atencion(respuesta);
        Pulsa(dialogo, "cmdAceptar");
    }

    // For a save that fails: the error must appear, and the dialog must stay with what was typed.
    void AceptaEnVano(QWidget& dialogo, const QString& error) {
        guion.Error(error);
        Pulsa(dialogo, "cmdAceptar");
        EXPECT_TRUE(dialogo.isVisible());
    }

    Guion guion;
};
EN_AMBOS_MOTORES(BonosYDescuentos);

TEST_P(BonosYDescuentos, CadaTipoVaEnSuPestana) {
    // A type with an unknown code must not vanish: it is listed with the discounts and marked with
    // a question mark.
    Sql("INSERT INTO ABONODESC VALUES ('X', 'Ajeno', 'ZZ')");
    QWidget& lista = *AbreHija<frmDescuentos>();
    guion.Atencion("Por favor seleccione primero el bono a eliminar.");
    Pulsa(lista, "cmdEliminar");

    guion.Dialogo("frmABCAD", [&](QWidget& dialogo) {
        // Clashes with the discount AHO despite the case, as bonuses and discounts share one set
        // of keys.
        Escribe(dialogo, "txtCveAD", "aho");
        Escribe(dialogo, "txtDescAD", "Puntualidad");
        Pulsa(dialogo, "optTipoP");
        AceptaEnVano(dialogo, "No se logró agregar el bono al sistema.");
        Escribe(dialogo, "txtCveAD", "PUN");
        Retrata(dialogo);
        Acepta(dialogo, "El bono se ha agregado.");
    });
    Pulsa(lista, "cmdNuevo");
    // A bonus by percentage is stored as AP.
    EXPECT_THAT(Consulta("SELECT cTipoAD FROM ABONODESC WHERE cCveAD = 'PUN'"), ElementsAre("AP"));
    EXPECT_THAT(Renglones(lista, "grdAbonos"), ElementsAre("PUN|Puntualidad|Porcentaje"));
    EXPECT_THAT(Renglones(lista, "grdDesc"),
                ElementsAre("X|Ajeno|?", "AHO|Caja de ahorro|Porcentaje",
                            "P:1|Préstamo personal|Cantidad Fija", "UNI|Uniforme|Cantidad Fija"));
    VeDescuentos(lista);
    Retrata(lista);
}

TEST_P(BonosYDescuentos, UnTipoNoAbandonaASusAsignaciones) {
    Asigna("P:1", "900, 300, 3, 1, 300, 600");
    Asigna("UNI", "50, 50, 1, 0, 0, 50");
    QWidget& lista = *AbreHija<frmDescuentos>();
    VeDescuentos(lista);
    Elige(lista, "grdDesc", "P:1");
    guion.Dialogo("frmABCAD", [&](QWidget& dialogo) {
        // This key is taken, so the change is refused. The free key PRE is then accepted, and the
        // assignments of P:1 must follow it while those of UNI stay.
        Escribe(dialogo, "txtCveAD", "UNI");
        AceptaEnVano(dialogo, "No se logró modificar al descuento.");
        Escribe(dialogo, "txtCveAD", "PRE");
        Acepta(dialogo, "El descuento se ha modificado.");
    });
    Pulsa(lista, "cmdModificar");
    EXPECT_THAT(Consulta("SELECT cCveAD FROM DETABONODESC ORDER BY idAbonoDesc"), ElementsAre("PRE", "UNI"));

    Elige(lista, "grdDesc", "PRE");
    guion.Dialogo("frmABCAD", [&](QWidget& dialogo) {
        EXPECT_TRUE(Control<QRadioButton>(dialogo, "optTipoE").isChecked());
        EXPECT_FALSE(Control<QWidget>(dialogo, "optTipoP").isEnabled());
        guion.Pregunta("Eliminar", "¿En verdad desea eliminar el descuento?", QMessageBox::Yes);
        AceptaEnVano(dialogo, "No se logró eliminar el descuento.");
        // Payment 1 of 3 blocked the deletion. With payment 3 of 3 nothing is pending, and the
        // same dialog can go through with it.
        Sql("UPDATE DETABONODESC SET rPagoActual = 3 WHERE cCveAD = 'PRE'");
        guion.Pregunta("Eliminar", "¿En verdad desea eliminar el descuento?", QMessageBox::Yes);
        Acepta(dialogo, "El descuento se ha eliminado.");
    });
    Pulsa(lista, "cmdEliminar");
    EXPECT_THAT(Consulta("SELECT cCveAD FROM ABONODESC ORDER BY cCveAD"), ElementsAre("AHO", "UNI"));
}

TEST_P(BonosYDescuentos, UnTipoConPagosPendientesNoCambiaDeBase) {
    Asigna("P:1", "1000, 500, 2, 1, 500, 500");
    Asigna("AHO", "10, 0, 4, 1, 85.5, 0");
    QWidget& lista = *AbreHija<frmDescuentos>();
    VeDescuentos(lista);
    // Tries both directions, from fixed amount to percentage and back. Each is refused while
    // payments are pending, and accepted once the current payment equals their number.
    for (const auto& cambio : {std::pair("P:1", "optTipoP"), std::pair("AHO", "optTipoE")}) {
        Elige(lista, "grdDesc", cambio.first);
        guion.Dialogo("frmABCAD", [&](QWidget& dialogo) {
            Pulsa(dialogo, cambio.second);
            AceptaEnVano(dialogo, "No se logró modificar al descuento.");
            Sql("UPDATE DETABONODESC SET rPagoActual = rNumPagos WHERE cCveAD = ?", {cambio.first});
            Acepta(dialogo, "El descuento se ha modificado.");
        });
        Pulsa(lista, "cmdModificar");
    }
    // In key order: AHO is now a fixed amount, P:1 a percentage, and UNI is unchanged.
    EXPECT_THAT(Consulta("SELECT cTipoAD FROM ABONODESC ORDER BY cCveAD"), ElementsAre("DE", "DP", "DE"));
}

TEST_P(BonosYDescuentos, LaListaTotalizaLoDelEmpleado) {
    Asigna("P:1", "120000, 10000, 12, 2, 20000, 100000");
    Asigna("AHO", "10, 0, 4, 1, 85.5, 0");
    Asigna("UNI", "450, 450, 1, 1, 450, 0");
    // Neither this row, which is another employee's, nor the next, whose key is not in the
    // catalogue, may appear in the list or its totals.
    Asigna("UNI", "1, 1, 1, 0, 0, 1", 8);
    Asigna("SIN TIPO", "1, 1, 1, 0, 0, 1");
    EnLaLista([&](QWidget& lista) {
        // The total row is there even without bonuses, but it does not count as a selection.
        EXPECT_THAT(Renglones(lista, "grdAbonos"), ElementsAre("|TOTAL: |0.00|||0.00|0.00|0.00"));
        guion.Atencion("Por favor seleccione primero el bono a modificar.");
        Pulsa(lista, "cmdModificar");

        VeDescuentos(lista);
        Retrata(lista);
        // The 10 % is not money, so the first total is 120,000 + 450. What it has already
        // discounted does count: 20,000 + 85.50 + 450 = 20,535.50.
        EXPECT_THAT(Renglones(lista, "grdDesc"),
                    ElementsAre("P:1|Préstamo personal|120,000.00|12.00|2.00|10,000.00|20,000.00|100,000.00",
                                "AHO|Caja de ahorro|10.00 %|4.00|1.00|0.00|85.50|0.00",
                                "UNI|Uniforme|450.00|1.00|1.00|450.00|450.00|0.00",
                                "|TOTAL: |120,450.00|||10,450.00|20,535.50|100,000.00"));
        Elige(lista, "grdDesc", "UNI");
        guion.Dialogo("frmABCabonoDesc", [&](QWidget& dialogo) {
            guion.Pregunta("Eliminar", "¿En verdad desea eliminar el registro?", QMessageBox::Yes);
            Acepta(dialogo, "El registro se ha eliminado.");
        });
        Pulsa(lista, "cmdEliminar");
        // Deleting the 450 lowers the total, the instalment and the applied amount by that much.
        // The remaining amount had no part of it.
        EXPECT_EQ(Renglones(lista, "grdDesc").last(), "|TOTAL: |120,000.00|||10,000.00|20,085.50|100,000.00");
    });
}

TEST_P(BonosYDescuentos, UnAltaGuardaLasCuotasQueMuestra) {
    EnUnDescuento("cmdNuevo", [&](QWidget& dialogo) {
        EXPECT_EQ(Texto(dialogo, "lblEncabezado"), "Para:  Peña Ortiz: María José");
        Escribe(dialogo, "txtTotalDescuento", "$1,000");
        Escribe(dialogo, "txtNumPagos", "3");
        Escribe(dialogo, "txtPagoActual", "2");
        // A percentage is selected at first, and it has no amounts to derive.
        EXPECT_EQ(Derivados(dialogo), "||");
        Retrata(dialogo, "frmABCabonoDesc-porcentaje");

        Elige(dialogo, "cboDescuento", "Préstamo personal");
        EXPECT_EQ(Derivados(dialogo), "333.33|666.67|333.33");
        // There are 3 payments, so the current one is cut down to 3.
        Escribe(dialogo, "txtPagoActual", "5");
        EXPECT_EQ(Texto(dialogo, "txtPagoActual"), "3");
        Escribe(dialogo, "txtPagoActual", "1");
        Retrata(dialogo);
        Acepta(dialogo, "El registro se ha agregado.");
    });
    // The row must hold what the dialog last showed: payment 1 of 3, with 333.33 applied and
    // 666.67 to go.
    EXPECT_THAT(Asignaciones(), ElementsAre("P:1 7 1000 333.33 3 1 333.33 666.67"));
}

TEST_P(BonosYDescuentos, ReescribirElNumeroDePagosNoPierdeElPagoActual) {
    Asigna("P:1", "1200, 100, 12, 5, 500, 700");
    EnUnDescuento("cmdModificar", [&](QWidget& dialogo) {
        // This may be the first key of "15". The current payment drops to 1 for now, but the
        // stored 5 has to return when the number allows it.
        Escribe(dialogo, "txtNumPagos", "1");
        EXPECT_EQ(Texto(dialogo, "txtPagoActual"), "1");
        Escribe(dialogo, "txtNumPagos", "15");
        Acepta(dialogo, "El registro se ha modificado.");
    });
    // The instalment is worked out again as 1200 / 15 = 80. The payment is still the fifth, so the
    // 500 already applied stays and does not become 5 x 80 = 400.
    EXPECT_THAT(Asignaciones(), ElementsAre("P:1 7 1200 80 15 5 500 700"));

    EnUnDescuento("cmdModificar", [&](QWidget& dialogo) {
        // Cut to the 15 payments there are. The larger number typed next does not bring the 20
        // back, and the smaller one lowers it to 3.
        Escribe(dialogo, "txtPagoActual", "20");
        Escribe(dialogo, "txtNumPagos", "24");
        EXPECT_EQ(Texto(dialogo, "txtPagoActual"), "15");
        Escribe(dialogo, "txtNumPagos", "3");
        Acepta(dialogo, "El registro se ha modificado.");
    });
    // Here the current payment did change, so all is derived afresh: three payments of 400, with
    // 1200 applied and nothing left.
    EXPECT_THAT(Asignaciones(), ElementsAre("P:1 7 1200 400 3 3 1200 0"));
}

// No closing charges a row without an instalment to come, so money left on one is refused; a stored row
// accepted as it stands is the clerk's to mend later.
TEST_P(BonosYDescuentos, NoDejaDineroSinPagoQueLoCobre) {
    // Both payments are made and 333.34 is still owed. Saving the row unchanged is accepted, but a
    // change is not.
    Asigna("P:1", "1000, 500, 2, 2, 666.66, 333.34");
    EnUnDescuento("cmdModificar", [&](QWidget& dialogo) {
        // Another kind is a change like any other.
        Elige(dialogo, "cboDescuento", "Uniforme");
        Acepta(dialogo,
               "Quedan 333.34 por descontar y no queda ningún descuento: aumente el número de descuentos.");
        EXPECT_TRUE(dialogo.isVisible());
        Elige(dialogo, "cboDescuento", "Préstamo personal");
        Acepta(dialogo, "El registro se ha modificado.");
    });
    EnUnDescuento("cmdNuevo", [&](QWidget& dialogo) {
        Elige(dialogo, "cboDescuento", "Uniforme");
        Escribe(dialogo, "txtTotalDescuento", "450");
        Acepta(dialogo,
               "Quedan 450 por descontar y no queda ningún descuento: aumente el número de descuentos.");
        EXPECT_TRUE(dialogo.isVisible());
        // The focus goes to the field that needs correcting.
        EXPECT_EQ(dialogo.focusWidget(), &Control<QLineEdit>(dialogo, "txtNumPagos"));
        Escribe(dialogo, "txtNumPagos", "1");
        Acepta(dialogo, "El registro se ha agregado.");
    });
    EXPECT_THAT(Asignaciones(), ElementsAre("P:1 7 1000 500 2 2 666.66 333.34", "UNI 7 450 450 1 0 0 450"));
}

TEST_P(BonosYDescuentos, NoGuardaSinTipoNiConCantidadesImposibles) {
    EnLaLista([&](QWidget& lista) {
        guion.Dialogo("frmABCabonoDesc", [&](QWidget& dialogo) {
            // The list opens on its bonuses, and the catalogue has none to offer.
            Acepta(dialogo, "Primero dé de alta un bono en el catálogo de Bonos y Descuentos.");
        });
        Pulsa(lista, "cmdNuevo");
    });
    EnUnDescuento("cmdNuevo", [&](QWidget& dialogo) {
        const QString noAgregado = "No se logró agregar el registro al sistema.";
        Elige(dialogo, "cboDescuento", "Uniforme");
        Escribe(dialogo, "txtTotalDescuento", "12abc");
        Acepta(dialogo, "\"12abc\" no es una cantidad válida.");

        Escribe(dialogo, "txtTotalDescuento", "99999999999");
        // Dividing by a fraction gives an instalment larger than the total. Both values must be
        // refused with the dialog still open.
        for (const char* fraccion : {"0.0001", "0.5"}) {
            Escribe(dialogo, "txtNumPagos", fraccion);
            AceptaEnVano(dialogo, noAgregado);
        }

        Escribe(dialogo, "txtNumPagos", "2");
        // The kind disappears after it was chosen, so saving has to notice that it is gone.
        Sql("DELETE FROM ABONODESC WHERE cCveAD = 'UNI'");
        AceptaEnVano(dialogo, noAgregado);
    });
    EXPECT_THAT(Asignaciones(), IsEmpty());
}

TEST_P(BonosYDescuentos, AceptarConservaLoQueLosCierresAplicaron) {
    // The applied amount has four decimals, and it must keep them when only the number of payments
    // changes.
    Asigna("AHO", "10, 0, 4, 2, 171.2345, 0");
    EnUnDescuento("cmdModificar", [&](QWidget& dialogo) {
        Escribe(dialogo, "txtNumPagos", "6");
        Acepta(dialogo, "El registro se ha modificado.");
    });
    EXPECT_THAT(Asignaciones(), ElementsAre("AHO 7 10 0 6 2 171.2345 0"));

    // Emptied because the dialog opens on the first discount and the check below reads the whole
    // table.
    Sql("DELETE FROM DETABONODESC WHERE 1=1");
    Asigna("P:1", "1000, 333.3333, 3, 2, 666.66, 333.34");
    EnUnDescuento("cmdModificar", [&](QWidget& dialogo) {
        Elige(dialogo, "cboDescuento", "Uniforme");
        Acepta(dialogo, "El registro se ha modificado.");
    });
    // The new kind rounds the instalment to 333.33, but 666.66 and 333.34 stay as stored. Deriving
    // them again would give 666.67 and 333.33.
    EXPECT_THAT(Asignaciones(), ElementsAre("UNI 7 1000 333.33 3 2 666.66 333.34"));
}

TEST_P(BonosYDescuentos, NoDeshaceUnCierreHechoConElDialogoAbierto) {
    Asigna("P:1", "900, 300, 3, 1, 300, 600");
    EnUnDescuento("cmdModificar", [&](QWidget& dialogo) {
        // Stands for a closing that applies the second payment after the dialog has read the
        // first. Saving must be refused whole, so the total stays at 900 and the closing's figures
        // remain.
        Sql("UPDATE DETABONODESC SET rPagoActual = 2, rDescontado = 600, rPorDescontar = 300 WHERE 1=1");
        Escribe(dialogo, "txtTotalDescuento", "1200");
        AceptaEnVano(dialogo, "No se logró modificar al registro.");
    });
    EXPECT_THAT(Asignaciones(), ElementsAre("P:1 7 900 300 3 2 600 300"));
}

}  // namespace
