/*
 * Creates, changes and deletes accounts through the list and its dialog, on both database engines.
 * Clicking a button in the list opens the dialog, and the callback scripted beforehand fills it in
 * and answers its messages. The results are then read from the list and from the table, with the
 * password decoded.
 */
#include "admin/frmUsuarios.h"
#include "core/CodificaTexto.h"
#include "support/Datos.h"
#include "support/Formas.h"
#include "support/Guion.h"
#include "support/Instalacion.h"

namespace {

class Usuarios : public ConAmbosMotores {
protected:
    static void Acepta(QWidget& dialogo, const QString& password, const QString& repetido) {
        Escribe(dialogo, "txtPassword", password);
        Escribe(dialogo, "txtPassword2", repetido);
        Pulsa(dialogo, "cmdAceptar");
    }

    static QString Password(const QString& usuario) {
        // With no such user the list is empty, and value(0) yields an empty string instead of
        // reading out of range.
        const QStringList guardado = Consulta("SELECT cPassword FROM USUARIOS WHERE cUsuario = ?", {usuario});
        return CodificaTexto(gsClaveTexto, guardado.value(0), kDecodifica);
    }

    Guion guion;
};
EN_AMBOS_MOTORES(Usuarios);

TEST_P(Usuarios, SoloSeCreanCuentasConLasQueSePuedeEntrar) {
    Sql("INSERT INTO USUARIOS VALUES ('ZOE', 'x', 1)");
    frmUsuarios lista;
    // One dialog serves the whole series: each refusal must leave it open for the next attempt,
    // and the last one is accepted.
    guion.Dialogo("frmABCUsuarios", [&](QWidget& dialogo) {
        guion.Atencion("Por favor introduzca el nombre del usuario y su password.");
        Acepta(dialogo, "a", "a");
        // The lower-case "zoe" clashes with the stored ZOE. The other name is refused although the
        // test inserts no row for it.
        for (const char* ocupado : {"zoe", "torvimba"}) {
            Escribe(dialogo, "txtUsuario", ocupado);
            guion.Error("Ya existe un usuario con la clave proporcionada. Por favor, especifíque otra.");
            Acepta(dialogo, "a", "a");
        }
        Escribe(dialogo, "txtUsuario", "o' neil");
        guion.Atencion("Por favor introduzca el nombre del usuario y su password.");
        // A password of blanks counts as empty.
        Acepta(dialogo, " ", " ");
        guion.Atencion("Los Password's no coinciden. Por favor, vuelva a introducirlos.");
        Acepta(dialogo, "Clave", "clave");
        Retrata(dialogo);
        guion.Atencion("El usuario se ha agregado.");
        // The blank is removed before the two are compared, so these match, whereas the pair that
        // differs in case did not.
        Acepta(dialogo, "Cla ve", "Clave");
    });
    Pulsa(lista, "cmdNuevo");
    EXPECT_EQ(Renglones(lista), QStringList({"O'NEIL|EDITOR", "ZOE|ADMINISTRADOR"}));
    EXPECT_EQ(Password("O'NEIL"), "Clave");
}

TEST_P(Usuarios, ModificaYEliminaSoloAlElegido) {
    // One name is the beginning of the other, so a loose match would also touch A. Profile 2 has
    // to be shown as EDITOR.
    Sql("INSERT INTO USUARIOS VALUES ('A', 'x', 0), ('A:B', ?, 2)",
        {CodificaTexto(gsClaveTexto, "vieja", kCodifica)});
    frmUsuarios lista;
    Elige(lista, "grdDatos", "A:B");
    // The callback keeps references to both parameters, so the click that runs it must come before
    // this lambda returns.
    const auto modifica = [&](const QString& perfil, const QString& password) {
        guion.Dialogo("frmABCUsuarios", [&](QWidget& dialogo) {
            EXPECT_FALSE(Control<QWidget>(dialogo, "txtUsuario").isEnabled());
            EXPECT_EQ(Texto(dialogo, "cboPerfil"), "EDITOR");
            Elige(dialogo, "cboPerfil", perfil);
            guion.Atencion("El usuario se ha modificado.");
            Acepta(dialogo, password, password);
        });
        Pulsa(lista, "cmdModificar");
    };
    modifica("EDITOR", "nueva");
    // An empty password keeps the stored one, which is why "nueva" is still expected. The row is
    // not chosen again, so the list must keep its selection after each change.
    modifica("ADMINISTRADOR", "");
    EXPECT_EQ(Password("A:B"), "nueva");
    EXPECT_EQ(Renglones(lista), QStringList({"A|EDITOR", "A:B|ADMINISTRADOR"}));

    guion.Dialogo("frmABCUsuarios", [&](QWidget& dialogo) {
        guion.Pregunta("Eliminar", "¿En verdad desea eliminar el usuario.?", QMessageBox::Yes)
            .Atencion("El usuario se ha eliminado.");
        Pulsa(dialogo, "cmdAceptar");
    });
    Pulsa(lista, "cmdEliminar");
    EXPECT_EQ(Consulta("SELECT * FROM USUARIOS"), QStringList{"A|x|0"});
}

}  // namespace
