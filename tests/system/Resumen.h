#pragma once

#include <QCryptographicHash>
#include <QString>

// A digest of the two files of a closed period.
inline QString Resumen(const QByteArray& recibos, const QByteArray& datos) {
    return QCryptographicHash::hash(recibos + '\0' + datos, QCryptographicHash::Sha1).toHex();
}
