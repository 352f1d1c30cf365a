#include "platform/camera/Jpeg.h"

#include <QBuffer>
#include <QImageWriter>

namespace platform {

void writeJpeg(const QString& path, const QImage& image, JpegOptions options) {
    QBuffer encoded;
    QImageWriter writer(&encoded, "jpeg");
    writer.setQuality(options.quality);
    writer.setProgressiveScanWrite(options.progressive);
    if (!writer.write(image)) {
        throw FileError(QString("No se logró codificar la imagen %1 (%2).").arg(path, writer.errorString()));
    }
    writeFile(path, encoded.data());
}

}  // namespace platform
