/*
 * Tests the employee list and its dialog: personal data, photo, fingerprint and the lists of
 * absences. Edita opens the dialog, runs the test's steps and accepts it, so a message caused by
 * accepting has to be scripted by then, before the call or within the steps. A fingerprint lives
 * in two places, the id in PERSONAL and the template in a separate store; Huellas reads the first
 * and HuellasGuardadas the second. The tests check that neither they nor the photo get ahead of a
 * save that fails or is given up.
 */
#include <QBuffer>
#include <QTabWidget>
#include <QTest>

#include "controls/Escritorio.h"
#include "core/DBClass.h"
#include "core/Huellas.h"
#include "personnel/frmPersonal.h"
#include "support/Datos.h"
#include "support/Formas.h"
#include "support/Guion.h"
#include "support/Instalacion.h"
#include "support/SensorVirtual.h"

using testing::ElementsAre;

namespace {

const QString kAgregada = "La persona se ha agregado al sistema.";
const QString kModificada = "Los datos de la persona se han modificado.";
const QString kNoModificada = "No se lograron modificar los datos de la persona.";

// The same colour gives the same bytes, so tests can compare a stored photo with a fresh call.
// QImage opens the buffer itself for writing.
QByteArray Retrato(Qt::GlobalColor color) {
    QImage imagen(30, 34, QImage::Format_RGB32);
    imagen.fill(color);
    QBuffer archivo;
    imagen.save(&archivo, "JPG");
    return archivo.data();
}

class Personal : public ConAmbosMotores {
protected:
    static QWidget& Lista() { return *AbreHija<frmPersonal>(); }

    // Works the dialog and accepts it.
    void Edita(const QString& boton, const std::function<void(QWidget&)>& uso) {
        // The steps may add to the script while the dialog is open, which is how a test prepares
        // the message for the final accept.
        guion.Dialogo("frmABCPersonal", [&](QWidget& dialogo) {
            uso(dialogo);
            Pulsa(dialogo, "cmdAceptar");
        });
        Pulsa(Lista(), boton);
    }

    void EligeFoto(QWidget& dialogo, const QString& relativa) {
        // An empty name stands for someone who closes the file dialog without choosing.
        guion.Archivo(relativa.isEmpty() ? QString() : Ruta(relativa));
        QTest::mouseClick(&Control<QWidget>(dialogo, "imgFoto"), Qt::LeftButton);
    }

    void PonDedo(QWidget& dialogo, SensorVirtual& sensor, const QImage& dedo) {
        // The finger is put on the sensor from within the reading dialog, once that dialog is
        // open.
        guion.Dialogo("formMain", [&](QWidget&) { sensor.Pon(dedo); });
        Pulsa(dialogo, "cmdHuella");
    }

    static QStringList Huellas() { return Consulta("SELECT idHuella FROM PERSONAL ORDER BY idPersonal"); }

