/*
 * Shows an employee's photograph and holds a replacement picked from disk until it is saved.
 * Whatever is shown goes through Pinta, which reports whether the picture could be read, so
 * Muestra can fall back and Elige can refuse the file. The bytes chosen wait in elegida_; while it
 * is empty, Guarda writes nothing and PuedeGuardarseComo accepts whatever number it is given.
 */
#include "personnel/FotoDelEmpleado.h"

#include <QBuffer>
#include <QFileDialog>
#include <QImageReader>

#include "controls/Cajas.h"
#include "core/Carpeta.h"
#include "core/Fallo.h"
#include "platform/files/Files.h"
#include "platform/files/Spelling.h"
#include "platform/widgets/Look.h"

namespace {

// Empty when the number cannot name a file of the photo folder.
QString RutaDeFoto(const QString& numero) {
    return platform::isPlainFileName(numero) ? RutaEn(kCarpetaFotos, numero + ".jpg") : QString();
}

}  // namespace

FotoDelEmpleado::FotoDelEmpleado() : EtiquetaPulsable("imgFoto") {
    setFixedSize(platform::twips(1455, 1515));
    setFrameShape(QFrame::Box);
    // Stretches the picture to the fixed box without keeping its proportions.
    setScaledContents(true);
    setToolTip("Haga clic para elegir la fotografía.");
    Pinta(QImageReader(":/instalacion/" + kCarpetaFotos + "/anonimo.jpg"));
    connect(this, &EtiquetaPulsable::Click, this, &FotoDelEmpleado::Elige);
}

// Tries the employee's own photo, then "anonimo", and stops at the first that can be read. If
// neither can, the box keeps what it had. A picture already chosen stays in elegida_.
void FotoDelEmpleado::Muestra(const QString& numero) {
    for (const QString& foto : {numero, QString("anonimo")}) {
        const std::unique_ptr<QFile> archivo = platform::openFile(RutaDeFoto(foto));
        if (Pinta(QImageReader(archivo.get()))) return;
    }
}

bool FotoDelEmpleado::PuedeGuardarseComo(const QString& numero) const {
    return elegida_.isEmpty() || !RutaDeFoto(numero).isEmpty();
}

// Ask PuedeGuardarseComo first: for a number that is no plain file name, RutaDeFoto gives an empty
// path.
void FotoDelEmpleado::Guarda(const QString& numero) const {
    if (elegida_.isEmpty()) return;
    platform::makeFolder(Ruta(kCarpetaFotos));
    platform::writeFile(RutaDeFoto(numero), elegida_);
}

void FotoDelEmpleado::Elige() {
    QFileDialog dlgArchivo(this, "Seleccionar fotografía del empleado...", {}, "Imagenes JPG (*.JPG *.jpg)");
    dlgArchivo.setObjectName("dlgArchivo");
    dlgArchivo.setFileMode(QFileDialog::ExistingFile);
    dlgArchivo.setDefaultSuffix("JPG");
    if (!dlgArchivo.exec()) return;

    Intenta(this, "No se logró leer la fotografía.", [&] {
        QBuffer archivo;
        // The user's own choice, wherever a link of theirs leads.
        archivo.setData(platform::readFile(dlgArchivo.selectedFiles().value(0), platform::FileAccess::Usual));
        if (!Pinta(QImageReader(&archivo))) throw Fallo("El archivo está dañado o no es una imagen.");
        // Kept only once Pinta has read it, so a damaged file leaves both the earlier choice and
        // the picture on show.
        elegida_ = archivo.data();
    });
}

// The box stays as it was when there is no picture to read.
bool FotoDelEmpleado::Pinta(QImageReader&& lector) {
    // Goes by the content, so a PNG named .jpg is still read. Guarda stores the bytes unconverted
    // under .jpg, and such a file must be readable again later.
    lector.setDecideFormatFromContent(true);
    // Turns the picture as its orientation metadata says.
    lector.setAutoTransform(true);
    const QImage imagen = lector.read();
    if (!imagen.isNull()) setPixmap(QPixmap::fromImage(imagen));
    return !imagen.isNull();
}
