// The executable as it is delivered.

#include <QProcess>

#include "core/Arranque.h"
#include "support/Datos.h"
#include "support/Instalacion.h"
#include "support/Movil.h"

namespace {

// In milliseconds, so two minutes. It is a ceiling for slow machines, and the waits end as soon as
// something happens.
constexpr int kEspera = 120'000;

class Razozu : public ConCarpeta {
protected:
    void SetUp() override {
        // Bound but not listening: the program can take this port, and no other test is given it.
        ASSERT_TRUE(reserva.bind(0, QTcpSocket::ShareAddress));
        EscribeArchivo("config.ini", "[INSTALACION]\nPUERTOWEB=" + QByteArray::number(reserva.localPort()));
    }

    // The program runs with a generic Qt plugin that acts as the test's eyes and hands: it prints
    // a line for each window that opens and closes the window on receiving a dot. Errors go to the
    // test's own output, so standard output carries nothing but those names.
    void Arranca(const QStringList& argumentos) {
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert("QT_PLUGIN_PATH", RAZOZU_BIN_DIR "/../test-plugins");
        entorno.insert("QT_QPA_GENERIC_PLUGINS", "testigo");
        programa.setProcessEnvironment(entorno);
        programa.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        programa.start(RAZOZU_BIN_DIR "/Razozu", argumentos);
    }

    // Blocks until a whole line has come. If the program ends or the time runs out the result is
    // empty, which fails the comparison with a window's name.
    QString SiguienteVentana() {
        while (!programa.canReadLine() && programa.waitForReadyRead(kEspera)) continue;
        return programa.readLine().trimmed();
    }

    void CierraLaVentana() { programa.write("."); }

    // -1 for a crash, or for a program that stays.
    int CodigoDeSalida() {
        const bool termino =
            programa.waitForFinished(kEspera) && programa.exitStatus() == QProcess::NormalExit;
        return termino ? programa.exitCode() : -1;
    }

    QTcpSocket reserva;
    QProcess programa;
};

TEST_F(Razozu, EnUnaCarpetaVaciaPideLaPrimeraCuentaYLuegoElLogin) {
    Arranca({});
    ASSERT_EQ(SiguienteVentana(), "frmABCUsuarios");
    CierraLaVentana();
    ASSERT_EQ(SiguienteVentana(), "frmRazozu");
    // No answer is expected on the port while the login is still open.
    EXPECT_EQ(ChecaPorMovil(reserva.localPort(), "12"), "");
    CierraLaVentana();
    EXPECT_EQ(CodigoDeSalida(), 0);
}

TEST_F(Razozu, DirectoRegistraSinQueNadieEntre) {
    PreparaInstalacion();
    AltaEmpleado("12", "Ana", "Peña");
    Arranca({"directo"});
    ASSERT_EQ(SiguienteVentana(), "frmRiduzevi");
    const QString respuesta = ChecaPorMovil(reserva.localPort(), "12");
    EXPECT_TRUE(respuesta.contains("Ana Peña")) << respuesta;
    CierraLaVentana();
    EXPECT_EQ(CodigoDeSalida(), 0);
    // Read once the program has ended, so the entry must have reached the database file.
    EXPECT_THAT(Consulta("SELECT cNumEmp FROM REGISTRO"), testing::ElementsAre("12"));
}

TEST_F(Razozu, ConLaBaseDanadaOAjenaAvisaYFallaSinTocarla) {
    const QByteArray basura = QByteArray("esto no es una base de datos ").repeated(200);
    Sqlite3("ajena.db", "CREATE TABLE clientes (nombre TEXT)");
    // One file is not a database at all, and the other is a valid one with somebody else's table.
    // Both are tried with and without "directo".
    for (const QByteArray& mala : {basura, LeeArchivo("ajena.db")}) {
        EscribeArchivo("riduzevi.db", mala);
        for (const QStringList& argumentos : {QStringList(), QStringList("directo")}) {
            Arranca(argumentos);
            ASSERT_EQ(SiguienteVentana(), "Error");
            CierraLaVentana();
            // The process object is reused, so the program has to be over before the next start.
            ASSERT_EQ(CodigoDeSalida(), EXIT_FAILURE);
            // Nothing left to read means that no other window followed the error.
            EXPECT_EQ(programa.readAll(), "");
            EXPECT_EQ(LeeArchivo("riduzevi.db"), mala);
        }
    }
}

}  // namespace
