/*
 * Gives GoogleTest readable text for values of Qt and of the program: PrintTo for the two sides of
 * a check that fails, and operator<< for text streamed into a message.
 */
#pragma once

#include <QDate>
#include <ostream>

#include "core/EvaluaDia.h"

// How GoogleTest shows our values when a check fails.

inline void PrintTo(const QString& texto, std::ostream* salida) {
    *salida << '"' << texto.toStdString() << '"';
}
inline void PrintTo(const QByteArray& bytes, std::ostream* salida) {
    *salida << '"' << bytes.toStdString() << '"';
}
inline void PrintTo(QDate dia, std::ostream* salida) {
    *salida << dia.toString(Qt::ISODate).toStdString();
}
inline void PrintTo(Moneda importe, std::ostream* salida) {
    *salida << importe.Texto().toStdString();
}
inline void PrintTo(Hora hora, std::ostream* salida) {
    *salida << hora.HHMM();
}
inline void PrintTo(const ResultadoDia& dia, std::ostream* salida) {
    *salida << dia.Texto().toStdString();
}
// No quotes here, unlike PrintTo, since the text becomes part of a sentence.
inline std::ostream& operator<<(std::ostream& salida, const QString& texto) {
    return salida << texto.toStdString();
}