    Guion guion;
};
EN_AMBOS_MOTORES(Personal);

TEST_P(Personal, AltaConTodosSusDatosYBaja) {
    gsDepto = "Área";
    guion.Atencion("Por favor seleccione primero a la persona.");
    Pulsa(Lista(), "cmdVacaciones");
    // There is no schedule, position or department yet, so the dialog cannot save a person.
    guion.Atencion("Primero debe dar de alta un horario, un puesto y un departamento.");
    Edita("cmdNuevo", [](QWidget& dialogo) { Retrata(dialogo, "frmABCPersonalSinListas"); });

    AltaEmpleado("7", "Luis", "Zúñiga");
    AltaHorario("Nocturno");
    Sql("INSERT INTO SUELDOS(cCveSueldo, cSueldo) VALUES ('OB', 'Obreros')");
    guion.Atencion(kAgregada);
    Edita("cmdNuevo", [](QWidget& dialogo) {
        // Each box receives its own name as text, so a value stored in the wrong column shows up
        // in the row below. The space after "María José" must be kept as typed.
        for (const QString caja : {"Calle", "Col", "Ciudad", "Tel", "Cel", "Emerg", "Contacto", "Alergia",
                                   "Email", "SegSocial", "RFC", "CURP", "RFID", "Numero"}) {
            Escribe(dialogo, "txt" + caja, caja);
        }
        Escribe(dialogo, "txtNombre", "María José ");
        Escribe(dialogo, "txtApellidos", "O'Farrill");
        Elige(dialogo, "cboHorario", "Nocturno");
        Pulsa(dialogo, "chkSinHuella");
        for (int pestana = 0; pestana < 3; ++pestana) {
            Control<QTabWidget>(dialogo, "tabDatos").setCurrentIndex(pestana);
            Retrata(dialogo, "frmABCPersonal" + QString::number(pestana));
        }
    });
    EXPECT_THAT(Consulta("SELECT * FROM PERSONAL WHERE idPersonal = 2"),
                ElementsAre("2|María José |O'Farrill|2015-03-02|1|1|Numero|2|Calle|Col|Ciudad|Tel|Cel|Emerg|"
                            "Contacto|1997-03-02|RH O+|Alergia|0|1|0|OB|Email|SegSocial|RFC|CURP|RFID|NULL"));
    EXPECT_EQ(Encabezados(Lista()), "Clave|Nombre|Tiene huella|Horario|Categoría|Puesto|Área|Supervisor");
    // The list is ordered by surname, so the new person comes first, ahead of Zúñiga.
    EXPECT_THAT(Renglones(Lista()),
                ElementsAre("Numero|O'Farrill, María José |No|Nocturno|Obreros|Operador|Planta|",
                            "7|Zúñiga, Luis|No|Diurno||Operador|Planta|"));
    Retrata(Lista());

    guion.Pregunta("Eliminar", "¿En verdad desea eliminar la persona del sistema.?", QMessageBox::Yes)
        .Atencion("La persona se ha eliminado del sistema.");
    Edita("cmdEliminar",
          [](QWidget& dialogo) { EXPECT_FALSE(Control<QWidget>(dialogo, "cmdHuella").isEnabled()); });
    EXPECT_THAT(Consulta("SELECT cNumEmp FROM PERSONAL"), ElementsAre("7"));
}

TEST_P(Personal, LoQueNoEstaEnSuListaSeConserva) {
    AltaEmpleado("1", "Luis", "Zúñiga");
    // These ids and this key match no row in their tables, and the person has neither supervisor
    // nor birth date.
    AltaEmpleado("2", "Ana", "Ruiz",
                 {{"idPuesto", 91}, {"idDepto", 92}, {"idHorario", 93}, {"cCveSueldo", "EX"}});
    // Gives the category and supervisor boxes something to offer, so that a blank box means no
    // match and not an empty list.
    Sql("INSERT INTO SUELDOS(cCveSueldo, cSueldo) VALUES ('OB', 'Obreros')");
    Sql("INSERT INTO SUPERVISORES(cSupervisor) VALUES ('Peña')");
    EXPECT_EQ(Renglones(Lista()).first(), "2|Ruiz, Ana|No|||||");

    guion.Atencion(kModificada);
    Edita("cmdModificar", [](QWidget& dialogo) {
        for (const char* lista : {"cboHorario", "cboPuesto", "cboDep", "cboSupervisor", "cboClasif"}) {
            EXPECT_EQ(Texto(dialogo, lista), "") << lista;
        }
        Escribe(dialogo, "txtTel", "555");
        Elige(dialogo, "cboDep", "Planta");
    });
    // Of the boxes shown blank, the department alone was chosen, so it alone changes, from 92 to
    // 1. The rest keep 91, 93 and EX, and the birth date stays null.
    EXPECT_THAT(
        Consulta("SELECT idPuesto, idDepto, idHorario, idSupervisor, cCveSueldo, dNacimiento, cTelefono "
                 "FROM PERSONAL WHERE idPersonal = 2"),
        ElementsAre("91|1|93|0|EX|NULL|555"));
}

TEST_P(Personal, LaFotoSoloCambiaAlGuardar) {
    const QString suya = kCarpetaFotos + "/A1.JPG";
    AltaEmpleado("a1", "Ana", "Ruiz");
    EscribeArchivo(suya, Retrato(Qt::red));
    EscribeArchivo("nueva.jpg", Retrato(Qt::blue));
    EscribeArchivo("rota.jpg", "no es una imagen");

    guion.Atencion(kModificada);
    // The photo chosen is the very file it would replace; clearing the destination before copying
    // would lose it.
    Edita("cmdModificar", [&](QWidget& dialogo) { EligeFoto(dialogo, suya); });
    EXPECT_EQ(LeeArchivo(suya), Retrato(Qt::red));

    Edita("cmdModificar", [&](QWidget& dialogo) {
        EligeFoto(dialogo, "nueva.jpg");
        // Neither cancelling nor choosing an unreadable file undoes the earlier choice of
        // nueva.jpg, which is the one saved at the end.
        EligeFoto(dialogo, {});
        guion.Error("No se logró leer la fotografía.");
        EligeFoto(dialogo, "rota.jpg");
        // The number names the photo's file, so one with a path in it is refused while a photo
        // waits to be saved. The dialog stays open for the number to be corrected.
        Escribe(dialogo, "txtNumero", "../a1");
        guion.Atencion("La fotografía se guarda con el número de empleado*");
        Pulsa(dialogo, "cmdAceptar");
        Escribe(dialogo, "txtNumero", "a1");
        guion.Atencion(kModificada);
    });
    EXPECT_EQ(LeeArchivo(suya), Retrato(Qt::blue));
    // The employee's number is a1 and the existing file A1.JPG; the new photo must replace that
    // file instead of adding a1.jpg beside it.
    EXPECT_THAT(QDir(Ruta(kCarpetaFotos)).entryList(QDir::Files), ElementsAre("A1.JPG", "anonimo.jpg"));

    EscribeArchivo("nueva.jpg", Retrato(Qt::green));
    // A folder with the photo's name makes writing the file fail. The person is still added, and
    // the error says that just the photo was lost.
    QDir().mkpath(Ruta(kCarpetaFotos + "/b.jpg"));
    guion.Error("Los datos se guardaron, pero no la fotografía.").Atencion(kAgregada);
    Edita("cmdNuevo", [&](QWidget& dialogo) {
        Escribe(dialogo, "txtNumero", "b");
        EligeFoto(dialogo, "nueva.jpg");
    });

    RechazaEscrituras("PERSONAL");
    guion.Error(kNoModificada);
    Edita("cmdModificar", [&](QWidget& dialogo) { EligeFoto(dialogo, "nueva.jpg"); });
    // When the database refuses the change, the old photo must still be there, so the file cannot
    // be replaced before the row is saved.
    EXPECT_EQ(LeeArchivo(suya), Retrato(Qt::blue));
}

TEST_P(Personal, LaHuellaAnteriorDuraHastaGuardarLaNueva) {
    SensorVirtual sensor;
    AltaEmpleado("1", "Ana", "Ruiz", {{"idHuella", sensor.Enrola(Dedo(1))}});
    AltaEmpleado("2", "Luis", "Soto", {{"idHuella", sensor.Enrola(Dedo(2))}});

    Edita("cmdModificar", [&](QWidget& dialogo) {
        // The reading dialog closes without a finger, which leaves Ana's print as it was.
        guion.Dialogo("formMain", [](QWidget&) {});
        Pulsa(dialogo, "cmdHuella");
        // The two notices appear in this order: the first when the finger is recognised as Luis's,
        // the second when Edita accepts the dialog.
        guion.Atencion("Esa huella ya pertenece a Luis Soto (núm. 2).").Atencion(kModificada);
        PonDedo(dialogo, sensor, DedoMovido(2));
    });
    EXPECT_THAT(Huellas(), ElementsAre("1", "2"));
    EXPECT_THAT(HuellasGuardadas(), ElementsAre(1, 2));

    guion.Atencion(kModificada);
    Edita("cmdModificar", [&](QWidget& dialogo) {
        PonDedo(dialogo, sensor, Dedo(3));
        // Reading twice gives ids 3 and 4. The second reading discards template 3, while Ana's
        // template 1 stays until the save, so the store holds 1, 2 and 4.
        PonDedo(dialogo, sensor, Dedo(3));
        EXPECT_THAT(HuellasGuardadas(), ElementsAre(1, 2, 4));
    });
    EXPECT_THAT(Huellas(), ElementsAre("4", "2"));
    // Once the row points to 4, template 1 has no use and is removed.
    EXPECT_THAT(HuellasGuardadas(), ElementsAre(2, 4));

    // Another workstation gives the finger to someone else before this one saves.
    guion.Error(kNoModificada);
    Edita("cmdModificar", [&](QWidget& dialogo) {
        PonDedo(dialogo, sensor, Dedo(5));
        Sql("UPDATE PERSONAL SET idHuella = 5 WHERE cNumEmp = '2'");
    });
    EXPECT_THAT(Huellas(), ElementsAre("4", "5"));
    // Template 5 must stay although this dialog created it, because Luis's row now points to it.
    // Template 2 stays as well: the direct UPDATE changed his row and not the store.
    EXPECT_THAT(HuellasGuardadas(), ElementsAre(2, 4, 5));

    // Given up: the finger read for nothing is forgotten, the one that was there stays.
    guion.Dialogo("frmABCPersonal", [&](QWidget& dialogo) {
        PonDedo(dialogo, sensor, Dedo(6));
        EXPECT_THAT(HuellasGuardadas(), ElementsAre(2, 4, 5, 6));
        Pulsa(dialogo, "cmdCancelar");
    });
    Pulsa(Lista(), "cmdModificar");
    EXPECT_THAT(Huellas(), ElementsAre("4", "5"));
    EXPECT_THAT(HuellasGuardadas(), ElementsAre(2, 4, 5));
}

TEST_P(Personal, UnaTerminalQueAbreNoPierdeLaHuellaPorGuardar) {
    SensorVirtual sensor;
    AltaEmpleado("1", "Ana", "Ruiz");
    guion.Atencion(kAgregada);
    Edita("cmdNuevo", [&](QWidget& dialogo) {
        PonDedo(dialogo, sensor, Dedo(1));
        Retrata(dialogo, "frmABCPersonalConHuella");
        // Synchronising removes templates that no employee's row refers to, and this one is not
        // saved yet. The dialog must therefore keep its own copy and store it again on accepting.
        SincronizaHuellas();
        EXPECT_THAT(HuellasGuardadas(), ElementsAre());
    });
    EXPECT_THAT(Huellas(), ElementsAre("0", "1"));
    DBClass plantillas;
    ASSERT_TRUE(plantillas.OpenDB());
    // The id alone is not enough: the template stored under it must match the finger that was
    // read.
    EXPECT_EQ(plantillas.getTemplate(1), sensor.Plantilla(Dedo(1)));
    EXPECT_EQ(Renglones(Lista()).first().section('|', 2, 2), "Si");
}

TEST_P(Personal, CadaListaDeFaltasEsDeUnEmpleadoYUnTipo) {
    // The three percentages differ, so the one proposed in the dialog tells which column it came
    // from.
    Sql("INSERT INTO SUELDOS(cCveSueldo, rPorcVac, rPorcInc, rPorcPerm) VALUES ('OB', 100, 62.5, 70)");
    AltaEmpleado("1", "Luis", "Zúñiga");
    AltaEmpleado("2", "Ana: la jefa", "Ruiz", {{"cCveSueldo", "OB"}});
    // Of these rows just the last is both Ana's and of type I; the others would appear if the list
    // filtered by only one of the two.
    Sql("INSERT INTO FALTOPOR(cTipoFalta, idPersonal, dInicio, dFin, rPorcSueldo) VALUES "
        "('I', 1, '2015-01-01', '2015-01-01', 1), ('V', 2, '2015-01-02', '2015-01-02', 2), "
        "('I', 2, '2015-01-03', '2015-01-04', 3)");

    guion.Dialogo("frmFaltoPor", [&](QWidget& faltas) {
        guion.Atencion("El registro se ha agregado.").Dialogo("frmABCFaltoPor", [](QWidget& dialogo) {
            EXPECT_EQ(dialogo.windowTitle(), "Alta de Incapacidad.");
            EXPECT_EQ(Texto(dialogo, "lblNombre"), " Ruiz, Ana: la jefa");
            // The start date is left as proposed, 2 March, and the percentage too: 62.5 is the
            // category's rPorcInc.
            Escribe(dialogo, "dteFin", QDate(2015, 3, 6));
            Escribe(dialogo, "txtObs", "Esguince");
            Retrata(dialogo);
            Pulsa(dialogo, "cmdAceptar");
        });
        Pulsa(faltas, "cmdNuevo");
        guion.Atencion("El registro se ha modificado.").Dialogo("frmABCFaltoPor", [](QWidget& dialogo) {
            // The 3 shows that the older absence is the one opened, not the one just added. Its
            // new value is typed with a thousands comma and stored as 1000.
            EXPECT_EQ(Texto(dialogo, "txtSueldo"), "3");
            Escribe(dialogo, "txtSueldo", "1,000");
            Pulsa(dialogo, "cmdAceptar");
        });
        Pulsa(faltas, "cmdModificar");
        EXPECT_THAT(Renglones(faltas),
                    ElementsAre("02/03/2015|06/03/2015|62.5|Esguince", "03/01/2015|04/01/2015|1000|"));
        Retrata(faltas);
    });
    Pulsa(Lista(), "cmdIncapacidad");

    Elige(Lista(), "grdDatos", "Zúñiga, Luis");
    guion.Dialogo("frmFaltoPor", [&](QWidget& faltas) {
        guion.Dialogo("frmABCFaltoPor", [](QWidget& dialogo) {
            EXPECT_EQ(dialogo.windowTitle(), "Alta de Permiso.");
            // Luis has no category to take a percentage from, so the dialog proposes 0.
            EXPECT_EQ(Texto(dialogo, "txtSueldo"), "0");
        });
        Pulsa(faltas, "cmdNuevo");
    });
    Pulsa(Lista(), "cmdPermisos");
    guion.Dialogo("frmAbonoDesc", [](QWidget& bonos) {
        EXPECT_TRUE(
            Control<QWidget>(bonos, "titulo").property("SubTitulo").toString().contains("Zúñiga, Luis"));
    });
    Pulsa(Lista(), "cmdAbonosDesc");
}

}  // namespace
