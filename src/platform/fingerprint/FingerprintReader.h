#pragma once

#include <QObject>

#include "platform/fingerprint/RawImage.h"

namespace platform {

// A form's fingerprint reader, for the first image sensor that libfprint can open. No call waits for the
// sensor. Negative results are failures.
//
// libfprint compares only while it captures, so the reader must know the candidates before the finger comes.
class FingerprintReader : public QObject {
    Q_OBJECT

public:
    enum Code {
        kOk = 0,
        kStarted = 1,
        kNotInitialized = -2,
        kNoTemplate = -108,
        kCannotConnect = -201,
        kUnknownSensor = -204,
    };
    enum Quality { kBad = 0, kMedium = 1, kHigh = 2 };
    // libfprint tells whether two fingers match, not how well; a miss scores 0.
    static constexpr int kMatchScore = 100;

    using QObject::QObject;
    ~FingerprintReader() override { finalize(); }

    // Begins to look for a sensor. Either sensorPlugged or sensorMissing follows, and again at each change.
    int initialize();
    void finalize();
    bool isInitialized() const { return initialized_; }

    // Fingers are reported only between these two.
    int startCapture(const QString& sensor);
    void stopCapture();
    bool isCapturing() const { return capturing_; }

    // Those that are damaged never match.
    void setCandidates(const Candidates& candidates);
    const Candidates& candidates() const { return candidates_; }

    // Makes the template to store and answers its Quality.
    int extract(const RawImage& image, QByteArray& result) const;
    // The number of the first candidate that is this finger, or 0.
    int identify(const RawImage& image, int& score) const;
    // 1 when this finger is that candidate, else 0.
    int verify(const RawImage& image, int candidate, int& score) const;

signals:
    void sensorPlugged(const QString& sensor);
    void sensorUnplugged(const QString& sensor);
    void sensorMissing(int code);
    void fingerPlaced(const QString& sensor);
    void imageAcquired(const QString& sensor, const platform::RawImage& image);
    // Comes after the image, however brief the touch.
    void fingerRemoved(const QString& sensor);

private:
    int check(const RawImage& image) const;

    Candidates candidates_;
    bool initialized_ = false;
    bool capturing_ = false;
};

}  // namespace platform
