#include "terminal/ProgramaDeFotos.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include "core/Carpeta.h"
#include "core/Globales.h"

QString RutaDelProgramaDeFotos() {
    return QCoreApplication::applicationDirPath() + "/Lumifot3";
}

void TomaFoto(const QString& programa, int idRegistro) {
    // After a longer wait it would be a photo of the next in line.
    if (giEspera < 0 || giEspera > 4) giEspera = 1;
    const QString foto =
        QDir(CarpetaPrograma()).relativeFilePath(Ruta(kCarpetaWebcam)) + QString("/%1.jpg").arg(idRegistro);
    if (!QProcess::startDetached(programa, {"0", QString::number(giEspera), foto}, CarpetaPrograma())) {
        qWarning("No se logró iniciar %s.", qUtf8Printable(programa));
    }
}
