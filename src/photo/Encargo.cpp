#include "photo/Encargo.h"

#include <QFileInfo>
#include <stdexcept>

namespace {

constexpr uint kEsperaMaxima = 10;

}  // namespace

Encargo LeeEncargo(const QStringList& argumentos) {
    bool esNumero = false;
    const uint segundos = argumentos.value(1).toUInt(&esNumero);
    if (argumentos.size() != 3 || argumentos[0] != "0" || !esNumero || segundos > kEsperaMaxima ||
        argumentos[2].isEmpty()) {
        throw std::runtime_error("Uso: Lumifot3 0 <segundos de espera, de 0 a 10> <archivo JPEG>");
    }

    const QFileInfo archivo(QString(argumentos[2]).replace('\\', '/'));
    if (archivo.isDir() || !QFileInfo(archivo.path()).isDir()) {
        throw std::runtime_error(
            QString("No se puede guardar la fotografía en %1.").arg(archivo.filePath()).toStdString());
    }
    return {std::chrono::seconds(segundos), archivo.filePath()};
}
