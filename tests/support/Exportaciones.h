/*
 * Looks into a shared library two ways: nm lists its symbols, and QLibrary loads it to fetch one
 * function.
 */
#pragma once

#include <QLibrary>
#include <QProcess>
#include <stdexcept>

// Every symbol that a shared library offers, in alphabetical order.
inline QStringList Exportaciones(const QString& biblioteca) {
    QProcess nm;
    nm.start("nm", {"--dynamic", "--defined-only", "--just-symbols", biblioteca});
    nm.waitForFinished(60'000);
    return QString(nm.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

template <class Funcion>
Funcion* Exportada(const QString& biblioteca, const char* nombre) {
    // Destroying a QLibrary does not unload the library, so the returned pointer outlives this
    // object.
    QLibrary cargada(biblioteca);
    if (const QFunctionPointer funcion = cargada.resolve(nombre)) return reinterpret_cast<Funcion*>(funcion);
    throw std::runtime_error(cargada.errorString().toStdString());
}
