/*
 * Runs the program's start-up inside the test process and checks which window it opens. Main
 * returns whether start-up succeeded, and the windows are then looked up by name. The cases cover
 * a folder without accounts, the direct route to the terminal, and a data folder that cannot be
 * created.
 */
#include "app/Inicio.h"
#include "support/Formas.h"
#include "support/Guion.h"
#include "support/Instalacion.h"

namespace {

using Inicio = ConCarpeta;

TEST_F(Inicio, SinCuentasPideLaPrimeraYLuegoSeEntraConElla) {
    Guion guion;
    guion.Dialogo("frmABCUsuarios", [&](QWidget& dialogo) {
        // The login must wait until an account exists. The profile box is locked, and the final
        // check shows that this first account is an administrator.
        EXPECT_FALSE(Ventana("frmRazozu"));
        EXPECT_FALSE(Control<QWidget>(dialogo, "cboPerfil").isEnabled());
        Escribe(dialogo, "txtUsuario", "la jefa");
        for (const char* caja : {"txtPassword", "txtPassword2"}) Escribe(dialogo, caja, "Ni ño'1");
        guion.Atencion("El usuario se ha agregado.");
        Pulsa(dialogo, "cmdAceptar");
    });
    // With a second argument, "directo" no longer skips the login.
    ASSERT_TRUE(Main({"directo", "ya"}));
    delete Ventana("frmRazozu");

    // Set to the lesser profile so that the last check can pass only if the login changes it.
    giPerfil = kPerfilEditor;
    ASSERT_TRUE(Main({}));
    QWidget* login = Ventana("frmRazozu");
    ASSERT_TRUE(login);
    Escribe(*login, "txtUsuario", "la jefa");
    Escribe(*login, "txtPassword", "Ni ño'1");
    Pulsa(*login, "cmdAceptar");
    ASSERT_TRUE(Ventana("mdiInicio"));
    EXPECT_EQ(Texto(*Ventana("mdiInicio"), "Panel3"), "LAJEFA");
    EXPECT_EQ(giPerfil, kPerfilAdministrador);
}

TEST_F(Inicio, DirectoAbreElTerminalSinLogin) {
    const Guion guion;
    // The argument is recognized despite its blanks and capital.
    EXPECT_TRUE(Main({" Directo "}));
    EXPECT_TRUE(Ventana("frmRiduzevi"));
    EXPECT_FALSE(Ventana("frmRazozu"));
}

TEST_F(Inicio, SinDondeEscribirAvisaUnaVezYNoAbreNada) {
    // A file in the way stops even root.
    EscribeArchivo("estorbo", "");
    qputenv("RAZOZU_DIR", carpeta_.filePath("estorbo/razozu").toUtf8());
    Guion guion;
    guion.Error(
        "Atención. No se logro crear la conexion a la base de datos del sistema.\r\nVerifique la base de "
        "datos.");
    EXPECT_FALSE(Main({}));
    EXPECT_FALSE(Ventana("frmRazozu"));
}

}  // namespace
