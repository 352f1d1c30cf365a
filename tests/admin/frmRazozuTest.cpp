/*
 * Drives the login form by keyboard and by its controls, and records which of its two exits it
 * takes. The fixture stores the accounts, connects both signals to one string and shows the form.
 * Each test then checks that string with the user and profile globals, or the message that a
 * refusal brings.
 */
#include <QTest>

#include "admin/frmRazozu.h"
#include "controls/Cajas.h"
#include "core/CodificaTexto.h"
#include "support/Datos.h"
#include "support/Formas.h"
#include "support/Guion.h"
#include "support/Instalacion.h"

namespace {

class Login : public ConInstalacion {
protected:
    void SetUp() override {
        // The base has to prepare the installation first, since the accounts are inserted into its
        // database.
        ConInstalacion::SetUp();
        Sql("INSERT INTO USUARIOS VALUES ('ANA', ?, 0), ('NULO', NULL, 1)",
            {CodificaTexto(gsClaveTexto, "Clave", kCodifica)});
        forma = new frmRazozu;
        // Both handlers append, so a signal sent twice would show up as repeated text.
        QObject::connect(forma, &frmRazozu::EntraAlTerminal, [this] { abierto += "terminal"; });
        QObject::connect(forma, &frmRazozu::EntraALaAdministracion, [this] { abierto += "administración"; });
        forma->show();
    }

    void Entra(const QString& usuario, const QString& password) {
        Escribe(*forma, "txtUsuario", usuario);
        Escribe(*forma, "txtPassword", password);
        Pulsa(*forma, "cmdAceptar");
    }

    Guion guion;
    frmRazozu* forma = nullptr;
    QString abierto;
};

TEST_F(Login, SeEntraSoloConElTeclado) {
    // Until the window is active there may be no focus widget to receive the keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(forma));
    Retrata(*forma);
    // The blank is dropped and the name raised to upper case. Return at this point moves on to the
    // password, where blanks are dropped too but case is kept.
    QTest::keyClicks(QApplication::focusWidget(), "a na\r");
    EXPECT_EQ(abierto, "");
    QTest::keyClicks(QApplication::focusWidget(), "Cla ve\r");
    EXPECT_EQ(abierto, "administración");
    EXPECT_EQ(gsUsuario, "ANA");
    EXPECT_EQ(giPerfil, kPerfilEditor);
    EXPECT_FALSE(forma->isVisible());
}

TEST_F(Login, RechazaYDejaIntentarDeNuevo) {
    const QString desconocido = "No se encontro el usuario proporcionado.";
    const QString incorrecto = "El password proporcionado es incorrecto.";
    // Quotes are looked up as part of the name, a NULL password does not match an empty one, and
    // "clave" differs from "Clave".
    const std::array<QString, 3> casos[]{{"", "", desconocido},
                                         {"'OR''='", "x", desconocido},
                                         {"NULO", "", incorrecto},
                                         {"ANA", "clave", incorrecto}};
    for (const auto& [usuario, password, mensaje] : casos) {
        guion.Atencion(mensaje);
        Entra(usuario, password);
    }
    // After a refusal the name is left selected, so typing replaces it.
    EXPECT_EQ(forma->txtUsuario->selectedText(), "ANA");

    Sql("DROP TABLE USUARIOS");
    guion.Error(kFalloAlLeer);
    Entra("ANA", "Clave");
    EXPECT_EQ(abierto, "");
    EXPECT_TRUE(forma->isVisible());
}

TEST_F(Login, ElUsuarioDelTerminalNoNecesitaPassword) {
    Entra("torvimba", "");
    EXPECT_EQ(abierto, "terminal");
    EXPECT_EQ(gsUsuario, gsUsuarioDefecto);
}

}  // namespace
