/*
 * Exercises the window that lists registrations: exporting, printing, filtering, photos, and
 * adding, changing or deleting a row. The fixture opens it for 5 to 7 March and searches at once,
 * so each test starts with six rows from 08:20 to 06:05. Answers to dialogs are queued in guion
 * before the click that brings them up, and a queued function runs while its dialog is open.
 * Changes are verified twice, in the table through Guardado and in the refreshed list.
 */
#include <QTest>

#include "reports/ConEmpresa.h"
#include "reports/frmRepRegistro.h"
#include "support/Impresora.h"

namespace {

using testing::ElementsAre;

const QString kPreguntaEliminar = "¿En verdad desea eliminar el registro seleccionado?";

class Registros : public ConEmpresa {
protected:
    void SetUp() override {
        ConEmpresa::SetUp();
        // Without this check a skipped run would go on to open the window without the company's
        // data.
        if (IsSkipped()) return;
        forma = &Abre<frmRepRegistro>();
        Pulsa(*forma, "cmdBuscar");
    }

    QString HorasListadas() const {
        QStringList horas;
        // The time is the fourth column of the row's text.
        for (const QString& renglon : Renglones(*forma)) horas << renglon.section('|', 3, 3);
        return horas.join(' ');
    }

    // Reads the table directly, past the window. A deleted row gives an empty list.
    static QStringList Guardado(int idRegistro) {
        return Consulta(
            "SELECT cNumEmp, cNombre, dReg, iHora, cTipoReg, idPuerta FROM REGISTRO WHERE idRegistro = ?",
            {idRegistro});
    }

