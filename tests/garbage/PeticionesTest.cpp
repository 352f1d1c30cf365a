/*
 * Sends damaged mobile requests and checks that each gets a complete answer and that the records
 * stored agree with the answers given. It counts the greetings and the unknown employees while the
 * rounds run, and compares both with the table at the end.
 */
#include <QJsonDocument>

#include "garbage/Basura.h"
#include "platform/files/Windows1252.h"
#include "support/Datos.h"
#include "support/Instalacion.h"
#include "terminal/PaginasMoviles.h"

namespace {

using BasuraPorHTTP = ConAmbosMotores;
EN_AMBOS_MOTORES(BasuraPorHTTP);

TEST_P(BasuraPorHTTP, SiempreHayRespuestaYSoloSeGuardaLoQueEllaDice) {
    AltaEmpleado("12", "Ana", "Peña");
    QByteArrayList muestras;
    for (const QByteArray pagina : {"verificaEmpleado", "obtenMensajes", "registrarRazozu"}) {
        muestras << "GET /app/" + pagina + ".php?v=1&emp=12 HTTP/1.1\r\nHost: reloj\r\n\r\n";
    }
    int saludos = 0;
    int desconocidos = 0;
    ConBasura(1000, muestras, [&](const QByteArray& basura) {
        const QByteArray respuesta = RespondeAMovil(basura);
        ASSERT_TRUE(respuesta.startsWith("HTTP/1.1 200 OK\r\n"));
        const QString cuerpo = platform::fromWindows1252(respuesta).section("\r\n\r\n", 1);
        // A body that is not JSON must be one of the fixed texts. The return ends this round only.
        if (!cuerpo.startsWith('{')) {
            EXPECT_THAT(cuerpo, testing::AnyOf("OK", "ERROR", "Pagina no encontrada",
                                               "<body><h1>Pagina no encontrada</h1>",
                                               "<body>Sorry But Only GET Requests<br>"));
            return;
        }
        const QJsonDocument json = QJsonDocument::fromJson(cuerpo.toUtf8());
        ASSERT_TRUE(json.isObject()) << cuerpo;
        // Each comparison adds 1 or 0, so an answer with another name or none counts in neither.
        saludos += json["nombre"] == "Ana Peña";
        desconocidos += json["nombre"] == "ERROR";
    });

    // Both kinds must have occurred, or the comparisons below would prove little.
    EXPECT_GT(std::min(saludos, desconocidos), 0);
    // An answer of ERROR also leaves a row, so both counts are added.
    EXPECT_THAT(Consulta("SELECT count(*) FROM REGISTRO"),
                testing::ElementsAre(QString::number(saludos + desconocidos)));
    // As the reports read it, whatever the engine takes for equal.
    EXPECT_EQ(Consulta("SELECT cNumEmp, cNombre FROM REGISTRO").count("12|Ana Peña"), saludos);
}

}  // namespace
