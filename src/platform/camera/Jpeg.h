#pragma once

#include <QImage>

#include "platform/files/Files.h"

namespace platform {

struct JpegOptions {
    int quality = 75;
    bool progressive = true;
};

// The file appears whole or not at all. Throws FileError.
void writeJpeg(const QString& path, const QImage& image, JpegOptions options = {});

}  // namespace platform