    frmRepRegistro* forma = nullptr;
};
EN_AMBOS_MOTORES(Registros);

TEST_P(Registros, ExportaEImprimeLoListado) {
    // An editor may still export and print; the test further down shows what that profile is
    // refused.
    giPerfil = kPerfilEditor;
    ComparaConDorado(Exporta(*forma), "reports/golden/Registros.csv");

    Impresora impresora;
    Pulsa(*forma, "cmdImprimir");
    EXPECT_EQ(impresora.trabajos.at(0).nombre, gsEmpresa);
    EXPECT_TRUE(impresora.trabajos.at(0).paginas.value(0).startsWith(
        "Reporte de Registro de Personal Pagina #1 Fecha Num Emp"));
}

TEST_P(Registros, Filtra) {
    AltaEmpleado("B'#2", "Otro", "Con el mismo número");
    AltaEmpleado("nadie", "Sin", "Horario", {{"idHorario", 99}});
    // The second employee numbered B'#2 doubles that number's rows, while nadie, whose schedule 99
    // nothing here creates, stays out. The name box finds part of a first name in either case, but
    // not a surname, and takes % literally. The number box needs the whole number: a1 finds A1,
    // and A finds nothing.
    const std::array<QString, 3> casos[]{{"txtNombre", "", "08:20 14:00 15:50 17:30 22:50 22:50 06:05 06:05"},
                                         {"txtNombre", "UIS", "22:50 06:05"},
                                         {"txtNombre", "Muñoz", ""},
                                         {"txtNombre", "%", ""},
                                         {"txtNumEmp", "a1", "08:20 14:00 15:50 17:30"},
                                         {"txtNumEmp", "A", ""}};
    for (const auto& [caja, texto, horas] : casos) {
        Escribe(*forma, caja, texto);
        Pulsa(*forma, "cmdBuscar");
        EXPECT_EQ(HorasListadas(), horas) << texto;
        // Emptied again so that the next case filters by its own box alone.
        Escribe(*forma, caja, "");
    }

    Elige(*forma, "cboDep", "NOTARIA");
    Escribe(*forma, "dteFin", Marzo(6));
    Pulsa(*forma, "cmdBuscar");
    // 22:50 now appears once, through the second B'#2, because Luis has no department. The 06:05
    // of the 7th is past the new end date.
    EXPECT_EQ(HorasListadas(), "08:20 14:00 15:50 17:30 22:50");
    Elige(*forma, "cboSup", "Díaz, Rosa");
    Pulsa(*forma, "cmdBuscar");
    EXPECT_EQ(HorasListadas(), "08:20 14:00 15:50 17:30");

    Sql("DROP TABLE REGISTRO");
    guion.Error(kFalloAlLeer);
    Pulsa(*forma, "cmdBuscar");
    // A failed read empties the list instead of leaving the previous rows on show.
    EXPECT_EQ(HorasListadas(), "");
}

TEST_P(Registros, MuestraLaFotoDelRenglonElegido) {
    const QByteArray foto = LeeArchivo(kCarpetaFotos + "/anonimo.jpg");
    // Photos are named after idRegistro, with the extension in either case: 1 is 17:30, 3 is 14:00
    // and 4, which is damaged, is 15:50. The 08:20 row, number 2, has no file.
    EscribeArchivo(kCarpetaWebcam + "/1.JPG", foto);
    EscribeArchivo(kCarpetaWebcam + "/3.jpg", foto);
    EscribeArchivo(kCarpetaWebcam + "/4.jpg", "dañada");
    auto& imgFoto = Control<QLabel>(*forma, "imgFoto");
    // The rows without a usable photo come after one that has it, so a picture left over from the
    // previous row would be noticed.
    const std::pair<QString, bool> casos[]{
        {"14:00", true}, {"15:50", false}, {"08:20", false}, {"17:30", true}};
    for (const auto& [hora, hayFoto] : casos) {
        Elige(*forma, "grdDatos", hora);
        EXPECT_EQ(!imgFoto.pixmap().isNull(), hayFoto) << hora;
    }
    Retrata(*forma);

    // The photo must survive a new search: the first row, 08:20, has none to enlarge.
    Pulsa(*forma, "cmdBuscar");
    guion.Dialogo("frmFoto", [](QWidget& grande) {
        EXPECT_FALSE(Control<QLabel>(grande, "imgFoto").pixmap().isNull());
        Retrata(grande);
    });
    QTest::mouseDClick(&imgFoto, Qt::LeftButton);
}

TEST_P(Registros, UnEditorNoCambiaNada) {
    giPerfil = kPerfilEditor;
    // One warning for each of the three buttons and one for the double click, which also tries to
    // modify.
    for (int i = 0; i < 4; ++i)
        guion.Atencion("Usted no cuenta con permisos para utilizar esta opción del sistema.");
    for (const char* boton : {"cmdNuevo", "cmdModificar", "cmdEliminar"}) Pulsa(*forma, boton);
    DobleClic(*forma, 0, 2);
}

TEST_P(Registros, AgregaTrasValidarEmpleadoYHora) {
    guion.Dialogo("frmABCReg", [&](QWidget& dialogo) {
        EXPECT_EQ(Texto(dialogo, "dteFecha"), "09/03/2015");
        // Starts with an existing number, A1, but must be rejected as a whole. Further down, A1
        // with spaces around it is accepted.
        Escribe(dialogo, "txtNumEmp", "A12");
        guion.Atencion("Por favor, especifique un número de empleado válido.");
        Pulsa(dialogo, "cmdAceptar");

        Escribe(dialogo, "txtNumEmp", " A1 ");
        EXPECT_EQ(Texto(dialogo, "txtHorario") + Texto(dialogo, "txtSup") + Texto(dialogo, "txtDep"),
                  "DiurnoDíaz, RosaNOTARIA");
        auto& txtHora = Control<QLineEdit>(dialogo, "txtHora");
        QTest::mouseClick(&txtHora, Qt::LeftButton);
        QTest::keyClicks(&txtHora, "09");
        EXPECT_EQ(txtHora.displayText(), "09:__");
        // One minute past 24:00 and a minute of 60 are both refused. 2400 itself is valid below,
        // as the end of the day.
        for (const char* hora : {"2401", "1260"}) {
            Escribe(dialogo, "txtHora", hora);
            guion.Atencion("La hora proporcionada es incorrecta.");
            Pulsa(dialogo, "cmdAceptar");
        }

        Escribe(dialogo, "txtHora", "2400");
        Escribe(dialogo, "dteFecha", Marzo(5));
        Elige(dialogo, "cboTipoReg", "No le toca");
        Retrata(dialogo);
        guion.Atencion("El registro a sido agregado.");
        Pulsa(dialogo, "cmdAceptar");
    });
    Pulsa(*forma, "cmdNuevo");
    // The fixture uses numbers 1 to 7, so the new row is 8. Its name comes from the employee
    // record, and it has no door.
    EXPECT_THAT(Guardado(8), ElementsAre("A1|Ana Muñoz|2015-03-05|2400|D|NULL"));
    // The list has refreshed by itself, and 24:00 sorts at the end of the 5th, before 22:50 on the
    // 6th.
    EXPECT_EQ(HorasListadas(), "08:20 14:00 15:50 17:30 24:00 22:50 06:05");
}

TEST_P(Registros, ModificaElRenglonActivo) {
    // A door value that the dialog does not show, to prove that saving leaves it untouched.
    Sql("UPDATE REGISTRO SET idPuerta = -1 WHERE idRegistro = 6");
    guion.Dialogo("frmABCReg", [&](QWidget& dialogo) {
        QStringList campos;
        for (const char* control :
             {"txtNumEmp", "txtNombre", "txtDep", "dteFecha", "txtHora", "cboTipoReg"}) {
            campos << Texto(dialogo, control);
        }
        EXPECT_EQ(campos.join('|'), "B'#2|Luis Ł O'Neil||07/03/2015|06:05|No le toca");
        Escribe(dialogo, "txtNumEmp", "A1");
        guion.Atencion("El registro fue modificado.");
        Pulsa(dialogo, "cmdAceptar");
    });
    DobleClic(*forma, 5, 2);
    EXPECT_THAT(Guardado(6), ElementsAre("A1|Ana Muñoz|2015-03-07|605|D|-1"));
    EXPECT_TRUE(Renglones(*forma).last().startsWith("07/03/2015|A1|"));
}

TEST_P(Registros, ModificarUnoQueYaNoExisteEsUnError) {
    // Number 2 is the 08:20 row, the first listed. The window still shows it, so the dialog opens
    // on a row that is gone and comes up blank.
    Sql("DELETE FROM REGISTRO WHERE idRegistro = 2");
    guion.Dialogo("frmABCReg", [&](QWidget& dialogo) {
        EXPECT_EQ(Texto(dialogo, "txtNumEmp"), "");
        Escribe(dialogo, "txtNumEmp", "A1");
        guion.Error("No se logró guardar el registro.");
        Pulsa(dialogo, "cmdAceptar");
        // A failed save keeps the dialog open, so it has to be closed with cmdSalir. The list
        // keeps its six rows, the deleted one included.
        EXPECT_TRUE(dialogo.isVisible());
        Pulsa(dialogo, "cmdSalir");
    });
    Pulsa(*forma, "cmdModificar");
    EXPECT_EQ(Renglones(*forma).size(), 6);
}

TEST_P(Registros, EliminaSoloSiSeConfirmaYSePuede) {
    Elige(*forma, "grdDatos", "15:50");
    guion.Pregunta("Atención", kPreguntaEliminar, QMessageBox::No);
    Pulsa(*forma, "cmdEliminar");
    // Number 4 is the 15:50 row; answering No must leave it in the table.
    EXPECT_EQ(Guardado(4).size(), 1);
    guion.Pregunta("Atención", kPreguntaEliminar, QMessageBox::Yes)
        .Atencion("El registro a sido eliminado del sistema.");
    Pulsa(*forma, "cmdEliminar");
    EXPECT_EQ(HorasListadas(), "08:20 14:00 17:30 22:50 06:05");

    // From here the table refuses writes, so a confirmed deletion ends in an error and the five
    // rows stay.
    RechazaEscrituras("REGISTRO");
    guion.Pregunta("Atención", kPreguntaEliminar, QMessageBox::Yes)
        .Error("No se logró eliminar el registro.");
    Pulsa(*forma, "cmdEliminar");
    EXPECT_EQ(Renglones(*forma).size(), 5);

    // With no rows there is nothing to ask about.
    Escribe(*forma, "dteInicio", Marzo(8));
    for (const char* boton : {"cmdBuscar", "cmdEliminar", "cmdModificar"}) Pulsa(*forma, boton);
}

}  // namespace
