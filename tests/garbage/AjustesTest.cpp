/*
 * Starts the installation over damaged settings files and checks that it either works on the real
 * database or refuses with a message. Each round writes one damaged file, starts, and counts the
 * single employee that the fixture registered, which tells the right database from an empty one.
 * The last test does the same with the theme of the terminal, and needs the window to be drawn and
 * a punch to be stored in every round.
 */
#include "core/Arranque.h"
#include "core/CodificaTexto.h"
#include "garbage/Basura.h"
#include "platform/database/ConnectionPool.h"
#include "platform/files/Windows1252.h"
#include "terminal/PantallaDePrueba.h"

namespace {

using testing::SizeIs;

// Throws whatever the start routine would not have turned into a message.
bool Arranca() {
    // Each start should open its own connections and not lean on those the previous round left
    // idle.
    platform::closeIdleConnections();
    try {
        PreparaInstalacion();
        return true;
    } catch (const FalloDeArranque& fallo) {
        // A refusal must carry text. The caller decides whether a refusal was acceptable.
        EXPECT_STRNE(fallo.what(), "");
        return false;
    }
}

class BasuraEnAjustes : public ConInstalacion {
protected:
    void SetUp() override {
        ConInstalacion::SetUp();
        AltaEmpleado("12", "Ana", "Peña");
    }

    static QStringList Personal() { return Consulta("SELECT cNumEmp FROM PERSONAL"); }

    const QByteArray origenes_ =
        "[QTVRiduzevi]\r\nDriver=QSQLITE\r\nDatabase=riduzevi.db\r\nPort=5432\r\n\r\n"
        "[QTVHuellasChe]\r\nDriver=QSQLITE\r\nDatabase=\"HuellasRiduzevi.db\"\r\n";
};

TEST_F(BasuraEnAjustes, ConfigININoImpideArrancar) {
    const QByteArray muestra =
        "[INSTALACION]\r\nCLAVEBD=abc123\r\nCLAVETEXTO='llave 7'\r\nUSUARIOTERMINAL=reloj "
        "1\r\nEMPRESA=Peña\r\n"
        "USUARIO=Ana\r\nPUERTOWEB=8082\r\n[BASEDEDATOS]\r\nCONEXION=1\r\nCONEXIONFINGER=\r\n";
    EscribeArchivo("config.qtv", "se descifra con la llave que toque");
    ConBasura(60, {muestra}, [](const QByteArray& basura) {
        EscribeArchivo("config.ini", basura);
        ASSERT_TRUE(Arranca());
        EXPECT_THAT(Personal(), SizeIs(1));
        // Damage can turn 8082 into 65536 or into nothing, and the port in use must still be a
        // valid one.
        EXPECT_TRUE(giPuertoWeb > 0 && giPuertoWeb < 65'536) << giPuertoWeb;
        EXPECT_FALSE(gsUsuarioTerminal.isEmpty());
    });
}

TEST_F(BasuraEnAjustes, LosOrigenesQueDefineElProgramaSeReparanUnaSolaVez) {
    ConBasura(60, {origenes_}, [](const QByteArray& basura) {
        EscribeArchivo("origenes.ini", basura);
        ASSERT_TRUE(Arranca());
        EXPECT_THAT(Personal(), SizeIs(1));
        // The second start must leave the repaired file byte for byte as it is, so the repair
        // settles in one pass.
        const QByteArray reparado = LeeArchivo("origenes.ini");
        ASSERT_TRUE(Arranca());
        EXPECT_EQ(LeeArchivo("origenes.ini"), reparado);
    });
}

TEST_F(BasuraEnAjustes, LosOrigenesDelAdministradorNoSeTocanNiLlevanAUnaBaseVacia) {
    // With both connections set to 1, the start may fail, but it must not write to origenes.ini in
    // either case.
    EscribeArchivo("config.ini", "[BASEDEDATOS]\nCONEXION=1\nCONEXIONFINGER=1\n");
    ConBasura(150, {origenes_}, [](const QByteArray& basura) {
        EscribeArchivo("origenes.ini", basura);
        if (Arranca()) {
            EXPECT_THAT(Personal(), SizeIs(1));
        }
        EXPECT_EQ(LeeArchivo("origenes.ini"), basura);
    });
}

class BasuraEnElTema : public BasuraEnAjustes, public PantallaDePrueba {};

TEST_F(BasuraEnElTema, ElTerminalSeDibujaYRegistra) {
    // The semicolons stand for line ends and are replaced just before the rounds begin.
    QByteArray tema =
        "[CLIENTE];EMPRESA=Aceros 1;[FECHA];CIUDAD=León 2;COLOR=255;FONDO=0;[RELOJ];AMPM=65280;"
        "[LOGOTIPO];MOSTRAR=1;FONDO=255;[LINEA];FONDO=9;[BARRA];FONDO=9;";
    for (const QByteArray seccion : {"[EMPRESA];XR=1800;", "[SLOGAN];"}) {
        tema += seccion + "MOSTRAR=1;X=240;Y=90;TEXTO=Aceros 3;COLOR=0;LETRA=Verdana;TAMANO=18;DERECHA=0;";
    }
    for (const QByteArray seccion : {"[LOGO2];", "[LOGO3];"}) {
        tema += seccion + "MOSTRAR=1;X=300;Y=30;ANCHO=600;ALTO=450;AJUSTAR=1;DERECHA=1;";
    }
    for (const QString logo : {"/LOGO2.GIF", "/LOGO3.GIF"}) PonImagen(kCarpetaCredenciales + logo, {30, 20});
    Abre();

    int vuelta = 0;
    ConBasura(40, {tema.replace(';', "\r\n")}, [&](const QByteArray& basura) {
        // Encrypting after the damage lets the harm reach the theme parser, and not just the
        // decoder.
        const QString cifrada = CodificaTexto(gsClaveTexto, platform::fromWindows1252(basura), kCodifica);
        // Every eighth round stores the damaged text unencrypted. The counter goes up here, so the
        // width below alternates between 1001 and 1000.
        EscribeArchivo("config.qtv", ++vuelta % 8 == 0 ? basura : platform::toWindows1252(cifrada));
        // The theme is read again whenever the size changes.
        forma->resize(1000 + vuelta % 2, 700);
        EXPECT_EQ(forma->grab().size(), QSize(1000 + vuelta % 2, 700));
        Pasa("12");
        // One punch per round, so the total must equal the number of rounds so far.
        EXPECT_THAT(Registros(), SizeIs(vuelta));
    });
}

}  // namespace
