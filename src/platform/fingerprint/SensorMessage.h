#pragma once

#include <QString>
#include <optional>

#include "platform/fingerprint/RawImage.h"

namespace platform {

// What the program and razozu-sensor tell each other over the latter's standard input and output.
struct SensorMessage {
    enum Kind {
        // To the sensor: compare every finger from now on with `candidates`.
        Arm,
        // From the sensor. A touch is always FingerDown, at most one Captured, FingerUp.
        Opened,
        Armed,
        FingerDown,
        Captured,
        FingerUp,
    };

    Kind kind = Arm;
    // Numbers each Arm; the sensor's messages repeat the one that they were produced under.
    int serial = 0;
    QString sensor;
    Candidates candidates;
    RawImage image;

    QByteArray encode() const;
    // Removes the first message from the buffer, once all of it has arrived.
    static std::optional<SensorMessage> take(QByteArray& buffer);
};

}  // namespace platform
