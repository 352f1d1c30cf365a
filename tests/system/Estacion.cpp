/*
 * Drives a child process over its standard streams, with one line for each order and one for each
 * answer. The constructor consumes a first line that no order asked for, so later answers pair up
 * with their orders. A station ends either by the closing of its input, with its exit checked, or
 * by Mata, which skips that check.
 */
#include "system/Estacion.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace {
// Milliseconds, for each single wait and not for a whole exchange.
constexpr int kEspera = 120'000;
}

Estacion::Estacion() {
    proceso_.start(QCoreApplication::applicationDirPath() + "/estacion", QStringList());
    Respuesta();
}

Estacion::~Estacion() {
    if (matada_) return;
    proceso_.closeWriteChannel();
    proceso_.waitForFinished(kEspera);
    EXPECT_TRUE(proceso_.state() == QProcess::NotRunning && proceso_.exitStatus() == QProcess::NormalExit &&
                proceso_.exitCode() == 0)
        << proceso_.readAllStandardError().toStdString();
}

void Estacion::Ordena(const QString& orden) {
    proceso_.write(orden.toUtf8() + '\n');
    proceso_.waitForBytesWritten(kEspera);
}

bool Estacion::HaRespondido() {
    // Takes in what has arrived without blocking. An ended process counts too, so that polling
    // stops and Respuesta throws.
    proceso_.waitForReadyRead(0);
    return proceso_.canReadLine() || proceso_.state() == QProcess::NotRunning;
}

QString Estacion::Respuesta() {
    // Output may arrive in pieces, so it waits until a whole line is there.
    while (!proceso_.canReadLine()) {
        if (!proceso_.waitForReadyRead(kEspera)) {
            throw std::runtime_error(
                "The workstation did not answer: " + proceso_.errorString().toStdString() + '\n' +
                proceso_.readAllStandardError().toStdString());
        }
    }
    return QString::fromUtf8(proceso_.readLine()).trimmed();
}

QString Estacion::Haz(const QString& orden) {
    Ordena(orden);
    return Respuesta();
}

QStringList Estacion::Mata() {
    matada_ = true;
    proceso_.kill();
    proceso_.waitForFinished(kEspera);
    // Output received before the death is still readable; a last line cut short is left out.
    QStringList respuestas;
    while (proceso_.canReadLine()) respuestas << Respuesta();
    return respuestas;
}

EstacionAbierta::EstacionAbierta() {
    // Throwing here still runs the base destructor, which ends the process.
    if (const QString respuesta = Haz("arranca"); respuesta != "ok") {
        throw std::runtime_error("The workstation did not start: " + respuesta.toStdString());
    }
}
