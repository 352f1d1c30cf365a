#include "core/Carpeta.h"

#include <QDirIterator>

#include "platform/files/Beneath.h"
#include "platform/files/Files.h"
#include "platform/files/Spelling.h"

QString CarpetaPrograma() {
    return platform::programFolder();
}

QString Ruta(const QString& relativa) {
    return platform::findPath(CarpetaPrograma(), relativa);
}

QString RutaEn(const QString& carpeta, const QString& nombre) {
    return platform::isPlainFileName(nombre) ? Ruta(carpeta + '/' + nombre) : QString();
}

QString RutaOrigenes() {
    return Ruta("origenes.ini");
}

void PreparaCarpeta() {
    for (const QString& carpeta :
         {kCarpetaFotos, kCarpetaImagenes, kCarpetaWebcam, kCarpetaCredenciales, kCarpetaRecibos}) {
        platform::makeFolder(Ruta(carpeta));
    }
    const QString origen = ":/instalacion";
    for (QDirIterator archivos(origen, QDir::Files, QDirIterator::Subdirectories); archivos.hasNext();) {
        const QString recurso = archivos.next();
        const QString destino = Ruta(recurso.sliced(origen.size()));
        // A link there, even one that leads nowhere, is somebody's own doing: writing would only refuse it.
        if (!platform::entryExists(destino)) platform::writeFile(destino, platform::readFile(recurso));
    }
}
