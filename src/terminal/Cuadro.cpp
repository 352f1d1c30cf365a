#include "terminal/Cuadro.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QStyle>

#include "core/Carpeta.h"
#include "platform/files/Files.h"

namespace {

// A photo straight from a camera would otherwise take long to read and hold tens of megabytes.
constexpr QSize kTamanoMaximo(1280, 1280);

}  // namespace

Cuadro::Cuadro(const QString& nombre, QWidget* padre) : QLabel(padre) {
    setObjectName(nombre);
}

void Cuadro::paintEvent(QPaintEvent*) {
    if (Vacio()) return;
    QPixmap ajustada = pixmap().scaled(contentsRect().size() * devicePixelRatio(), Qt::KeepAspectRatio,
                                       Qt::SmoothTransformation);
    ajustada.setDevicePixelRatio(devicePixelRatio());
    QPainter pintor(this);
    style()->drawItemPixmap(&pintor, contentsRect(), Qt::AlignCenter, ajustada);
}

QPixmap LeeImagen(const QString& carpeta, const QString& nombre) {
    const QString ruta = RutaEn(carpeta, nombre);
    const std::unique_ptr<QFile> archivo = QFileInfo(ruta).isFile() ? platform::openFile(ruta) : nullptr;
    if (!archivo) return {};
    QImageReader lector(archivo.get());
    // An employee's photo is called .jpg whatever it was copied from.
    lector.setDecideFormatFromContent(true);
    lector.setAutoTransform(true);
    if (const QSize tamano = lector.size(); tamano.boundedTo(kTamanoMaximo) != tamano) {
        lector.setScaledSize(tamano.scaled(kTamanoMaximo, Qt::KeepAspectRatio));
    }
    return QPixmap::fromImage(lector.read());
}
