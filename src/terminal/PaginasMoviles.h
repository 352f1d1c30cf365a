#pragma once

#include <QByteArray>

// Does what an HTTP request from a mobile device asks and returns the whole reply, which the devices expect
// byte for byte. Only the request line is read. A failure is a reply too.
QByteArray RespondeAMovil(const QByteArray& peticion);
