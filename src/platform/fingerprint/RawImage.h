#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPoint>

namespace platform {

// Stored templates by their number, which is above 0. They are compared in that order.
using Candidates = QMap<int, QByteArray>;

// One touch of the sensor. All empty when nothing could be made of it.
struct RawImage {
    int width = 0;
    int height = 0;
    int resolution = 0;  // dots per inch
    QByteArray pixels;   // one grey byte each, row after row
    QList<QPoint> minutiae;

    // For FingerprintReader alone: libfprint extracts and compares while it captures.
    QByteArray print;
    int match = 0;
};

}  // namespace platform
