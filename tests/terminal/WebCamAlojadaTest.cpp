#include <QProcess>
#include <QTcpServer>

#include "PantallaDePrueba.h"
#include "platform/components/ClassRegistry.h"
#include "platform/files/Files.h"

namespace {

class WebCamAlojada : public ConInstalacion, public PantallaDePrueba {
protected:
    WebCamAlojada() { qputenv("XDG_CONFIG_HOME", carpeta_.path().toUtf8()); }
};

TEST_F(WebCamAlojada, ElTerminalRegistraIgualConElControlOcultoYSinEl) {
    AltaEmpleado("12", "Ana", "Peña");
    for (const bool instalada : {false, true}) {
        platform::registerClass("QTVwebCam.webCam",
                                instalada ? RAZOZU_BIN_DIR "/libQTVwebCam.so" : Ruta("libAusente.so"));
        Abre();
        const QList<QWidget*> controles = forma->findChildren<QWidget*>("webCam");
        ASSERT_EQ(controles.size(), instalada ? 1 : 0);
        for (const QWidget* control : controles) EXPECT_FALSE(control->isVisible());
        // Opening a camera would have loaded a multimedia backend.
        EXPECT_FALSE(platform::readFile("/proc/self/maps").contains("mediaplugin"));

        Sql("DELETE FROM REGISTRO WHERE 1=1");
        Pasa("12");
        EXPECT_THAT(Registros(), testing::SizeIs(1));
        forma.reset();
    }
}

TEST_F(WebCamAlojada, ElProgramaLaCargaDeSuCarpetaSinQueEsteRegistrada) {
    // A port of our own keeps it off the real one.
    QTcpServer reserva;
    ASSERT_TRUE(reserva.listen());
    EscribeArchivo("config.ini", "[INSTALACION]\nPUERTOWEB=" + QByteArray::number(reserva.serverPort()));
    QProcess programa;
    programa.start(RAZOZU_BIN_DIR "/Razozu", {"directo"});
    ASSERT_TRUE(programa.waitForStarted());
    const QString mapa = QString("/proc/%1/maps").arg(programa.processId());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return platform::readFile(mapa).contains("libQTVwebCam.so"); }, 60'000));
    programa.kill();
    programa.waitForFinished();
}

}  // namespace
