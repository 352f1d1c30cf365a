#pragma once

#include <QTcpSocket>
#include <QTest>

#include "platform/files/Windows1252.h"

// Registers as a mobile device does, and gives the body of the reply; empty when nobody answers.
inline QString ChecaPorMovil(quint16 puerto, const QString& numero) {
    QTcpSocket movil;
    movil.connectToHost(QHostAddress::LocalHost, puerto);
    if (!movil.waitForConnected()) return {};
    movil.write("GET /registrarRazozu.php?emp=" + numero.toLatin1() + " HTTP/1.1\r\n\r\n");
    movil.flush();
    if (!QTest::qWaitFor([&] { return movil.state() == QTcpSocket::UnconnectedState; }, 120'000)) return {};
    return platform::fromWindows1252(movil.readAll()).section("\r\n\r\n", 1);
}
